import QtQuick
import Velunda.Design
import Velunda.Core

/// A modal of the strategy page: a box over a dimmed page with its title, content and a close button.
PanelView {
    id: root

    property string title
    /// A change scrolls the box back to its top.
    property int scrollSerial: 0
    default property alias content: body.data

    signal close

    color: Theme.scrim
    onScrollSerialChanged: scroll.contentY = 0

    TapArea {
        anchors.fill: parent
        onTapped: root.close()
    }

    Rectangle {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * Theme.margin
        height: Math.min(parent.height - 2 * Theme.s4, column.implicitHeight + 2 * Theme.s3)
        radius: Theme.radiusCard
        color: Theme.surface
        clip: true

        TapArea {
            anchors.fill: parent
        }

        Flickable {
            id: scroll

            anchors.fill: parent
            anchors.margins: Theme.s3
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column

                width: parent.width
                spacing: Theme.s2

                TextLabel {
                    width: parent.width
                    role: "title"
                    color: Theme.primary
                    wrapMode: Text.WordWrap
                    text: root.title
                }

                Column {
                    id: body

                    width: parent.width
                    spacing: Theme.s2
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Cerrar"
                    onTapped: root.close()
                }
            }
        }
    }
}
