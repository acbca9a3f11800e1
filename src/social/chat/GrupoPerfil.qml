import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// The group's profile for its moderator: the picture, the members (the user first, as moderator), the search
/// that adds one, saving, and deleting the group; with the photo source chooser over it.
Item {
    id: root

    required property ChatManager section
    readonly property GrupoPerfilEditor perfil: section.perfil

    anchors.fill: parent

    RemotePicture {
        id: shown

        url: root.perfil.grupoPicUrl
        size: "288x288"
        cover: true
        round: true
    }

    PanelView {
        anchors.fill: parent
        panel: root.perfil.comitePerfilPanel
        color: Theme.page

        Header {
            id: bar

            title: "Perfil del grupo"
            onBack: root.section.BackButton()

            IconButton {
                icon: "delete"
                name: "Eliminar grupo"
                color: Theme.surface
                onTapped: root.section.OpenDeleteGrupo()
            }
        }

        // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
        // qmllint disable unqualified
        ListView {
            id: members

            objectName: "integrantes"
            anchors.top: bar.bottom
            anchors.bottom: actions.top
            width: parent.width
            clip: true
            model: root.perfil.comiteUserList
            header: Column {
                width: members.width
                topPadding: Theme.s4
                bottomPadding: Theme.s2
                spacing: Theme.s2

                Avatar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 288
                    image: root.perfil.grupoPicUrl === "" ? root.perfil.grupoPic.tex : shown.image
                    initials: root.perfil.grupoInitials
                }

                TextLabel {
                    x: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    role: "title"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.section.salaTitle
                }

                Button {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 600
                    tone: "outline"
                    icon: "photo_camera"
                    text: "Cambiar foto"
                    onTapped: root.perfil.EnablePhotoEdit(true)
                }

                TextLabel {
                    x: Theme.margin
                    role: "label"
                    text: "Integrantes"
                }
            }
            delegate: PersonRow {
                id: entry

                required property int index
                required property string fullName
                required property bool isAdmin
                required property bool canDelete
                required property bool pending

                title: fullName
                subtitle: isAdmin ? "Moderador" : pending ? "Por agregar" : ""
                interactive: false

                IconButton {
                    visible: entry.canDelete
                    icon: "person_remove"
                    name: "Quitar a " + entry.fullName
                    color: Theme.error
                    onTapped: root.perfil.DeleteComiteMember(index)
                }
            }
        }

        // qmllint enable unqualified
        Rectangle {
            id: actions

            anchors.bottom: parent.bottom
            width: parent.width
            height: buttons.height + 2 * Theme.s2
            color: Theme.surface

            Row {
                id: buttons

                x: Theme.margin
                y: Theme.s2
                spacing: Theme.s2

                Button {
                    width: (actions.width - 2 * Theme.margin - Theme.s2) / 2
                    tone: "outline"
                    icon: "person_add"
                    text: "Agregar"
                    onTapped: root.perfil.EnableComiteContactSearch(true)
                }

                Button {
                    width: (actions.width - 2 * Theme.margin - Theme.s2) / 2
                    enabled: !root.perfil.isSaving
                    text: "Guardar"
                    onTapped: root.perfil.SaveComite()
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: bar.height
            color: Theme.page
            opacity: root.perfil.comiteSearchAlpha
            visible: opacity > 0
            enabled: root.perfil.isContactComiteSearching

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            Item {
                id: searchBox

                width: parent.width
                height: Theme.field + 2 * Theme.s2

                IconButton {
                    id: closeSearch

                    anchors.left: parent.left
                    anchors.leftMargin: Theme.s2
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "close"
                    name: "Cerrar búsqueda"
                    color: Theme.action
                    onTapped: root.perfil.EnableComiteContactSearch(false)
                }

                Field {
                    anchors.left: closeSearch.right
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "search"
                    placeholder: "Nombre del colega"
                    text: root.perfil.comiteSearchText
                    onEdited: t => root.perfil.comiteSearchText = t
                    onAccepted: root.perfil.SearchComiteContacts()
                }
            }

            // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
            // qmllint disable unqualified
            ListView {
                anchors.top: searchBox.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                model: root.perfil.comitePerfilSearchList
                delegate: PersonRow {
                    required property int index
                    required property string nombre
                    required property string cargo
                    required property string urlImage

                    title: nombre
                    subtitle: cargo
                    pictureUrl: urlImage
                    onTapped: root.perfil.AddComiteMember(index)
                }
            }
            // qmllint enable unqualified
        }
    }

    PanelView {
        anchors.fill: parent
        panel: root.perfil.photoPanel

        Scrim {
            onTapped: root.perfil.EnablePhotoEdit(false)
        }

        Rectangle {
            x: Theme.margin
            y: parent.height / 2 - height / 2 + root.perfil.photoContainerY - 128
            width: parent.width - 2 * Theme.margin
            height: chooser.height + 2 * Theme.s4
            radius: Theme.radiusPopUp
            color: Theme.surface

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            Column {
                id: chooser

                x: Theme.s4
                y: Theme.s4
                width: parent.width - 2 * Theme.s4
                spacing: Theme.s2

                TextLabel {
                    width: parent.width
                    role: "rowTitle"
                    horizontalAlignment: Text.AlignHCenter
                    text: "Foto del grupo"
                }

                Button {
                    width: parent.width
                    icon: "photo_camera"
                    text: "Tomar foto"
                    onTapped: root.perfil.SetPhotoMode(0)
                }

                Button {
                    width: parent.width
                    icon: "photo_library"
                    text: "Elegir de la galería"
                    onTapped: root.perfil.SetPhotoMode(1)
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cancelar"
                    onTapped: root.perfil.EnablePhotoEdit(false)
                }
            }
        }
    }
}
