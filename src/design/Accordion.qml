import QtQuick
import Velunda.Design

/// A header, 156 high, that opens to the measured height of its content in 0.5 s (ease-out sine).
///
/// The owner sets `open` on `tapped()`; `animating` is true while the height moves. An owner that moves the
/// height itself turns `animates` off and sets `height`.
RoundRect {
    id: root

    property string title
    property bool open: false
    property bool animates: true
    default property alias content: body.data
    readonly property real closedHeight: Theme.accordion
    readonly property real openHeight: closedHeight + body.childrenRect.height + Theme.cardPadding
    readonly property bool animating: grow.running
    readonly property bool pressed: tap.pressed

    signal tapped

    implicitWidth: 984
    height: open ? openHeight : closedHeight
    clip: true
    radius: Theme.radiusCard
    color: pressed ? Theme.tint : Theme.surface
    border.width: Theme.border
    border.color: open ? Theme.action : Theme.line

    Behavior on height  {
        enabled: root.animates

        NumberAnimation {
            id: grow

            duration: Theme.accordionTime
            easing.type: Easing.OutSine
        }
    }

    Item {
        id: head

        width: parent.width
        height: root.closedHeight
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.onPressAction: root.tapped()

        TextLabel {
            anchors.left: parent.left
            anchors.leftMargin: Theme.s3
            anchors.right: arrow.left
            anchors.rightMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            role: "label"
            text: root.title
            color: !root.enabled ? Theme.disabledInk : root.open ? Theme.action : Theme.ink
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.open ? "expand_less" : "expand_more"
            color: !root.enabled ? Theme.disabledInk : root.open ? Theme.action : Theme.ink
        }

        TapArea {
            id: tap

            anchors.fill: parent
            onTapped: root.tapped()
        }
    }

    Item {
        id: body

        anchors.top: head.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.s3
        anchors.rightMargin: Theme.s3
        height: childrenRect.height
        visible: root.height > root.closedHeight
    }
}
