import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Core
import Velunda.Shell

/// The home screen's warning pop-up, above the home and its sections.
MainPanelWarning {
    id: warning

    anchors.fill: parent

    Overlay {
        level: Overlay.AboveScenes + 3

        PanelView {
            panel: warning.panel

            PopUp {
                text: warning.warningText
                textFormat: Text.PlainText
                boxScale: warning.boxScale
                onScrimTapped: warning.ForceClose()

                Button {
                    text: "Aceptar"
                    width: parent.width
                    onTapped: warning.ForceClose()
                }
            }
        }
    }
}
