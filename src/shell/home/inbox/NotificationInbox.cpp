/*
 * Keeps the inbox rows in step with the server by polling, and drives the panel, the badge and
 * removals. Start launches the poll loop, whose replies go through GenerateNotificaciones into the
 * rows; a removal stops that loop, updates the rows once the server has accepted it, reloads the
 * list and starts a new loop. The coroutines share isDeletingNoti and m_poll, so they must check
 * them again after a wait. The list logic counts on replies that put the newest entry first.
 */
#include "shell/home/inbox/NotificationInbox.h"

#include "core/data/DateValues.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/MainManager.h"
#include "core/sections/SceneLoader.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "shell/home/popups/MainPanelWarning.h"

#include <QHash>

VELUNDA_LOG_CATEGORY(lcInbox, "home.inbox")

using namespace InboxObject;

namespace {

/// The module icons of the inbox, in table order; the first entry is the general one.
struct PushSprite {
    int id;
    const char* icon;
};

// This table is separate from the icons in ModuleTable and differs in places: module 9 is "chat"
// here and "forum" there. A module missing here, such as 25, gets an empty icon.
const PushSprite PushIcons[] = {
    {1, "campaign"},
    {5, "article"},
    {2, "military_tech"},
    {9, "chat"},
    {3, "engineering"},
    {4, "directions_bus"},
    {6, "hotel"},
    {7, "checkroom"},
    {8, "forum"},
    {19, "storefront"},
    {10, "contacts"},
    {11, "cake"},
    {12, "live_tv"},
    {13, "event"},
    {14, "date_range"},
    {15, "health_and_safety"},
    {16, "poll"},
    {17, "photo_library"},
    {18, "redeem"},
    {20, "school"},
    {21, "help"},
    {22, "favorite"},
    {23, "how_to_vote"},
    {24, "savings"},
    {36, "notifications_active"},
    {37, "person"},
};

} // namespace

NotificationInbox::NotificationInbox(QObject* parent)
    : QObject(parent)
{
    // A closed panel must stay exactly its own height out of view, so a change from 1728 to 2000
    // moves it to -2000. During a slide the tween owns panelY, and writing it here would make the
    // panel jump.
    connect(this, &NotificationInbox::mainContainerHeightChanged, this, [this] {
        if (!*isNotification && !(m_slide && m_slide->IsRunning()))
            panelY = -*mainContainerHeight;
    });
}

NotificationInbox::~NotificationInbox() = default;

QString NotificationInbox::GetIcon(int id)
{
    if (id <= 0)
        return {};
    for (const PushSprite& sprite : PushIcons)
        if (sprite.id == id)
            return QString::fromLatin1(sprite.icon);
    return {};
}

// Any id from 0 up counts as set by the home; the default of -1 falls back to the signed-in user.
int NotificationInbox::User() const
{
    return userID >= 0 ? userID : ProfileManager::GetID();
}

// Shared by the poll and by the reload after a removal, so both ask for the same user's list and
// their replies can be compared.
Form NotificationInbox::PollForm() const
{
    Form form;
    form.add(u"is_test"_qs, *PhpManager::isTestMode ? 1 : 0);
    form.add(u"id_usuario"_qs, User());
    return form;
}

void NotificationInbox::Start()
{
    panelY = -*mainContainerHeight;
    alpha = 0;
    interactable = false;
    counterShown = false;
    GetNotificaciones();
}

Routine NotificationInbox::GetNotificaciones()
{
    // Taking a new number retires any older loop. Start takes 1, a removal raises the count to 2,
    // and the loop after it takes 3, so the loop that still holds 1 ends at its next check.
    const int poll = ++m_poll;
    while (true) {
        const Form form = PollForm();
        const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(0), form.encoded());
        // A removal may have begun during the request. This reply could still list the removed
        // rows, so it is dropped before it touches them.
        if (*isDeletingNoti || poll != m_poll) {
            qCDebug(lcInbox) << "Stopping Noti";
            co_return;
        }
        if (reply.ok()) {
            Log::Reply(lcInbox, u"Get notificaciones: ", reply.body);
            GenerateNotificaciones(reply.text());
        }
        // The call is not awaited, so the next poll does not depend on the count's reply. An open
        // inbox needs no count, as its badge is hidden.
        if (!*isNotification)
            GetNotificacionesVisto();
        co_await Wait(10s);
        if (*isDeletingNoti || poll != m_poll) {
            qCDebug(lcInbox) << "Stopping Noti";
            co_return;
        }
    }
}

NotificationItem NotificationInbox::RowFor(const Notificaciones& entry)
{
    NotificationItem row;
    row.id = entry.id;
    row.sectionID = entry.modulo.id;
    row.mensaje = entry.mensaje;
    row.seccion = entry.modulo.nombre;
    row.icon = GetIcon(entry.modulo.id);
    if (!entry.fecha.isEmpty()) {
        // A stamp that cannot be read shows no date rather than a wrong one.
        if (const auto date = DateValues::ConvertFechaJSON(entry.fecha))
            row.fecha = DateValues::GetFechaCompleteLine(date->date().day(), date->date().month(), date->date().year());
    }
    return row;
}

