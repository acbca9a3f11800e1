import QtQuick
import Velunda.Design
import Velunda.People

/// One filter of the directory: its options, what it shows, and a clear button in place of the arrow once chosen.
Item {
    id: root

    required property ContactosManager manager
    required property int filtro
    property alias label: picker.label
    property alias host: picker.host
    readonly property int chosenId: [0, root.manager.cargoID, root.manager.viceID, root.manager.superintendenciaID, root.manager.gerenciaID][filtro]

    implicitHeight: picker.height
    z: picker.open ? 100 : 0

    Picker {
        id: picker

        width: parent.width
        managed: true
        placeholder: root.manager.filterTitles[root.filtro - 1]
        model: [[], root.manager.cargoOptions, root.manager.viceOptions, root.manager.superintendenciaOptions, root.manager.gerenciaOptions][root.filtro]
        open: root.manager.openFilter === root.filtro
        arrow: root.chosenId !== -1 ? "" : open ? "expand_less" : "expand_more"
        onBoxTapped: root.manager.OpenFiltro(root.filtro)
        onDismissed: root.manager.CloseFiltro()
        onPicked: index => root.manager.SetFiltro(root.filtro, index)
    }

    IconButton {
        anchors.right: parent.right
        anchors.bottom: picker.bottom
        anchors.bottomMargin: picker.height - picker.childrenRect.height
        visible: root.chosenId !== -1
        icon: "close"
        name: "Quitar " + picker.label.toLowerCase()
        onTapped: root.manager.ResetFiltro(root.filtro)
    }
}
