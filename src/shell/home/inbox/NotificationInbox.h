#pragma once

#include "engine/Form.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "shell/home/inbox/InboxRecords.h"
#include "shell/home/inbox/NotificationList.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The home screen's inbox of the push notifications sent to the user: it polls the list 10 s after each
/// reply, puts new notifications on top, counts the unseen ones while it is closed, marks the newest as seen
/// when it opens, opens a notification's module and removes notifications on the server. The home screen
/// owns one (in C++ or in its scene), starts its poll at its first frame, and opens the module that
/// `OnSelectModule` names, unless it offers `OpenModule(int)`, which the inbox then calls itself.
class NotificationInbox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    OWNED(NotificationList, rows)
    /// The inbox is open.
    STATE(bool, isNotification, false)
    /// The counter badge: shown while unseen notifications wait and the inbox is closed.
    STATE(bool, counterShown, false)
    STATE(int, counter, 0)
    /// The panel's vertical offset: 0 open, minus its height closed; its opacity and whether it takes taps.
    STATE(double, panelY, -1728)
    STATE(double, alpha, 0)
    STATE(bool, interactable, false)
    /// A removal runs: the poll pauses.
    STATE(bool, isDeletingNoti, false)
    /// The height of the area the panel covers, which it slides by; set by the view.
    INPUT(double, mainContainerHeight, 1728)

public:
    explicit NotificationInbox(QObject* parent = nullptr);
    ~NotificationInbox() override;

    /// The user that the home screen shows; the signed-in user's id unless the home sets another.
    int userID = -1;

    /// The icon of a module's notifications (a Material Icons name): empty for ids of 0 and below and for
    /// modules without one. The first entry serves general notifications (id 1).
    static QString GetIcon(int id);

    /// Starts the poll; the home screen calls it at its first frame.
    Q_INVOKABLE void Start();
    Q_INVOKABLE void EnableNotifications(bool tog);
    /// The bell: opens a closed inbox and closes an open one.
    Q_INVOKABLE void ToggleNotifications() { EnableNotifications(!*isNotification); }
    /// A row's tap, by the row's notification id.
    Q_INVOKABLE void TapRow(int id);
    Q_INVOKABLE void SelectNotification(int sectionID);
    /// A row's remove button, by the row's notification id.
    Q_INVOKABLE void RemoveNotification(int id);
    Q_INVOKABLE void RemoveNotificaciones();

    void GenerateNotificaciones(const QString& json);
    const std::optional<InboxObject::NotificacionesData>& Data() const { return notificacionesData; }

Q_SIGNALS:
    /// Open the first enabled module button with this id, as a tap on it would.
    void OnSelectModule(int id);

private:
    Routine GetNotificaciones();
    Routine GetNotificacionesVisto();
    Routine UpdateVistaNotificaciones();
    Routine SendRemoveNotifications(Form f, bool deleteAll);
    Routine ReloadNotificationJSON();
    void KillNotifications();
    int User() const;
    Form PollForm() const;
    /// Puts the first `count` entries of the last list on top, in reply order.
    void AddOnTop(int count);
    static InboxObject::NotificationItem RowFor(const InboxObject::Notificaciones& entry);
    void RemoveRow(int id);

    std::optional<InboxObject::NotificacionesData> notificacionesData;
    std::optional<InboxObject::NotiVistoData> notiVistoData;
    QString oldNot;
    bool hasOldNot = false;
    int oldNotCount = 0;
    bool isFirstNotification = true;
    /// Ids of the rows held, in the order they were added (display order differs).
    QList<int> notificacionesList;
    /// The row whose removal runs: its notification id, or -1.
    int tempNotification = -1;
    /// Each poll loop knows its number; a loop whose number is no longer current ends.
    int m_poll = 0;
    QPointer<Tween> m_slide;
};
