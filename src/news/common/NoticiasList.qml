pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.News

/// The recycling list of news cards: each row is bound as it comes into view and taps once its picture is in.
ListView {
    id: list

    required property NoticiasFeed feed
    /// The plate colours of the three colour slots.
    property var titleColors: [Theme.primary, Theme.action, Theme.copper]

    model: feed.lista
    // No current item: it would keep its row alive, and bound only once, however far the list scrolls.
    currentIndex: -1
    spacing: Theme.cardGap
    topMargin: Theme.s3
    bottomMargin: Theme.s3
    opacity: feed.listAlpha
    visible: opacity > 0
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    delegate: ItemNoticia {
        width: ListView.view.width
        feed: list.feed
        titleColors: list.titleColors
    }
}
