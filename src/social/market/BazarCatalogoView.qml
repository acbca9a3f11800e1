pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Social

/// The catalogue tab: the search, the category filter and the grid of articles, three to a row.
SlidePanel {
    id: root

    required property BazarManager section
    required property var iconos

    anchors.fill: parent

    Column {
        id: top

        x: Theme.margin
        y: Theme.s3
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s2

        Row {
            width: parent.width
            spacing: Theme.s2

            Field {
                id: search

                width: parent.width - clear.width - Theme.s2
                icon: "search"
                placeholder: "Buscar en el bazar"
                text: root.section.searchText
                onEdited: text => root.section.searchText = text
                onAccepted: root.section.SearchProduct()
            }

            IconButton {
                id: clear

                anchors.verticalCenter: search.verticalCenter
                icon: "close"
                name: "Limpiar búsqueda"
                enabled: root.section.searchClearEnabled
                color: enabled ? Theme.primary : Theme.disabledInk
                onTapped: root.section.ClearSearch()
            }
        }

        ListView {
            x: -Theme.margin
            width: root.width
            height: 186
            leftMargin: Theme.margin
            rightMargin: Theme.margin
            orientation: ListView.Horizontal
            spacing: Theme.s2
            clip: true
            model: 7
            delegate: BazarCategoria {
                required property int index

                icono: root.iconos[index]
                texto: ["Todos", "Muebles", "Tecnología", "Vestuario", "Música", "Deportes", "Otros"][index]
                elegida: root.section.tipo === index
                onTapped: root.section.ChangeCategoria(index)
            }
        }

        Item {
            width: parent.width
            height: caption.height

            TextLabel {
                id: caption

                role: "label"
                text: root.section.categoriaText
            }

            TextLabel {
                anchors.right: parent.right
                role: "caption"
                color: Theme.muted
                text: root.section.catalogo.count === 1 ? "1 artículo" : root.section.catalogo.count + " artículos"
            }
        }
    }

    GridView {
        id: grid

        objectName: "catalogo"
        anchors.top: top.bottom
        anchors.topMargin: Theme.s2
        anchors.bottom: parent.bottom
        x: Theme.margin - Theme.s1
        width: parent.width - 2 * (Theme.margin - Theme.s1)
        cellWidth: width / 3
        cellHeight: cellWidth + 204
        clip: true
        model: root.section.catalogo
        delegate: ItemBazar {
            width: grid.cellWidth
            height: grid.cellHeight
            onTapped: root.section.Seleccionar(posicionVista)
        }
    }

    EmptyState {
        anchors.top: top.bottom
        anchors.topMargin: Theme.s4
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        visible: root.section.hasBeenInit && root.section.catalogo.count === 0
        scene: "bandeja"
        title: "No hay artículos aquí"
        text: "Prueba con otra categoría o con otra búsqueda."
    }
}
