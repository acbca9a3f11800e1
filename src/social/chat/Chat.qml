pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Core
import Velunda.Social

ChatManager {
    id: section

    grupoAddPanel: addPanel
    delGrupos: deletePanel

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        title: "Chat"
        onBack: section.BackButton()

        IconButton {
            icon: "group_add"
            name: "Nuevo grupo"
            color: Theme.surface
            onTapped: section.OpenAddGroup()
        }
    }

    Tabs {
        id: tabs

        anchors.top: bar.bottom
        width: parent.width
        model: ["Chats", "Grupos"]
        current: section.modeID
        onPicked: index => section.SelectMode(index)
    }

    Item {
        id: lists

        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        opacity: section.listsAlpha

        Item {
            x: section.chatsX
            width: parent.width
            height: parent.height
            visible: x > -width && x < width

            Item {
                id: searchBox

                width: parent.width
                height: Theme.field + 2 * Theme.s2

                Field {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.right: clearButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "search"
                    placeholder: "Buscar colega"
                    text: section.searchText
                    onEdited: t => section.searchText = t
                    onAccepted: section.Buscar()
                }

                IconButton {
                    id: clearButton

                    anchors.right: parent.right
                    anchors.rightMargin: Theme.s2
                    anchors.verticalCenter: parent.verticalCenter
                    icon: section.canClearSearch ? "close" : "search"
                    name: section.canClearSearch ? "Limpiar búsqueda" : "Buscar"
                    color: Theme.action
                    onTapped: section.canClearSearch ? section.EnableContactSearch(false) : section.Buscar()
                }
            }

            Item {
                anchors.top: searchBox.bottom
                anchors.bottom: parent.bottom
                width: parent.width

                PanelView {
                    panel: section.recentPanel

                    ListView {
                        id: recent

                        objectName: "chats"
                        anchors.fill: parent
                        clip: true
                        model: section.recentContactList
                        delegate: PersonRow {
                            required property int index
                            required property string fullName
                            required property string cargo
                            required property string urlImage
                            required property bool visto

                            title: fullName
                            subtitle: cargo
                            pictureUrl: urlImage
                            unread: visto
                            onTapped: section.SelectRecent(index)
                        }
                    }

                    EmptyState {
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.margin
                        visible: section.hasGroupList && recent.count === 0
                        scene: "chat"
                        title: "Aún no tiene conversaciones"
                        text: "Busque a un colega por su nombre para escribirle."
                    }
                }

                PanelView {
                    panel: section.searchPanel

                    ListView {
                        id: found

                        objectName: "encontrados"
                        anchors.fill: parent
                        clip: true
                        model: section.searchContactList
                        delegate: PersonRow {
                            required property int index
                            required property string fullName
                            required property string cargo
                            required property string urlImage

                            title: fullName
                            subtitle: cargo
                            pictureUrl: urlImage
                            onTapped: section.SelectFound(index)
                        }
                    }
                }
            }
        }

        Item {
            x: section.gruposX
            width: parent.width
            height: parent.height
            visible: x > -width && x < width

            Button {
                id: newGroup

                x: Theme.margin
                y: Theme.s2
                width: parent.width - 2 * Theme.margin
                tone: "outline"
                icon: "group_add"
                text: "Crear grupo"
                onTapped: section.OpenAddGroup()
            }

            ListView {
                id: groups

                objectName: "grupos"
                anchors.top: newGroup.bottom
                anchors.topMargin: Theme.s2
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: section.grupoList
                delegate: PersonRow {
                    required property int index
                    required property string titulo
                    required property string urlPic

                    title: titulo
                    subtitle: "Grupo"
                    icon: "groups"
                    pictureUrl: urlPic
                    onTapped: section.SelectGrupo(index)
                }
            }

            EmptyState {
                anchors.centerIn: groups
                width: parent.width - 2 * Theme.margin
                visible: section.sinGrupos
                scene: "grupo"
                title: "Aún no participa en grupos"
                text: "Cree uno para conversar con su equipo o su comité."
            }
        }
    }

    ChatConversation {
        pane: section.mainChat
        panel: section.direct.panelChat
        title: section.salaTitle
        pictureUrl: section.isComiteChat ? section.perfil.grupoPicUrl : section.direct.salaPicUrl
        showPicture: section.showPicArea
        viewerTitle: "Mensaje para " + section.salaTitle
        onBack: section.BackButton()
        onSend: section.SendChat()

        IconButton {
            visible: section.showArchive
            icon: "archive"
            name: "Archivar chat"
            color: Theme.surface
            onTapped: section.ArchiveChat()
        }

        IconButton {
            visible: section.showAdmin
            icon: "manage_accounts"
            name: "Administrar grupo"
            color: Theme.surface
            onTapped: section.perfil.EnableComitePerfil(true)
        }
    }

    GrupoPerfil {
        section: section
    }

    PanelWarning {
        id: addPanel

        anchors.fill: parent

        Overlay {
            level: Overlay.AboveScenes + 1

            PanelView {
                panel: addPanel.panel

                PopUp {
                    text: addPanel.warningText
                    textFormat: Text.PlainText
                    icon: "group_add"
                    iconFill: Theme.tint
                    iconInk: Theme.primary
                    boxScale: addPanel.boxScale
                    onScrimTapped: addPanel.ForceClose()

                    Field {
                        width: parent.width
                        visible: !section.isCreatingGroup
                        placeholder: "Nombre del grupo"
                        text: section.grupoName
                        onEdited: t => section.grupoName = t
                    }

                    Spinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: section.isCreatingGroup
                        variant: "modal"
                        rotation: section.createAngle
                    }

                    Button {
                        width: parent.width
                        visible: !section.isCreatingGroup
                        text: "Crear"
                        onTapped: section.CreateGroup()
                    }

                    Button {
                        width: parent.width
                        visible: !section.isCreatingGroup
                        tone: "outline"
                        text: "Cancelar"
                        onTapped: addPanel.ForceClose()
                    }
                }
            }
        }
    }

    PanelWarning {
        id: deletePanel

        anchors.fill: parent

        Overlay {
            level: Overlay.AboveScenes + 1

            PanelView {
                panel: deletePanel.panel

                PopUp {
                    text: deletePanel.warningText
                    textFormat: Text.PlainText
                    icon: "delete"
                    iconFill: Theme.errorFill
                    iconInk: Theme.error
                    boxScale: deletePanel.boxScale
                    onScrimTapped: section.CloseDeleteGrupo()

                    Spinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: section.isDeletingGroup
                        variant: "modal"
                        rotation: section.deleteAngle
                    }

                    Button {
                        width: parent.width
                        visible: !section.isDeletingGroup
                        text: "Eliminar"
                        onTapped: section.DeleteGroup()
                    }

                    Button {
                        width: parent.width
                        visible: !section.isDeletingGroup
                        tone: "outline"
                        text: "Cancelar"
                        onTapped: section.CloseDeleteGrupo()
                    }
                }
            }
        }
    }
}
