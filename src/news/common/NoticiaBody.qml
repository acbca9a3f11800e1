import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.News

/// The body of a news item; a tapped link goes back to the feed, which opens it.
LinkText {
    required property NoticiasFeed feed

    links: feed.bodyLinks
    role: "body"
    color: Theme.ink
    lineHeightMode: Text.FixedHeight
    lineHeight: Theme.size.body + Theme.lineGap
}
