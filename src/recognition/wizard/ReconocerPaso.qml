pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Recognition

/// Step 1 of giving: whom and for what.
ReconScreenView {
    id: root

    required property ReconocimientoManager section
    property alias ventana: paso.ventana
    property alias pasoDos: paso.pasoDos
    readonly property ReconocerManager1 manager: paso

    ReconocerManager1 {
        id: paso

        section: root.section
        alturaPantalla: root.Window.height
    }

    Header {
        id: bar

        title: "Reconocer"
        subtitle: paso.logo === 2 ? "Valores ZELTA" : paso.logo === 1 ? "Poderes VOVEV" : "Programa de reconocimiento"
        onBack: root.section.BackButton()
    }

    Flickable {
        id: scroll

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

            TextLabel {
                role: "label"
                text: "¿Cómo quieres reconocer?"
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownModalidad
                label: "Modalidad"
                icon: "groups"
                clearable: paso.closeModalidad
                onCleared: paso.ClearFiltro(1)
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownEquipo
                label: "Equipo"
                icon: "badge"
                clearable: paso.closeEquipo
                onCleared: paso.ClearFiltro(2)
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.dropdownFiltrosExternos.shown

                Field {
                    width: parent.width
                    icon: "apartment"
                    placeholder: "Buscar empresa contratista"
                    text: paso.searchEmpresa.replace("\u200B", "")
                    onEdited: text => {
                        paso.searchEmpresa = text + "\u200B";
                        paso.SearchEmpresas();
                    }
                }

                Repeater {
                    model: paso.empresasList

                    delegate: ListRow {
                        required property int index
                        required property var modelData

                        width: parent.width
                        boxed: true
                        icon: "apartment"
                        title: modelData.label
                        subtitle: modelData.id
                        chevron: true
                        onTapped: paso.EmpresaSelected(index)
                    }
                }

                RecoSelector {
                    width: parent.width
                    selector: paso.dropdownFiltrosExternos
                    label: "Empresa"
                    icon: "apartment"
                    clearable: paso.closeFiltrosExternos
                    onCleared: paso.ClearFiltro(6)
                }
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownGerencias
                label: "Gerencia"
                icon: "corporate_fare"
                clearable: paso.closeGerencias
                onCleared: paso.ClearFiltro(4)
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.dropdownGerencias.shown

                Field {
                    width: parent.width
                    icon: "search"
                    placeholder: "Buscar gerencia por nombre"
                    text: paso.trabajoText
                    onEdited: text => {
                        paso.trabajoText = text;
                        paso.BuscarFiltro();
                    }
                }

                Repeater {
                    model: paso.trabajoAbierto ? paso.listaMostrada : []

                    delegate: ListRow {
                        required property int index
                        required property string modelData

                        width: parent.width
                        boxed: true
                        icon: "corporate_fare"
                        title: modelData
                        chevron: true
                        onTapped: paso.CambiarOpcion(index)
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: Theme.s2
                visible: paso.filtroOn

                TextLabel {
                    height: Theme.touch - 24
                    verticalAlignment: Text.AlignVCenter
                    role: "caption"
                    color: Theme.muted
                    text: "Tu elección"
                }

                Repeater {
                    model: [{
                            "shown": paso.trabajoFiltro,
                            "texto": "Gerencia: " + paso.nombreTrabajo,
                            "escala": paso.trabajoEscala,
                            "lider": false
                        }, {
                            "shown": paso.sociedadFiltro,
                            "texto": "Último líder: " + paso.nombreSociedad,
                            "escala": paso.sociedadEscala,
                            "lider": true
                        }]

                    delegate: Rectangle {
                        required property var modelData

                        visible: modelData.shown
                        scale: modelData.escala
                        width: chipText.implicitWidth + Theme.touch + Theme.s3
                        height: Theme.touch - 24
                        radius: height / 2
                        color: Theme.tint

                        TextLabel {
                            id: chipText

                            anchors.left: parent.left
                            anchors.leftMargin: Theme.s3
                            anchors.verticalCenter: parent.verticalCenter
                            role: "chip"
                            color: Theme.primary
                            text: parent.modelData.texto
                        }

                        IconButton {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "close"
                            iconSize: Theme.iconField
                            color: Theme.ink
                            name: "Quitar " + parent.modelData.texto
                            onTapped: paso.EliminarFiltros(parent.modelData.lider)
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.vovevZeltaNew[0]

                TextLabel {
                    role: "label"
                    text: "¿Qué quieres reconocer?"
                }

                Row {
                    width: parent.width
                    spacing: Theme.s2

                    Card {
                        width: paso.vovevZeltaNew[1] ? (parent.width - Theme.s2) / 2 : parent.width
                        interactive: true
                        visible: paso.vovevZeltaNew[3]
                        onTapped: paso.SetVovevZelta(1)

                        Column {
                            width: parent.width
                            spacing: Theme.s1

                            TextLabel {
                                role: "rowTitle"
                                color: Theme.copper
                                text: "ZELTA"
                            }

                            TextLabel {
                                width: parent.width
                                role: "caption"
                                color: Theme.muted
                                wrapMode: Text.WordWrap
                                visible: paso.vovevZeltaNew[4]
                                text: "Un valor de la compañía"
                            }
                        }
                    }

                    Card {
                        width: (parent.width - Theme.s2) / 2
                        interactive: true
                        visible: paso.vovevZeltaNew[1]
                        onTapped: paso.SetVovevZelta(0)

                        Column {
                            width: parent.width
                            spacing: Theme.s1

                            TextLabel {
                                role: "rowTitle"
                                color: Theme.info
                                text: "VOVEV"
                            }

                            TextLabel {
                                width: parent.width
                                role: "caption"
                                color: Theme.muted
                                wrapMode: Text.WordWrap
                                visible: paso.vovevZeltaNew[2]
                                text: "Un poder de liderazgo"
                            }
                        }
                    }
                }
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropdownValor
                label: "Valor"
                icon: "diamond"
                clearable: paso.closeValor
                onCleared: paso.ClearFiltro(3)
            }

            RecoSelector {
                width: parent.width
                selector: paso.dropodownVovev
                label: "Poder VOVEV"
                icon: "bolt"
                clearable: paso.closePode
                onCleared: paso.ClearFiltro(5)
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.finderObj

                TextLabel {
                    role: "label"
                    text: "¿A quién quieres reconocer?"
                }

                Field {
                    width: parent.width
                    icon: "person_search"
                    placeholder: "Nombre de la persona"
                    text: paso.nombreFiltroText
                    readOnly: !paso.nombreEditable
                    maximumLength: paso.nombreEditable ? paso.nombreLimite : 0
                    onEdited: text => {
                        paso.nombreFiltroText = text;
                        paso.ContadorEspacios();
                    }
                    onAccepted: paso.BuscarPorFiltro()
                }

                Row {
                    spacing: Theme.s2

                    Button {
                        visible: paso.findBtn
                        tone: "outline"
                        icon: "search"
                        text: "Buscar"
                        onTapped: paso.BuscarPorFiltro()
                    }

                    Button {
                        visible: paso.cancelFindBtn
                        tone: "outline"
                        icon: "close"
                        text: "Elegir a otra persona"
                        onTapped: paso.FindBtns(false)
                    }
                }

                TextLabel {
                    visible: paso.loader
                    role: "body"
                    color: Theme.muted
                    text: "Buscando…"
                }

                TextLabel {
                    width: parent.width
                    visible: paso.noEncontrado && !paso.loader
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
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
                        accion: paso.personaElegida ? "Elegido" : "Elegir"
                        onTapped: paso.Seleccionar(modelData.key)
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: paso.agregarIntegrantes || paso.listaGrupo.length > 0

                TextLabel {
                    role: "label"
                    color: paso.colorPanelJefes.valid ? paso.colorPanelJefes : Theme.ink
                    text: paso.listaGrupo.length > 0 ? "Integrantes (" + paso.listaGrupo.length + ")" : "Integrantes"
                }

                Repeater {
                    model: paso.listaGrupo

                    delegate: ReconocerItem {
                        required property var modelData

                        width: parent.width
                        nombre: modelData.nombre
                        detalle: modelData.cargo
                        foto: modelData.foto
                        accion: "Quitar"
                        onTapped: paso.Seleccionar(modelData.key)
                    }
                }

                Button {
                    width: parent.width
                    visible: paso.agregarIntegrantes
                    tone: "outline"
                    icon: "group_add"
                    text: "Agregar integrantes"
                    onTapped: paso.PanelIntegrantes(true)
                }
            }

            Column {
                width: parent.width
                spacing: Theme.s2
                visible: (paso.finderObj || paso.agregarIntegrantes) && paso.dropdownEquipo.id !== 3 && paso.dropdownEquipo.id !== 0

                TextLabel {
                    role: "label"
                    text: "Líder que firma el reconocimiento"
                }

                Field {
                    width: parent.width
                    icon: "supervisor_account"
                    placeholder: "Nombre del líder"
                    text: paso.sociedadText
                    onEdited: text => paso.sociedadText = text
                    onAccepted: paso.BuscarFiltroJefe()
                }

                Button {
                    tone: "outline"
                    icon: "add"
                    iconColor: paso.masAgregarSigno.valid ? paso.masAgregarSigno : Theme.primary
                    text: "Buscar líderes"
                    onTapped: paso.BuscarFiltroJefe()
                }

                TextLabel {
                    visible: paso.jefesNotFoundText
                    role: "body"
                    color: Theme.muted
                    text: "No encontramos líderes con ese nombre."
                }

                Repeater {
                    model: paso.sociedadAbierta ? paso.sociedadArray : []

                    delegate: ListRow {
                        required property int index
                        required property string modelData

                        width: parent.width
                        boxed: true
                        icon: "person"
                        title: modelData
                        chevron: true
                        onTapped: paso.CambiarOpcionsociedad(index)
                    }
                }

                Flow {
                    width: parent.width
                    spacing: Theme.s2
                    visible: paso.panelLideres

                    Repeater {
                        model: paso.itemsLideres

                        delegate: Rectangle {
                            required property var modelData

                            width: liderName.implicitWidth + Theme.touch + Theme.s3
                            height: Theme.touch - 24
                            radius: height / 2
                            color: paso.colorPanelJefes.valid ? paso.colorPanelJefes : Theme.tint

                            TextLabel {
                                id: liderName

                                anchors.left: parent.left
                                anchors.leftMargin: Theme.s3
                                anchors.verticalCenter: parent.verticalCenter
                                role: "chip"
                                color: paso.colorPanelJefes.valid ? Theme.surface : Theme.primary
                                text: parent.modelData.nombre
                            }

                            IconButton {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                icon: "close"
                                iconSize: Theme.iconField
                                color: paso.colorPanelJefes.valid ? Theme.surface : Theme.ink
                                name: "Quitar a " + parent.modelData.nombre
                                onTapped: paso.QuitarLider(parent.modelData.key)
                            }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: paso.reconocerAlto > 0 ? paso.reconocerAlto : continuar.height

                Button {
                    id: continuar

                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    tone: paso.btnReconocerAct ? "primary" : "outline"
                    icon: "arrow_forward"
                    iconAfter: true
                    text: "Continuar"
                    onTapped: paso.Reconocer()
                }
            }
        }
    }

    Rectangle {
        id: integrantes

        anchors.fill: parent
        visible: paso.panelIntegrantesShown
        opacity: paso.panelIntegrantesAlpha
        color: Theme.page
        z: 20

        TapArea {
            anchors.fill: parent
        }

        Header {
            id: integrantesBar

            title: "Agregar integrante"
            backColor: paso.flechaAtras2 ? "#FB5421" : Theme.surface
            onBack: paso.PanelIntegrantes(false)
        }

        Column {
            x: Theme.margin
            y: integrantesBar.height + Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s2

            Field {
                width: parent.width
                icon: "person_search"
                placeholder: "Nombre del integrante"
                text: paso.nombreFiltroGrupoText
                readOnly: !paso.grupoEditable
                onEdited: text => paso.nombreFiltroGrupoText = text
                onAccepted: paso.BuscarPorFiltroGrupal()
            }

            Row {
                spacing: Theme.s2

                Button {
                    visible: paso.findBtnGrupo
                    tone: "outline"
                    icon: "search"
                    text: "Buscar integrante"
                    onTapped: paso.BuscarPorFiltroGrupal()
                }

                Button {
                    visible: paso.cancelFindBtnGrupo
                    tone: "outline"
                    icon: "close"
                    text: "Buscar a otra persona"
                    onTapped: paso.FindBtnsGrupo(false)
                }
            }

            TextLabel {
                visible: paso.loader
                role: "body"
                color: Theme.muted
                text: "Buscando…"
            }

            TextLabel {
                width: parent.width
                visible: paso.noEncontradoGrupo && !paso.loader
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: "No encontramos a nadie con ese nombre."
            }

            Repeater {
                model: paso.reconocerItemsListGrupo

                delegate: ReconocerItem {
                    required property var modelData

                    width: parent.width
                    nombre: modelData.nombre
                    detalle: modelData.cargo + " · " + modelData.lugar
                    foto: modelData.foto
                    accion: paso.btnAddGroup ? "Elegido" : "Elegir"
                    onTapped: paso.SeleccionaGrupo(modelData.key)
                }
            }

            Button {
                width: parent.width
                visible: paso.btnAddGroup
                icon: "group_add"
                text: "Agregar al grupo"
                onTapped: paso.AddUserGroup()
            }
        }
    }

    RecoAviso {
        aviso: paso.aviso
    }
}
