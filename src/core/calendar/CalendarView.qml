import QtQuick
import Velunda.Design
import Velunda.Core

/// The face of a CalendarController: the month and year with their arrows, the month sheet that a sideways drag
/// turns, and the spinner while the month's marks load.
///
///     ActividadCalendar { id: calendar }
///     CalendarView { calendar: calendar; width: parent.width }
Column {
    id: view

    property CalendarController calendar
    /// Also show arrows that move a whole year.
    property bool yearButtons: false

    spacing: Theme.s2

    Binding {
        target: view.calendar
        property: "calendarDrag"
        value: drag
    }

    Binding {
        target: view.calendar
        property: "loadingPanel"
        value: spinner
    }

    Item {
        width: parent.width
        height: Theme.touch

        IconButton {
            anchors.left: parent.left
            icon: "chevron_left"
            name: "Mes anterior"
            onTapped: view.calendar.MonthPrev()
        }

        Row {
            anchors.centerIn: parent
            spacing: Theme.s1

            IconButton {
                visible: view.yearButtons
                icon: "keyboard_double_arrow_left"
                name: "Año anterior"
                iconSize: Theme.iconField
                onTapped: view.calendar.YearPrev()
            }

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                role: "title"
                text: view.calendar ? view.calendar.monthText + " " + view.calendar.yearText : ""
            }

            IconButton {
                visible: view.yearButtons
                icon: "keyboard_double_arrow_right"
                name: "Año siguiente"
                iconSize: Theme.iconField
                onTapped: view.calendar.YearNext()
            }
        }

        IconButton {
            anchors.right: parent.right
            icon: "chevron_right"
            name: "Mes siguiente"
            onTapped: view.calendar.MonthNext()
        }
    }

    Item {
        width: parent.width
        height: sheet.height
        clip: true

        CalendarDrag {
            id: drag

            anchors.fill: parent

            Item {
                x: (view.calendar ? view.calendar.contentX : 0) + drag.distance
                width: parent.width
                height: parent.height

                MonthGrid {
                    id: sheet

                    width: parent.width
                    delegate: dayCell
                }
            }

            Item {
                id: spinner

                anchors.fill: parent
                visible: view.calendar ? view.calendar.isRotating : false

                Rectangle {
                    anchors.fill: parent
                    color: Theme.surface
                    opacity: 0.7
                }

                Spinner {
                    anchors.centerIn: parent
                    variant: "modal"
                    rotation: view.calendar ? -view.calendar.loadingAngle : 0
                }
            }
        }
    }

    // The file stays unbound: Qt 6.4's Loader (in the month grid) fails to make a bound component.
    // qmllint disable unqualified
    Component {
        id: dayCell

        DayCell {
            id: cell

            readonly property DaySlot slot: parent as DaySlot
            readonly property var date: view.calendar ? view.calendar.cells[slot.cell] : null

            day: cell.date && cell.date.shown && cell.date.day > 0 ? cell.date.day : 0
            today: cell.date ? cell.date.todayShown : false
            selected: cell.date ? cell.date.selectedShown : false
            marked: cell.date ? cell.date.marked : false
            onTapped: cell.date.OnDateItemClick()
        }
    }
    // qmllint enable unqualified
}
