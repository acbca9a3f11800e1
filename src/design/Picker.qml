pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// A dropdown, 144 high: a placeholder until something is picked, an arrow, and a list panel of captions.
///
/// The list opens below the box, over the items that follow the picker; give `host` (the page) to lay it over
/// the whole page and close it on a tap anywhere else. The picker does not change `currentIndex` itself: it reports `picked(index)`.
Column {
    id: root

    property string label
    property string icon
    property string placeholder
    property var model: []
    property int currentIndex: -1
    property bool open: false
    property Item host: null
    property int visibleRows: 5
    readonly property bool pressed: tap.pressed
    readonly property string currentText: currentIndex >= 0 && currentIndex < count ? model[currentIndex] : ""
    readonly property int count: model ? model.length : 0
    property point dropAt
    /// The owner opens and closes the list: taps on the box and outside the list are reported, not acted on.
    property bool managed: false
    /// The arrow's icon.
    property string arrow: open ? "expand_less" : "expand_more"

    onOpenChanged: dropAt = host ? box.mapToItem(host, 0, box.height + Theme.s1) : Qt.point(0, 0)

    signal picked(int index)
    signal boxTapped
    signal dismissed

    spacing: Theme.s1
    z: open ? 100 : 0

    TextLabel {
        width: parent.width
        visible: root.label !== ""
        role: "label"
        text: root.label
    }

    RoundRect {
        id: box

        width: parent.width
        height: Theme.field
        radius: Theme.radiusControl
        color: !root.enabled ? Theme.disabledFill : root.pressed ? Theme.tint : Theme.surface
        border.width: root.open ? Theme.focusBorder : Theme.border
        border.color: root.open ? Theme.action : root.enabled ? Theme.outline : Theme.line
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.label !== "" ? root.label : root.placeholder
        Accessible.description: root.currentText
        Accessible.onPressAction: root.open = !root.open

        Icon {
            id: lead

            visible: root.icon !== ""
            x: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: Theme.iconField
            color: root.enabled ? Theme.primary : Theme.disabledInk
        }

        TextLabel {
            anchors.left: lead.visible ? lead.right : parent.left
            anchors.leftMargin: lead.visible ? Theme.s2 : Theme.s3
            anchors.right: arrow.left
            anchors.rightMargin: Theme.s1
            height: parent.height
            role: "input"
            text: root.currentText !== "" ? root.currentText : root.placeholder
            color: !root.enabled ? Theme.disabledInk : root.currentText !== "" ? Theme.ink : Theme.muted
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.arrow
            color: root.enabled ? Theme.ink : Theme.disabledInk
        }

        TapArea {
            id: tap

            anchors.fill: parent
            onTapped: root.managed ? root.boxTapped() : root.open = !root.open
        }
    }

    TapArea {
        parent: root.host
        anchors.fill: parent
        visible: root.open && root.host !== null
        blocking: true
        z: 99
        onTapped: root.managed ? root.dismissed() : root.open = false
    }

    RoundRect {
        id: panel

        parent: root.host ? root.host : root
        x: root.host ? root.dropAt.x : 0
        y: root.host ? root.dropAt.y : box.y + box.height + Theme.s1
        z: 100
        width: box.width
        height: Math.min(root.count, root.visibleRows) * Theme.touch + 2 * Theme.s1
        visible: root.open
        radius: Theme.radiusControl
        color: Theme.surface
        border.width: Theme.border
        border.color: Theme.line

        ListView {
            anchors.fill: parent
            anchors.margins: Theme.s1
            clip: true
            model: root.model
            boundsBehavior: Flickable.StopAtBounds
            interactive: root.count > root.visibleRows

            delegate: Item {
                id: option

                required property int index
                required property string modelData

                width: ListView.view.width
                height: Theme.touch
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData

                RoundRect {
                    anchors.fill: parent
                    radius: Theme.radiusPlate
                    color: optionTap.pressed ? Theme.tint : option.index === root.currentIndex ? Theme.page : "transparent"
                }

                TextLabel {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.s3
                    anchors.rightMargin: Theme.s3 + Theme.icon
                    role: "input"
                    text: option.modelData
                    font.weight: option.index === root.currentIndex ? Font.DemiBold : Font.Normal
                }

                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.s2
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.index === root.currentIndex
                    name: "check"
                    color: Theme.action
                }

                TapArea {
                    id: optionTap

                    anchors.fill: parent
                    onTapped: root.picked(option.index)
                }
            }
        }
    }
}
