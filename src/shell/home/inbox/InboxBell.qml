import QtQuick
import Velunda.Design
import Velunda.Shell

/// The header's bell: opens and closes the inbox and carries the count of unseen notifications.
IconButton {
    id: root

    required property NotificationInbox inbox

    icon: inbox.isNotification ? "notifications_active" : "notifications"
    name: "Notificaciones"
    color: Theme.surface
    onTapped: inbox.ToggleNotifications()

    Badge {
        x: parent.width - width - 18
        y: 18
        text: root.inbox.counterShown ? String(root.inbox.counter) : ""
    }
}
