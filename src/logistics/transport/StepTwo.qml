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
            visible: root.section.btnModeTerrestreShown
            enabled: root.section.btnModeTerrestre
            tone: root.section.store_tipoviaje === 2 ? "primary" : "outline"
            icon: "directions_bus"
            text: "Terrestre"
            onTapped: root.section.btnTipoTransporteViaje(2)
        }
        Button {
            width: (parent.width - Theme.s3) / 2
            visible: root.section.btnModeAereoShown
            enabled: root.section.btnModeAereo
            tone: root.section.store_tipoviaje === 3 ? "primary" : "outline"
            icon: "flight"
            text: "Aéreo"
            onTapped: root.section.btnTipoTransporteViaje(3)
        }
    }
    EmptyState {
        width: parent.width
        visible: !root.section.btnModeTerrestreShown && !root.section.btnModeAereoShown
        scene: "ubicacion"
        title: "Sin tramos"
        text: "No hay buses ni vuelos para este día."
    }

    // The leg list.
    Column {
        width: parent.width
        spacing: Theme.s2
        visible: root.section.veloterrestre && !root.section.veloaereo

        TextLabel {
            role: "rowTitle"
            text: root.section.tituloTramo
        }
        Repeater {
            model: root.section.legRows

            ListRow {
                required property var modelData
                required property int index

                width: parent.width
                boxed: true
                title: modelData.caption
                mark: modelData.selected
                icon: modelData.selected ? "radio_button_checked" : "radio_button_unchecked"
                onTapped: root.section.terrestreSelect(index)
            }
        }
        Button {
            width: parent.width
            enabled: root.section.botonDeLosTramos
            text: "Elegir este tramo"
            onTapped: root.section.confirmTramo()
        }
    }

    // The page of the leg chosen.
    Column {
        width: parent.width
        spacing: Theme.s3
        visible: root.section.veloaereo

        Column {
            width: parent.width
            spacing: Theme.s2
            visible: root.section.showQuestion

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
                    mark: root.section.answerMark === index
                    icon: root.section.answerMark === index ? "radio_button_checked" : "radio_button_unchecked"
                    onTapped: {
                        root.section.conexionWaspressed();
                        root.section.busconexionSelect(index);
                    }
                }
            }
        }
        Column {
            width: parent.width
            spacing: Theme.s2
            visible: root.section.showConexion

            TextLabel {
                role: "rowTitle"
                text: "Ciudad de conexión"
            }
            Repeater {
                model: root.section.cityRows

                ListRow {
                    required property var modelData
                    required property int index

                    width: parent.width
                    boxed: true
                    title: modelData.caption
                    mark: modelData.selected
                    icon: "location_on"
                    onTapped: root.section.conexionSelect(index)
                }
            }
            TextLabel {
                width: parent.width
                topPadding: Theme.s2
                wrapMode: Text.WordWrap
                visible: root.section.conSeatLayout > 0
                role: "rowTitle"
                text: "Elige tu asiento en el bus de conexión"
            }
            BusSeatMap {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.section.conSeatLayout > 0
                prefix: "Conexión"
                seats: root.section.conSeats
                onPicked: index => root.section.asientoSelectConexion(index)
            }
        }
        Column {
            width: parent.width
            spacing: Theme.s2
            visible: root.section.showLegSeats && root.section.seatLayout > 0

            TextLabel {
                role: "rowTitle"
                text: "Elige tu asiento"
            }
            BusSeatMap {
                anchors.horizontalCenter: parent.horizontalCenter
                seats: root.section.seats
                onPicked: index => root.section.asientoSelect(index)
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
                mark: root.section.idaregresoMark === index
                icon: root.section.idaregresoMark === index ? "radio_button_checked" : "radio_button_unchecked"
                onTapped: root.section.busIdaregresoSelect(index)
            }
        }
        Button {
            width: parent.width
            enabled: root.section.botonTramo
            text: "Confirmar tramo"
            onTapped: root.section.storeStep2()
        }
        Button {
            width: parent.width
            tone: "outline"
            text: "Cambiar tramo"
            onTapped: root.section.backToTramos()
        }
    }
    Button {
        id: button_step2

        width: parent.width
        enabled: root.section.button_step2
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
