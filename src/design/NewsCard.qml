import QtQuick
import Velunda.Design

/// A news item, 516 high: picture with its date plate and "Nuevo" badge, a dark plate with a two-line title.
Item {
    id: root

    property string title
    property string date
    property bool isNew: false
    property string scene: "mina"
    property url source
    /// The title plate's colour, and the title's text format (rich text for a title with markup).
    property color plateColor: Theme.primary
    property int titleFormat: Text.PlainText
    property alias image: picture.image
    readonly property bool pressed: tap.pressed

    signal tapped

    implicitWidth: 984
    implicitHeight: Theme.news
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    Illustration {
        id: picture

        width: parent.width
        height: parent.height - Theme.newsPlate + Theme.radiusCard
        radius: Theme.radiusCard
        scene: String(root.source) === "" ? root.scene : ""
        source: scene !== "" ? "qrc:/Velunda/Design/art/" + scene + ".svg" : root.source
        cropY: 0.7
    }

    RoundRect {
        id: plate

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.newsPlate
        radius: Theme.radiusCard
        color: root.pressed ? Qt.darker(root.plateColor, 1.4) : root.plateColor

        Rectangle {
            width: parent.width
            height: Theme.radiusCard
            color: parent.color
        }

        TextLabel {
            anchors.left: parent.left
            anchors.leftMargin: Theme.s3
            anchors.right: chevron.left
            anchors.rightMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            role: "rowTitle"
            font.pixelSize: Theme.size.body + 3
            lineHeight: font.pixelSize + Theme.lineGap
            text: root.title
            textFormat: root.titleFormat
            color: Theme.surface
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }

        Icon {
            id: chevron

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: Theme.accent
        }
    }

    DatePlate {
        x: Theme.s2
        y: Theme.s2
        visible: root.date !== ""
        text: root.date
    }

    Badge {
        anchors.right: parent.right
        anchors.rightMargin: Theme.s2
        y: Theme.s2 + 9
        text: root.isNew ? "Nuevo" : ""
        radius: Theme.radiusPlate
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
