import QtQuick
import Velunda.Design
import Velunda.Shell

/// The pulsing mark over a module button whose module has unseen content.
Badge {
    required property HomePopups popups
    required property int moduleId

    text: popups.highlighted.indexOf(moduleId) >= 0 ? "Nuevo" : ""
    scale: popups.badgeScale
}
