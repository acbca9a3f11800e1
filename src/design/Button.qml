import QtQuick
import Velunda.Design

/// A labelled button, 156 high: `tone` is "primary" (filled), "outline", "copper" or "danger".
Item {
    id: root

    property string text
    property string icon
    property bool iconAfter: false
    property string tone: "primary"
    readonly property bool pressed: tap.pressed
    readonly property bool filled: tone !== "outline"
    readonly property var fills: ({
            "primary": Theme.primary,
            "outline": Theme.surface,
            "copper": Theme.copper,
            "danger": Theme.error
        })
    readonly property var pressedFills: ({
            "primary": Theme.deep,
            "outline": Theme.tint,
            "copper": "#823811",
            "danger": "#861A14"
        })
    readonly property color ink: !enabled ? Theme.disabledInk : filled ? Theme.surface : Theme.primary
    /// The icon's colour; the caption's by default.
    property color iconColor: ink

    signal tapped

    implicitWidth: caption.implicitWidth + (icon !== "" ? Theme.icon + Theme.s2 : 0) + 2 * Theme.s4
    implicitHeight: Theme.button
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.tapped()

    RoundRect {
        anchors.fill: parent
        radius: Theme.radiusControl
        color: !root.enabled ? Theme.disabledFill : root.pressed ? root.pressedFills[root.tone] : root.fills[root.tone]
        border.width: root.filled ? 0 : Theme.border
        border.color: root.enabled ? Theme.primary : Theme.line
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: Theme.s2
        layoutDirection: root.iconAfter ? Qt.RightToLeft : Qt.LeftToRight

        Icon {
            visible: root.icon !== ""
            name: root.icon
            color: root.enabled ? root.iconColor : Theme.disabledInk
            anchors.verticalCenter: parent.verticalCenter
        }

        TextLabel {
            id: caption

            role: "button"
            text: root.text
            color: root.ink
            width: Math.min(implicitWidth, root.width - 2 * Theme.s3 - (root.icon !== "" ? Theme.icon + Theme.s2 : 0))
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
