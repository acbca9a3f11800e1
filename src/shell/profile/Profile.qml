import QtQuick
import QtQuick.Layouts
import Velunda.Design
import Velunda.Shell

/// "Mi Perfil": the user's picture, name and contact data, and the edit mode that changes them.
MiPerfilManager {
    id: section

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1920

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: header

        width: parent.width
        title: "Mi perfil"
        onBack: section.BackButton()
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: content.height
        clip: true

        Column {
            id: content

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.s3

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                height: 360

                Avatar {
                    anchors.fill: parent
                    size: 360
                    image: section.userPic.tex
                    initials: section.userInitials
                }

                IconDisc {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    visible: section.isEdit
                    icon: "photo_camera"
                    size: 120
                    color: Theme.primary
                    ink: Theme.surface

                    TapArea {
                        anchors.fill: parent
                        onTapped: section.EnablePhotoEdit(true)
                        Accessible.role: Accessible.Button
                        Accessible.name: "Cambiar foto"
                    }
                }
            }

            TextLabel {
                width: parent.width
                role: "title"
                text: section.userText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Card {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    ProfileRow {
                        width: parent.width
                        row: section.cargoInput
                        label: "Cargo"
                        icon: "work"
                    }

                    ProfileRow {
                        width: parent.width
                        row: section.fonoInput
                        label: "Teléfono"
                        icon: "phone"
                        placeholder: "+56 9 1234 5678"
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                    }

                    ProfileRow {
                        width: parent.width
                        row: section.mailInput
                        label: "Correo electrónico"
                        icon: "mail"
                        placeholder: "nombre@talvora.cl"
                        last: true
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                    }
                }
            }

            Card {
                width: parent.width
                visible: section.isEdit

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    TextLabel {
                        width: parent.width
                        role: "label"
                        text: "Cambiar contraseña"
                    }

                    ProfileRow {
                        width: parent.width
                        row: section.passInput
                        password: true
                        label: "Nueva contraseña"
                        icon: "lock"
                        placeholder: "Nueva contraseña"
                    }

                    ProfileRow {
                        width: parent.width
                        row: section.repePassInput
                        password: true
                        label: "Repite la contraseña"
                        icon: "lock"
                        placeholder: "Repite la contraseña"
                    }
                }
            }
        }
    }

    BottomBar {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width

        Button {
            Layout.fillWidth: true
            text: section.editButtonText
            icon: section.isEdit ? "check" : "edit"
            onTapped: section.SetEditMode()
        }
    }

    Item {
        anchors.fill: parent
        visible: section.photoPanelShown
        opacity: section.photoPanelAlpha

        Scrim {
            onTapped: section.EnablePhotoEdit(false)
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: section.photoPanelY
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: sheet.height + 2 * Theme.s4
            radius: Theme.radiusPopUp
            color: Theme.surface

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            Column {
                id: sheet

                x: Theme.s4
                y: Theme.s4
                width: parent.width - 2 * Theme.s4
                spacing: Theme.s2

                TextLabel {
                    width: parent.width
                    role: "rowTitle"
                    text: "Foto de perfil"
                    horizontalAlignment: Text.AlignHCenter
                }

                Button {
                    width: parent.width
                    text: "Tomar foto"
                    icon: "photo_camera"
                    onTapped: section.SetPhotoMode(0)
                }

                Button {
                    width: parent.width
                    text: "Elegir de la galería"
                    icon: "photo_library"
                    onTapped: section.SetPhotoMode(1)
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cancelar"
                    onTapped: section.SetPhotoMode(-1)
                }
            }
        }
    }
}
