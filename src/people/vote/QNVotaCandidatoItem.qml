import QtQuick
import Velunda.Design

/// A row of the candidate list: a thin separator between categories, a category's title, or a candidate with
/// the mark that a tap flips.
Item {
    id: root

    required property int index
    required property string kind
    required property string titulo
    required property string cargo
    required property bool isTog

    signal tapped(int row)

    width: parent.width
    height: kind === "separador" ? Theme.s4 : kind === "categoria" ? title.height + Theme.s2 : Math.max(Theme.rowTall, card.implicitHeight)

    Rectangle {
        visible: root.kind === "separador"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Theme.border
        color: Theme.line
    }

    QNVotaCandidatoCategoriaItem {
        id: title

        visible: root.kind === "categoria"
        anchors.bottom: parent.bottom
        width: parent.width
        text: root.titulo
    }

    Rectangle {
        id: card

        visible: root.kind === "candidato"
        anchors.fill: parent
        implicitHeight: texts.implicitHeight + 2 * Theme.s3
        radius: Theme.radiusCard
        color: root.isTog ? Theme.tint : Theme.surface
        border.width: root.isTog ? Theme.focusBorder : Theme.border
        border.color: root.isTog ? Theme.action : Theme.line
        Accessible.role: Accessible.CheckBox
        Accessible.name: root.titulo
        Accessible.checked: root.isTog

        Icon {
            id: mark

            x: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: root.isTog ? "check_circle" : "radio_button_unchecked"
            color: root.isTog ? Theme.action : Theme.outline
        }

        Column {
            id: texts

            anchors.left: mark.right
            anchors.leftMargin: Theme.s2
            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter

            TextLabel {
                width: parent.width
                role: "rowTitle"
                wrapMode: Text.WordWrap
                text: root.titulo
            }

            TextLabel {
                width: parent.width
                role: "caption"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: root.cargo
            }
        }

        TapArea {
            anchors.fill: parent
            onTapped: root.tapped(root.index)
        }
    }
}
