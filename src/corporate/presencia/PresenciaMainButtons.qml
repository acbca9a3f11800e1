import QtQuick
import Velunda.Design
import Velunda.Corporate

/// A plant or company row of the site presence map, bound to its pooled record.
Item {
    id: root

    required property int index
    required property int presenciaMode
    required property string empresaName
    required property bool isLoading
    required property bool active
    required property var picture

    signal tapped

    width: ListView.view ? ListView.view.width : 1080
    height: active ? row.height : 0
    visible: active

    PictureRow {
        id: row

        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        title: root.empresaName
        subtitle: root.presenciaMode === 0 ? "Planta" : "Empresa"
        hasImage: true
        image: root.picture
        imageLoading: root.isLoading
        onTapped: root.tapped()
    }
}
