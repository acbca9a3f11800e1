import QtQuick

// Stands in for the live picture in tests.
Rectangle {
    color: "#404040"

    Text {
        anchors.centerIn: parent
        color: "white"
        text: "Cámara"
    }
}
