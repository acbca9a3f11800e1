pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Core
import Velunda.Design
import Velunda.Recognition

/// Step 2 of giving: the behaviour, the comment and the photos.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    property alias ventana: paso.ventana
    property alias pasoTres: paso.pasoTres
    readonly property ReconociendoManager1 manager: paso

    ReconociendoManager1 {
        id: paso

        section: root.section
        alturaPantalla: root.Window.height
    }

    Header {
        id: bar

        title: "Reconocer"
        backColor: paso.flechaAtras2 ? "#FB5421" : Theme.surface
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

                Row {
                    width: parent.width
                    spacing: Theme.s3

                    RemotePicture {
                        id: portrait

                        url: paso.fotoPerfil
                        size: "168x168"
                        cover: true
                    }

                    Avatar {
                        size: 168
                        image: portrait.image
                        initials: paso.inicialesUsuario
                        visible: !paso.modoGrupo
                    }

                    RoundImage {
                        width: 168
                        height: 168
                        radius: 84
                        image: paso.fotoGrupo.tex
                        visible: paso.modoGrupo && paso.fotoPerfil2Grupo
                    }

                    IconDisc {
                        size: 168
                        icon: "groups"
                        visible: paso.modoGrupo && !paso.fotoPerfil2Grupo
                    }

                    Text {
                        width: parent.width - 168 - Theme.s3
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.family: Theme.face
                        font.pixelSize: Theme.size.body
                        color: Theme.ink
                        text: RecoTexto.html(paso.nombreUsuarioText)
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.modoGrupo

                TextLabel {
                    role: "label"
                    color: paso.colorPanelIntegrantes.valid ? paso.colorPanelIntegrantes : Theme.ink
                    text: "Integrantes del grupo"
                }

                Repeater {
                    model: paso.listaParticipantes

                    delegate: ListRow {
                        required property var modelData

                        width: parent.width
                        boxed: true
                        icon: "person"
                        title: modelData.nombreText
                        trailing: "Quitar"
                        onTapped: paso.KillItem(modelData.key)
                    }
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    icon: "add_a_photo"
                    text: paso.fotoPerfil2Grupo ? "Cambiar foto del grupo" : "Agregar foto del grupo"
                    onTapped: paso.EditGrupoPhoto()
                }
            }

            Rectangle {
                width: parent.width
                height: valorColumn.implicitHeight + 2 * Theme.cardPadding
                radius: Theme.radiusCard
                color: paso.colorTemplate

                Column {
                    id: valorColumn

                    x: Theme.cardPadding
                    y: Theme.cardPadding
                    width: parent.width - 2 * Theme.cardPadding - Theme.iconField - Theme.s2
                    spacing: Theme.s1

                    Text {
                        width: parent.width
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        font.family: Theme.face
                        font.pixelSize: Theme.size.label
                        color: Theme.surface
                        text: RecoTexto.html(paso.valorText)
                    }
                }

                // The family's mark: a gem for a ZELTA value, a bolt for a VOVEV power.
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.cardPadding
                    anchors.verticalCenter: parent.verticalCenter
                    name: paso.templateZelta1 ? "diamond" : "bolt"
                    size: Theme.iconField
                    color: Theme.surface
                }
            }

            RecoSelector {
                width: parent.width
                visible: paso.compDropdown
                selector: paso.dropdownConcuctaManager
                label: "Conducta"
                icon: "checklist"
            }

            Link {
                visible: paso.compDropdown && paso.dropdownValores.filas.length > 1
                role: "label"
                text: paso.templateZelta1 ? "Ver otros valores y sus conductas" : "Ver otros poderes y sus comportamientos"
                onTapped: paso.MostrarOpciones()
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.comDropdown2

                OpcionesPanel {
                    width: parent.width
                    anim: paso.dropdownValores
                    label: "Otros valores"
                    icon: paso.templateZelta1 ? "diamond" : "bolt"
                    titulo: "Valor: <b>" + paso.valorNombre
                    onPicked: index => paso.seleccionarValor(index)
                }

                OpcionesPanel {
                    width: parent.width
                    anim: paso.dropdownComportamiento
                    label: "Conductas del valor"
                    icon: "checklist"
                    titulo: paso.comportamientoText
                    onPicked: index => paso.seleccionarComportamiento(index)
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cerrar opciones"
                    onTapped: paso.DesactivarDropdown()
                }
            }

            Text {
                width: parent.width
                visible: paso.jefeExternoShown && paso.jefeExterno !== ""
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                font.family: Theme.face
                font.pixelSize: Theme.size.body
                color: Theme.ink
                text: RecoTexto.html(paso.jefeExterno)
            }

            Card {
                width: parent.width
                interactive: true
                Accessible.name: "Argumento"
                onTapped: paso.ArgumentoOn()

                Column {
                    width: parent.width
                    spacing: Theme.s1

                    Row {
                        spacing: Theme.s2

                        Icon {
                            name: "edit_note"
                            color: Theme.action
                        }

                        TextLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            role: "rowTitle"
                            text: "Argumento"
                        }
                    }

                    TextLabel {
                        width: parent.width
                        role: "body"
                        color: paso.comentarioText === "" || paso.comentarioText === "Argumento" ? Theme.muted : Theme.ink
                        wrapMode: Text.WordWrap
                        text: paso.comentarioText === "" || paso.comentarioText === "Argumento" ? "Cuéntanos por qué lo reconoces" : paso.comentarioText
                    }
                }
            }

            Row {
                width: parent.width
                spacing: Theme.s2

                Button {
                    width: paso.deletePic ? parent.width - Theme.touch - Theme.s2 : parent.width
                    tone: "outline"
                    icon: "add_a_photo"
                    iconColor: paso.colorBotonesFoto
                    text: paso.deletePic ? "Cambiar foto" : "Agregar foto"
                    onTapped: paso.EditRecoPhoto()
                }

                IconButton {
                    visible: paso.deletePic
                    icon: "delete"
                    name: "Quitar foto"
                    color: Theme.error
                    onTapped: paso.ClearPhoto()
                }
            }

            RoundImage {
                width: parent.width
                height: 540
                radius: Theme.radiusCard
                visible: paso.fotoAdjuntaFin && paso.fotoReconocimiento.rawEnabled
                image: paso.fotoReconocimiento.tex
            }

            Item {
                width: parent.width
                height: paso.confirmarAlto > 0 ? paso.confirmarAlto : confirmar.height

                Button {
                    id: confirmar

                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "arrow_forward"
                    iconAfter: true
                    text: "Continuar"
                    onTapped: paso.Confirmar()
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: paso.panelComentario
        opacity: paso.comentarioAlpha
        color: Theme.scrim
        z: 30

        TapArea {
            anchors.fill: parent
        }

        Rectangle {
            id: editor

            visible: paso.panelComentario
            onVisibleChanged: if (visible)
                comentario.input.forceActiveFocus()
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            y: parent.height / 2 + paso.comentarioY - 200
            height: editorColumn.height + 2 * Theme.cardPadding
            radius: Theme.radiusPopUp
            color: Theme.surface

            Column {
                id: editorColumn

                x: Theme.cardPadding
                y: Theme.cardPadding
                width: parent.width - 2 * Theme.cardPadding
                spacing: Theme.s2

                TextLabel {
                    role: "rowTitle"
                    text: "Argumento"
                }

                Field {
                    id: comentario

                    width: parent.width
                    placeholder: "Escribe tu argumento"
                    input.characterLimit: paso.limite
                    text: paso.comentarioInput
                    onEdited: text => {
                        paso.comentarioInput = text;
                        paso.EditComentario();
                    }
                }

                TextLabel {
                    anchors.right: parent.right
                    role: "caption"
                    color: Theme.muted
                    text: paso.caracteresText
                }

                Button {
                    width: parent.width
                    text: "Listo"
                    onTapped: paso.ArgumentoOff()
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: paso.photoOffset === 0
        opacity: paso.photoAlpha
        color: Theme.scrim
        z: 40

        TapArea {
            anchors.fill: parent
            onTapped: paso.EnablePhotoEdit(false)
        }

        Rectangle {
            width: parent.width
            height: chooser.height + 2 * Theme.cardPadding + Theme.s4
            y: parent.height - height * (paso.photoContainerY + 482.4) / 610.4
            radius: Theme.radiusPopUp
            color: Theme.surface

            Column {
                id: chooser

                x: Theme.margin
                y: Theme.cardPadding
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2

                TextLabel {
                    role: "rowTitle"
                    text: paso.eligiendoGrupo ? "Foto del grupo" : "Foto del reconocimiento"
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    icon: "photo_camera"
                    iconColor: paso.colorBotonesFoto
                    text: "Tomar foto"
                    onTapped: paso.ElegirFoto(0)
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    icon: "photo_library"
                    iconColor: paso.colorBotonesFoto
                    text: "Elegir de la galería"
                    onTapped: paso.ElegirFoto(1)
                }

                Button {
                    width: parent.width
                    tone: "danger"
                    text: "Cancelar"
                    onTapped: paso.ElegirFoto(2)
                }
            }
        }
    }

    RecoAviso {
        aviso: paso.aviso
    }
}
