import QtQuick
import Velunda.Device

// Stands in for the web view in tests: a quiet page that names the address it would show.
WebPageBase {
    id: root

    Accessible.role: Accessible.Pane
    Accessible.name: String(url)
    onUrlChanged: if (String(url) !== "")
        Device.webView.noteLoad(url)

    Rectangle {
        anchors.fill: parent
        color: "#0B3B44"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 96
        spacing: 24

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(160, root.height / 3)
            height: width
            radius: width / 2
            color: "#00BDD3"

            Text {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: parent.width / 24
                text: "\u25B6"
                color: "white"
                font.pixelSize: parent.width / 2.4
            }
        }

        Text {
            width: parent.width
            visible: root.height > 360
            horizontalAlignment: Text.AlignHCenter
            // The page without the address of the server that serves it.
            text: String(root.url).replace(/^[a-z]+:\/\/[^\/]+/, "")
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            color: "#B8D4D8"
            font.family: "Inter"
            font.pixelSize: 30
        }
    }
}
