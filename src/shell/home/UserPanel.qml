import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Shell

// The user panel: a dimmed backdrop and a plate from the right with the user's picture, name, profile and
// sign-out.
PanelView {
    id: root

    required property MainScreen home
    readonly property real plateWidth: card.width

    panel: home.miniUserMainPanel

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: root.home.miniUserBackdrop

        TapArea {
            anchors.fill: parent
            blocking: true
            onTapped: root.home.EnableMiniUserPanel(false)
        }
    }

    RoundRect {
        id: card

        x: parent.width - width - Theme.s2 + root.home.miniUserX
        y: Theme.header + Theme.s2
        width: 720
        height: column.height + 2 * Theme.s4
        radius: Theme.radiusCard
        color: Theme.surface

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        Column {
            id: column

            x: Theme.s4
            y: Theme.s4
            width: parent.width - 2 * Theme.s4
            spacing: Theme.s3

            Avatar {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 240
                image: root.home.userPic
                initials: root.home.userInitials
            }

            TextLabel {
                width: parent.width
                role: "title"
                text: root.home.userNameLines
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Button {
                width: parent.width
                text: "Mi perfil"
                icon: "account_circle"
                onTapped: root.home.OpenProfile()
            }

            Button {
                width: parent.width
                text: "Cerrar sesión"
                icon: "logout"
                tone: "outline"
                onTapped: root.home.LogOut()
            }

            Button {
                width: parent.width
                text: "Cerrar"
                tone: "outline"
                onTapped: root.home.EnableMiniUserPanel(false)
            }
        }
    }
}
