pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.People

/// A question of the health self-assessment as a card: its title (red for a while when the answer is missing),
/// its buttons, the input that one of them opens and the missing-answer mark.
Card {
    id: root

    required property AutoevaluacionInfoArea area

    width: parent.width

    Column {
        width: parent.width
        spacing: Theme.s2

        Row {
            width: parent.width
            spacing: Theme.s1

            Icon {
                visible: root.area.invalidShown
                name: "error"
                size: Theme.iconField
                color: Theme.error
            }

            TextLabel {
                width: parent.width - (root.area.invalidShown ? Theme.iconField + Theme.s1 : 0)
                role: "label"
                wrapMode: Text.WordWrap
                color: Qt.tint(Theme.ink, Qt.rgba(Theme.error.r, Theme.error.g, Theme.error.b, root.area.titleAlert))
                text: root.area.title
            }
        }

        Repeater {
            model: root.area.buttons

            delegate: AreaButton {
                required property AutoevaluacionButton modelData

                button: modelData
                multiple: root.area.isToggle
            }
        }

        Field {
            width: parent.width
            visible: root.area.hasInput
            enabled: root.area.inputInteractable
            placeholder: root.area.inputPlaceholder
            error: root.area.inputMissing ? "Complete este dato" : ""
            text: root.area.input
            onEdited: value => root.area.Edit(value)
        }

        TextLabel {
            visible: root.area.invalidShown
            role: "caption"
            color: Theme.error
            text: "Falta responder esta pregunta"
        }
    }
}
