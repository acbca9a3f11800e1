import QtQuick
import Velunda.Design
import Velunda.News

/// One row of the news list: the card with its title plate, date, "new" and reporter markers, which taps once its
/// picture is in.
Item {
    id: row

    required property NoticiasFeed feed
    /// The plate colours of the three colour slots.
    property var titleColors: []
    /// Plainer rows: one plate colour and no reporter marker.
    property bool plain: false
    required property int index
    required property string titulo
    required property string tituloPlano
    required property string dia
    required property string mes
    required property var picture
    required property bool hasPicture
    required property bool isNew
    required property bool isReportero
    required property int slot

    height: card.height
    Component.onCompleted: row.feed.OnGetItemByIndex(index)

    NewsCard {
        id: card

        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        title: row.titulo
        titleFormat: Text.RichText
        date: row.dia === "" ? "" : row.dia + " " + row.mes
        isNew: row.isNew
        scene: ""
        image: row.picture
        enabled: row.hasPicture
        // The spinner tells that the picture is on its way; the card stays as bright as the others.
        opacity: 1
        plateColor: !row.plain && row.slot >= 0 ? row.titleColors[row.slot] : Theme.primary
        onTapped: row.feed.SetNoticia(row.index)
        Accessible.name: row.tituloPlano

        // Under the card's own plates, in the picture's place.
        Rectangle {
            z: -1
            width: parent.width
            height: parent.height - Theme.newsPlate + Theme.radiusCard
            radius: Theme.radiusCard
            color: Theme.tint
            visible: !row.hasPicture

            Spinner {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.radiusCard / 2
            }
        }

        DatePlate {
            x: Theme.s2
            y: parent.height - Theme.newsPlate - height - Theme.s2
            visible: !row.plain && row.isReportero
            icon: "record_voice_over"
            text: "Reportero"
        }
    }
}
