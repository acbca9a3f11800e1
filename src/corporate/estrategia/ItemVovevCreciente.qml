pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Corporate

/// An entry of the growing-power accordion: its title and description, and its numbered lines when open.
Rectangle {
    id: entry

    required property EstrategiaCorporativaManager manager

    required property int index
    required property bool active
    required property string title
    required property string description
    required property var lines
    required property bool isGrande
    required property real open

    height: head.height + hijos.implicitHeight * open
    visible: active
    radius: Theme.radiusCard
    color: Theme.surface
    border.width: Theme.border
    border.color: Theme.line
    clip: true

    Rectangle {
        width: 18
        height: head.height
        color: Theme.action
    }

    Column {
        id: head

        x: 54
        width: parent.width - 54 - Theme.s3 - Theme.icon
        topPadding: Theme.s3
        bottomPadding: Theme.s3
        spacing: 6

        TextLabel {
            id: title_text

            width: parent.width
            role: "rowTitle"
            wrapMode: Text.WordWrap
            text: entry.title
        }

        TextLabel {
            id: descr_text

            width: parent.width
            role: "caption"
            color: Theme.muted
            wrapMode: Text.WordWrap
            text: entry.description
        }
    }

    Icon {
        x: parent.width - width - Theme.s2
        y: Theme.s3
        name: entry.isGrande ? "expand_less" : "expand_more"
        color: Theme.primary
    }

    TapArea {
        width: parent.width
        height: head.height
        onTapped: entry.manager.TriggerTamanio(entry.index)
    }

    Column {
        id: hijos

        x: 54
        y: head.height
        width: parent.width - 54 - Theme.s3
        bottomPadding: Theme.s3
        spacing: Theme.s1
        opacity: entry.open

        Repeater {
            model: entry.lines

            HijoItemVovev {
                width: hijos.width
            }
        }
    }
}
