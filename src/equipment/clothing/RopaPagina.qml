import QtQuick
import Velunda.Design

/// A page of the clothing section: its content scrolls in a column, and its buttons, if any, stay at the foot.
Item {
    id: root

    default property alias content: column.data
    property Item footer: null
    /// Every change sends the page back to its top.
    property int scrollTop: 0

    onScrollTopChanged: flick.contentY = 0

    Flickable {
        id: flick

        anchors.top: parent.top
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.cardGap
        }
    }

    Item {
        id: foot

        anchors.bottom: parent.bottom
        width: parent.width
        height: root.footer && root.footer.visible ? root.footer.height : 0
        children: root.footer ? [root.footer] : []
    }
}
