import QtQuick
import Velunda.Core

/// Pages side by side that the finger swipes between and that stop on whole pages; `pages` says how many.
/// Each page is as wide as the view.
SwipeScroll {
    id: swipe

    default property alias content: row.data
    readonly property real pageWidth: width

    travel: flick.contentWidth - flick.width
    pressed: flick.dragging

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        contentWidth: width * Math.max(1, swipe.pages)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentX: swipe.contentX
        onContentXChanged: if (dragging)
            swipe.Dragged(contentX)
        onFlickStarted: cancelFlick()

        Row {
            id: row

            height: flick.height
        }
    }
}
