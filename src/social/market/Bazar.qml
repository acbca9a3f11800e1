import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Social

BazarManager {
    id: section

    readonly property var iconos: ["apps", "chair", "devices", "checkroom", "music_note", "sports_soccer", "category"]

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        title: "Bazar"
        onBack: section.BackButton()
    }

    Tabs {
        id: tabs

        anchors.top: bar.bottom
        width: parent.width
        model: ["Catálogo", "Mis artículos"]
        current: section.currentMode
        onPicked: index => section.ChangeMode(index)
    }

    Item {
        id: area

        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        BazarCatalogoView {
            section: section
            iconos: section.iconos
            offsetX: section.catalogoX
            opacity: section.catalogoX > -1000 ? 1 : 0
        }

        BazarMisArticulos {
            section: section
            offsetX: section.misArticulosX
            opacity: section.misArticulosShown ? 1 : 0
        }
    }

    BazarPanelPublicacion {
        section: section
        iconos: section.iconos
        offsetX: section.addStatusX
        opacity: section.addStatusShown ? 1 : 0
    }

    PanelArticulo {
        section: section
        offsetX: section.detalleX
        opacity: section.detalleAlpha
    }

    ChatConversation {
        pane: section.mainChat
        panel: section.direct.panelChat
        title: section.direct.nombreSala
        pictureUrl: section.direct.salaPicUrl
        viewerTitle: "Mensaje para " + section.direct.nombreSala
        onBack: section.BackButton()
        onSend: section.SendChat()
    }

    BazarEditar {
        section: section
        iconos: section.iconos
    }

    BazarEstadoPublicacion {
        form: section.bazarPublish
    }

    BazarFuenteFoto {
        section: section
    }

    BazarBuyWarningPanel {
        id: buyPanel

        anchors.fill: parent
        textSize: Theme.size["rowTitle"]

        Overlay {
            level: Overlay.AboveScenes + 1.5

            BazarCompraView {
                buy: buyPanel
            }
        }
    }
}
