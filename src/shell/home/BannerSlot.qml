import QtQuick
import Velunda.Design
import Velunda.Shell

// One slot of the banner carousel: the picture, the date plate, the title plate sized to its title and a spinner
// while the picture is on its way.
Item {
    id: root

    required property SequenceObject slot
    readonly property bool pressed: tap.pressed

    signal tapped

    x: slot.offsetX
    visible: slot.hasData
    Accessible.role: Accessible.Button
    Accessible.name: title.text.replace(/<[^>]*>/g, " ")
    Accessible.onPressAction: root.tapped()

    RoundImage {
        anchors.fill: parent
        radius: Theme.radiusCard
        image: root.slot.tex
        cropY: 0.7
    }

    RoundRect {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: Theme.tint
        visible: root.slot.loading

        Spinner {
            anchors.centerIn: parent
            rotation: spin.angle

            QtObject {
                id: spin

                property real angle: 0
            }

            NumberAnimation {
                target: spin
                property: "angle"
                from: 0
                to: 360
                duration: 1200
                loops: Animation.Infinite
                running: root.slot.loading && root.visible
            }
        }
    }

    RoundRect {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s2
        x: Theme.s2
        width: Math.min(Math.max(root.slot.tituloWidth, 0) + 2 * Theme.s2, parent.width - 2 * Theme.s2)
        height: title.height + 2 * Theme.s2
        radius: Theme.radiusCard
        color: root.pressed ? Theme.deep : Theme.primary
        opacity: 0.94

        TextLabel {
            id: title

            x: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * Theme.s3
            role: "rowTitle"
            textFormat: Text.StyledText
            text: root.slot.titulo
            color: Theme.surface
            wrapMode: Text.WordWrap
            maximumLineCount: 3
        }

        // Measures the title on one line, which sets the plate's width.
        TextLabel {
            visible: false
            role: "rowTitle"
            textFormat: Text.StyledText
            text: root.slot.titulo
            onImplicitWidthChanged: root.slot.textWidth = Math.min(implicitWidth, root.width * 0.8)
            Component.onCompleted: root.slot.textWidth = Math.min(implicitWidth, root.width * 0.8)
        }
    }

    RoundRect {
        x: Theme.s2
        y: Theme.s2
        visible: root.slot.dia !== ""
        width: date.implicitWidth + 2 * Theme.s2
        height: 78
        radius: Theme.radiusPlate
        color: Theme.deep

        Row {
            id: date

            anchors.centerIn: parent
            spacing: Theme.s1

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "event"
                size: 42
                color: Theme.accent
            }

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                role: "chip"
                text: root.slot.dia + " " + root.slot.mes
                color: Theme.accent
            }
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
