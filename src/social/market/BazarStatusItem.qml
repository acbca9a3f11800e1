pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Social

/// One of the user's articles: a title that opens the row, and under it the orders on the article, or the units
/// sold, the edit and delete buttons and the delete confirmation.
Rectangle {
    id: root

    required property BazarManager section
    required property int articuloId
    required property string nombre
    required property string finalValue
    required property string fecha
    required property int cantidad
    required property bool isOpen
    required property bool oculto
    required property bool confirmDelete
    required property bool pending
    required property bool editLocked
    required property int tipo
    required property var compradores
    required property var vendidos
    readonly property var shownBuyers: tipo === 0 ? compradores : vendidos

    visible: !oculto
    height: oculto ? 0 : isOpen ? title.height + content.height : title.height
    radius: Theme.radiusCard
    color: Theme.surface
    border.width: Theme.border
    border.color: Theme.line
    clip: true

    Behavior on height  {
        NumberAnimation {
            duration: 500
            easing.type: Easing.OutSine
        }
    }

    Item {
        id: title

        width: parent.width
        height: Theme.rowTall + 60

        Rectangle {
            id: disc

            x: Theme.cardPadding
            anchors.verticalCenter: parent.verticalCenter
            width: 132
            height: 132
            radius: 66
            color: Theme.tint

            Icon {
                anchors.centerIn: parent
                name: "sell"
                color: Theme.primary
            }

            Rectangle {
                objectName: "pendiente"
                anchors.right: parent.right
                anchors.top: parent.top
                width: Theme.badge - 12
                height: width
                radius: width / 2
                visible: root.pending
                color: Theme.copper
                border.width: Theme.border
                border.color: Theme.surface
                Accessible.name: "Pedidos pendientes"
            }
        }

        Column {
            anchors.left: disc.right
            anchors.leftMargin: Theme.s3
            anchors.right: arrow.left
            anchors.rightMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            TextLabel {
                width: parent.width
                role: "rowTitle"
                text: root.nombre
            }

            TextLabel {
                width: parent.width
                role: "body"
                color: Theme.copper
                font.weight: Font.DemiBold
                text: root.finalValue + (root.cantidad === 1 ? "  ·  1 unidad" : "  ·  " + root.cantidad + " unidades")
            }

            TextLabel {
                width: parent.width
                role: "caption"
                color: Theme.muted
                text: root.fecha
            }
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.cardPadding
            anchors.verticalCenter: parent.verticalCenter
            name: root.isOpen ? "expand_less" : "expand_more"
            color: Theme.primary
        }

        TapArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: root.nombre
            onTapped: root.section.ChangeEnabled(root.articuloId)
        }
    }

    Column {
        id: content

        anchors.top: title.bottom
        x: Theme.cardPadding
        visible: root.height > title.height + 1
        width: parent.width - 2 * Theme.cardPadding
        spacing: Theme.s2
        bottomPadding: Theme.cardPadding

        Rectangle {
            width: parent.width
            height: Theme.border
            color: Theme.line
        }

        Row {
            spacing: Theme.s2

            Chip {
                text: "Pedidos"
                icon: "shopping_cart"
                tone: root.tipo === 0 ? "info" : "neutral"
                opacity: root.tipo === 0 ? 1 : 0.6

                TapArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: "Pedidos"
                    onTapped: root.section.NormalPublication(root.articuloId, false)
                }
            }

            Chip {
                text: "Vendidos"
                icon: "check"
                tone: root.tipo === 1 ? "ok" : "neutral"
                opacity: root.tipo === 1 ? 1 : 0.6

                TapArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: "Vendidos"
                    onTapped: root.section.PublicacionVendida(root.articuloId)
                }
            }
        }

        TextLabel {
            width: parent.width
            visible: root.shownBuyers.length === 0
            role: "body"
            color: Theme.muted
            wrapMode: Text.Wrap
            text: root.tipo === 0 ? "Aún no hay pedidos para este artículo." : "Aún no has vendido unidades de este artículo."
        }

        // One buyer row per place, kept while the orders change, so that a rejected one is seen to fade.
        Repeater {
            model: root.shownBuyers.length

            InfoComprador {
                required property int index

                width: content.width
                comprador: root.shownBuyers[index]
                onAceptar: root.section.SetYes(root.articuloId, comprador.idCompra)
                onRechazar: root.section.SetNo(root.articuloId, comprador.idCompra)
            }
        }

        Item {
            width: parent.width
            height: Theme.button

            Row {
                id: editButtons

                anchors.fill: parent
                spacing: Theme.s2
                visible: opacity > 0
                opacity: root.confirmDelete ? 0 : root.editLocked ? 0.5 : 1
                enabled: !root.confirmDelete && !root.editLocked

                Behavior on opacity  {
                    NumberAnimation {
                        duration: 300
                        easing.type: Easing.OutSine
                    }
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    icon: "edit"
                    text: "Editar"
                    onTapped: root.section.EditRow(root.articuloId)
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    icon: "delete"
                    text: "Eliminar"
                    onTapped: root.section.EliminarPublicacion(root.articuloId, true)
                }
            }

            Row {
                anchors.fill: parent
                spacing: Theme.s2
                visible: opacity > 0
                opacity: root.confirmDelete ? 1 : 0
                enabled: root.confirmDelete

                Behavior on opacity  {
                    SequentialAnimation {
                        PauseAnimation {
                            duration: root.confirmDelete ? 300 : 0
                        }
                        NumberAnimation {
                            duration: 300
                            easing.type: Easing.OutSine
                        }
                    }
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    text: "Cancelar"
                    onTapped: root.section.EliminarPublicacion(root.articuloId, false)
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "danger"
                    icon: "delete"
                    text: "Sí, eliminar"
                    onTapped: root.section.KillProducto(root.articuloId)
                }
            }
        }
    }
}
