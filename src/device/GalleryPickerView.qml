import QtQuick
import Velunda.Device

// Where the device has no picker of its own, the app's picker shows here while a pick is under way.
Item {
    Loader {
        anchors.fill: parent
        active: Device.gallery.picking && String(Device.gallery.pickerComponent) !== ""
        source: Device.gallery.pickerComponent
    }
}
