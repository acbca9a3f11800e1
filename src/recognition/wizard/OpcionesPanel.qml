pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Recognition

/// An expanding options panel of step 2: its header grows into its rows and shrinks back.
Rectangle {
    id: root

    required property DropdownAnim anim
    property string titulo
    /// What a screen reader calls the header.
    property string label
    property string icon

    signal picked(int index)

    implicitWidth: 984
    height: anim.altura > 0 ? anim.altura : head.height
    clip: true
    radius: Theme.radiusControl
    color: Theme.surface
    border.width: Theme.border
    border.color: anim.openOn ? Theme.action : Theme.line

    Binding {
        target: root.anim
        property: "medida"
        value: head.height
    }

    Item {
        id: head

        width: parent.width
        height: Math.max(Theme.accordion, headText.implicitHeight + 2 * Theme.s3)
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
        }

        Text {
            id: headText

            anchors.left: lead.right
            anchors.leftMargin: Theme.s3
            anchors.right: disc.left
            anchors.rightMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            font.family: Theme.face
            font.pixelSize: Theme.size.input
            color: Theme.ink
            text: RecoTexto.html(root.titulo)
        }

        Rectangle {
            id: disc

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            radius: 36
            color: root.anim.iconBtn

            Icon {
                anchors.centerIn: parent
                name: root.anim.openOn ? "expand_less" : "expand_more"
                size: Theme.iconField
                color: root.anim.xIcon
            }
        }

        TapArea {
            anchors.fill: parent
            onTapped: root.anim.OpenComportamiento(0)
        }
    }

    Column {
        y: head.height + 15
        width: parent.width

        Repeater {
            model: root.anim.filas

            delegate: Item {
                id: row

                required property var modelData

                width: parent.width
                height: 156

                ListRow {
                    x: Theme.s3
                    width: parent.width - 2 * Theme.s3
                    anchors.verticalCenter: parent.verticalCenter
                    title: row.modelData.nombre
                    chevron: true
                    onTapped: root.picked(row.modelData.index)
                }
            }
        }
    }
}
