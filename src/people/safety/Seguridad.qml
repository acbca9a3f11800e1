pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.People

SeguridadManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        anchors.fill: parent
        opacity: section.mainListAlpha
        visible: opacity > 0

        Header {
            id: bar

            title: "Seguridad"
            onBack: section.BackButton()
        }

        Flickable {
            anchors.fill: parent
            anchors.topMargin: bar.height
            contentHeight: areas.height + 2 * Theme.margin
            clip: true

            Column {
                id: areas

                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.cardGap

                Illustration {
                    width: parent.width
                    height: 420
                    scene: "rajo"
                    radius: Theme.radiusCard
                }

                TextLabel {
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.Wrap
                    text: "Todo lo que necesita para trabajar seguro: aprendizajes de incidentes, campañas, el comité paritario y los observadores."
                }

                Repeater {
                    model: [{
                            "id": 0,
                            "lista": true,
                            "titulo": "Incidentes",
                            "texto": "Qué pasó y qué aprendimos",
                            "icono": "report"
                        }, {
                            "id": 1,
                            "lista": true,
                            "titulo": "Campañas",
                            "texto": "Páginas y documentos para el turno",
                            "icono": "campaign"
                        }, {
                            "id": 2,
                            "lista": false,
                            "titulo": "Comité Paritario",
                            "texto": "Sus representantes y cómo escribirles",
                            "icono": "groups"
                        }, {
                            "id": 3,
                            "lista": false,
                            "titulo": "Observadores",
                            "texto": "Observaciones de conducta segura",
                            "icono": "visibility"
                        }]

                    delegate: ListRow {
                        required property var modelData

                        width: areas.width
                        boxed: true
                        icon: modelData.icono
                        title: modelData.titulo
                        subtitle: modelData.texto
                        chevron: true
                        onTapped: section.SelectSection(modelData.id, modelData.lista)
                    }
                }
            }
        }
    }

    SafetyList {
        panel: section.incidentesPanel
        title: "Incidentes"
        rows: section.incidentesList
        icon: "report"
        onBack: section.BackButton()
        onPicked: row => section.OpenIncidenteDetalle(row)
    }

    SafetyList {
        panel: section.campaniasPanel
        title: "Campañas"
        rows: section.campaniasList
        icon: "campaign"
        onBack: section.BackButton()
        onPicked: row => section.OpenCampania(row)
    }

    IncidenteDetalle {
        manager: section
    }

    PanelView {
        panel: section.campaniaPagePanel
        anchors.fill: parent
        color: Theme.page

        Header {
            id: pageBar

            title: section.campaniaTitulo
            onBack: section.BackButton()
        }

        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: section.iFramePdf === ""
            scene: "documentos"
            title: section.campaniaMode === "PDF" ? "El documento se abrió aparte" : "Sin contenido"
            text: section.campaniaMode === "PDF" ? "Vuelva aquí cuando termine de leerlo." : "Esta campaña no tiene una página que mostrar."
        }

        WebPage {
            anchors.fill: parent
            anchors.topMargin: pageBar.height
            opacity: section.iFrameAlpha
            visible: section.iFramePdf !== ""
            url: section.iFramePdf
        }
    }

    Comite {
        manager: section
    }

    ObservadoresPanel {
        manager: section
    }

    MensajeFormView {
        form: section.form
        title: "Mensaje al comité"
        hint: "Cuéntenos su inquietud o propuesta. El comité le responderá por correo."
        placeholder: "Escriba su mensaje"
    }
}
