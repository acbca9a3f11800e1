import QtQuick
import Velunda.Device

// Where the device has no picker of its own, the app's picker shows here while a pick is under way.
Item {
    Loader {
        anchors.fill: parent
        active: Device.gallery.picking && Device.gallery.pickerComponent.toString() !== ""
        source: Device.gallery.pickerComponent
    }
}
