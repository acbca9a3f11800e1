import QtQuick
import Velunda.Design
import Velunda.Core
import Pruebas

CalendarioManager {
    id: section

    calendar: calendar

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: header

        width: parent.width
        title: "Actividades"
        onBack: section.BackButton()
    }

    PruebaCalendar {
        id: calendar
    }

    Rectangle {
        y: header.height
        width: parent.width
        height: view.height + 2 * Theme.s3
        color: Theme.surface

        CalendarView {
            id: view

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            calendar: calendar
            yearButtons: true
        }
    }
}
