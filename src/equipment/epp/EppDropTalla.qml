pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The size drop-down: a title that unfolds a list of sizes under it, and shows the one chosen.
Item {
    id: root

    property var drop

    height: Math.max(header.height, root.drop.altura)
    clip: true

    Binding {
        target: root.drop
        property: "defaultSize"
        value: header.height
    }
    Binding {
        target: root.drop
        property: "opcionesHeight"
        value: options.height
    }
    Component.onCompleted: root.drop.OnStarted()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusControl
        color: Theme.tint
    }

    Item {
        id: header

        width: parent.width
        height: 132
        Accessible.role: Accessible.Button
        Accessible.name: root.drop.titulo1

        Text {
            anchors.left: parent.left
            anchors.leftMargin: Theme.s3
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.ink
            font.family: Theme.face
            font.pixelSize: Theme.size["rowTitle"]
            textFormat: Text.RichText
            elide: Text.ElideRight
            text: root.drop.tituloHtml
        }
        Icon {
            id: chevron

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.drop.isOn ? "expand_less" : "expand_more"
        }
        TapArea {
            anchors.fill: parent
            onTapped: root.drop.Seleccionar()
        }
    }

    Column {
        id: options

        anchors.top: header.bottom
        width: parent.width

        Repeater {
            model: root.drop.opciones

            Item {
                required property int index
                required property string modelData

                width: options.width
                height: 120

                Rectangle {
                    anchors.top: parent.top
                    x: Theme.s3
                    width: parent.width - 2 * Theme.s3
                    height: Theme.border
                    color: Theme.line
                }
                TextLabel {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.s3
                    anchors.verticalCenter: parent.verticalCenter
                    role: "body"
                    text: parent.modelData
                }
                TapArea {
                    anchors.fill: parent
                    onTapped: root.drop.Activar(parent.index, true)
                }
            }
        }
    }
}
