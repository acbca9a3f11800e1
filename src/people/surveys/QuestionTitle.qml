import QtQuick
import Velunda.Design

/// The text of a question, over its answer.
TextLabel {
    width: parent.width
    role: "rowTitle"
    color: Theme.ink
    wrapMode: Text.WordWrap
}
