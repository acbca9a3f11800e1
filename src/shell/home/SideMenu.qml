import QtQuick
import Velunda.Design
import Velunda.Shell

// The side menu from the left: the user, the way into the profile, and the sign-out. Its handle (set by the
// home) pulls it along with the finger; the menu itself can be dragged shut, and its veil closes it on a tap.
DragMenuManager {
    id: root

    required property MainScreen home
    /// The menu, whose width is the handle's travel.
    readonly property Item menu: menu
    readonly property real menuWidth: menu.width

    anchors.fill: parent
    panel: home.sideMenu

    // It darkens with the menu coming in; once the menu is on its way out, touches pass to the home again.
    Scrim {
        opacity: root.veil.alpha
        enabled: root.home.isSideMenuOpen
        onTapped: root.home.EnableSideMenu(false)
    }

    Rectangle {
        id: menu

        x: root.home.sideMenu.minX - width
        width: 900
        height: parent.height
        color: Theme.surface
        opacity: root.home.sideMenu.alpha
        visible: opacity > 0

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        Rectangle {
            id: top

            width: parent.width
            height: 420
            color: Theme.primary

            // The drawing above, the name on a plate of its own below it, clear of the drawing's truck.
            Illustration {
                width: parent.width
                height: parent.height - namePlate.height
                scene: "mina"
                cropY: 0.6
            }

            Avatar {
                x: Theme.margin
                y: Theme.s4 + 48
                size: 168
                image: root.home.userPic
                initials: root.home.userInitials
            }

            Item {
                id: namePlate

                anchors.bottom: parent.bottom
                width: parent.width
                height: 132

                TextLabel {
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * Theme.margin
                    role: "title"
                    text: root.home.userName
                    color: Theme.surface
                    elide: Text.ElideRight
                }
            }
        }

        Column {
            x: Theme.s2
            y: top.height + Theme.s2
            width: parent.width - 2 * Theme.s2

            ListRow {
                width: parent.width
                icon: "account_circle"
                title: "Mi perfil"
                chevron: true
                onTapped: root.home.OpenProfile()
            }

            ListRow {
                width: parent.width
                icon: "home"
                title: "Inicio"
                chevron: true
                onTapped: root.home.EnableSideMenu(false)
            }

            ListRow {
                width: parent.width
                icon: "logout"
                title: "Cerrar sesión"
                onTapped: root.home.LogOut()
            }
        }

        TextLabel {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s4
            x: Theme.margin
            role: "caption"
            text: "Velunda · Personas de Talvora"
            color: Theme.muted
        }

        DragHandler {
            target: null
            yAxis.enabled: false
            onTranslationChanged: root.panelDrag.DragAlong(translation)
            onActiveChanged: if (!active)
                root.panelDrag.Release()
        }
    }
}
