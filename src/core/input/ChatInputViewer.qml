import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Core

// The viewer that chat fields type through: a sheet above the keyboard with the title, the text being typed
// and its counter. Sending or cancelling ends the keyboard as its own keys would.
GenericChatInputViewer {
    id: viewer

    anchors.fill: parent

    Overlay {
        level: Overlay.AboveScenes + 0.6

        PanelView {
            panel: viewer.panel
            color: Theme.scrim

            // Made as the first field is served, and kept: the viewer and the keyboard hold on to its field.
            OnDemand {
                wanted: viewer.isEnabled
                hold: true
                // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
                // qmllint disable unqualified
                sourceComponent: Item {
                    Binding {
                        target: viewer
                        property: "mainInput"
                        value: typed
                    }

                    TapArea {
                        anchors.fill: parent
                        onTapped: viewer.SendText(false)
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: sheet.implicitHeight + 2 * Theme.s4
                        color: Theme.surface

                        TapArea {
                            anchors.fill: parent
                            blocking: true
                        }

                        Column {
                            id: sheet

                            x: Theme.margin
                            y: Theme.s4
                            width: parent.width - 2 * Theme.margin
                            spacing: Theme.s2

                            Item {
                                width: parent.width
                                height: Math.max(title.implicitHeight, counter.implicitHeight)

                                TextLabel {
                                    id: title

                                    anchors.left: parent.left
                                    anchors.right: counter.left
                                    anchors.rightMargin: Theme.s2
                                    role: "label"
                                    text: viewer.titleText
                                }

                                TextLabel {
                                    id: counter

                                    anchors.right: parent.right
                                    visible: viewer.counterShown
                                    role: "caption"
                                    color: Theme.muted
                                    text: viewer.curCounterText + "/" + viewer.baseCounterText
                                }
                            }

                            Rectangle {
                                width: parent.width
                                height: Math.max(Theme.field, Math.min(typed.implicitHeight, 6 * (Theme.size.input + Theme.lineGap)) + 2 * Theme.s3)
                                radius: Theme.radiusControl
                                color: Theme.surface
                                border.width: Theme.focusBorder
                                border.color: Theme.action
                                clip: true

                                TextEdit {
                                    id: typed

                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.bottom: parent.bottom
                                    anchors.margins: Theme.s3
                                    wrapMode: TextEdit.Wrap
                                    textFormat: TextEdit.PlainText
                                    color: Theme.ink
                                    selectionColor: Theme.tint
                                    selectedTextColor: Theme.ink
                                    font.family: Theme.face
                                    font.pixelSize: Theme.size.input
                                    inputMethodHints: Qt.ImhMultiLine
                                    Accessible.role: Accessible.EditableText
                                    Accessible.name: viewer.titleText
                                }
                            }

                            Row {
                                anchors.right: parent.right
                                spacing: Theme.s2

                                Button {
                                    width: 360
                                    tone: "outline"
                                    text: "Cancelar"
                                    onTapped: viewer.SendText(false)
                                }

                                Button {
                                    width: 360
                                    icon: "send"
                                    iconAfter: true
                                    text: "Enviar"
                                    onTapped: viewer.SendText(true)
                                }
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
