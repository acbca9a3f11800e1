import QtQuick
import Velunda.Design

/// One line of a review or of the request made, in the app's markup; hidden while empty.
TextLabel {
    property string markup
    property var section

    width: parent ? parent.width : 0
    visible: markup.length > 0
    wrapMode: Text.WordWrap
    textFormat: Text.RichText
    text: section ? section.Styled(markup) : ""
}
