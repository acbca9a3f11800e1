pragma ComponentBehavior: Bound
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

                            delegate: RopaCorporativaPopupItem {
                                required property int index
                                required property var modelData

                                width: options.width
                                title: modelData.title
                                marked: modelData.marked
                                onTapped: popup.SetTog(index)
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
