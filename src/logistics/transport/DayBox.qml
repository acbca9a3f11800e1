import QtQuick
import Velunda.Design

/// A travel day: the weekday over its date.
Rectangle {
    id: root

    property string day
    property string date

    height: 204
    radius: Theme.radiusPlate
    color: Theme.tint

    Column {
        anchors.centerIn: parent
        spacing: Theme.s1

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            role: "rowTitle"
            color: Theme.primary
            text: root.day
        }
        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            role: "caption"
            color: Theme.muted
            text: root.date
        }
    }
}
