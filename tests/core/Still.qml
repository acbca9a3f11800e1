import QtQuick
import Velunda.Design

Rectangle {
    color: Theme.page

    TextLabel {
        anchors.centerIn: parent
        text: "Turno de noche"
        role: "title"
    }
}
