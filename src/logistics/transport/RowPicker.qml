pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// A page over the wizard that lists the rows of one picker, marks the tapped one and confirms it.
Rectangle {
    id: root

    property string title
    property var rows: []

    signal tapped(int index)
    signal confirmed
    signal closed

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: root.title
        onBack: root.closed()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: confirm.top
        anchors.bottomMargin: Theme.s3
        width: parent.width
        contentHeight: list.height
        clip: true

        Column {
            id: list

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s3
            spacing: Theme.s2

            Repeater {
                model: root.rows

                ListRow {
                    required property var modelData
                    required property int index

                    width: list.width
                    boxed: true
                    title: modelData.caption
                    mark: modelData.selected
                    icon: modelData.selected ? "radio_button_checked" : "radio_button_unchecked"
                    onTapped: root.tapped(index)
                }
            }

            EmptyState {
                width: list.width
                visible: root.rows.length === 0
                scene: "calendario"
                title: "Sin opciones"
                text: "No hay opciones disponibles por ahora."
            }
        }
    }

    Button {
        id: confirm

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s4
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        text: "Confirmar"
        onTapped: root.confirmed()
    }
}
