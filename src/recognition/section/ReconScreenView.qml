import QtQuick
import Velunda.Design
import Velunda.Recognition

/// One screen of the programme: slid, faded and stacked as its `Pantalla` says.
SlidePanel {
    id: root

    required property Pantalla pantalla

    offsetX: pantalla.x
    opacity: pantalla.alpha
    enabled: pantalla.interactable
    z: pantalla.z
    color: Theme.page
}
