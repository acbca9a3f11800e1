import QtQuick
import Velunda.Device

// Stands in for the web view in tests: the address as text.
Rectangle {
    id: root

    property url url
    readonly property bool loading: false

    color: "white"
    onUrlChanged: if (url.toString() !== "")
        Device.webView.noteLoad(url)

    Text {
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.url.toString()
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
    }
}
