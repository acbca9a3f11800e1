import QtQuick
import Velunda.Design
import QtQuick.Layouts

/// The white bar at the foot of a form, holding its buttons side by side (use Layout.fillWidth on them).
Rectangle {
    id: root

    default property alias content: row.data

    implicitWidth: 1080
    implicitHeight: Theme.button + 2 * Theme.s3
    color: Theme.surface

    Rectangle {
        width: parent.width
        height: Theme.border
        color: Theme.line
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.topMargin: Theme.s3
        anchors.bottomMargin: Theme.s3
        spacing: Theme.s2
    }
}