void NotificationInbox::AddOnTop(int count)
{
    if (!notificacionesData)
        return;
    const auto& entries = notificacionesData->notificaciones;
    // Runs backwards because each row is put on top of the last. For a reply of 9, 8, 7 and a
    // count of 2, it prepends 8 and then 9, so the rows start 9, 8. The minimum keeps the index
    // inside the reply.
    for (int i = std::min<int>(count, int(entries.size())) - 1; i >= 0; --i) {
        rows.Prepend(RowFor(entries[i]));
        notificacionesList.append(entries[i].id);
    }
}

void NotificationInbox::GenerateNotificaciones(const QString& json)
{
    // An unchanged reply is recognised by its raw text, which saves parsing it. hasOldNot tells
    // "nothing received yet" from an earlier reply that was empty text.
    if (hasOldNot && json == oldNot)
        return;
    auto data = Json::Read<NotificacionesData>(json);
    if (!data) {
        qCDebug(lcInbox) << "The notification list cannot be read";
        return;
    }
    notificacionesData = std::move(data);
    const auto& entries = notificacionesData->notificaciones;
    if (isFirstNotification) {
        for (const Notificaciones& entry : entries) {
            rows.Append(RowFor(entry));
            notificacionesList.append(entry.id);
        }
        isFirstNotification = false;
    } else if (const int k = int(entries.size()) - oldNotCount; k > 0) {
        AddOnTop(k);
    }
    // With the inbox open the user is already looking at the new entries, so they are marked as
    // seen without waiting for the next opening.
    if (*isNotification && !entries.isEmpty())
        UpdateVistaNotificaciones();
    // Remembered only after a successful read, so an unreadable reply is not taken for the current
    // list.
    oldNot = json;
    hasOldNot = true;
    oldNotCount = rows.Count();
}

Routine NotificationInbox::GetNotificacionesVisto()
{
    const Form form{{u"id_usuario"_qs, ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(6), form.encoded());
    Log::Reply(lcInbox, u"Notificaciones visto: ", reply.body);
    const auto data = reply.failed() ? std::nullopt : Json::Read<NotiVistoData>(reply.body);
    // An unreadable count leaves the badge as it was; one that arrives after the inbox opened shows nothing.
    if (!data || *isNotification)
        co_return;
    notiVistoData = data;
    counter = data->notificacion;
    counterShown = data->notificacion > 0;
}

Routine NotificationInbox::UpdateVistaNotificaciones()
{
    if (!notificacionesData || notificacionesData->notificaciones.isEmpty())
        co_return;
    Form form;
    form.add(u"is_test"_qs, *PhpManager::isTestMode ? 1 : 0);
    form.add(u"id_usuario"_qs, User());
    // Only the newest id is sent, which is the first entry of the reply.
    form.add(u"id_notificacion"_qs, notificacionesData->notificaciones.first().id);
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(2), form.encoded());
    Log::Reply(lcInbox, u"UpdateVistaNotificaciones: ", reply.body);
}

void NotificationInbox::EnableNotifications(bool tog)
{
    // The old slide must stop first, or two tweens would write panelY together. The new one starts
    // from the current offset, so reopening at -600 slides from there to 0.
    if (m_slide)
        m_slide->Stop();
    if (tog) {
        isNotification = true;
        counterShown = false;
        alpha = 1;
        interactable = true;
        m_slide = Tween::Run(this, *panelY, 0, 0.5s, Curve::InOutSine, [this](double y) { panelY = y; });
        if (notificacionesData && !notificacionesData->notificaciones.isEmpty())
            UpdateVistaNotificaciones();
    } else {
        // The state changes at once, but opacity and taps are switched off only when the slide
        // ends, so the panel stays visible while it moves out.
        isNotification = false;
        m_slide = Tween::Run(
            this, *panelY, -*mainContainerHeight, 0.5s, Curve::InOutSine, [this](double y) { panelY = y; },
            [this] { KillNotifications(); });
    }
}

void NotificationInbox::KillNotifications()
{
    alpha = 0;
    interactable = false;
}

void NotificationInbox::TapRow(int id)
{
    const int index = rows.IndexOf(id);
    if (index < 0)
        return;
    // Section 1 is the general kind and -1 means none, so neither has a module to open.
    if (const int section = rows.At(index).sectionID; section > 1)
        SelectNotification(section);
}

