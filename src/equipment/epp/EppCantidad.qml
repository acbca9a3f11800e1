import QtQuick
import Velunda.Design

/// One article of step 2: its name and the stock that remains, its size selector when it comes in sizes, and
/// the quantity.
Item {
    id: root

    property var row
    property bool last: false

    signal mas
    signal menos
    signal tallaSiguiente
    signal tallaAnterior

    height: column.height + Theme.s2

    Column {
        id: column

        width: parent.width
        topPadding: Theme.s3
        spacing: Theme.s1

        Item {
            width: parent.width
            height: Math.max(names.height, Theme.stepperKey)

            Column {
                id: names

                anchors.left: parent.left
                anchors.right: stepper.left
                anchors.rightMargin: Theme.s2
                anchors.verticalCenter: parent.verticalCenter

                TextLabel {
                    width: parent.width
                    role: "rowTitle"
                    wrapMode: Text.WordWrap
                    text: root.row.nombre ?? ""
                }
                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: root.row.agotado ? Theme.copper : Theme.muted
                    wrapMode: Text.WordWrap
                    text: root.row.resto ?? ""
                }
            }

            Stepper {
                id: stepper

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                value: root.row.cantidad ?? 0
                minimum: 0
                maximum: root.row.sube ? root.row.cantidad + 1 : (root.row.cantidad ?? 0)
                onIncreased: root.mas()
                onDecreased: root.menos()
            }
        }

        Row {
            visible: root.row.conTalla ?? false
            spacing: Theme.s1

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
                enabled: root.row.tallaAnterior ?? false
                color: enabled ? Theme.ink : Theme.disabledInk
                onTapped: root.tallaAnterior()
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(156, tallaText.implicitWidth + 2 * Theme.s3)
                height: 108
                radius: Theme.radiusControl
                color: Theme.tint

                TextLabel {
                    id: tallaText

                    anchors.centerIn: parent
                    role: "rowTitle"
                    color: Theme.primary
                    text: root.row.talla ?? ""
                }
            }
            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron_right"
                name: "Talla siguiente"
                enabled: root.row.tallaSiguiente ?? false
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
