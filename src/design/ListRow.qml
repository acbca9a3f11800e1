import QtQuick
import Velunda.Design

/// A row of a list, 174 high (192 with a picture): a lead (icon disc, avatar or time), title and second
/// line, and a trailing chip, text or chevron. `boxed` draws it as a card of its own.
Item {
    id: root

    property string title
    property string subtitle
    property color subtitleColor: Theme.muted
    property string icon
    property url picture
    property string initials
    property string time
    property bool mark: false
    property string chip
    property string chipTone: "info"
    property string trailing
    property bool chevron: false
    property bool boxed: false
    property bool divider: !boxed
    property bool interactive: true
    /// Lines the title may wrap to before it elides; the row grows to hold them.
    property int titleLines: 2
    readonly property bool pressed: tap.pressed
    readonly property bool person: String(picture) !== "" || initials !== ""

    signal tapped

    implicitWidth: 984
    // A long title takes a second line and the row grows to keep it whole.
    implicitHeight: Math.max(person ? Theme.rowTall : Theme.row, texts.implicitHeight + 2 * Theme.s2)
    opacity: enabled ? 1 : 0.5
    Accessible.role: interactive ? Accessible.Button : Accessible.ListItem
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.onPressAction: root.tapped()

    RoundRect {
        anchors.fill: parent
        radius: root.boxed ? Theme.radiusCard : 0
        color: root.pressed ? Theme.tint : root.boxed ? Theme.surface : "transparent"
        border.width: root.boxed ? Theme.border : 0
        border.color: Theme.line
    }

    Row {
        id: lead

        x: root.boxed ? Theme.s3 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s2

        TextLabel {
            visible: root.time !== ""
            anchors.verticalCenter: parent.verticalCenter
            role: "label"
            text: root.time
        }

        RoundRect {
            visible: root.mark
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 102
            radius: 3
            color: Theme.copper
        }

        IconDisc {
            visible: root.icon !== "" && !root.person
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 120
            iconSize: Theme.icon
        }

        Avatar {
            visible: root.person
            anchors.verticalCenter: parent.verticalCenter
            source: root.picture
            initials: root.initials
            size: 132
        }
    }

    Column {
        id: texts

        anchors.left: lead.width > 0 ? lead.right : parent.left
        anchors.leftMargin: lead.width > 0 ? Theme.s3 : (root.boxed ? Theme.s3 : 0)
        anchors.right: end.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            role: "rowTitle"
            wrapMode: root.titleLines > 1 ? Text.WordWrap : Text.NoWrap
            maximumLineCount: root.titleLines
            text: root.title
        }

        TextLabel {
            width: parent.width
            visible: root.subtitle !== ""
            role: "caption"
            text: root.subtitle
            color: root.subtitleColor
        }
    }

    Row {
        id: end

        anchors.right: parent.right
        anchors.rightMargin: root.boxed ? Theme.s3 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s1

        Chip {
            visible: root.chip !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.chip
            tone: root.chipTone
        }

        TextLabel {
            visible: root.trailing !== ""
            anchors.verticalCenter: parent.verticalCenter
            role: "caption"
            text: root.trailing
            color: Theme.muted
        }

        Icon {
            visible: root.chevron
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: Theme.ink
        }
    }

    Rectangle {
        visible: root.divider
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.border
        color: Theme.line
    }

    TapArea {
        id: tap

        anchors.fill: parent
        visible: root.interactive
        onTapped: root.tapped()
    }
}
