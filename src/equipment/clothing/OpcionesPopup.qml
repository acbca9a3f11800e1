import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Equipment

/// The option pop-up of the drop controls: a title, the options to mark, the size chart's link for sizes, and
/// the buttons that accept or leave.
RopaCorporativaPopup {
    id: popup

    signal verTallasPressed

    anchors.fill: parent

    PanelView {
        panel: popup.panel

        Scrim {
            onTapped: popup.CancelDrop()
        }

        Rectangle {
            id: card

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: body.height + 2 * Theme.s4
            radius: Theme.radiusPopUp
            color: Theme.surface
            scale: popup.boxScale

            TapArea {
                anchors.fill: parent
                blocking: true
            }

            Column {
                id: body

                x: Theme.s4
                y: Theme.s4
                width: parent.width - 2 * Theme.s4
                spacing: Theme.s3

                TextLabel {
                    width: parent.width
                    role: "title"
                    wrapMode: Text.WordWrap
                    text: popup.titleText
                }

                Flickable {
                    id: list

                    width: parent.width
                    height: Math.min(options.height, 6 * Theme.touch)
                    contentHeight: options.height
                    clip: true
                    interactive: options.height > height
                    opacity: popup.listAlpha
                    boundsBehavior: Flickable.StopAtBounds

                    Connections {
                        target: popup
                        function onScrollTopChanged() {
                            list.contentY = 0;
                        }
                    }

                    Column {
                        id: options

                        width: parent.width

                        Repeater {
                            model: popup.items

                            delegate: Rectangle {
                                required property int index
                                required property var modelData

                                width: options.width
                                height: Theme.touch
                                radius: Theme.radiusControl
                                color: modelData.marked ? Theme.action : optionTap.pressed ? Theme.tint : "transparent"

                                TextLabel {
                                    x: Theme.s3
                                    width: parent.width - 2 * Theme.s3 - Theme.icon
                                    height: parent.height
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    role: "input"
                                    text: modelData.title
                                    color: modelData.marked ? Theme.surface : Theme.muted
                                }

                                Icon {
                                    anchors.right: parent.right
                                    anchors.rightMargin: Theme.s3
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: modelData.marked ? "check_circle" : "radio_button_unchecked"
                                    color: modelData.marked ? Theme.surface : Theme.outline
                                }

                                TapArea {
                                    id: optionTap

                                    anchors.fill: parent
                                    onTapped: popup.SetTog(index)
                                }
                            }
                        }
                    }
                }

                TextLabel {
                    visible: popup.items.length === 0
                    width: parent.width
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "No hay opciones disponibles."
                }

                Link {
                    visible: popup.verTallas
                    text: "Ver tabla de tallas"
                    onTapped: popup.verTallasPressed()
                }

                Row {
                    width: parent.width
                    spacing: Theme.s2

                    Button {
                        width: (parent.width - Theme.s2) / 2
                        tone: "outline"
                        text: "Cancelar"
                        onTapped: popup.CancelDrop()
                    }

                    Button {
                        width: (parent.width - Theme.s2) / 2
                        text: "Aceptar"
                        onTapped: popup.SetDropValue()
                    }
                }
            }
        }
    }
}
