import QtQuick
import Velunda.Design

/// A row of the wellbeing lists: its downloaded icon, a title and a text; a class row leads on, a link row opens
/// its address, and a row may carry an action caption.
Card {
    id: root

    property string title
    property string text
    property var image
    property bool imageLoading: false
    property bool chevron: false
    property bool linkIcon: false
    property string action

    interactive: true
    height: Math.max(Theme.rowTall, texts.implicitHeight + 2 * padding)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    BienestarIcon {
        id: iconBox

        width: 132
        height: 132
        radius: Theme.radiusPlate
        color: Theme.tint

        inset: 12
        image: root.image
        loading: root.imageLoading
    }

    Column {
        id: texts

        anchors.left: iconBox.right
        anchors.leftMargin: Theme.s3
        anchors.right: trail.left
        anchors.rightMargin: Theme.s2
        spacing: 6

        TextLabel {
            width: parent.width
            visible: text !== ""
            role: "rowTitle"
            wrapMode: Text.WordWrap
            text: root.title
        }

        TextLabel {
            width: parent.width
            visible: text !== ""
            role: "body"
            color: Theme.muted
            wrapMode: Text.WordWrap
            text: root.text
        }

        TextLabel {
            visible: text !== ""
            role: "label"
            color: Theme.action
            text: root.action
        }
    }

    Icon {
        id: trail

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.chevron || root.linkIcon ? Theme.icon : 0
        visible: width > 0
        name: root.linkIcon ? "open_in_new" : "chevron_right"
        color: Theme.action
    }
}
