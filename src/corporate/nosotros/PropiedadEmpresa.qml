import QtQuick
import Velunda.Core
import Velunda.Design

/// One of the owners: the company's coloured text, whose links open in the browser.
Card {
    id: entry

    required property var modelData

    height: company.implicitHeight + 2 * padding

    LinkText {
        id: company

        width: parent.width
        role: "body"
        links: entry.modelData
    }
}
