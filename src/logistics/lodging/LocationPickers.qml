pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The seven selectors of where a lodging service is wanted.
Column {
    id: root

    property Item host
    property var turno
    property var team
    property var pabellon
    property var piso
    property var habitacion
    property var cama
    property var closet

    spacing: Theme.s3

    Repeater {
        model: [{
                "label": "Turno",
                "icon": "schedule",
                "sel": root.turno
            }, {
                "label": "Team",
                "icon": "groups",
                "sel": root.team
            }, {
                "label": "Pabellón",
                "icon": "apartment",
                "sel": root.pabellon
            }, {
                "label": "Piso",
                "icon": "stairs",
                "sel": root.piso
            }, {
                "label": "Habitación",
                "icon": "meeting_room",
                "sel": root.habitacion
            }, {
                "label": "Ubicación de la cama",
                "icon": "bed",
                "sel": root.cama
            }, {
                "label": "Ubicación del clóset",
                "icon": "checkroom",
                "sel": root.closet
            }]

        Picker {
            id: picker

            required property var modelData

            width: root.width
            label: modelData.label
            icon: modelData.icon
            placeholder: "Sin opciones"
            host: root.host
            model: modelData.sel ? modelData.sel.options : []
            currentIndex: modelData.sel ? modelData.sel.currentIndex : -1
            enabled: modelData.sel ? modelData.sel.usable : false
            onPicked: index => {
                picker.open = false;
                modelData.sel.pick(index);
            }
        }
    }
}
