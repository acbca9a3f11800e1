import QtQuick
import Velunda.Design

/// A person found: photo (a spinner while it downloads), name and position.
Item {
    id: root

    required property int index
    required property string nombre
    required property string cargo
    required property var foto
    required property bool cargando
    property real spin: 0

    signal tapped

    height: Math.max(Theme.rowTall, texts.implicitHeight + 2 * Theme.s2)
    Accessible.role: Accessible.Button
    Accessible.name: nombre

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? Theme.tint : Theme.surface
    }

    Avatar {
        id: photo

        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        image: root.foto
        initials: root.nombre.charAt(0)
        visible: !root.cargando
    }

    Spinner {
        anchors.centerIn: photo
        visible: root.cargando
        rotation: root.spin
    }

    Column {
        id: texts

        anchors.left: photo.right
        anchors.leftMargin: Theme.s2
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            role: "rowTitle"
            text: root.nombre
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            text: root.cargo
            elide: Text.ElideRight
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        height: Theme.border
        color: Theme.line
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
