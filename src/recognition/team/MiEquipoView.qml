pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Core
import Velunda.Design
import Velunda.Recognition

/// My team: the periods of the cycle, the members recognised in the chosen one to pick from, the members
/// picked, and the sending of the period's selection.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    readonly property MiEquipo equipo: section.equipo

    Header {
        id: bar

        title: "Mi equipo"
        subtitle: "Destaca a quienes fueron reconocidos"
        onBack: root.section.BackButton()
    }

    Flickable {
        id: page

        objectName: "recoEquipoPagina"
        anchors.fill: parent
        anchors.topMargin: bar.height
        anchors.bottomMargin: sendBar.height
        contentHeight: column.height + Theme.s4
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            TextLabel {
                role: "label"
                text: "Periodo"
            }

            Flow {
                id: periodos

                // Months stand four to a row, the longer names of quarters and halves two to a row; the
                // buttons fill the row edge to edge.
                readonly property int columnas: root.equipo.cellWidth < 200 ? 4 : 2
                readonly property real celda: (width - (columnas - 1) * spacing) / columnas

                width: parent.width
                spacing: Theme.s2

                Repeater {
                    model: root.equipo.periodos

                    BotonPeriodo {
                        required property var modelData
                        required property int index

                        width: periodos.celda
                        nombre: modelData.nombre
                        seleccionado: modelData.selected
                        onTocado: root.equipo.ActivarPeriodo(index)
                    }
                }
            }

            TextLabel {
                width: parent.width
                visible: root.equipo.descCantVisible
                role: "body"
                color: Theme.copper
                wrapMode: Text.WordWrap
                text: root.equipo.descCantAvailable
            }

            TextLabel {
                role: "rowTitle"
                text: "Seleccionados"
            }

            Column {
                width: parent.width
                spacing: Theme.s1
                enabled: root.equipo.cgSelected

                Repeater {
                    model: root.equipo.trabajadoresSelected

                    MiEquipoFila {
                        required property var modelData
                        required property int index

                        width: parent.width
                        nombre: modelData.nombre
                        foto: modelData.foto
                        accion: "remove_circle_outline"
                        accionNombre: "Quitar a " + modelData.nombre
                        onAccionada: root.equipo.EliminarSeleccionado(index)
                    }
                }

                TextLabel {
                    width: parent.width
                    visible: root.equipo.trabajadoresSelected.length === 0 && !root.equipo.cargandoSelected
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "Aún no seleccionas a nadie en este periodo."
                }

                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.equipo.cargandoSelected
                }
            }

            TextLabel {
                width: parent.width
                role: "rowTitle"
                wrapMode: Text.WordWrap
                text: root.equipo.descCantHeader
            }

            Column {
                width: parent.width
                spacing: Theme.s1

                Repeater {
                    model: root.equipo.trabajadoresReconocidos

                    MiEquipoFila {
                        required property var modelData
                        required property int index

                        width: parent.width
                        nombre: modelData.nombre
                        foto: modelData.foto
                        accion: "add_circle_outline"
                        accionNombre: "Seleccionar a " + modelData.nombre
                        accionActiva: root.equipo.cgReconocidos
                        detalle: true
                        onAccionada: root.equipo.SeleccionarReconocido(index)
                        onVerDetalle: root.equipo.VerDetalleReconocido(index)
                    }
                }

                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.equipo.cargandoReconocidos
                }
            }
        }
    }

    Rectangle {
        id: sendBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.button + 2 * Theme.s3
        color: Theme.surface

        Rectangle {
            width: parent.width
            height: Theme.border
            color: Theme.line
        }

        Button {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * Theme.margin
            enabled: root.equipo.cgSelected && root.equipo.trabajadoresSelected.length > 0
            icon: "send"
            text: "Enviar selección"
            onTapped: root.equipo.EnviarUsuariosSeleccionados()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        visible: root.equipo.panelOscuro

        TapArea {
            anchors.fill: parent
            blocking: true
            onTapped: root.equipo.CerrarDetalle()
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Math.min(parent.height * 0.8, detalle.height + 2 * Theme.s4)
            radius: Theme.radiusPopUp
            color: Theme.surface

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            RemotePicture {
                id: detallePicture

                url: root.equipo.imagenReconocido
                size: "128x128"
                cover: true
            }

            Column {
                id: detalle

                x: Theme.margin
                y: Theme.s4
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2

                Row {
                    spacing: Theme.s2

                    Avatar {
                        size: 128
                        image: detallePicture.image
                        initials: root.equipo.nameReconocido.split(" ").slice(0, 2).map(w => w.charAt(0)).join("")
                    }

                    TextLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        role: "title"
                        text: root.equipo.nameReconocido
                    }
                }

                Repeater {
                    model: root.equipo.recoInstanced

                    DetalleReco {
                        required property var modelData

                        width: detalle.width
                        descripcion: modelData.descripcion
                        likes: modelData.likes
                        fecha: modelData.fecha
                    }
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cerrar"
                    onTapped: root.equipo.CerrarDetalle()
                }
            }
        }
    }

    PopUp {
        opacity: root.equipo.panelEquipoEnviado
        visible: opacity > 0.01
        icon: "task_alt"
        iconFill: Theme.okFill
        iconInk: Theme.ok
        textFormat: Text.PlainText
        text: "¡Listo! Enviaste tu selección del periodo."
        onScrimTapped: root.equipo.CerrarPanelEnviar()

        Button {
            width: parent.width
            text: "Aceptar"
            onTapped: root.equipo.CerrarPanelEnviar()
        }
    }
}
