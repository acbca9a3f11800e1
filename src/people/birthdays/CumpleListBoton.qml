import QtQuick
import Velunda.Design
import Velunda.Social

/// A colleague whose birthday falls on the selected day; a tap opens the greeting. The user's own row greets the user
/// instead, and opens nothing.
PersonRow {
    id: root

    required property int index
    required property string fullName
    required property string picURL
    required property bool own

    title: fullName
    subtitle: own ? "¡Feliz cumpleaños!" : "¡Envíele un saludo!"
    pictureUrl: picURL

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "cake"
        color: Theme.copper
    }
}
