import QtQuick
import Velunda.Design

// A long list of rows that can be tapped, a drag surface under a panel that blocks touches, and one on the panel
// itself; `events` records what they report, in order.
Rectangle {
    id: root

    property var events: []

    width: 1080
    height: 1920
    color: "white"

    ListView {
        objectName: "list"
        width: parent.width
        height: 1200
        clip: true
        model: 200

        delegate: ListRow {
            required property int index

            width: ListView.view.width
            title: "Fila " + index
            onTapped: root.events = root.events.concat(["row " + index])
        }
    }

    // What lies under the panel: a surface that follows a drag either way, as the home's pages and drawers do.
    Item {
        objectName: "under"
        y: 1200
        width: parent.width
        height: 720

        DragHandler {
            target: null
            onActiveChanged: if (active)
                root.events = root.events.concat(["under dragged"])
        }
    }

    Rectangle {
        objectName: "panel"
        y: 1200
        width: 720
        height: 720
        color: Theme.surface

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        // The panel's own drag, sideways, which a finger on any part of the panel starts.
        DragHandler {
            target: null
            yAxis.enabled: false
            onActiveChanged: if (active)
                root.events = root.events.concat(["panel dragged"])
        }
    }
}
