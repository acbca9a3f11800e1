import QtQuick
import Velunda.Design

/// A month sheet: weekday captions, Monday first, and 42 day cells of 144, seven to a row.
///
/// The cells are `delegate` (a DayCell by default), each given `cell`, `day` (0 when empty) and `today`.
/// `selectedDay`, `marked` and `shaded` drive the default cell; an app calendar may bring its own.
Column {
    id: root

    property alias year: sheet.year
    property alias month: sheet.month
    property int selectedDay: 0
    property var marked: []
    property var shaded: []
    property Component delegate: defaultCell
    readonly property alias layout: sheet
    readonly property real cellWidth: width / 7

    signal dayTapped(int day, int cell)

    spacing: Theme.s1

    MonthLayout {
        id: sheet
    }

    // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
    // qmllint disable unqualified
    Row {
        Repeater {
            model: ["Lun", "Mar", "Mié", "Jue", "Vie", "Sáb", "Dom"]

            TextLabel {
                required property string modelData

                width: root.cellWidth
                role: "caption"
                text: modelData
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Grid {
        columns: 7

        Repeater {
            model: sheet.days

            DaySlot {
                required property int index
                required property int modelData

                cell: index
                day: modelData
                today: index === sheet.todayCell

                width: root.cellWidth
                height: Theme.day
                sourceComponent: root.delegate
            }
        }
    }

    Component {
        id: defaultCell

        DayCell {
            readonly property DaySlot slot: parent as DaySlot

            day: slot.day
            today: slot.today
            selected: slot.day !== 0 && slot.day === root.selectedDay
            marked: root.marked.indexOf(slot.day) >= 0
            shaded: root.shaded.indexOf(slot.day) >= 0
            onTapped: root.dayTapped(day, slot.cell)
        }
    }
    // qmllint enable unqualified
}
