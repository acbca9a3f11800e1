import QtQuick
import Velunda.Design

/// A text in one of the type roles of the theme: plain unless told otherwise, eliding on one line by default.
Text {
    property string role: "body"

    color: Theme.ink
    font.family: Theme.face
    font.pixelSize: Theme.size[role]
    font.weight: Theme.weight[role]
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize + Theme.lineGap
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: wrapMode === Text.NoWrap ? 1 : 100
    verticalAlignment: Text.AlignVCenter
}
