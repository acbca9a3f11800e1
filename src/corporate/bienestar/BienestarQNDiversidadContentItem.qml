import QtQuick
import Velunda.Design

/// An entry of a diversity topic's content: a group's heading (by the group's place among `headings`) or one of
/// its rows; the first group's rows invite to read more, the others open their link.
Item {
    id: entry

    required property int index
    required property int heading
    required property string caption
    required property string texto
    required property bool clickMode
    required property bool loading
    required property var picture
    required property bool active
    property var headings: []

    signal tapped

    height: entry.heading >= 0 ? headingText.implicitHeight : row.height
    visible: active && (heading < 0 || headingText.text !== "")

    TextLabel {
        id: headingText

        width: parent.width
        visible: entry.heading >= 0
        role: "title"
        color: Theme.copper
        text: entry.headings[entry.heading] ?? ""
    }

    BienestarRow {
        id: row

        width: parent.width
        visible: entry.heading < 0
        title: entry.caption
        text: entry.texto
        image: entry.picture
        imageLoading: entry.loading
        action: entry.clickMode ? "Ver más" : ""
        linkIcon: !entry.clickMode
        onTapped: entry.tapped()
    }
}
