import QtQuick
import Velunda.Design

/// A person of a stored request: name and position, with initials for a picture.
ListRow {
    property var persona

    title: persona && persona.nombre ? persona.nombre : ""
    subtitle: persona && persona.cargo ? persona.cargo : ""
    initials: title.length > 0 ? title.charAt(0) : "?"
    interactive: false
}
