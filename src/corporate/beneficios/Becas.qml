import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.Corporate

BeneficiosIframe {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        z: 1
        title: section.titleText
        subtitle: "Beneficios"
        canGoBack: section.salirShown
        onBack: section.ExitSection(true, true)
    }

    Column {
        anchors.top: bar.bottom
        anchors.topMargin: Theme.s3
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s3

        Illustration {
            x: (parent.width - width) / 2
            width: 420
            height: 420
            scene: "documentos"
        }

        TextLabel {
            width: parent.width
            role: "title"
            wrapMode: Text.WordWrap
            text: "Becas escolares 2027"
        }

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: "Las hijas e hijos de nuestros trabajadores pueden postular a la beca de excelencia académica y a la ayuda para útiles escolares. Tenga a mano el certificado de notas y el de alumno regular."
        }

        Button {
            width: parent.width
            text: "Postular en línea"
            icon: "school"
            onTapped: section.HabilitarModulo()
        }

        Button {
            width: parent.width
            tone: "outline"
            text: "Salir"
            visible: section.salirShown
            onTapped: section.ExitSection(true, true)
        }
    }

    // The module panel with the page.
    PanelView {
        z: 2
        panel: section.modulePanel
        opacity: section.beneficiosAlpha
        enabled: section.beneficiosInteractable
        color: Theme.page

        Header {
            id: pageBar

            z: 1
            title: section.titleText
            subtitle: "Postulación"
            onBack: {
                section.KillIFrame();
                section.DeshabilitarModulo();
            }
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: pageBar.height
            opacity: section.panelsAlpha
            clip: true

            WebPage {
                x: section.panelsRectt.minX
                width: parent.width
                height: parent.height
                opacity: section.iFrameAlpha
                visible: section.iFrame !== ""
                url: section.iFrame
            }

            EmptyState {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                visible: section.iFrame === ""
                scene: "documentos"
                title: "Página cerrada"
                text: "Vuelva para abrir de nuevo la postulación."
            }
        }
    }

    // The section's own loading panel.
    PanelView {
        z: 3
        panel: section.loadingPanel
        color: Theme.page

        Spinner {
            anchors.centerIn: parent
            variant: "modal"
        }
    }
}
