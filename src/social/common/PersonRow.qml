import QtQuick
import Velunda.Design
import Velunda.Core

/// A person or a group of a chat list: the round picture (initials until it arrives, or without one), the name, a
/// second line and the unread mark.
Item {
    id: root

    property string title
    property string subtitle
    property string pictureUrl
    property string icon
    property bool unread: false
    property bool interactive: true
    default property alias trailing: trailingRow.data

    signal tapped

    width: ListView.view ? ListView.view.width : 1080
    // A long name takes a second line and the row grows to keep it whole.
    height: Math.max(Theme.rowTall, texts.implicitHeight + 2 * Theme.s2)
    Accessible.role: Accessible.Button
    Accessible.name: title

    RemotePicture {
        id: picture

        url: root.pictureUrl
        size: "126x126"
        cover: true
        round: true
    }

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? Theme.tint : Theme.surface
    }

    Avatar {
        id: avatar

        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        visible: root.icon === "" || avatar.ready
        image: picture.image
        initials: root.title.charAt(0)
    }

    IconDisc {
        anchors.centerIn: avatar
        visible: !avatar.visible
        icon: root.icon
    }

    Column {
        id: texts

        anchors.left: avatar.right
        anchors.leftMargin: Theme.s2
        anchors.right: trailingRow.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            role: "rowTitle"
            text: root.title
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }

        TextLabel {
            width: parent.width
            visible: root.subtitle !== ""
            role: "caption"
            color: Theme.muted
            text: root.subtitle
            elide: Text.ElideRight
        }
    }

    Row {
        id: trailingRow

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s2

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.unread
            width: 36
            height: 36
            radius: 18
            color: Theme.copper
            Accessible.role: Accessible.StaticText
            Accessible.name: "Sin leer"
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        height: Theme.border
        color: Theme.line
    }

    TapArea {
        id: tap

        anchors.fill: parent
        enabled: root.interactive
        onTapped: root.tapped()
    }
}
