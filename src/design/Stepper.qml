import QtQuick
import Velunda.Design

/// − value +: keys 144 square, each disabled at its end; with a title it is a row of 210 with a second line.
Item {
    id: root

    property int value: 0
    property int minimum: 0
    property int maximum: 99
    property string title
    property string subtitle
    property color subtitleColor: Theme.muted
    property bool divider: false
    readonly property bool row: title !== ""

    signal decreased
    signal increased

    implicitWidth: row ? 900 : keys.implicitWidth
    implicitHeight: row ? Theme.stepperRow : Theme.stepperKey

    Column {
        visible: root.row
        anchors.left: parent.left
        anchors.right: keys.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            role: "rowTitle"
            text: root.title
        }

        TextLabel {
            width: parent.width
            visible: root.subtitle !== ""
            role: "body"
            text: root.subtitle
            color: root.subtitleColor
        }
    }

    Row {
        id: keys

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s1

        StepperKey {
            icon: "remove"
            name: "Restar"
            enabled: root.enabled && root.value > root.minimum
            onTapped: root.decreased()
        }

        TextLabel {
            width: 108
            height: Theme.stepperKey
            role: "title"
            text: root.value
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        StepperKey {
            icon: "add"
            name: "Sumar"
            enabled: root.enabled && root.value < root.maximum
            onTapped: root.increased()
        }
    }

    Rectangle {
        visible: root.divider
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.border
        color: Theme.line
    }
}
