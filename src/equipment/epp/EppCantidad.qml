import QtQuick
import Velunda.Design

/// One article of step 2: its name, its size selector when it comes in sizes, and the quantity with the stock
/// that remains.
Item {
    id: root

    property var row
    property bool last: false

    signal mas
    signal menos
    signal tallaSiguiente
    signal tallaAnterior

    height: column.height + Theme.s3

    Column {
        id: column

        width: parent.width
        topPadding: Theme.s2
        spacing: Theme.s1

        Stepper {
            width: parent.width
            title: root.row.nombre
            subtitle: root.row.resto
            subtitleColor: root.row.agotado ? Theme.copper : Theme.muted
            value: root.row.cantidad
            minimum: 0
            maximum: root.row.sube ? root.row.cantidad + 1 : root.row.cantidad
            onIncreased: root.mas()
            onDecreased: root.menos()
        }

        Row {
            visible: root.row.conTalla
            spacing: Theme.s2

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                role: "label"
                color: Theme.muted
                text: "Talla"
            }
            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron_left"
                name: "Talla anterior"
                enabled: root.row.tallaAnterior
                color: enabled ? Theme.ink : Theme.disabledInk
                onTapped: root.tallaAnterior()
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(180, tallaText.implicitWidth + 2 * Theme.s3)
                height: 108
                radius: Theme.radiusControl
                color: Theme.tint

                TextLabel {
                    id: tallaText

                    anchors.centerIn: parent
                    role: "rowTitle"
                    color: Theme.primary
                    text: root.row.talla
                }
            }
            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron_right"
                name: "Talla siguiente"
                enabled: root.row.tallaSiguiente
                color: enabled ? Theme.ink : Theme.disabledInk
                onTapped: root.tallaSiguiente()
            }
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
