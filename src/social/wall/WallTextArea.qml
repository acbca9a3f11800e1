import QtQuick
import Velunda.Design

/// A labelled text box of several lines, that grows with what is typed up to a height, then scrolls.
Column {
    id: root

    property string label
    property string placeholder
    property int maximumLength: 500
    property alias text: input.text
    property int minimumHeight: 3 * Theme.field

    signal edited(string text)

    spacing: Theme.s1

    TextLabel {
        width: parent.width
        role: "label"
        text: root.label

        TapHandler {
            onTapped: input.forceActiveFocus()
        }
    }

    Rectangle {
        width: parent.width
        height: Math.max(root.minimumHeight, input.contentHeight + 2 * Theme.s3)
        radius: Theme.radiusControl
        color: Theme.surface
        border.width: input.activeFocus ? Theme.focusBorder : Theme.border
        border.color: input.activeFocus ? Theme.action : Theme.outline

        TextEdit {
            id: input

            x: Theme.s3
            y: Theme.s3
            width: parent.width - 2 * Theme.s3
            height: parent.height - 2 * Theme.s3
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: Theme.ink
            selectionColor: Theme.tint
            selectedTextColor: Theme.ink
            font.family: Theme.face
            font.pixelSize: Theme.size.input
            Accessible.role: Accessible.EditableText
            Accessible.name: root.label
            onTextChanged: length > root.maximumLength ? remove(root.maximumLength, length) : root.edited(text)

            TextLabel {
                width: parent.width
                visible: input.text === "" && !input.inputMethodComposing
                role: "input"
                text: root.placeholder
                color: Theme.muted
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignTop
            }
        }
    }
}
