import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Shell

/// The announcement pop-up and the birthday greeting, above the home screen.
Item {
    id: root

    required property HomePopups popups
    /// The user's first name, for the greeting.
    property string firstName
    /// The home is on show; a section that covers it covers its pop-ups too, until it closes.
    property bool homeShown: true

    anchors.fill: parent

    Overlay {
        level: Overlay.AboveScenes - 1

        Item {
            anchors.fill: parent
            visible: root.popups.isPopup && root.homeShown

            Scrim {
            }

            RoundRect {
                id: card

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                height: column.height + 2 * Theme.s4
                radius: Theme.radiusPopUp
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

                    Item {
                        width: parent.width
                        height: Theme.touch

                        TextLabel {
                            anchors.left: parent.left
                            anchors.right: close.left
                            anchors.verticalCenter: parent.verticalCenter
                            role: "rowTitle"
                            text: "Aviso"
                        }

                        IconButton {
                            id: close

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "close"
                            name: "Cerrar"
                            onTapped: root.popups.closeModalSpam()
                        }
                    }

                    PixelBox {
                        id: pictureBox

                        width: parent.width
                        height: width * 1.1

                        // The picture is decoded at the pixels it covers.
                        Binding {
                            target: root.popups
                            property: "pictureSize"
                            value: pictureBox.pixels
                        }

                        RoundImage {
                            anchors.fill: parent
                            radius: Theme.radiusCard
                            image: root.popups.popupImage
                            visible: !root.popups.isPopupLoading && !root.popups.popupImageFailed
                        }

                        Illustration {
                            anchors.fill: parent
                            radius: Theme.radiusCard
                            scene: "mina"
                            visible: root.popups.popupImageFailed
                        }

                        RoundRect {
                            anchors.fill: parent
                            radius: Theme.radiusCard
                            color: Theme.tint
                            visible: root.popups.isPopupLoading

                            Spinner {
                                anchors.centerIn: parent
                                variant: "modal"

                                RotationAnimation on rotation  {
                                    from: 0
                                    to: 360
                                    duration: 1000
                                    loops: Animation.Infinite
                                    running: root.popups.isPopupLoading
                                }
                            }
                        }

                        TapArea {
                            anchors.fill: parent
                            onTapped: root.popups.AbrirEnlacePopUp()
                            Accessible.role: Accessible.Link
                            Accessible.name: "Abrir aviso"
                        }
                    }

                    Toggle {
                        width: parent.width
                        text: "No volver a mostrar"
                        checked: root.popups.toggleNotshowAgain
                        onToggled: on => root.popups.SetNotShowAgain(on)
                    }

                    Button {
                        width: parent.width
                        text: "Ver más"
                        icon: "open_in_new"
                        iconAfter: true
                        onTapped: root.popups.AbrirEnlacePopUp()
                    }
                }
            }
        }

        Item {
            anchors.fill: parent
            visible: root.popups.isBirthday && root.homeShown

            Scrim {
            }

            RoundRect {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                height: greeting.height + 2 * Theme.s4
                radius: Theme.radiusPopUp
                color: Theme.surface

                TapArea {
                    anchors.fill: parent
                    blocking: true
                }

                Column {
                    id: greeting

                    x: Theme.s4
                    y: Theme.s4
                    width: parent.width - 2 * Theme.s4
                    spacing: Theme.s3

                    Illustration {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 420
                        height: 420
                        scene: "corazon"
                    }

                    TextLabel {
                        width: parent.width
                        role: "title"
                        text: root.firstName !== "" ? "¡Feliz cumpleaños, " + root.firstName + "!" : "¡Feliz cumpleaños!"
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    TextLabel {
                        width: parent.width
                        role: "body"
                        color: Theme.muted
                        text: "Todo el equipo de Talvora te desea un gran día. Que lo disfrutes junto a los tuyos."
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    Button {
                        width: parent.width
                        text: "¡Gracias!"
                        enabled: !root.popups.isDismissingBirthday
                        onTapped: root.popups.InsertarCheckCumple()
                    }
                }
            }
        }
    }
}
