import QtQuick
import Velunda.Engine
import Velunda.Device

// The notice of a push notification that arrives while the app is in front, above everything else.
Overlay {
    level: Overlay.AboveScenes + 20

    PushNotice {
    }
}
