import QtQuick
import Velunda.Design
import Velunda.Core

/// A sliding panel of the cabins guide: a header over a scrolling column.
PanelView {
    id: root

    property string title
    default property alias content: column.data

    signal back

    color: Theme.page

    Header {
        id: bar

        z: 1
        title: root.title
        subtitle: "Cabañas"
        onBack: root.back()
    }

    Flickable {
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
