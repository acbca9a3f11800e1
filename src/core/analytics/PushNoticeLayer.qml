import QtQuick
import Velunda.Engine
import Velunda.Design
import Velunda.Device

// The notice of a push notification that arrives while the app is in front, above everything else. It hangs just
// below the header, so that the way back stays in reach while it shows.
Overlay {
    level: Overlay.AboveScenes + 20

    PushNotice {
        y: Theme.header + Theme.headerRule
    }
}
