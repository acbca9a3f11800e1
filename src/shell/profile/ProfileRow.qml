import QtQuick
import Velunda.Design
import Velunda.Shell

/// A row of the profile: its value with an icon, or, in edit mode, the field that changes it.
Item {
    id: root

    required property ProfileInputObject row
    property string label
    property string icon
    property string placeholder
    property bool password: false
    /// The last row of its card draws no divider under it.
    property bool last: false
    property int inputMethodHints: Qt.ImhNone

    implicitHeight: root.row.editMode ? field.implicitHeight : shown.implicitHeight

    ListRow {
        id: shown

        width: parent.width
        visible: !root.row.editMode && !root.password
        interactive: false
        divider: !root.last
        icon: root.icon
        title: root.row.dataText !== "" ? root.row.dataText : "Sin información"
        subtitle: root.label
    }

    Field {
        id: field

        width: parent.width
        visible: root.row.editMode
        label: root.label
        icon: root.icon
        placeholder: root.placeholder
        password: root.password
        inputMethodHints: root.inputMethodHints
        text: root.row.fieldText
        onEdited: value => root.row.fieldText = value
        onEditingFinished: root.row.EndEditing()
    }
}
