import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Social

/// The publish form's status panel: the confirmation, the spinner while the article is sent, and the outcome.
Item {
    id: root

    required property BazarPublishArticle form

    anchors.fill: parent

    Overlay {
        level: Overlay.AboveScenes + 1.4

        PopUp {
            visible: root.form.panelActive && opacity > 0
            opacity: root.form.panelAlpha
            boxScale: root.form.panelScale
            text: root.form.tituloPanelPublicar
            textFormat: Text.PlainText
            icon: root.form.publishState === 2 ? "check" : root.form.publishState === 4 ? "warning" : "sell"
            iconFill: root.form.publishState === 2 ? Theme.okFill : root.form.publishState === 4 ? Theme.warnFill : Theme.tint
            iconInk: root.form.publishState === 2 ? Theme.ok : root.form.publishState === 4 ? Theme.warn : Theme.primary

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: root.form.statusGroup === 0

                Button {
                    width: parent.width
                    text: "Sí, publicar"
                    onTapped: root.form.PublishStatus(1)
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cancelar"
                    onTapped: root.form.PublishStatus(-1)
                }
            }

            Item {
                width: parent.width
                height: Theme.button
                visible: root.form.statusGroup === 1

                Spinner {
                    anchors.centerIn: parent
                    variant: "modal"
                    RotationAnimator on rotation  {
                        running: root.form.loadingPublishOn
                        from: 0
                        to: 360
                        duration: 2000
                        loops: Animation.Infinite
                    }
                }
            }

            Button {
                width: parent.width
                visible: root.form.statusGroup === 2
                text: "Cerrar"
                onTapped: root.form.PublishStatus(3)
            }
        }
    }
}
