import QtQuick
import Velunda.Design

/// A boxed text of the who-we-are page (the vision, the mission) under an icon and a caption.
Card {
    id: root

    property string caption
    property string icon
    property string text

    height: column.implicitHeight + 2 * padding

    Column {
        id: column

        width: parent.width
        spacing: Theme.s1

        Row {
            spacing: Theme.s2

            IconDisc {
                size: 96
                icon: root.icon
            }

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                role: "rowTitle"
                text: root.caption
            }
        }

        TextLabel {
            width: parent.width
            role: "body"
            wrapMode: Text.WordWrap
            text: root.text
        }
    }
}
