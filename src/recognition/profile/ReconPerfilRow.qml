import QtQuick
import Velunda.Design
import Velunda.Recognition

/// One recognition of a profile's list: the sentence, when, and its likes; the picture opens the giver of a
/// received recognition or the recipient of a sent one.
Rectangle {
    id: root

    required property ReconocimientosCreator creator
    required property int index
    required property string sentence
    required property string fecha
    required property string likes
    required property var foto
    required property bool fotoLista
    required property bool fotoPresente
    required property string iniciales
    required property bool grupo
    required property bool verPerfil

    height: Math.max(Theme.rowTall, content.height + 2 * Theme.s3)
    radius: Theme.radiusCard
    color: tap.pressed ? Theme.tint : Theme.surface
    border.width: Theme.border
    border.color: Theme.line
    Component.onCompleted: creator.OnGetItemByIndex(index)

    TapArea {
        id: tap

        anchors.fill: parent
        enabled: root.fotoLista
        onTapped: root.creator.MostrarInfo(root.index)
    }

    Row {
        id: content

        x: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * Theme.s3
        spacing: Theme.s2

        Avatar {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            size: 126
            image: root.foto
            initials: root.grupo ? "" : root.iniciales

            Icon {
                anchors.centerIn: parent
                visible: root.grupo && !root.fotoPresente
                name: "groups"
                size: 72
                color: Theme.primary
            }

            TapArea {
                anchors.fill: parent
                enabled: root.fotoLista && root.verPerfil
                onTapped: root.creator.DatosOtroUsuario2(root.index)
            }
        }

        Column {
            width: parent.width - picture.width - likesText.width - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.s1

            Text {
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                font.family: Theme.face
                font.pixelSize: Theme.size.body
                color: Theme.ink
                text: root.sentence
            }

            TextLabel {
                width: parent.width
                role: "caption"
                color: Theme.muted
                text: root.fecha
            }
        }

        Text {
            id: likesText

            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            font.family: Theme.face
            font.pixelSize: Theme.size.label
            font.weight: Font.DemiBold
            color: Theme.copper
            text: root.likes
        }
    }
}
