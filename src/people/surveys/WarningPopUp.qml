import QtQuick
import Velunda.Design
import Velunda.Core

/// A section's own message pop-up: its text, and either "Aceptar" or a yes and a no button.
PanelWarning {
    id: warning

    property bool choice: false
    property string yesText: "Sí"
    property string noText: "No"

    signal yes
    signal no

    anchors.fill: parent
    textSize: Theme.size["rowTitle"]

    PanelView {
        panel: warning.panel

        PopUp {
            text: warning.richText ? warning.warningHtml : warning.warningText
            textFormat: warning.richText ? Text.RichText : Text.PlainText
            boxScale: warning.boxScale
            onScrimTapped: warning.ForceClose()

            Button {
                visible: !warning.choice
                width: parent.width
                text: "Aceptar"
                onTapped: warning.ForceClose()
            }

            Row {
                visible: warning.choice
                width: parent.width
                spacing: Theme.s2

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    text: warning.noText
                    onTapped: warning.no()
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    text: warning.yesText
                    onTapped: warning.yes()
                }
            }
        }
    }
}
