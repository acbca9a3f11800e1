import QtQuick
import Velunda.Design

// One page of the gallery: a header and a column of samples on the page colour, 1080 wide.
Rectangle {
    id: root

    default property alias samples: column.data
    property string title: "Galería"
    property alias header: header
    property alias column: column

    width: 1080
    height: 1920
    color: Theme.page

    Header {
        id: header

        width: parent.width
        title: root.title
    }

    Column {
        id: column

        x: Theme.margin
        y: header.height + Theme.s4
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s3
    }
}
