import QtQuick
import Velunda.Shell

// One slot of the module grid, a row of the home's pool of cells. Its cell is made only while the slot is in use
// and its page is shown or near: the first pages are made with the grid, before it shows; a page that a move brings
// near is made a slice a frame, a page ahead of the strip.
Item {
    id: root

    required property var modelData
    required property bool active
    required property int index
    required property MainScreen owner
    required property real gap
    required property HomePopups popups
    // A row that the pool has just let go has no record for a moment.
    readonly property int page: modelData ? modelData.page : 0

    visible: active

    Loader {
        anchors.fill: parent
        active: root.active && (root.owner.livePages & (1 << root.page)) !== 0
        asynchronous: root.owner.isLaidOut

        // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
        // qmllint disable unqualified
        sourceComponent: ModuleCell {
            owner: root.owner
            slotIndex: root.index
            record: root.modelData
            pitch: root.owner.botonesOffsetX
            gap: root.gap
            popups: root.popups
        }
        // qmllint enable unqualified
    }
}
