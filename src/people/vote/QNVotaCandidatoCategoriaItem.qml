import QtQuick
import Velunda.Design

/// The heading of one category of candidates.
TextLabel {
    role: "label"
    color: Theme.copper
    wrapMode: Text.WordWrap
}
