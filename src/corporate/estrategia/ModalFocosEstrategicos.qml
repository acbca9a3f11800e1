pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Corporate

/// The modal of a strategic focus: its picture and its bullets on the focus colour.
EstrategiaModal {
    id: modal

    required property EstrategiaCorporativaManager manager

    panel: manager.panelFocosEstrategicos
    title: manager.tituloPilar
    onClose: manager.TriggerFocoEstrategico()

    TextLabel {
        width: parent.width
        role: "caption"
        color: Theme.muted
        text: modal.manager.focos
    }

    RoundImage {
        width: parent.width
        height: ready ? 400 : 0
        radius: Theme.radiusCard
        image: modal.manager.currentFoco === 0 ? modal.manager.textura1 : modal.manager.currentFoco === 1 ? modal.manager.textura2 : modal.manager.textura3
    }

    Repeater {
        model: modal.manager.focosInstanciados

        ItemFocoEstrategico {
            width: parent.width
            manager: modal.manager
        }
    }
}
