pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// The face of a ChatPane: the bubbles, the button back to the newest message, the growing input with its emoji
/// and send buttons, the emoji panel and the celebration.
Item {
    id: view

    required property ChatPane pane
    property string viewerTitle: "Mensaje"
    property string emptyText: "Aún no hay mensajes. Escriba el primero."

    signal send

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Binding {
        target: view.pane
        property: "inputChat"
        value: inputEvent
    }

    Binding {
        target: view.pane
        property: "scrollValue"
        value: list.contentHeight > list.height ? Math.max(0, Math.min(1, (list.originY + list.contentHeight - list.height - list.contentY) / (list.contentHeight - list.height))) : 0
    }

    Binding {
        target: view.pane
        property: "contentTaller"
        value: list.contentHeight > list.height
    }

    ListView {
        id: list

        objectName: "mensajes"
        anchors.top: parent.top
        anchors.bottom: bar.top
        width: parent.width
        clip: true
        spacing: Theme.s2
        topMargin: Theme.s3
        bottomMargin: Theme.s3
        model: view.pane.messages
        delegate: ListItem4 {
            group: view.pane.isChatGroup
        }
        onDraggingChanged: if (dragging)
            view.pane.BeginDrag()
        onContentYChanged: if (dragging)
            view.pane.Dragging()
    }

    TextLabel {
        anchors.centerIn: list
        width: parent.width - 4 * Theme.margin
        visible: list.count === 0
        role: "body"
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: view.emptyText
    }

    Connections {
        target: view.pane

        function onJumpToNewest() {
            list.positionViewAtEnd();
        }

        // Set, not bound: placing the list may change its estimated height, which a binding would feed back.
        function onDrivenScrollChanged() {
            if (view.pane.drivingScroll && list.contentHeight > list.height)
                list.contentY = list.originY + (list.contentHeight - list.height) * (1 - view.pane.drivenScroll);
        }
    }

    Item {
        anchors.bottom: bar.top
        width: parent.width
        height: 420
        clip: true

        IconDisc {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: view.pane.resetBtnY
            icon: "keyboard_double_arrow_down"
            visible: view.pane.resetBtnY > -Theme.touch
            Accessible.role: Accessible.Button
            Accessible.name: "Ir al último mensaje"

            TapArea {
                anchors.fill: parent
                onTapped: view.pane.OnJumpBtnClicked()
            }
        }
    }

    Rectangle {
        id: bar

        anchors.bottom: emojiPanel.top
        width: parent.width
        height: pill.height + 2 * Theme.s2
        color: Theme.surface

        Rectangle {
            width: parent.width
            height: Theme.border
            color: Theme.line
        }

        IconButton {
            id: emojiButton

            anchors.left: parent.left
            anchors.leftMargin: Theme.s2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s2
            icon: view.pane.showEmoji ? "keyboard" : "mood"
            name: view.pane.showEmoji ? "Ocultar emojis" : "Emojis"
            color: Theme.action
            onTapped: view.pane.ShowEmojis()
        }

        Rectangle {
            id: pill

            anchors.left: emojiButton.right
            anchors.right: sendButton.left
            anchors.rightMargin: Theme.s2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s2
            height: view.pane.inputGrows ? Math.max(Theme.touch, Math.min(edit.implicitHeight, 5 * (Theme.size.input + Theme.lineGap)) + 2 * Theme.s3) : Theme.touch
            radius: Theme.touch / 2
            color: Theme.surface
            border.width: Theme.border
            border.color: Theme.outline
            clip: true

            TextEdit {
                id: edit

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.s4
                anchors.rightMargin: Theme.s4
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                color: Theme.ink
                font.family: Theme.face
                font.pixelSize: Theme.size.input
                Accessible.role: Accessible.EditableText
                Accessible.name: "Escriba un mensaje"
            }

            TextLabel {
                anchors.left: edit.left
                anchors.verticalCenter: parent.verticalCenter
                visible: edit.text === ""
                role: "input"
                color: Theme.muted
                text: "Escriba un mensaje"
            }
        }

        Item {
            id: sendButton

            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s2
            width: Theme.touch
            height: Theme.touch
            Accessible.role: Accessible.Button
            Accessible.name: "Enviar"
            Accessible.onPressAction: view.send()

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: sendTap.pressed ? Theme.deep : Theme.primary
            }

            Icon {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 6
                name: "send"
                size: 66
                color: Theme.surface
            }

            TapArea {
                id: sendTap

                anchors.fill: parent
                onTapped: view.send()
            }
        }
    }

    Rectangle {
        id: emojiPanel

        anchors.bottom: parent.bottom
        width: parent.width
        height: view.pane.emojiHeight
        visible: height > 0
        color: Theme.surface
        clip: true

        Row {
            id: sets

            width: parent.width
            height: Theme.touch

            Repeater {
                model: view.pane.emojis.setIcons

                Item {
                    id: emojiSet

                    required property int index
                    required property string modelData

                    width: sets.width / 8
                    height: sets.height
                    Accessible.role: Accessible.Button
                    Accessible.name: "Emojis " + (index + 1)

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Theme.s1
                        radius: Theme.radiusControl
                        color: emojiSet.index === view.pane.emojis.tipo ? Theme.tint : "transparent"
                    }

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        font.family: view.pane.emojis.emojiFont !== "" ? view.pane.emojis.emojiFont : Theme.face
                        font.pixelSize: 60
                        text: emojiSet.modelData
                    }

                    TapArea {
                        anchors.fill: parent
                        onTapped: view.pane.ChangeTipoEmoji(emojiSet.index)
                    }
                }
            }
        }

        GridView {
            id: grid

            objectName: "emojis"
            anchors.top: sets.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            cellWidth: width / 8
            cellHeight: 126
            clip: true
            model: view.pane.emojis
            delegate: Item {
                id: emoji

                required property int index
                required property string glyph

                width: grid.cellWidth
                height: grid.cellHeight
                Accessible.role: Accessible.Button
                Accessible.name: glyph

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    font.family: view.pane.emojis.emojiFont !== "" ? view.pane.emojis.emojiFont : Theme.face
                    font.pixelSize: 72
                    text: emoji.glyph
                }

                TapArea {
                    anchors.fill: parent
                    onTapped: view.pane.SelectEmoji(emoji.index)
                }
            }

            Connections {
                target: view.pane.emojis

                function onToFirstRow() {
                    grid.positionViewAtBeginning();
                }
            }
        }
    }

    ParticleBurst {
        id: burst

        anchors.centerIn: list
        width: 10
        height: 10
        count: 36
        reach: 460
        duration: 1400
    }

    Connections {
        target: view.pane

        function onCelebrate() {
            burst.burst();
        }
    }

    InputViewerEvent {
        id: inputEvent

        field: edit
        inputViewerTitle: view.viewerTitle
    }
}
