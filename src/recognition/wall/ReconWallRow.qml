import QtQuick
import Velunda.Design
import Velunda.Recognition

/// One recognition on the wall: whom, for which value and when, its photo, its likes and who gave it. A liked
/// row turns deep teal.
Rectangle {
    id: root

    required property MuroManager muro
    required property int index
    required property string sentence
    required property string fecha
    required property string likes
    required property bool liked
    required property bool propio
    required property bool grupo
    required property bool conFoto
    required property int avatarKind
    required property var avatar
    required property bool avatarListo
    required property string iniciales
    required property var descripcion
    required property bool descripcionLista
    required property string nombre
    required property string lider
    required property bool verPerfil
    required property bool verFoto
    required property bool interno

    readonly property color ink: liked ? Theme.surface : Theme.ink
    readonly property color soft: liked ? Theme.tint : Theme.muted

    height: column.height + 2 * Theme.cardPadding
    radius: Theme.radiusCard
    color: liked ? Theme.primary : Theme.surface
    border.width: liked ? 0 : Theme.border
    border.color: Theme.line
    Component.onCompleted: muro.Bound(index)

    Connections {
        function onRebound() {
            root.muro.Bound(root.index);
        }

        target: root.muro
    }

    TapArea {
        anchors.fill: parent
        onTapped: root.muro.MostrarInfo(root.index)
    }

    Column {
        id: column

        x: Theme.cardPadding
        y: Theme.cardPadding
        width: parent.width - 2 * Theme.cardPadding
        spacing: Theme.s2

        Row {
            width: parent.width
            spacing: Theme.s2

            Avatar {
                id: picture

                size: 126
                image: root.avatar
                initials: root.avatarKind === 1 ? "" : root.iniciales
                Accessible.name: "Ver perfil de " + root.nombre

                Icon {
                    anchors.centerIn: parent
                    visible: root.avatarKind === 1
                    name: "groups"
                    size: 72
                    color: Theme.primary
                }

                TapArea {
                    anchors.fill: parent
                    enabled: root.verPerfil
                    onTapped: root.muro.VerMuro(root.index, 0)
                }
            }

            Column {
                width: parent.width - picture.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.s1

                Text {
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    font.family: Theme.face
                    font.pixelSize: Theme.size.body
                    lineHeight: Theme.size.body + Theme.lineGap
                    lineHeightMode: Text.FixedHeight
                    color: root.ink
                    text: root.sentence
                }

                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: root.soft
                    elide: Text.ElideRight
                    text: root.fecha
                }
            }
        }

        Item {
            width: parent.width
            height: root.conFoto ? 553 : 0
            visible: root.conFoto

            RoundImage {
                anchors.fill: parent
                radius: Theme.radiusCard
                image: root.descripcion
                cropY: 0.5
            }

            AnimacionFoto {
                anchors.fill: parent
                radius: Theme.radiusCard
                visible: !root.descripcionLista
            }

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusCard
                visible: root.descripcionLista && !root.verFoto
                color: Theme.tint

                Icon {
                    anchors.centerIn: parent
                    name: "image_not_supported"
                    size: 96
                    color: Theme.outline
                }
            }

            TapArea {
                anchors.fill: parent
                enabled: root.verFoto
                Accessible.name: "Ver foto"
                onTapped: root.muro.ControlarFoto(root.index)
            }
        }

        Item {
            width: parent.width
            height: Theme.touch

            Text {
                id: giver

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - likeRow.width - Theme.s2
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.face
                font.pixelSize: Theme.size.caption
                color: root.soft
                text: "Otorgado por " + root.lider

                TapArea {
                    anchors.fill: parent
                    onTapped: root.muro.VerMuro(root.index, 1)
                }
            }

            Rectangle {
                id: likeRow

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: likeText.width + 2 * Theme.s3
                height: 108
                radius: height / 2
                color: root.liked ? Theme.deep : root.propio ? "transparent" : likeTap.pressed ? Theme.copperLight : Theme.copperTint
                Accessible.role: root.propio ? Accessible.StaticText : Accessible.Button
                Accessible.name: root.propio ? "" : "Me gusta"

                Text {
                    id: likeText

                    anchors.centerIn: parent
                    textFormat: Text.RichText
                    font.family: Theme.face
                    font.pixelSize: Theme.size.label
                    font.weight: Font.DemiBold
                    color: root.liked ? Theme.surface : Theme.copper
                    text: root.likes
                }

                TapArea {
                    id: likeTap

                    anchors.fill: parent
                    enabled: !root.propio
                    onTapped: root.muro.Like(root.index)
                }

                ParticleBurst {
                    id: burst

                    anchors.centerIn: parent
                    width: 1
                    height: 1
                    reach: 220
                }

                Connections {
                    function onLikeBurst(row) {
                        if (row === root.index)
                            burst.burst();
                    }

                    target: root.muro
                }
            }
        }
    }
}
