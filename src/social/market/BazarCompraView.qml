import QtQuick
import Velunda.Core
import Velunda.Design
import Velunda.Social

/// The buy pop-up: the question with yes and no, the spinner while the order travels, then the outcome.
PanelView {
    id: root

    required property BazarBuyWarningPanel buy

    panel: buy.panel

    PopUp {
        text: root.buy.textShown ? (root.buy.richText ? root.buy.warningHtml : root.buy.warningText) : ""
        textFormat: root.buy.richText ? Text.RichText : Text.PlainText
        boxScale: root.buy.boxScale
        icon: root.buy.richText ? "check" : "shopping_cart"
        iconFill: root.buy.richText ? Theme.okFill : Theme.tint
        iconInk: root.buy.richText ? Theme.ok : Theme.primary
        onScrimTapped: root.buy.confirmShown ? root.buy.Cancel() : root.buy.ForceClose()

        Column {
            width: parent.width
            spacing: Theme.s2
            visible: root.buy.confirmShown

            Button {
                width: parent.width
                text: "Sí, comprar"
                onTapped: root.buy.SetBuy()
            }

            Button {
                width: parent.width
                tone: "outline"
                text: "No"
                onTapped: root.buy.Cancel()
            }
        }

        Column {
            width: parent.width
            spacing: Theme.s2
            visible: root.buy.loadingShown

            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                variant: "modal"
                RotationAnimator on rotation  {
                    running: root.buy.isLoading
                    from: 0
                    to: 360
                    duration: 720
                    loops: Animation.Infinite
                }
            }

            TextLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "body"
                color: Theme.muted
                text: "Enviando tu pedido…"
            }
        }
    }
}
