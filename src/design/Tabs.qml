pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// A row of tabs, 144 high, sharing the width; the current one is underlined. Reports `picked(index)`.
Rectangle {
    id: root

    property var model: []
    property int current: 0
    readonly property int count: model ? model.length : 0

    signal picked(int index)

    implicitWidth: 1080
    implicitHeight: Theme.tab
    color: Theme.surface

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.border
        color: Theme.line
    }

    // The tabs share the width; where their captions need more, each takes its caption's width and the row scrolls,
    // keeping the current tab in sight.
    Flickable {
        id: strip

        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: parent.height
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: interactive

        Row {
            id: row

            height: parent.height

            Repeater {
                model: root.model

                Item {
                    id: tab

                    required property int index
                    required property string modelData
                    readonly property bool now: index === root.current

                    width: Math.max(strip.width / root.count, measure.advanceWidth + 2 * Theme.s2)
                    height: strip.height
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData
                    Accessible.selected: now
                    Accessible.onPressAction: root.picked(index)
                    onNowChanged: if (now && strip.interactive)
                        strip.contentX = Math.max(0, Math.min(x + (width - strip.width) / 2, strip.contentWidth - strip.width))

                    TextMetrics {
                        id: measure

                        font.family: Theme.face
                        font.pixelSize: Theme.size["label"]
                        font.weight: Theme.weight["label"]
                        text: tab.modelData
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: Theme.tint
                        visible: tabTap.pressed
                    }

                    TextLabel {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.s1
                        anchors.rightMargin: Theme.s1
                        role: tab.now ? "label" : "body"
                        text: tab.modelData
                        color: !root.enabled ? Theme.disabledInk : tab.now ? Theme.primary : Theme.muted
                        horizontalAlignment: Text.AlignHCenter
                    }

                    RoundRect {
                        visible: tab.now
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 9
                        radius: 4.5
                        color: Theme.primary
                    }

                    TapArea {
                        id: tabTap

                        anchors.fill: parent
                        onTapped: root.picked(tab.index)
                    }
                }
            }
        }
    }
}
