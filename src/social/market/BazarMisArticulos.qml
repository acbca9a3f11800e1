pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Social

/// The my-articles tab: publishing an article, and the articles already published with their orders.
SlidePanel {
    id: root

    required property BazarManager section

    anchors.fill: parent

    Column {
        x: Theme.margin
        y: Theme.s4
        width: parent.width - 2 * Theme.margin
        spacing: Theme.cardGap

        Repeater {
            model: [{
                    "titulo": "Publicar artículo",
                    "texto": "Vende lo que ya no usas a tus compañeros de Talvora.",
                    "icono": "add_a_photo",
                    "dibujo": "camion"
                }, {
                    "titulo": "Mis publicaciones",
                    "texto": "Revisa tus artículos, sus pedidos y acepta o rechaza cada compra.",
                    "icono": "inventory_2",
                    "dibujo": "documentos"
                }]

            Card {
                id: card

                required property int index
                required property var modelData

                width: parent.width
                interactive: true
                Accessible.name: modelData.titulo
                onTapped: root.section.ShowPanelPublicacion(index)

                Row {
                    width: parent.width
                    spacing: Theme.s3

                    Illustration {
                        width: 240
                        height: 240
                        scene: card.modelData.dibujo
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 240 - Theme.s3
                        spacing: Theme.s1

                        TextLabel {
                            width: parent.width
                            role: "rowTitle"
                            text: card.modelData.titulo
                        }

                        TextLabel {
                            width: parent.width
                            role: "body"
                            color: Theme.muted
                            wrapMode: Text.Wrap
                            text: card.modelData.texto
                        }
                    }
                }
            }
        }
    }
}
