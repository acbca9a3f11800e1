import QtQuick
import Velunda.Design
import Velunda.Recognition

/// The detail of a recognition: its title coloured by the value, whom and by whom, the behaviour, the members
/// of a group, the comment and, on the wall, the like and the photo.
Item {
    id: root

    required property ReconPopUp popUp
    property color color: Theme.primary
    property string informacion
    property string reconocido
    property string grupo
    property bool grupoVisible: false
    property string conducta
    property string reconocedor
    property string comentario
    property bool comentarioVisible: false
    property bool espaditas: false
    property alias foto: avatar.image
    property bool fotoLista: false
    property string iniciales
    property bool fotoGrupo: false
    property alias fotoInfo: adjunta.image
    property string likeText
    property bool likeVisible: false

    signal cerrar
    signal like
    signal verFoto

    anchors.fill: parent
    opacity: popUp.alpha
    visible: popUp.active && opacity > 0

    Scrim {
        onTapped: root.cerrar()
    }

    Rectangle {
        id: card

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: Math.min(parent.height - 2 * Theme.s4, body.height)
        scale: root.popUp.boxScale
        radius: Theme.radiusPopUp
        color: Theme.surface
        clip: true

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        Column {
            id: body

            width: parent.width

            Rectangle {
                width: parent.width
                height: titleColumn.height + 2 * Theme.s4
                radius: Theme.radiusPopUp
                color: root.color

                // The card's corners are round above, the title's band is square where the body begins.
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.radius
                    color: root.color
                }

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.s4
                    anchors.top: parent.top
                    anchors.topMargin: Theme.s3
                    spacing: Theme.s1
                    visible: root.espaditas

                    Repeater {
                        model: 2

                        Icon {
                            required property int index

                            name: "auto_awesome"
                            size: 60
                            color: Theme.copperLight
                            rotation: index === 0 ? -15 : 15
                        }
                    }
                }

                Column {
                    id: titleColumn

                    x: Theme.s4
                    y: Theme.s4
                    width: parent.width - 2 * Theme.s4
                    spacing: Theme.s3

                    Avatar {
                        id: avatar

                        size: 192
                        initials: root.fotoGrupo ? "" : root.iniciales

                        Icon {
                            anchors.centerIn: parent
                            visible: root.fotoGrupo && !root.fotoLista
                            name: "groups"
                            size: 108
                            color: Theme.primary
                        }
                    }

                    Text {
                        width: parent.width
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.family: Theme.face
                        font.pixelSize: Theme.size.body
                        color: Theme.surface
                        text: root.informacion
                    }
                }
            }

            Column {
                x: Theme.s4
                width: parent.width - 2 * Theme.s4
                topPadding: Theme.s3
                bottomPadding: Theme.s4
                spacing: Theme.s3

                Text {
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    font.family: Theme.face
                    font.pixelSize: Theme.size.body
                    color: Theme.ink
                    text: root.reconocido
                }

                Text {
                    width: parent.width
                    visible: root.grupoVisible
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    font.family: Theme.face
                    font.pixelSize: Theme.size.caption
                    color: Theme.muted
                    text: root.grupo
                }

                Rectangle {
                    width: parent.width
                    height: Theme.border
                    color: Theme.line
                }

                Text {
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    font.family: Theme.face
                    font.pixelSize: Theme.size.body
                    color: Theme.ink
                    text: root.conducta
                }

                Text {
                    width: parent.width
                    visible: root.comentarioVisible
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 8
                    elide: Text.ElideRight
                    font.family: Theme.face
                    font.pixelSize: Theme.size.body
                    color: Theme.ink
                    text: root.comentario
                }

                Text {
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    font.family: Theme.face
                    font.pixelSize: Theme.size.body
                    color: Theme.ink
                    text: root.reconocedor
                }

                RoundImage {
                    id: adjunta

                    width: parent.width
                    height: ready ? 540 : 0
                    cropY: 0.5
                    visible: ready
                    radius: Theme.radiusCard

                    TapArea {
                        anchors.fill: parent
                        onTapped: root.verFoto()
                    }
                }

                Rectangle {
                    width: parent.width
                    height: Theme.button
                    visible: root.likeVisible && root.likeText !== ""
                    radius: Theme.radiusControl
                    color: likeTap.pressed ? Theme.copperLight : Theme.copperTint
                    Accessible.role: Accessible.Button
                    Accessible.name: "Dar ¡Me Gusta!"

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.RichText
                        font.family: Theme.face
                        font.pixelSize: Theme.size.button
                        font.weight: Font.DemiBold
                        color: Theme.copper
                        text: root.likeText
                    }

                    TapArea {
                        id: likeTap

                        anchors.fill: parent
                        onTapped: root.like()
                    }
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cerrar"
                    onTapped: root.cerrar()
                }
            }
        }
    }
}
