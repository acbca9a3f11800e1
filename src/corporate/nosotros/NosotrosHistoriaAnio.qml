pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// A year of the history: its label under its icon (by the year's place among `icons`), and its milestones.
Card {
    id: year

    required property string anio
    required property int icono
    required property var hitos
    required property bool active
    property var icons: []

    height: yearColumn.implicitHeight + 2 * padding
    visible: active

    Column {
        id: yearColumn

        width: parent.width
        spacing: Theme.s2

        Row {
            spacing: Theme.s2

            IconDisc {
                size: 108
                visible: year.icono >= 0
                icon: year.icons[year.icono] ?? ""
            }

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                role: "title"
                color: Theme.copper
                text: year.anio
            }
        }

        Repeater {
            model: year.hitos

            NosotrosHistoriaHito {
                width: yearColumn.width
            }
        }
    }
}
