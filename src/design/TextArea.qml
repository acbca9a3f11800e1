import QtQuick
import Velunda.Design

/// A labelled text box of several lines: it grows with what is typed up to `maximumLines`, then scrolls, keeping
/// the cursor in view.
Column {
    id: root

    property string label
    property string placeholder
    /// The longest text it takes; 0 takes any length.
    property int maximumLength: 0
    property alias text: input.text
    property int minimumLines: 3
    property int maximumLines: 6
    readonly property bool editing: input.activeFocus

    signal edited(string text)

    spacing: Theme.s1

    TextLabel {
        width: parent.width
        visible: root.label !== ""
        role: "label"
        text: root.label

        TapHandler {
            onTapped: input.forceActiveFocus()
        }
    }

    FontMetrics {
        id: metrics

        font: input.font
    }

    RoundRect {
        width: parent.width
        height: Math.min(Math.max(input.contentHeight, root.minimumLines * metrics.height), root.maximumLines * metrics.height) + 2 * Theme.s3
        radius: Theme.radiusControl
        color: root.enabled ? Theme.surface : Theme.disabledFill
        border.width: root.editing ? Theme.focusBorder : Theme.border
        border.color: root.editing ? Theme.action : root.enabled ? Theme.outline : Theme.line

        Flickable {
            id: scroller

            x: Theme.s3
            y: Theme.s3
            width: parent.width - 2 * Theme.s3
            height: parent.height - 2 * Theme.s3
            clip: true
            contentWidth: width
            contentHeight: input.contentHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: input

                width: scroller.width
                height: Math.max(scroller.height, contentHeight)
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                color: Theme.ink
                selectionColor: Theme.tint
                selectedTextColor: Theme.ink
                font.family: Theme.face
                font.pixelSize: Theme.size.input
                Accessible.role: Accessible.EditableText
                Accessible.name: root.label !== "" ? root.label : root.placeholder
                onTextChanged: if (limit.fits(text))
                    root.edited(text)
                onCursorRectangleChanged: scroller.contentY = Math.max(Math.min(scroller.contentY, cursorRectangle.y), cursorRectangle.y + cursorRectangle.height - scroller.height)

                CharacterLimit {
                    id: limit

                    target: input
                    maximum: root.maximumLength
                }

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
}