void NotificationInbox::SelectNotification(int sectionID)
{
    qCDebug(lcInbox) << "SelectNotification ID:" << sectionID;
    if (sectionID <= 1)
        return;
    // The signal is sent even when the home has OpenModule, so such a home must not also open the
    // module from the signal, or it would open twice.
    Q_EMIT OnSelectModule(sectionID);
    // A home that opens modules by id does so as a tap on the module's first enabled button would.
    if (MainManager* home = MainManager::instance; home && home->metaObject()->indexOfMethod("OpenModule(int)") >= 0)
        QMetaObject::invokeMethod(home, "OpenModule", Q_ARG(int, sectionID));
}

void NotificationInbox::RemoveNotification(int id)
{
    const int index = rows.IndexOf(id);
    if (*isDeletingNoti || index < 0)
        return;
    // Holds the id across the request, for RemoveRow to use when the reply arrives. One field is
    // enough because isDeletingNoti refuses a second removal meanwhile.
    tempNotification = rows.At(index).id;
    Form form;
    form.add(u"id_usuario"_qs, ProfileManager::GetID());
    form.add(u"notificaciones"_qs, QString::number(tempNotification));
    SendRemoveNotifications(form, false);
}

void NotificationInbox::RemoveNotificaciones()
{
    if (*isDeletingNoti || notificacionesList.isEmpty())
        return;
    QStringList ids;
    for (const int id : std::as_const(notificacionesList))
        ids.append(QString::number(id));
    // The server takes one id or several in the same field, for example "12,15,18".
    const QString joined = ids.join(u',');
    qCDebug(lcInbox).noquote() << joined;
    Form form;
    form.add(u"id_usuario"_qs, ProfileManager::GetID());
    form.add(u"notificaciones"_qs, joined);
    SendRemoveNotifications(form, true);
}

// Both containers must drop the id together, because RemoveNotificaciones builds its request from
// notificacionesList and not from the rows.
void NotificationInbox::RemoveRow(int id)
{
    rows.RemoveAt(rows.IndexOf(id));
    notificacionesList.removeOne(id);
}

Routine NotificationInbox::SendRemoveNotifications(Form f, bool deleteAll)
{
    isDeletingNoti = true;
    ++m_poll; // the poll ends at its next step
    if (SceneLoader::instance)
        SceneLoader::instance->EnableLoading(true);
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(5), f.encoded(), 10s);
    Log::Reply(lcInbox, u"Remove Notification: ", reply.body);
    // Rows go only after the server has accepted the removal. On this path the loading cover and
    // isDeletingNoti stay on until ReloadNotificationJSON clears them.
    if (!reply.failed()) {
        if (deleteAll) {
            rows.Clear();
            notificacionesList.clear();
        } else {
            RemoveRow(tempNotification);
            tempNotification = -1;
        }
        ReloadNotificationJSON();
        co_return;
    }
    qCDebug(lcInbox).noquote() << (reply.errorText.isEmpty() ? u"empty reply"_qs : reply.errorText);
    const bool connection = reply.error == Reply::Error::CannotConnect || reply.error == Reply::Error::Timeout;
    QString text;
    if (deleteAll)
        text = connection
            ? u"No se pudieron eliminar las notificaciones.\nRevisa tu conexión e inténtalo nuevamente."_qs
            : u"No se pudieron eliminar las notificaciones.\nInténtalo mas tarde."_qs;
    else
        text = connection ? u"No se pudo eliminar la notificación.\nRevisa tu conexión e inténtalo nuevamente."_qs
                          : u"No se pudo eliminar la notificación.\nInténtalo mas tarde."_qs;
    if (PanelWarning* warning = MainPanelWarning::Current())
        warning->SetWarning(text, true, false, false);
    tempNotification = -1;
    if (SceneLoader::instance)
        SceneLoader::instance->EnableLoading(false);
    // Must be cleared before the poll restarts, since a loop that finds it set after its first
    // reply ends.
    isDeletingNoti = false;
    GetNotificaciones();
}

Routine NotificationInbox::ReloadNotificationJSON()
{
    const Form form = PollForm();
    const Reply reply = co_await Http::Post(PhpManager::GetNotificacionesPushWebService(0), form.encoded());
    Log::Reply(lcInbox, u"Reload notificaciones: ", reply.body);
    // What came since the last poll is shown now, not only once the list changes again.
    if (reply.ok()) {
        if (auto data = Json::Read<NotificacionesData>(reply.body)) {
            notificacionesData = std::move(data);
            // Compares with the rows left, as oldNotCount still includes the removed ones. If 7
            // rows became 6 and the server again returns 7, one has arrived meanwhile and goes on
            // top.
            if (const int k = int(notificacionesData->notificaciones.size()) - rows.Count(); k > 0)
                AddOnTop(k);
        }
    }
    // Stored so that the next poll skips an identical reply and counts new entries from the
    // present rows.
    oldNot = reply.text();
    hasOldNot = true;
    oldNotCount = rows.Count();
    isDeletingNoti = false;
    if (SceneLoader::instance)
        SceneLoader::instance->EnableLoading(false);
    co_await Wait(1s);
    GetNotificaciones();
}
