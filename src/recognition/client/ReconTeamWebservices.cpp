/*
 * Sends the team selection's forms over HTTP, parses the replies into the records held by the
 * object and then calls the registered team screen, if there is one. The read requests share one
 * coroutine, TeamRecord, and differ in route, form, target record and the callback that updates
 * the screen. Saving and sending a selection have their own coroutines, since they judge the reply
 * differently. The requests share m_teamDate: each sets it when it starts, and a reply whose date
 * no longer matches it does not reach the screen. The maximum must arrive before the current
 * count, which is subtracted from it.
 */
#include "recognition/client/ReconTeamWebservices.h"

#include "engine/Http.h"
#include "engine/Log.h"
#include "recognition/client/ReconPhpManager.h"
#include "recognition/client/ReconScreens.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcReco)

namespace Reco {

namespace {

/// A reply that stored nothing: a transport error, no body, or a record whose `err` names an error.
bool NotStored(const Reply& reply)
{
    // The transport check comes first, so the body is parsed only for a reply that arrived. A
    // numeric err counts as an error too, because the value is turned into text before the
    // emptiness test.
    if (reply.failed())
        return true;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    return document.isObject() && !document.object().value(u"err"_qs).toVariant().toString().isEmpty();
}

} // namespace

ReconTeamWebservices::ReconTeamWebservices(QObject* parent)
    : QObject(parent)
{
}

// Parameters are taken by value because the coroutine outlives the caller's temporaries: its frame
// keeps route, form, date and the callback across both waits. The field pointer must point into
// this object, as the callers' pointers do, since it is written after the first wait.
template <class T>
Routine ReconTeamWebservices::TeamRecord(QString route, Form form, QString date, QString logPrefix, T* field,
                                         std::function<void()> then)
{
    m_teamDate = date;
    const Reply reply = co_await Http::Post(route, form.encoded());
    // With period A asked and then B, m_teamDate holds B when A's reply comes, so A's record is
    // not stored, and A's failure is not reported either.
    if (!IsCurrentPeriod(date))
        co_return; // another period was asked for since
    // A null prefix, as from a default QString, turns the reply log off.
    if (!logPrefix.isNull())
        Log::Reply(lcReco, logPrefix, reply.body);
    // A reply that is not a record fails like a lost one: nothing changes, and its loading goes.
    const std::optional<T> read = reply.ok() ? Json::Read<T>(reply.body) : std::nullopt;
    if (!read) {
        if (ReconScreens::team)
            ReconScreens::team->RequestFailed();
        co_return;
    }
    *field = *read;
    // The record is already stored here, but the period can change during this frame, so the date
    // is checked again before the screen is touched.
    co_await NextFrame();
    if (IsCurrentPeriod(date))
        then();
}

// The counts and the status pass the id from the leader's record, the two lists pass OwnId(), and
// the recognitions of one person pass that person's id. The selection type always comes from the
// leader.
Form ReconTeamWebservices::PeriodForm(const QString& id, const QString& date) const
{
    return Form{{"id_user", id}, {"date", date}, {"type_selection", leaderInfo.user.type_selection}};
}

// Starts the chain of two requests: the screen first shows the full maximum, then
// GetTeamQuantActual lowers it by the number already selected. The callback captures the date by
// value because it runs after this call has returned.
Routine ReconTeamWebservices::GetTeamMaxQuant(QString date)
{
    return TeamRecord(ReconPhpManager::getCantidadUsuariosParaSeleccionar(), PeriodForm(leaderInfo.user.id_user, date),
                      date, u"USUARIOS DISPONIBLES"_qs, &maxUserQuant, [this, date] {
                          if (ReconScreens::team) {
                              ReconScreens::team->SetCantidadDisponible(maxUserQuant.max_user.max_users);
                              ReconScreens::team->CantidadChanged();
                          }
                          GetTeamQuantActual(date);
                      });
}

Routine ReconTeamWebservices::GetTeamQuantActual(QString date)
{
    return TeamRecord(ReconPhpManager::getCantidadUsuariosSeleccionados(), PeriodForm(leaderInfo.user.id_user, date),
                      date, QString(), &userQuantAvailable, [this] {
                          if (!ReconScreens::team)
                              return;
                          TeamScreen* team = ReconScreens::team;
                          // Works on the number the screen holds: a maximum of 10 with 3 selected
                          // leaves 7. A second run without a new maximum would take the 3 off
                          // again and give 4, so this request belongs after GetTeamMaxQuant.
                          team->SetCantidadDisponible(team->CantidadDisponible() - userQuantAvailable.quant_user);
                          team->CantidadChanged();
                      });
}

Routine ReconTeamWebservices::GetTeamStatus(QString date)
{
    return TeamRecord(ReconPhpManager::verificarUsuariosSeleccionados(), PeriodForm(leaderInfo.user.id_user, date),
                      date, QString(), &usuariosEnDB, [this] {
                          if (ReconScreens::team) {
                              // Status 0 leaves the team buttons usable; any other value locks
                              // them.
                              ReconScreens::team->CambioBotonesTeam(usuariosEnDB.users.status == 0);
                              // A count that arrived before the status is shown again with the lock.
                              ReconScreens::team->CantidadChanged();
                          }
                      });
}

Routine ReconTeamWebservices::GetUserListAvailable(QString date)
{
    const LeaderInfo_UserData& u = leaderInfo.user;
    Form form = PeriodForm(OwnId(), date);
    form.add("id_vp", u.id_vp);
    form.add("id_superintendence", u.id_superintendence);
    form.add("id_management", u.id_management);
    form.add("level_action", u.level_action);
    return TeamRecord(ReconPhpManager::getListaUsuariosParaSeleccionar(), form, date, u"USUARIOS DEL PERIODO "_qs,
                      &userListAvailable, [] {
                          if (ReconScreens::team)
                              ReconScreens::team->CrearReconocidos();
                      });
}

Routine ReconTeamWebservices::GetUserListSelected(QString date)
{
    return TeamRecord(ReconPhpManager::getListaUsuariosSeleccionados(), PeriodForm(OwnId(), date), date, QString(),
                      &userListSelected, [] {
                          if (ReconScreens::team)
                              ReconScreens::team->CrearSeleccionados();
                      });
}

Routine ReconTeamWebservices::GetRecoUserSelected(QString date, int userId)
{
    return TeamRecord(ReconPhpManager::getUserReco(), PeriodForm(QString::number(userId), date), date, QString(),
                      &listRecoUser, [] {
                          if (ReconScreens::team)
                              ReconScreens::team->CrearReconocimientos();
                      });
}

// Does not go through TeamRecord, because the reply fills no record and a failure must name the
// person, so that the screen can restore the count for that id.
Routine ReconTeamWebservices::SaveUserSelected(QString date, int id_user)
{
    m_teamDate = date;
    const Form form{{"id_boss", OwnId()}, {"id_user", id_user}, {"date", date}};
    const Reply reply = co_await Http::Post(ReconPhpManager::guardarUsuarioSeleccionado(), form.encoded());
    if (!IsCurrentPeriod(date))
        co_return;
    if (!reply.ok()) {
        if (ReconScreens::team)
            ReconScreens::team->SaveFailed(id_user);
        co_return;
    }
    // Both lists are asked again instead of being edited locally, so they show what the service
    // now holds. They use the same date, so neither request makes the other's reply stale.
    GetUserListSelected(date);
    GetUserListAvailable(date);
}

Routine ReconTeamWebservices::SendUsersSelected(QString date)
{
    m_teamDate = date;
    QStringList ids;
    // Sends the selected list as last received: members 4 and 9 become "4,9", and an empty list
    // gives an empty text.
    for (const UserListAvailable_UserReco& member : userListSelected.users)
        ids.append(QString::number(member.id_user));
    const QString users = ids.join(u',');
    qCDebug(lcReco).noquote() << u"Users: "_qs + users;
    const LeaderInfo_UserData& u = leaderInfo.user;
    const Form form{{"id_user", u.id_user}, {"users", users}, {"date", date}, {"type_selection", u.type_selection}};
    qCDebug(lcReco).noquote() << u"no hubo error al enviar: "_qs + u.id_user + u',' + users + u',' + date + u','
            + QString::number(u.type_selection);
    const Reply reply = co_await Http::Post(ReconPhpManager::enviarListaUsuariosSeleccionados(), form.encoded());
    Log::Reply(lcReco, u""_qs, reply.body);
    // Only a selection the service stored shows as sent; any other stays to be sent again.
    if (NotStored(reply)) {
        qCDebug(lcReco).noquote() << reply.errorText;
        // A send is not abandoned when the period changes; only its screen calls are skipped, so
        // the panel of another period stays untouched.
        if (ReconScreens::team && IsCurrentPeriod(date))
            ReconScreens::team->RequestFailed();
        co_return;
    }
    if (ReconScreens::team && IsCurrentPeriod(date))
        ReconScreens::team->CrearPanelEnviar();
    co_await NextFrame();
    // The screen is looked up again after the wait, since it may have gone or moved to another
    // period in that frame.
    if (ReconScreens::team && IsCurrentPeriod(date))
        ReconScreens::team->CrearReconocimientos();
    qCDebug(lcReco) << "Form upload complete!";
}

// Uses the last status reply, or the record's initial state if none has arrived, and leaves the
// current period unchanged.
void ReconTeamWebservices::GetOfflineTeamStatus()
{
    if (ReconScreens::team)
        ReconScreens::team->CambioBotonesTeam(usuariosEnDB.users.status == 0);
}

} // namespace Reco
