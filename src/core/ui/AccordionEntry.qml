import QtQuick
import Velunda.Design
import Velunda.Core

/// An accordion entry in the look of the app: a title that opens to the measured height of its content text
/// and of whatever is placed inside it. Taps during the movement are ignored.
GenericResizable {
    id: entry

    /// The drawn accordion, for owners that colour its frame.
    property alias accordion: frame
    default property alias content: body.data

    implicitWidth: 984
    startSize: frame.closedHeight
    contenidoRect: body

    Accordion {
        id: frame

        width: parent.width
        height: entry.height
        animates: false
        title: entry.tituloText
        open: entry.isActive
        onTapped: entry.Toggle()

        Column {
            id: body

            width: parent.width
            bottomPadding: Theme.cardPadding

            TextLabel {
                width: parent.width
                visible: entry.contenidoText !== ""
                role: "body"
                text: entry.contenidoText
                wrapMode: Text.WordWrap
            }
        }
    }
}
