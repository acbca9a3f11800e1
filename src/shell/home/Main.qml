pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Core
import Velunda.Shell

// The home screen: greeting bar, banner carousel, the paged grid of modules with its dots, and the panels that
// open over it (user panel, side menu, leave confirmation). The home's collaborators (inbox, pop-ups and
// badges, UV drawer) take the places marked for them.
MainScreen {
    id: home

    anchors.fill: parent
    gridWidth: gridArea.width
    gridHeight: gridArea.height
    miniUserWidth: plate.plateWidth
    sideMenuWidth: menuPanel.menuWidth
    sideMenuDrag: menuDrag
    inbox: notifications
    popups: homePopups

    NotificationInbox {
        id: notifications
    }

    HomePopups {
        id: homePopups
    }

    Item {
        id: mainCanvas

        anchors.fill: parent
        opacity: home.canvasAlpha
        visible: opacity > 0

        Rectangle {
            anchors.fill: parent
            color: Theme.page
        }

        Header {
            id: header

            width: parent.width
            canGoBack: false
            subtitle: home.greeting
            title: home.userName
            lead: [
                IconButton {
                    icon: "menu"
                    name: "Menú"
                    color: Theme.surface
                    onTapped: home.EnableSideMenu(true)
                },
                Item {
                    width: 108
                    height: 108
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: "Mi cuenta"

                    RoundRect {
                        anchors.fill: parent
                        anchors.margins: -6
                        radius: width / 2
                        color: Theme.accent
                    }

                    Avatar {
                        anchors.fill: parent
                        size: 108
                        image: home.userPic
                        initials: home.userInitials
                    }

                    TapArea {
                        anchors.fill: parent
                        onTapped: home.EnableMiniUserPanel(true)
                    }
                }
            ]

            // The inbox's bell and counter.
            Item {
                id: inboxPlace

                objectName: "inboxPlace"
                width: Theme.touch
                height: Theme.touch

                InboxBell {
                    anchors.centerIn: parent
                    inbox: notifications
                }
            }
        }

        PixelBox {
            id: banners

            objectName: "banners"
            x: Theme.margin
            y: header.height + Theme.s4
            width: parent.width - 2 * Theme.margin
            // On a short phone the banner gives way first, so that the grid keeps readable captions.
            height: home.carousel.count > 0 ? Math.round(Math.min(Theme.news, parent.height * 0.25, parent.height - 1360)) : 0
            visible: home.carousel.count > 0
            clip: true

            // The pictures are decoded at the pixels they cover.
            Binding {
                target: home.carousel
                property: "pictureSize"
                value: banners.pixels
            }

            // Long enough to read a banner's title of two lines before the next slides in.
            Binding {
                target: home.carousel
                property: "sequenceTimerRange"
                value: 5
            }

            // A sideways swipe steps the banners; it is no tap on the banner under the finger.
            DragHandler {
                target: null
                enabled: !home.dragsWait
                yAxis.enabled: false
                onActiveChanged: if (!active)
                    home.SwipeBanners(translation)
            }

            Repeater {
                model: [home.carousel.slot0, home.carousel.slot1]

                BannerSlot {
                    required property var modelData
                    required property int index

                    width: banners.width
                    height: banners.height
                    slot: modelData
                    onTapped: home.carousel.OpenBannerNoticia(index)
                }
            }
        }

        // The supervisor's notice of protective-equipment requests that wait; it opens their module.
        EquipmentBadge {
            id: equipment

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: banners.visible ? banners.bottom : header.bottom
            anchors.topMargin: Theme.s4
            width: parent.width - 2 * Theme.margin
            popups: homePopups
            onTapped: home.OpenModule(3)
        }

        Item {
            id: gridArea

            objectName: "gridArea"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            anchors.top: equipment.visible ? equipment.bottom : banners.visible ? banners.bottom : header.bottom
            anchors.topMargin: Theme.s4
            anchors.bottom: dots.top
            anchors.bottomMargin: Theme.s3

            readonly property real gap: Theme.s2
            readonly property real cellWidth: (width - 2 * gap) / 3
            // A tall phone gives the rows their full tile height rather than leaving the grid afloat.
            readonly property real cellHeight: Math.min(Theme.tile, (height - 2 * gap) / 3)

            Item {
                id: strip

                x: home.stripX
                // Three rows, centred in the grid area.
                y: Math.max(0, (parent.height - 3 * gridArea.cellHeight - 2 * gridArea.gap) / 2)
                width: parent.width
                height: 3 * gridArea.cellHeight + 2 * gridArea.gap

                // The highlight band across the first row of the first page. Its arrow points to the page a swipe
                // to the left brings; a swipe never turns back from the first page, so there is no arrow at its left
                // end. Leaving the first page tucks the arrow away outwards and fades it, so that it never shows over
                // the next page.
                RoundRect {
                    id: band

                    objectName: "band"
                    x: -Theme.s2
                    y: gridArea.cellHeight / 2 - height / 2
                    width: gridArea.width + 2 * Theme.s2
                    height: home.bandHeight
                    radius: height / 2
                    color: Theme.tint
                    visible: home.pageCount > 1

                    Icon {
                        objectName: "bandArrow"
                        anchors.verticalCenter: parent.verticalCenter
                        x: parent.width - width + Theme.s3 + home.arrowShift
                        name: "chevron_right"
                        color: Theme.action
                        opacity: Math.max(0, 1 - home.arrowShift / 128)
                        visible: opacity > 0

                        // The arrow turns the page as the page button does. The buttons lie above the band, so
                        // a tap on the edge of the one beside it still opens that one.
                        TapArea {
                            anchors.centerIn: parent
                            width: parent.width + Theme.s2
                            height: parent.parent.height
                            Accessible.role: Accessible.Button
                            Accessible.name: "Página siguiente"
                            onTapped: home.MoveMainBotones(1, true)
                        }
                    }
                }

                Repeater {
                    model: home.buttonSlots

                    GridSlot {
                        width: gridArea.cellWidth
                        height: gridArea.cellHeight
                        owner: home
                        gap: gridArea.gap
                        popups: homePopups
                    }
                }
            }

            // The inbox lies over the grid while it is open: its rows take a finger's drag, not the pages.
            DragHandler {
                id: swipe

                target: null
                enabled: !home.dragsWait
                yAxis.enabled: false
                onTranslationChanged: home.IsDraggingButtons(translation)
                onActiveChanged: if (!active)
                    home.ReleaseDraggingButtons()
            }
        }

        Item {
            id: dots

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: uvPlace.top
            anchors.bottomMargin: Theme.s3
            width: pageDots.width + 10
            height: Theme.touch / 2
            visible: home.pageCount > 1
            Accessible.role: Accessible.Button
            Accessible.name: "Página siguiente"

            PageDots {
                id: pageDots

                anchors.centerIn: parent
                count: home.pageCount
                current: home.currentBotonTier
            }

            TapArea {
                anchors.fill: parent
                anchors.margins: -Theme.s2
                onTapped: home.MoveMainBotones(1, true)
            }
        }

        // The UV drawer's handle stands here.
        Item {
            id: uvPlace

            objectName: "uvPlace"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 150
        }

        // The side menu's handle: the left border while the menu is shut, the menu's edge as it comes out. A drag
        // from the border pulls the menu along; past a quarter of its width it opens on release.
        PanelDrag {
            id: menuDrag

            x: position
            y: header.height
            width: Theme.s3
            height: parent.height - header.height
            mainCanvas: menuPanel.menu
            currentDragPanel: home.sideMenu
            overlayCanvas: menuPanel.veil
            dropThreshold: 0.25

            DragHandler {
                target: null
                enabled: !home.dragsWait
                yAxis.enabled: false
                onTranslationChanged: menuDrag.DragAlong(translation)
                onActiveChanged: if (!active)
                    menuDrag.Release()
            }
        }

        // The inbox slides down over everything under the header.
        InboxPanel {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            inbox: notifications
        }

        // Over the whole home, but hidden with it while a section covers it, and while the inbox is open.
        UvDrawer {
            visible: !notifications.isNotification
        }
    }

    // The announcement and the birthday greeting, above the home's bars; hidden with the home while a section
    // covers it.
    HomePopupsView {
        popups: homePopups
        firstName: home.firstName
        homeShown: home.canvasAlpha > 0
    }

    HomeWarning {
    }

    SideMenu {
        id: menuPanel

        home: home
        panelDrag: menuDrag
    }

    UserPanel {
        id: plate

        home: home
    }

    // Above every section and its busy indicator (a question asked while a reply is awaited must be answerable),
    // below the warning pop-up: the home canvas is transparent while a section is shown.
    Overlay {
        level: Overlay.AboveScenes + 1.8

        PanelView {
            panel: home.confirmPanel

            PopUp {
                text: home.confirmText
                textFormat: Text.PlainText
                icon: "logout"
                iconFill: Theme.tint
                iconInk: Theme.primary
                boxScale: home.confirmScale
                onScrimTapped: home.ConfirmNo()

                Button {
                    width: parent.width
                    text: "Sí, salir"
                    onTapped: home.SetConfirmStatus(true)
                }

                Button {
                    width: parent.width
                    text: "No"
                    tone: "outline"
                    onTapped: home.ConfirmNo()
                }
            }
        }
    }
}
