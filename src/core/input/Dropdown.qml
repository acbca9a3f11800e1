import QtQuick
import Velunda.Design
import Velunda.Core

/// A dropdown whose state is a `DropdownEvent`: a placeholder until an option is picked, and an arrow that
/// turns with the list.
Picker {
    id: root

    property DropdownEvent drop: DropdownEvent {
    }

    model: drop.options
    currentIndex: drop.dummyTextShown ? -1 : drop.value
    open: drop.isDropOpen
    arrow: drop.arrow
    managed: true
    onBoxTapped: drop.OpenDrop()
    onDismissed: drop.CloseDrop()
    onPicked: index => item.Select(index)
    Component.onCompleted: drop.OpenDrop()

    CustomDropdownItem {
        id: item

        dropDown: root.drop
    }
}
