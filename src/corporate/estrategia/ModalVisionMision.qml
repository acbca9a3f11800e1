import QtQuick
import Velunda.Design
import Velunda.Corporate

/// The modal of the mission or the vision: one text.
EstrategiaModal {
    id: root

    property string texto

    TextLabel {
        width: parent.width
        role: "body"
        wrapMode: Text.WordWrap
        text: root.texto
    }
}
