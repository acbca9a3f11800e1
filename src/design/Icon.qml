import QtQuick
import Velunda.Design

/// A Material Icons glyph by its ligature name ("arrow_back", "search"): square, 72 units by default.
Text {
    property string name
    property int size: Theme.icon

    width: size
    height: size
    text: name
    color: Theme.ink
    font.family: Theme.iconFace
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
