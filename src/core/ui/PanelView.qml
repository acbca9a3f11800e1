import QtQuick
import Velunda.Design
import Velunda.Core

/// Shows a panel that its screen drives through a `GenericPanel`: moved by its offsets, faded by its alpha.
SlidePanel {
    id: view

    required property GenericPanel panel

    offsetX: panel.minX
    offsetY: -panel.maxY
    opacity: panel.alpha
    enabled: panel.interactable
}
