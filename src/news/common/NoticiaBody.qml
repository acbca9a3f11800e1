import QtQuick
import Velunda.Design
import Velunda.News

/// The body of a news item; its links go back to the feed, which opens them.
Text {
    required property NoticiasFeed feed

    textFormat: Text.RichText
    text: feed.body
    wrapMode: Text.Wrap
    color: Theme.ink
    font.family: Theme.face
    font.pixelSize: Theme.size.body
    lineHeightMode: Text.FixedHeight
    lineHeight: Theme.size.body + Theme.lineGap
    onLinkActivated: link => feed.OpenLink(link)
}
