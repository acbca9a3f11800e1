import QtQuick
import Velunda.Design
import Velunda.Logistics

/// The new-request wizard: contact and location, category, alternatives with detail and photos, summary.
Rectangle {
    id: root

    property var section
    property var wizard
    readonly property var p1: wizard.parte1

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: "Nueva solicitud"
        onBack: root.wizard.step > 1 ? root.wizard.MostrarPaso(root.wizard.step - 1) : root.section.DeshabilitarModulo(HoteleriaQNManager.ModNuevaSolicitud)
    }

    Steps {
        id: steps

        anchors.top: bar.bottom
        anchors.topMargin: Theme.s3
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        model: ["Ubicación", "Servicio", "Detalle", "Enviar"]
        current: root.wizard.step - 1
    }

    Flickable {
        id: flick

        anchors.top: steps.bottom
        anchors.topMargin: Theme.s2
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: pages.height + Theme.s4
        clip: true

        Connections {
            target: root.wizard
            function onStepChanged() {
                flick.contentY = 0;
            }
            function onScrollTopChanged() {
                flick.contentY = 0;
            }
        }

        Item {
            id: pages

            width: parent.width
            height: Math.max(one.visible ? one.height : 0, two.visible ? two.height : 0, three.visible ? three.height : 0, four.visible ? four.height : 0)

            LodgingStepOne {
                id: one

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.step === 1
                wizard: root.wizard
                host: root
            }
            LodgingStepTwo {
                id: two

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.step === 2
                wizard: root.wizard
            }
            LodgingStepThree {
                id: three

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.step === 3
                wizard: root.wizard
            }
            LodgingStepFour {
                id: four

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                visible: root.wizard.step === 4
                wizard: root.wizard
            }
        }
    }

    LocationEditor {
        anchors.fill: parent
        visible: root.wizard.editorAbierto
        wizard: root.wizard
    }

    ResultPanel {
        anchors.fill: parent
        visible: root.wizard.exitoAnim
        scene: "listo"
        title: "¡Solicitud enviada!"
        text: "El equipo de hotelería ya recibió tu solicitud. Tu código es"
        code: root.wizard.textoCodigo
        buttonText: "Volver a Hotelería"
        onLeave: root.wizard.CerrarResultado()
    }
    ResultPanel {
        anchors.fill: parent
        visible: root.wizard.falloAnim
        scene: "sin-conexion"
        title: "No se pudo enviar"
        text: "Tu solicitud no llegó al equipo de hotelería. Revisa tu conexión e inténtalo otra vez: lo que escribiste se mantiene."
        buttonText: "Volver al resumen"
        onLeave: root.wizard.CerrarResultado()
    }
}
