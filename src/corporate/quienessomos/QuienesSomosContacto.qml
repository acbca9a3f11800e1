import QtQuick
import Velunda.Design

/// A contact card of a team: its colour set, photo, name and position; tapped, it opens its phone and mail.
Rectangle {
    id: card

    required property int index
    required property string contactoName
    required property string cargo
    required property string phone
    required property string eMail
    required property int colorSet
    required property bool isActive
    required property real infoHeight
    required property bool picLoading
    required property var picture
    required property bool active

    visible: active

    // Base, light and dark colour of each set: 0 the team, 1 its leader.
    readonly property var sets: [[Theme.action, Theme.tint, Theme.primary], [Theme.copper, Theme.copperTint, Theme.deep]]
    readonly property var colors: sets[colorSet]

    signal toggled
    signal call
    signal mail

    implicitHeight: head.height + info.height
    radius: Theme.radiusCard
    color: colors[1]
    clip: true

    Item {
        id: head

        width: parent.width
        height: 216

        Rectangle {
            width: 18
            height: parent.height
            color: card.colors[0]
        }

        Rectangle {
            id: photo

            x: 54
            anchors.verticalCenter: parent.verticalCenter
            width: 138
            height: 138
            radius: 69
            color: card.colors[0]

            Icon {
                anchors.centerIn: parent
                name: "person"
                color: Theme.surface
                visible: !pic.ready && !card.picLoading
            }

            RoundImage {
                id: pic

                anchors.fill: parent
                radius: 69
                image: card.picture
            }

            Spinner {
                anchors.centerIn: parent
                visible: card.picLoading
            }
        }

        Column {
            anchors.left: photo.right
            anchors.leftMargin: Theme.s3
            anchors.right: arrow.left
            anchors.rightMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            TextLabel {
                width: parent.width
                role: "rowTitle"
                color: card.colors[2]
                elide: Text.ElideRight
                text: card.contactoName
            }

            TextLabel {
                width: parent.width
                role: "caption"
                color: Theme.ink
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: card.cargo
            }
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: card.isActive ? "expand_less" : "expand_more"
            color: card.colors[2]
        }

        TapArea {
            anchors.fill: parent
            onTapped: card.toggled()
        }
    }

    Column {
        id: info

        y: head.height
        width: parent.width
        height: card.infoHeight
        enabled: card.isActive
        clip: true

        ListRow {
            width: parent.width
            icon: "call"
            title: card.phone
            subtitle: "Llamar"
            onTapped: card.call()
        }

        ListRow {
            width: parent.width
            icon: "mail"
            title: card.eMail
            subtitle: "Escribir un correo"
            divider: false
            onTapped: card.mail()
        }
    }
}
