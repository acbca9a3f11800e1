pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// Step 2: land or air, the leg, and on the leg's page the connecting bus, the seat and the trip kind.
Column {
    id: root

    property var section

    topPadding: Theme.s4
    bottomPadding: Theme.s4
    spacing: Theme.s3

    TextLabel {
        width: parent.width
        role: "title"
        wrapMode: Text.WordWrap
        text: "¿Cómo viajas?"
    }
    Row {
        width: parent.width
        spacing: Theme.s3

        Button {
            width: (parent.width - Theme.s3) / 2
            visible: root.section.tramos.btnModeTerrestreShown
            enabled: root.section.tramos.btnModeTerrestre
            tone: root.section.tramos.store_tipoviaje === 2 ? "primary" : "outline"
            icon: "directions_bus"
            text: "Terrestre"
            onTapped: root.section.tramos.btnTipoTransporteViaje(2)
        }
        Button {
            width: (parent.width - Theme.s3) / 2
            visible: root.section.tramos.btnModeAereoShown
            enabled: root.section.tramos.btnModeAereo
            tone: root.section.tramos.store_tipoviaje === 3 ? "primary" : "outline"
            icon: "flight"
            text: "Aéreo"
            onTapped: root.section.tramos.btnTipoTransporteViaje(3)
        }
    }
    EmptyState {
        width: parent.width
        visible: !root.section.tramos.btnModeTerrestreShown && !root.section.tramos.btnModeAereoShown
        scene: "ubicacion"
        title: "Sin tramos"
        text: "No hay buses ni vuelos para este día."
    }

    // The leg list.
    Column {
        width: parent.width
        spacing: Theme.s2
        visible: root.section.tramos.veloterrestre && !root.section.tramos.veloaereo

        TextLabel {
            role: "rowTitle"
            text: root.section.tramos.tituloTramo
        }
        Repeater {
            model: root.section.tramos.legRows

            ListRow {
                required property var modelData
                required property int index

                width: parent.width
                boxed: true
                title: modelData.caption
                mark: modelData.selected
                icon: modelData.selected ? "radio_button_checked" : "radio_button_unchecked"
                onTapped: root.section.tramos.terrestreSelect(index)
            }
        }
        Button {
            width: parent.width
            enabled: root.section.tramos.botonDeLosTramos
            text: "Elegir este tramo"
            onTapped: root.section.tramos.confirmTramo()
        }
    }

    // The page of the leg chosen.
    Column {
        width: parent.width
        spacing: Theme.s3
        visible: root.section.tramos.veloaereo

        Column {
            width: parent.width
            spacing: Theme.s2
            visible: root.section.tramos.showQuestion

            TextLabel {
                role: "rowTitle"
                text: "¿Necesitas bus de conexión?"
            }
            Repeater {
                model: ["Si", "No"]

                ListRow {
                    required property string modelData
                    required property int index

                    width: parent.width
                    boxed: true
                    title: modelData
                    mark: root.section.tramos.answerMark === index
                    icon: root.section.tramos.answerMark === index ? "radio_button_checked" : "radio_button_unchecked"
                    onTapped: {
                        root.section.tramos.conexionWaspressed();
                        root.section.tramos.busconexionSelect(index);
                    }
                }
            }
        }
        Column {
            width: parent.width
            spacing: Theme.s2
            visible: root.section.tramos.showConexion

            TextLabel {
                role: "rowTitle"
                text: "Ciudad de conexión"
            }
            Repeater {
                model: root.section.tramos.cityRows

                ListRow {
                    required property var modelData
                    required property int index

                    width: parent.width
                    boxed: true
                    title: modelData.caption
                    mark: modelData.selected
                    icon: "location_on"
                    onTapped: root.section.tramos.conexionSelect(index)
                }
            }
            TextLabel {
                width: parent.width
                topPadding: Theme.s2
                wrapMode: Text.WordWrap
                visible: root.section.tramos.conSeatLayout > 0
                role: "rowTitle"
                text: "Elige tu asiento en el bus de conexión"
            }
            BusSeatMap {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.section.tramos.conSeatLayout > 0
                prefix: "Conexión"
                seats: root.section.tramos.conSeats
                onPicked: index => root.section.tramos.asientoSelectConexion(index)
            }
        }
        Column {
            width: parent.width
            spacing: Theme.s2
            visible: root.section.tramos.showLegSeats && root.section.tramos.seatLayout > 0

            TextLabel {
                role: "rowTitle"
                text: "Elige tu asiento"
            }
            BusSeatMap {
                anchors.horizontalCenter: parent.horizontalCenter
                seats: root.section.tramos.seats
                onPicked: index => root.section.tramos.asientoSelect(index)
            }
        }
        TextLabel {
            role: "rowTitle"
            text: "Tipo de viaje"
        }
        Repeater {
            model: ["Solo ida", "Ida y regreso"]

            ListRow {
                required property string modelData
                required property int index

                width: parent.width
                boxed: true
                title: modelData
                mark: root.section.tramos.idaregresoMark === index
                icon: root.section.tramos.idaregresoMark === index ? "radio_button_checked" : "radio_button_unchecked"
                onTapped: root.section.tramos.busIdaregresoSelect(index)
            }
        }
        Button {
            width: parent.width
            enabled: root.section.tramos.botonTramo
            text: "Confirmar tramo"
            onTapped: root.section.tramos.storeStep2()
        }
        Button {
            width: parent.width
            tone: "outline"
            text: "Cambiar tramo"
            onTapped: root.section.tramos.backToTramos()
        }
    }
    Button {
        id: button_step2

        width: parent.width
        enabled: root.section.tramos.button_step2
        text: "Revisar solicitud"
        icon: "arrow_forward"
        iconAfter: true
        onTapped: {
            root.section.step3();
            root.section.isIdaRegreso();
        }
    }
    Button {
        width: parent.width
        tone: "outline"
        text: "Atrás"
        onTapped: root.section.backToStep(1)
    }
}
