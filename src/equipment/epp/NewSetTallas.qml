import QtQuick
import Velunda.Design

/// One row of the size panel: the article and the size it is saved with, stepped through the sizes on offer.
Item {
    id: root

    /// {titulo, talla, sube, baja}
    property var fila: ({})
    property bool last: false

    signal siguiente
    signal anterior

    height: Theme.stepperRow

    TextLabel {
        anchors.left: parent.left
        anchors.right: selector.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        role: "rowTitle"
        wrapMode: Text.WordWrap
        text: root.fila.titulo ?? ""
    }
    Row {
        id: selector

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s1

        StepperKey {
            icon: "chevron_left"
            name: "Talla anterior"
            enabled: root.fila.baja ?? false
            onTapped: root.anterior()
        }
        TextLabel {
            width: 180
            height: Theme.stepperKey
            role: "title"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 30
            text: root.fila.talla ?? ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        StepperKey {
            icon: "chevron_right"
            name: "Talla siguiente"
            enabled: root.fila.sube ?? false
            onTapped: root.siguiente()
        }
    }
    Rectangle {
        visible: !root.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.border
        color: Theme.line
    }
}
