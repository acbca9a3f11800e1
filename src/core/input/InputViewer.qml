import QtQuick
import Velunda.Design
import Velunda.Core

/// The sign-in screen's read-out of the field being typed into: over the whole screen, a card with the title,
/// the text as typed (asterisks for a password) and an optional counter, growing with the text.
GenericInputViewer {
    id: readout

    anchors.fill: parent
    textHeight: shown.implicitHeight

    PanelView {
        panel: readout.panel
        color: Theme.scrim

        RoundRect {
            x: Theme.margin
            y: Theme.header
            width: parent.width - 2 * Theme.margin
            height: readout.rectHeight
            radius: Theme.radiusCard
            color: Theme.surface

            TextLabel {
                x: Theme.cardPadding
                width: parent.width - 2 * Theme.cardPadding
                height: readout.topSize
                role: "label"
                color: Theme.muted
                text: readout.titleText
            }

            TextLabel {
                id: shown

                x: Theme.cardPadding
                y: readout.topSize
                width: parent.width - 2 * Theme.cardPadding
                role: "title"
                wrapMode: Text.WrapAnywhere
                text: readout.mainText
            }

            TextLabel {
                anchors.right: parent.right
                anchors.rightMargin: Theme.cardPadding
                anchors.bottom: parent.bottom
                height: readout.bottomSize
                visible: readout.counterShown
                role: "caption"
                color: Theme.muted
                text: readout.curCounterText + "/" + readout.baseCounterText
            }
        }
    }
}
