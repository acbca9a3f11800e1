pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

/// The safety observers: what they do and their observations, the first one under the programme's logo.
PanelView {
    id: root

    required property SeguridadManager manager

    panel: manager.observadoresPanel
    anchors.fill: parent
    color: Theme.page

    Header {
        id: bar

        title: "Observadores"
        onBack: root.manager.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: column.height + 2 * Theme.margin
        clip: true

        Column {
            id: column

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap

            TextLabel {
                width: parent.width
                role: "body"
                wrapMode: Text.Wrap
                text: root.manager.observacionInfo
            }

            Repeater {
                model: root.manager.observaciones

                delegate: SeguridadObservacionOBJ {
                    required property int index
                    required property string modelData

                    width: column.width
                    texto: modelData
                    conLogo: index === 0
                }
            }
        }
    }
}
