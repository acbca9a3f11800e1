import QtQuick
import Velunda.Design

/// The message pop-up: a 60 % deep scrim and a white card (radius 60) with an icon disc, a text and buttons.
///
/// The owner springs it open: it sets `opacity` on the whole and `boxScale` on the card. `text` may hold
/// markup that the app has already translated. The buttons go in as children.
Item {
    id: root

    property string text
    property int textFormat: Text.StyledText
    property string icon: "warning"
    property color iconFill: Theme.warnFill
    property color iconInk: Theme.warn
    property alias boxScale: card.scale
    default property alias buttons: actions.data
    readonly property alias card: card

    signal scrimTapped

    anchors.fill: parent
    visible: opacity > 0

    Scrim {
        onTapped: root.scrimTapped()
    }

    RoundRect {
        id: card

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: column.height + 2 * Theme.s4
        radius: Theme.radiusPopUp
        color: Theme.surface

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        Column {
            id: column

            x: Theme.s4
            y: Theme.s4
            width: parent.width - 2 * Theme.s4
            spacing: Theme.s4

            IconDisc {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.icon !== ""
                icon: root.icon
                size: 192
                iconSize: 96
                color: root.iconFill
                ink: root.iconInk
            }

            TextLabel {
                width: parent.width
                role: "rowTitle"
                text: root.text
                textFormat: root.textFormat
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Column {
                id: actions

                width: parent.width
                spacing: Theme.s2
            }
        }
    }
}
