import QtQuick
import Velunda.Core
import Velunda.Design

/// A sliding panel of the corporate pages: its header and a scrolling column of content.
PanelView {
    id: root

    property string title
    property string subtitle
    /// Changed by the screen to bring the content back to its top.
    property int scrollReset: 0
    default property alias content: column.data

    signal back

    color: Theme.page
    onScrollResetChanged: scroll.contentY = 0

    Header {
        id: bar

        z: 1
        title: root.title
        subtitle: root.subtitle
        onBack: root.back()
    }

    Flickable {
        id: scroll

        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: column.implicitHeight + 2 * Theme.s3
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: Theme.margin
            y: Theme.s3
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3
        }
    }
}
