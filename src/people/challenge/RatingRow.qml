import QtQuick
import Velunda.Design
import Velunda.People

/// A rating row: numbered toggles, the first worth the most, one marked at a time.
Row {
    id: root

    required property DesafioAusToggleGroup group

    spacing: Theme.s2

    Repeater {
        model: root.group.toggles

        delegate: Rectangle {
            id: toggle

            required property DesafioAusToggle modelData

            width: Theme.touch
            height: Theme.touch
            radius: width / 2
            color: modelData.isTog ? Theme.primary : Theme.surface
            border.width: Theme.border
            border.color: modelData.isTog ? Theme.primary : Theme.outline
            Accessible.role: Accessible.RadioButton
            Accessible.name: "Nota " + modelData.idToggle
            Accessible.checked: modelData.isTog

            TextLabel {
                anchors.centerIn: parent
                role: "rowTitle"
                color: toggle.modelData.isTog ? Theme.surface : Theme.primary
                text: toggle.modelData.idToggle
            }

            TapArea {
                anchors.fill: parent
                onTapped: toggle.modelData.Tap()
            }
        }
    }
}
