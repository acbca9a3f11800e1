import QtQuick
import Velunda.Design
import Velunda.Core

/// A text of the app's markup whose links take taps: `links` (an OpenHyperLink, OpenHyperlinks or
/// HyperlinkText) styles it and decides what a tap does.
TextLabel {
    id: label

    required property LinkedText links

    text: links.html
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    elide: Text.ElideNone
    lineHeightMode: Text.ProportionalHeight
    lineHeight: 1.2

    TapHandler {
        onTapped: eventPoint => label.links.Click(label.linkAt(eventPoint.position.x, eventPoint.position.y))
    }
}
