import QtQuick
import Velunda.Design

/// The editable line inside a field or a message bar: the input type, a muted placeholder while empty.
TextInput {
    id: root

    property string placeholder
    /// At most this many characters, none when 0; use it, never `maximumLength`, which cuts halves of characters.
    property alias characterLimit: limit.maximum
    /// "12/75".
    readonly property alias characterCounter: limit.counter

    verticalAlignment: TextInput.AlignVCenter
    clip: true
    color: enabled ? Theme.ink : Theme.disabledInk
    selectionColor: Theme.tint
    selectedTextColor: Theme.ink
    font.family: Theme.face
    font.pixelSize: Theme.size.input
    Accessible.role: Accessible.EditableText
    // The back key first ends the editing; the next one reaches the screen.
    Keys.onEscapePressed: focus = false
    Keys.onBackPressed: focus = false

    CharacterLimit {
        id: limit

        target: root
    }

    TextLabel {
        anchors.fill: parent
        visible: root.text === "" && !root.inputMethodComposing
        role: "input"
        text: root.placeholder
        color: Theme.muted
    }
}
