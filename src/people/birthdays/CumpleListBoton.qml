import QtQuick
import Velunda.Design
import Velunda.Social

/// A colleague whose birthday falls on the selected day; a tap opens the greeting.
PersonRow {
    id: root

    required property int index
    required property string fullName
    required property string picURL

    title: fullName
    subtitle: "¡Envíele un saludo!"
    pictureUrl: picURL

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "cake"
        color: Theme.copper
    }
}
