import QtQuick
import Velunda.Design
import Velunda.Shell

/// The pulsing mark over a module button whose module has unseen content.
Badge {
    required property HomePopups popups
    required property int moduleId

    // Qt 6.4's qmllint knows no array method on a C++ list; the engine gives it those of an array.
    text: popups.highlighted.indexOf(moduleId) >= 0 ? "Nuevo" : "" // qmllint disable type
    scale: popups.badgeScale
}
