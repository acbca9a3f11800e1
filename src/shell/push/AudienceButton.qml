pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Shell

// An audience button of the composer and, under it, its list when it has one.
Column {
    id: root

    required property MainPushButtons button
    property string icon

    spacing: Theme.s1

    Rectangle {
        width: root.width
        height: Theme.button
        radius: Theme.radiusControl
        color: root.button.tone === "selected" ? Theme.primary : root.button.tone === "disabled" ? Theme.disabledFill : Theme.surface
        border.width: root.button.tone === "selected" ? 0 : Theme.border
        border.color: Theme.outline
        opacity: root.button.tone === "unused" ? 0.5 : 1

        Icon {
            x: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            color: root.button.tone === "selected" ? Theme.surface : Theme.primary
        }

        TextLabel {
            x: Theme.s3 + Theme.icon + Theme.s2
            width: parent.width - x - Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            role: "label"
            text: root.button.label
            color: root.button.tone === "selected" ? Theme.surface : root.button.tone === "disabled" ? Theme.disabledInk : Theme.ink
        }

        TapArea {
            anchors.fill: parent
            enabled: root.button.interactable
            Accessible.name: root.button.label
            onTapped: root.button.PressButton()
        }
    }

    Rectangle {
        readonly property MainPushDrowdown dropDown: root.button.botonListDropdown

        width: root.width
        height: dropDown ? Math.min(dropDown.shownCount * Theme.row, dropDown.listHeight) : 0
        visible: dropDown ? dropDown.isOpen : false
        radius: Theme.radiusControl
        color: Theme.surface
        border.width: Theme.border
        border.color: Theme.line
        clip: true

        ListView {
            id: list

            anchors.fill: parent
            model: parent.dropDown ? parent.dropDown.botonList : []
            boundsBehavior: Flickable.StopAtBounds

            delegate: ListRow {
                required property MainPushDrowdownButtons modelData

                x: Theme.s3
                width: list.width - 2 * Theme.s3
                height: modelData.shown ? implicitHeight : 0
                visible: modelData.shown
                title: modelData.buttonName
                onTapped: modelData.SendData()
            }
        }
    }
}
