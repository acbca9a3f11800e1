pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Recognition

/// The first form of step 1 of giving: modality, team, value and management, then the person or the group.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    required property ReconocerManager1 actual

    ReconocerManager {
        id: paso
    }

    Header {
        id: bar

        title: "Reconocer"
        subtitle: "Programa de reconocimiento"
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
                current: 0
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownModalidad
                label: "Modalidad"
                icon: "groups"
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownEquipo
                label: "Equipo"
                icon: "badge"
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownValor
                label: "Valor"
                icon: "diamond"
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownGerencias
                label: "Gerencia"
                icon: "corporate_fare"
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.finderObj

                Field {
                    width: parent.width
                    icon: "person_search"
                    placeholder: "Nombre de la persona"
                    text: paso.nombreFiltroText
                    maximumLength: paso.nombreLimite
                    onEdited: text => {
                        paso.nombreFiltroText = text;
                        paso.ContadorEspacios();
                    }
                    onAccepted: paso.BuscarPorFiltro()
                }

                Button {
                    tone: "outline"
                    icon: "search"
                    text: "Buscar"
                    onTapped: paso.BuscarPorFiltro()
                }

                TextLabel {
                    visible: paso.noEncontrado
                    role: "body"
                    color: Theme.muted
                    text: "No encontramos a nadie con ese nombre."
                }

                Repeater {
                    model: paso.reconocerItemsList

                    delegate: ReconocerItem {
                        required property var modelData

                        width: parent.width
                        nombre: modelData.nombre
                        detalle: modelData.cargo + " · " + modelData.lugar
                        foto: modelData.foto
                        accion: root.actual.personaElegida ? "Elegido" : "Elegir"
                        onTapped: paso.Seleccionar(modelData.key)
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.agregarIntegrantes

                TextLabel {
                    role: "label"
                    text: "Integrantes (" + root.actual.listaGrupo.length + ")"
                }

                Repeater {
                    model: root.actual.listaGrupo

                    delegate: ReconocerItem {
                        required property var modelData

                        width: parent.width
                        nombre: modelData.nombre
                        detalle: modelData.cargo
                        foto: modelData.foto
                        accion: "Quitar"
                        onTapped: root.actual.Seleccionar(modelData.key)
                    }
                }

                Field {
                    width: parent.width
                    icon: "person_search"
                    placeholder: "Nombre del integrante"
                    text: paso.nombreFiltroGrupoText
                    onEdited: text => paso.nombreFiltroGrupoText = text
                    onAccepted: paso.BuscarPorFiltroGrupal()
                }

                Button {
                    tone: "outline"
                    icon: "search"
                    text: "Buscar integrante"
                    onTapped: paso.BuscarPorFiltroGrupal()
                }

                Repeater {
                    model: paso.reconocerItemsListGrupo

                    delegate: ReconocerItem {
                        required property var modelData

                        width: parent.width
                        nombre: modelData.nombre
                        detalle: modelData.cargo + " · " + modelData.lugar
                        foto: modelData.foto
                        accion: "Elegir"
                        onTapped: paso.SeleccionaGrupo(modelData.key)
                    }
                }

                Button {
                    width: parent.width
                    visible: root.actual.btnAddGroup
                    icon: "group_add"
                    text: "Agregar al grupo"
                    onTapped: root.actual.AddUserGroup()
                }
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.finderObj || paso.agregarIntegrantes

                TextLabel {
                    role: "label"
                    text: "Líder que firma el reconocimiento"
                }

                Field {
                    width: parent.width
                    icon: "supervisor_account"
                    placeholder: "Nombre del líder"
                    text: root.actual.sociedadText
                    onEdited: text => root.actual.sociedadText = text
                    onAccepted: root.actual.BuscarFiltroJefe()
                }

                Button {
                    tone: "outline"
                    icon: "search"
                    text: "Buscar líderes"
                    onTapped: root.actual.BuscarFiltroJefe()
                }

                Repeater {
                    model: root.actual.sociedadAbierta ? root.actual.sociedadArray : []

                    delegate: ListRow {
                        required property int index
                        required property string modelData

                        width: parent.width
                        boxed: true
                        icon: "person"
                        title: modelData
                        chevron: true
                        onTapped: root.actual.CambiarOpcionsociedad(index)
                    }
                }

                Repeater {
                    model: root.actual.itemsLideres

                    delegate: ListRow {
                        required property var modelData

                        width: parent.width
                        boxed: true
                        icon: "verified"
                        title: modelData.nombre
                        trailing: "Quitar"
                        onTapped: root.actual.QuitarLider(modelData.key)
                    }
                }
            }

            Button {
                width: parent.width
                icon: "arrow_forward"
                iconAfter: true
                text: "Continuar"
                onTapped: paso.Reconocer()
            }
        }
    }

    RecoAviso {
        aviso: paso.aviso
    }
}
