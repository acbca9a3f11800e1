pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Social

/// An article's detail over the catalogue: its pictures, title, price and description, the seller, and on another
/// seller's article the quantity, the buy button and the chat with the seller.
SlidePanel {
    id: root

    required property BazarManager section

    anchors.fill: parent
    color: Theme.page
    // Each article opens at its top, wherever the last one was left.
    onShownChanged: if (shown)
        scroll.contentY = 0

    Header {
        id: bar

        title: "Artículo"
        onBack: root.section.ShowDescription(false)
    }

    Flickable {
        id: scroll

        objectName: "detalle"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.height + Theme.s4 * 2
        clip: true

        Column {
            id: body

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            BazarCarruselView {
                anchors.horizontalCenter: parent.horizontalCenter
                carrusel: root.section.carrusel
                onStep: add => root.section.NextDetallePic(add)
            }

            Column {
                width: parent.width
                spacing: Theme.s1

                TextLabel {
                    width: parent.width
                    visible: root.section.categoriaDetalle !== ""
                    role: "caption"
                    color: Theme.action
                    font.weight: Font.DemiBold
                    text: root.section.categoriaDetalle.toUpperCase()
                }

                TextLabel {
                    width: parent.width
                    role: "title"
                    wrapMode: Text.Wrap
                    text: root.section.tituloText
                }

                TextLabel {
                    role: "title"
                    color: Theme.copper
                    text: root.section.precioText
                }
            }

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.Wrap
                text: root.section.descripcionText
            }

            Row {
                spacing: Theme.s2

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "inventory_2"
                    color: Theme.muted
                }

                TextLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    role: "body"
                    color: Theme.muted
                    text: root.section.compraMax === 1 ? "1 disponible" : root.section.compraMax + " disponibles"
                }
            }

            Card {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    TextLabel {
                        role: "label"
                        color: Theme.muted
                        text: "Vendedor"
                    }

                    TextLabel {
                        width: parent.width
                        role: "rowTitle"
                        text: root.section.nombreVendedorText
                    }

                    Repeater {
                        model: [{
                                "icono": "business",
                                "texto": root.section.sociedadVendedorText,
                                "contacto": false
                            }, {
                                "icono": "place",
                                "texto": root.section.lugarVendedorText,
                                "contacto": false
                            }, {
                                "icono": "mail",
                                "texto": root.section.emailVendedorText,
                                "contacto": true
                            }, {
                                "icono": "phone",
                                "texto": root.section.fonoVendedorText,
                                "contacto": true
                            }]

                        Row {
                            required property var modelData

                            visible: modelData.texto !== "" && (!modelData.contacto || root.section.canBuy)
                            spacing: Theme.s2

                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: parent.modelData.icono
                                size: Theme.iconField
                                color: Theme.action
                            }

                            TextLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                width: body.width - 2 * Theme.cardPadding - Theme.iconField - Theme.s2
                                role: "body"
                                text: parent.modelData.texto
                            }
                        }
                    }
                }
            }

            Stepper {
                width: parent.width
                visible: root.section.canBuy
                title: "Cantidad"
                subtitle: "Máximo " + root.section.compraMax
                value: root.section.compraCount
                minimum: 1
                maximum: Math.max(1, root.section.compraMax)
                onDecreased: root.section.AddCompraCount(-1)
                onIncreased: root.section.AddCompraCount(1)
            }

            Button {
                width: parent.width
                visible: root.section.canBuy
                text: "Comprar"
                icon: "shopping_cart"
                onTapped: root.section.SetConfirmCompra()
            }

            Button {
                width: parent.width
                visible: root.section.canBuy
                tone: "outline"
                text: "Conversar con el vendedor"
                icon: "chat"
                onTapped: root.section.OpenChat()
            }

            Chip {
                visible: !root.section.canBuy
                tone: "info"
                icon: "storefront"
                text: "Este artículo es tuyo"
            }
        }
    }
}
