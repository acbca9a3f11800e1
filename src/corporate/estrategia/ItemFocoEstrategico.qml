import QtQuick
import Velunda.Design
import Velunda.Corporate

/// A bullet of a strategic focus, on the focus colour.
Rectangle {
    id: root

    required property EstrategiaCorporativaManager manager
    required property string modelData

    height: row.implicitHeight + 2 * Theme.s2
    radius: 24
    color: root.manager.focoColor !== "" ? root.manager.focoColor : Theme.primary

    TextLabel {
        id: row

        x: Theme.s2
        y: Theme.s2
        width: parent.width - 2 * Theme.s2
        role: "body"
        color: Theme.surface
        wrapMode: Text.WordWrap
        text: root.modelData
    }
}
