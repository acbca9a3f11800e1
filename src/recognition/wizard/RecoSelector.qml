pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Recognition

/// An accordion selector of the giving screens: its header shows the choice (or the placeholder) and opens the
/// options; the × clears a choice.
Rectangle {
    id: root

    required property DropdownManager selector
    property string label
    property string icon
    property bool clearable: false

    signal cleared

    readonly property real closedHeight: Math.max(Theme.accordion, headText.implicitHeight + 2 * Theme.s3)

    implicitWidth: 984
    height: selector.isOn ? closedHeight + options.height + Theme.s2 : closedHeight
    visible: selector.shown
    clip: true
    radius: Theme.radiusControl
    color: Theme.surface
    border.width: Theme.border
    border.color: selector.isOn ? Theme.action : selector.opcionOn && selector.id !== 0 ? Theme.outline : Theme.line

    Behavior on height  {
        NumberAnimation {
            duration: 400
            easing.type: Easing.OutSine
        }
    }

    Item {
        id: head

        width: parent.width
        height: root.closedHeight
        Accessible.role: Accessible.Button
        Accessible.name: root.label

        Icon {
            id: lead

            anchors.left: parent.left
            anchors.leftMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: Theme.iconField
            color: Theme.action
            visible: root.icon !== ""
        }

        Text {
            id: headText

            anchors.left: lead.visible ? lead.right : parent.left
            anchors.leftMargin: Theme.s3
            anchors.right: clear.visible ? clear.left : arrow.left
            anchors.rightMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            font.family: Theme.face
            font.pixelSize: Theme.size.input
            color: root.selector.opcionOn && root.selector.id !== 0 ? Theme.ink : Theme.muted
            text: RecoTexto.html(root.selector.tituloText)
        }

        TapArea {
            anchors.fill: parent
            onTapped: root.selector.Seleccionar()
        }

        IconButton {
            id: clear

            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.clearable
            icon: "close"
            name: "Quitar " + root.label
            color: Theme.muted
            onTapped: root.cleared()
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.selector.isOn ? "expand_less" : "expand_more"
            color: root.selector.isOn ? Theme.action : Theme.ink
        }
    }

    Column {
        id: options

        anchors.top: head.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.height > root.closedHeight + 1

        Repeater {
            model: root.selector.opciones

            delegate: Item {
                id: option

                required property int index
                required property var modelData

                width: options.width
                height: Math.max(Theme.row - 30, optionText.implicitHeight + 2 * Theme.s3)

                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.s2
                    anchors.rightMargin: Theme.s2
                    radius: Theme.radiusPlate
                    color: optionTap.pressed ? Theme.tint : option.modelData.id === root.selector.id && root.selector.opcionOn ? Theme.page : "transparent"
                }

                TextLabel {
                    id: optionText

                    anchors.left: parent.left
                    anchors.leftMargin: Theme.s4
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.s4
                    anchors.verticalCenter: parent.verticalCenter
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: option.modelData.titulo
                }

                TapArea {
                    id: optionTap

                    anchors.fill: parent
                    onTapped: root.selector.Activar(option.index, true)
                }
            }
        }
    }
}
