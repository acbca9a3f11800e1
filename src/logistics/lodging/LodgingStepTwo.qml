pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// Step 2: the service category. The categories stand by position in the catalogue.
Column {
    id: root

    property var wizard

    spacing: Theme.s3
    topPadding: Theme.s3

    TextLabel {
        width: parent.width
        role: "label"
        text: "¿Qué necesitas?"
    }

    Repeater {
        model: [{
                "title": "Aseo de habitación",
                "icon": "cleaning_services",
                "text": "Limpieza, baño y retiro de basura"
            }, {
                "title": "Mantención",
                "icon": "handyman",
                "text": "Luz, agua, calefacción y mobiliario"
            }, {
                "title": "Ropa de cama",
                "icon": "bed",
                "text": "Sábanas, frazadas y toallas"
            }, {
                "title": "Lavandería",
                "icon": "local_laundry_service",
                "text": "Lavado y planchado de tu ropa"
            }]

        ListRow {
            required property var modelData
            required property int index

            width: root.width
            boxed: true
            icon: modelData.icon
            title: modelData.title
            subtitle: modelData.text
            chevron: true
            enabled: index < root.wizard.categorias.length
            onTapped: {
                root.wizard.SetTipoSoliText(modelData.title);
                root.wizard.PegarServicioPreguntas(index);
                root.wizard.MostrarPaso(3);
            }
        }
    }
}
