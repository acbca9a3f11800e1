import QtQuick
import Velunda.Design
import Velunda.Corporate

/// A plant or company row of the site presence map, bound to its pooled record.
Item {
    id: root

    required property int index
    required property var modelData
    required property bool active

    signal tapped

    width: ListView.view ? ListView.view.width : 1080
    height: active ? row.height : 0
    visible: active

    PictureRow {
        id: row

        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        title: root.modelData.empresaName
        subtitle: root.modelData.presenciaMode === 0 ? "Planta" : "Empresa"
        hasImage: true
        image: root.modelData.empresaTex
        imageLoading: root.modelData.isLoading
        onTapped: root.tapped()
    }
}
