import QtQuick
import Velunda.Device

// The notice of a push notification that arrived while the app is in front; a tap opens it. Place it on top.
Item {
    id: notice

    readonly property var push: Device.push

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: banner.height + 48
    visible: push.noticeShown

    Rectangle {
        id: banner

        x: 24
        y: 24
        width: parent.width - 48
        height: column.implicitHeight + 56
        // The app's card: white, a hairline border, its round corners and type.
        radius: 36
        color: "#FFFFFF"
        border.color: "#D3DFE0"
        border.width: 3
        Accessible.role: Accessible.Button
        Accessible.name: notice.push.noticeTitle

        TapHandler {
            onTapped: notice.push.openNotice()
        }

        Column {
            id: column

            x: 36
            y: 28
            width: parent.width - 140
            spacing: 8

            Text {
                width: parent.width
                font.family: "Inter"
                font.pixelSize: 42
                font.weight: Font.DemiBold
                color: "#10262A"
                elide: Text.ElideRight
                text: notice.push.noticeTitle
                textFormat: Text.PlainText
            }

            Text {
                width: parent.width
                font.family: "Inter"
                font.pixelSize: 36
                color: "#475E63"
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: notice.push.noticeMessage
                textFormat: Text.PlainText
            }
        }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 36
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Material Icons"
            font.pixelSize: 60
            color: "#6C858A"
            text: "close"
            textFormat: Text.PlainText
            Accessible.role: Accessible.Button
            Accessible.name: "Cerrar"

            TapHandler {
                onTapped: notice.push.dismissNotice()
            }
        }
    }
}
