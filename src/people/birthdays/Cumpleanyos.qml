import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social
import Velunda.People

CumpleManager {
    id: section

    calendar: cumpleCalendar

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    CumpleCalendar {
        id: cumpleCalendar
    }

    Header {
        id: bar

        title: "Cumpleaños"
        onBack: section.BackButton()
    }

    // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
    // qmllint disable unqualified
    ListView {
        id: list

        objectName: "cumpleanyos"
        anchors.fill: parent
        anchors.topMargin: bar.height
        clip: true
        model: section.botonList
        header: Column {
            width: list.width
            topPadding: Theme.s2
            bottomPadding: Theme.s2
            spacing: Theme.s2

            CalendarView {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                calendar: cumpleCalendar
            }

            TextLabel {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: section.hasDay
                role: "label"
                text: section.dayTitle
            }

            TextLabel {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: !section.isDayLoading && list.count === 0
                role: "body"
                color: Theme.muted
                wrapMode: Text.Wrap
                text: section.hasDay ? "Nadie está de cumpleaños este día." : "Toque un día marcado para ver quién está de cumpleaños."
            }
        }
        delegate: CumpleListBoton {
            onTapped: section.ClickBoton(index)
        }
    }

    // qmllint enable unqualified
    ChatConversation {
        pane: section.mainChat
        panel: section.direct.panelChat
        title: section.direct.nombreSala
        pictureUrl: section.direct.salaPicUrl
        viewerTitle: "Saludo para " + section.direct.nombreSala
        emptyText: "Escríbale un saludo de cumpleaños."
        onBack: section.BackButton()
        onSend: section.SendChat()
    }
}
