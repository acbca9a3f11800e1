import QtQuick
import Velunda.Design
import Velunda.Recognition

/// The first form of step 2 of giving: the behaviour, the comment and the photo.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    required property ReconociendoManager1 actual
    property alias ventana: paso.ventana
    property alias siguiente: paso.pasoTres

    ReconociendoManager {
        id: paso

        section: root.section
    }

    Header {
        id: bar

        title: "Reconocer"
        onBack: root.section.BackButton()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: column.height + 600
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            Steps {
                width: parent.width
                model: ["Destinatario", "Detalle", "Confirmar"]
                current: 1
            }

            Card {
                width: parent.width

                Text {
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    font.family: Theme.face
                    font.pixelSize: Theme.size.body
                    color: Theme.ink
                    text: paso.modoGrupo ? "<b>Reconocimiento grupal</b>" : RecoTexto.html(root.actual.nombreUsuarioText)
                }
            }

            Rectangle {
                width: parent.width
                height: valor.implicitHeight + 2 * Theme.cardPadding
                radius: Theme.radiusCard
                color: Theme.primary

                Text {
                    id: valor

                    x: Theme.cardPadding
                    y: Theme.cardPadding
                    width: parent.width - 2 * Theme.cardPadding
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    font.family: Theme.face
                    font.pixelSize: Theme.size.label
                    color: Theme.surface
                    text: RecoTexto.html(root.actual.valorText)
                }
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownConcuctaManager
                label: "Conducta"
                icon: "checklist"
            }

            Field {
                width: parent.width
                label: "Argumento"
                placeholder: "Escribe tu argumento"
                maximumLength: root.actual.limite
                text: root.actual.comentarioInput
                onEdited: text => {
                    root.actual.comentarioInput = text;
                    root.actual.EditComentario();
                }
                onEditingFinished: root.actual.ArgumentoOff()
            }

            Row {
                width: parent.width
                spacing: Theme.s2

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    icon: "photo_camera"
                    text: "Tomar foto"
                    onTapped: root.actual.SetRecoPhotoMode(0)
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    icon: "photo_library"
                    text: "Galería"
                    onTapped: root.actual.SetRecoPhotoMode(1)
                }
            }

            RoundImage {
                width: parent.width
                height: 480
                radius: Theme.radiusCard
                visible: root.actual.fotoAdjuntaFin
                image: root.actual.fotoReconocimiento.tex
            }

            Button {
                width: parent.width
                icon: "arrow_forward"
                iconAfter: true
                text: "Continuar"
                onTapped: paso.Confirmar()
            }
        }
    }

    RecoAviso {
        aviso: paso.aviso
    }
}
