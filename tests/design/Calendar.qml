import QtQuick
import Velunda.Design

Gallery {
    title: "Calendario"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.s4

        IconButton {
            icon: "chevron_left"
            name: "Mes anterior"
        }

        TextLabel {
            width: 480
            height: Theme.touch
            role: "title"
            text: "Abril 2027"
            horizontalAlignment: Text.AlignHCenter
        }

        IconButton {
            icon: "chevron_right"
            name: "Mes siguiente"
            enabled: false
        }
    }

    MonthGrid {
        objectName: "month"
        width: parent.width
        year: 2027
        month: 4
        selectedDay: 15
        marked: [6, 12, 15, 20, 27]
        shaded: [1, 9, 10, 11, 12, 13, 14, 23, 24, 25, 26, 27, 28, 29]
    }

    Card {
        width: parent.width
        padding: Theme.s3

        Column {
            width: parent.width

            ListRow {
                width: parent.width
                time: "07:45"
                mark: true
                title: "Charla de seguridad"
                subtitle: "Sala de turno"
                chevron: true
            }

            ListRow {
                width: parent.width
                time: "13:00"
                mark: true
                title: "Retiro de equipo"
                subtitle: "Bodega Rajo Norte"
                chevron: true
                divider: false
            }
        }
    }
}
