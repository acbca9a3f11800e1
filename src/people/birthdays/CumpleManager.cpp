/*
 * Fetches the marked days of a month and the people of a tapped day, and opens a chat with the
 * person picked. The calendar drives it: its signals lead to GetCumples, a tapped day calls GetDay
 * and a new layout calls ClearList. Both requests carry a mode, 0 for the month and 1 for the day,
 * by which SetJSON picks the reader of the reply. The user id set at the profile check decides
 * which row counts as the user's own.
 */
#include "people/birthdays/CumpleManager.h"

#include "core/data/DateValues.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "engine/Log.h"
#include "people/common/PeopleLog.h"

namespace {

constexpr int ChatModule = 9;

} // namespace

CumpleManager::CumpleManager(QQuickItem* parent)
    : SectionBase(parent)
{
    direct.listLimit = 32;
    direct.baseOffsetX = baseOffsetX;
    mainChat.hasCelebration = true;
}

CumpleManager::~CumpleManager() = default;

QList<QByteArray> CumpleManager::Roles()
{
    return {"id", "fullName", "picURL", "token", "own"};
}

void CumpleManager::SetCalendar(CumpleCalendar* calendar)
{
    if (m_calendar == calendar)
        return;
    m_calendar = calendar;
    // The section goes in twice, as the QObject whose lifetime the calendar watches and as the
    // interface it calls.
    if (m_calendar)
        m_calendar->SetManager(this, this);
    Q_EMIT calendarChanged();
}

void CumpleManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void CumpleManager::OnStarted()
{
    SectionBase::OnStarted();
    direct.panelChat.Init(baseOffsetX);
    CheckIfProfilesExists();
}

void CumpleManager::OnActivated()
{
    SectionBase::OnActivated();
    // Connections are made only if the calendar is already set at this point. Each one is kept in
    // m_bindings so that OnDeactivated can undo it.
    if (m_calendar) {
        m_bindings.append(
            connect(m_calendar, &CalendarController::OnCalendarCreated, this, &CumpleManager::GetCumples));
        m_bindings.append(connect(m_calendar, &CalendarController::OnMonthChanged, this, &CumpleManager::GetCumples));
    }
    // The chats get their user here and not in OnStarted, because the id is read from the profile
    // once its existence has been checked.
    m_bindings.append(connect(this, &SectionBase::OnCheckProfileExistence, this, [this] {
        currentUserID = ProfileManager::GetID();
        direct.SetUser(currentUserID);
        mainChat.InitChat(currentUserID);
    }));
    m_bindings.append(connect(&mainChat, &ChatPane::OnDoneWithKeyboard, this, &CumpleManager::SendChat));
}

void CumpleManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    for (const auto& binding : std::as_const(m_bindings))
        disconnect(binding);
    // Emptied so that the next activation starts a new list and does not keep dead connections.
    m_bindings.clear();
}

void CumpleManager::GetCumples(int mes)
{
    qCDebug(lcPeople).noquote() << u"Mes: "_qs + QString::number(mes);
    if (m_calendar)
        m_calendar->SetLoading(true);
    const Form form{{"is_test", PhpManager::TestFlag()}, {"mes", mes}};
    LoadJSON(PhpManager::GetCumpleWebService(0), form, 0);
}

void CumpleManager::GetDay(int day, int month)
{
    isDayLoading = true;
    hasDay = true;
    dayTitle = DateValues::GetFechaComplete(day, month);
    // The day travels in the query, while the month is posted as a form. For 5 March the address
    // ends in mes=3 and dia=5.
    LoadJSON(PhpManager::GetCumpleWebService(1) + u"?mes="_qs + PhpManager::QueryValue(month) + u"&dia="_qs
                 + PhpManager::QueryValue(day),
             1);
}

void CumpleManager::ClearList()
{
    botonList.Killusuario();
    hasDay = false;
    isDayLoading = false;
}

void CumpleManager::SetJSON(const QString& json, int mode)
{
    // A reply that arrives while the section closes is dropped before it touches the calendar or
    // the list.
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        MonthReply(json);
        break;
    case 1:
        DayReply(json);
        break;
    default:
        qCWarning(lcPeople) << "Wrong Mode ERROR";
    }
}

void CumpleManager::MonthReply(const QString& json)
{
    const auto month = Json::Read<CumpleObject::MesCumpleData>(json);
    if (!month) {
        // An unreadable month takes the same path as a failed request, so the calendar is still
        // given an empty set of days.
        ErrorJSONid(0);
        return;
    }
    mesCumpleData = *month;
    for (const int day : std::as_const(mesCumpleData.dias))
        qCDebug(lcPeople).noquote() << u"Day: "_qs + QString::number(day);
    if (m_calendar)
        m_calendar->MarkDays(mesCumpleData.dias);
    // Runs once, after the first month that could be read; later months only change the marks.
    if (isFirstTime) {
        isFirstTime = false;
        MoveMainRectAtStart();
    }
}

void CumpleManager::DayReply(const QString& json)
{
    isDayLoading = false;
    // The old rows go before the reply is read, so an unreadable day leaves an empty list and not
    // the previous day's people.
    botonList.Killusuario();
    const auto day = Json::Read<CumpleObject::DayCumpleData>(json);
    if (!day)
        return;
    dayCumpleData = *day;
    // Each row carries the id and token that ClickBoton later hands to the chat, and marks the
    // user's own birthday in "own".
    for (const CumpleObject::UserCumpleData& person : std::as_const(dayCumpleData.usuario))
        botonList.Append({{"id", person.id},
                          {"fullName", person.primer_nombre + u' ' + person.apellido_paterno},
                          {"picURL", hasPic ? person.url_img : QString()},
                          {"token", person.token},
                          {"own", person.id == currentUserID}});
}

void CumpleManager::ErrorJSONid(int mode)
{
    SectionBase::ErrorJSONid(mode);
    // Before the section has initialised, only the base class's handling applies.
    if (!*hasInit)
        return;
    // A failed month shows unmarked and lets the user move on; a failed day shows an empty list.
    if (mode == 0 && m_calendar)
        m_calendar->MarkDays({});
    if (mode == 1)
        isDayLoading = false;
    Warn(DirectChat::ProblemText);
}

void CumpleManager::ClickBoton(int row)
{
    const QVariantMap person = botonList.At(row);
    // No chat opens for a row without data or for the user's own row.
    if (person.isEmpty() || person.value("id").toInt() == currentUserID)
        return;
    direct.CheckIfChatExists(person.value("id").toInt(), person.value("fullName").toString(),
                             person.value("picURL").toString(), person.value("token").toString());
}

void CumpleManager::SendChat()
{
    direct.SendChat();
}

void CumpleManager::BackButton()
{
    if (*isStarting)
        return;
    // The first press closes an open chat; only the next one leaves the section.
    if (*direct.isPanelChat) {
        direct.EnablePanelChat(false);
        return;
    }
    ExitSection(true, true);
}

void CumpleManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

void CumpleManager::ShowLoading(bool on)
{
    Q_UNUSED(on)
}

void CumpleManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void CumpleManager::SeenMarked()
{
    if (mainInstance)
        mainInstance->ReloadModuloVisto();
}

void CumpleManager::Push(const QString& token, const QString& text)
{
    PushMsg(token, ProfileManager::GetShortName(), text, ChatModule);
}
