import QtQuick

// Stands in for the live picture in tests.
Rectangle {
    color: "#404040"

    Text {
        // The system's own face, as a desktop window shows it; the app's own font is the look's.
        font.family: "Sans Serif"
        anchors.centerIn: parent
        color: "white"
        text: "Cámara"
    }
}
