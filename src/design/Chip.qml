import QtQuick
import Velunda.Design

/// A state on a pill, 72 high: `tone` is "ok", "warn", "error", "info" or "neutral".
RoundRect {
    id: root

    property string text
    property string icon
    property string tone: "info"
    readonly property var inks: ({
            "ok": Theme.ok,
            "warn": Theme.warn,
            "error": Theme.error,
            "info": Theme.info,
            "neutral": Theme.muted
        })
    readonly property var fills: ({
            "ok": Theme.okFill,
            "warn": Theme.warnFill,
            "error": Theme.errorFill,
            "info": Theme.infoFill,
            "neutral": Theme.line
        })

    implicitWidth: caption.implicitWidth + (icon !== "" ? 42 + Theme.s1 : 0) + 2 * Theme.s2
    implicitHeight: Theme.chip
    radius: height / 2
    color: fills[tone]
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: content

        anchors.centerIn: parent
        spacing: Theme.s1

        Icon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 42
            color: root.inks[root.tone]
        }

        TextLabel {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 2 * Theme.s2 - (root.icon !== "" ? 42 + Theme.s1 : 0))
            role: "chip"
            text: root.text
            color: root.inks[root.tone]
        }
    }
}
