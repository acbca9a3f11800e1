/*
 * Runs a leader's choice of team members, period by period. CrearPeriodos builds the buttons and
 * opens the current period; ActivarPeriodo empties the old one and asks the client for the count,
 * the sent status and both lists. CrearReconocidos and CrearSeleccionados then turn the client's
 * lists into rows. A tap changes cantidadDisponible at once and saves through the client. The date
 * in fechaActual ties it together: requests carry it, and delayed updates compare it and give up
 * if the period has changed.
 */
#include "recognition/team/MiEquipo.h"

#include "core/data/DateValues.h"
#include "engine/Clock.h"
#include "engine/Tween.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/wall/ReconMarkup.h"
#include "recognition/wall/ReconWallItem.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_DECLARE_LOGGING_CATEGORY(lcReco)

namespace Reco {

MiEquipo::MiEquipo(ReconScWebservices* client, QObject* parent)
    : QObject(parent)
    , m_client(client)
{
    instance = this;
    ReconScreens::team = this;
}

MiEquipo::~MiEquipo()
{
    if (ReconScreens::team == this)
        ReconScreens::team = nullptr;
}

QList<std::pair<QString, QString>> MiEquipo::Periodos(int typeSelection, const QString& cicle)
{
    static const char* const meses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                        "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    QList<std::pair<QString, QString>> out;
    // For cycle "2024", kind 1 gives "Mar" with "2024-03-02" and kind 2 gives "Trimestre 3" with
    // "2024-07-02". An unknown kind leaves the list empty.
    switch (typeSelection) {
    case 1:
        for (int m = 1; m <= 12; ++m) {
            qCDebug(lcReco).noquote() << u"el mes es: "_qs + QString::number(m);
            // The month is padded to two digits because ComparadorFechaPeriodo parses the date as
            // ISO, where "2024-3-02" would be invalid.
            out.append({QString::fromLatin1(meses[m - 1]),
                        QStringLiteral("%1-%2-%3").arg(cicle).arg(m, 2, 10, QChar(u'0')).arg(u"02"_qs)});
        }
        break;
    case 2:
        out = {{u"Trimestre 1"_qs, cicle + u"-01-02"_qs},
               {u"Trimestre 2"_qs, cicle + u"-04-02"_qs},
               {u"Trimestre 3"_qs, cicle + u"-07-02"_qs},
               {u"Trimestre 4"_qs, cicle + u"-10-02"_qs}};
        break;
    case 3:
        out = {{u"Semestre 1"_qs, cicle + u"-01-02"_qs}, {u"Semestre 2"_qs, cicle + u"-07-02"_qs}};
        break;
    case 4:
        out = {{cicle, cicle + u"-01-02"_qs}};
        break;
    default:
        break;
    }
    return out;
}

int MiEquipo::ComparadorFechaPeriodo(const QStringList& fechas, const QDate& today)
{
    // Goes from the last date backwards, so the first hit is the latest period started; this needs
    // the dates in ascending order. With the quarters of 2024 and today 2024-05-10, October and
    // July have not started and April has, which gives 1. Index 0 is not tested, as it is the
    // answer when nothing else fits.
    for (int i = int(fechas.size()) - 1; i >= 1; --i) {
        const QDate start = QDate::fromString(fechas[i], Qt::ISODate);
        if (start.isValid() && start <= today)
            return i;
    }
    return 0;
}

void MiEquipo::CrearPeriodos()
{
    LimpiarPeriodos();
    cellWidth = 209;
    cellHeight = 51;
    const LeaderInfo_UserData& user = m_client->leaderInfo.user;
    if (user.type_selection == 1) {
        cellWidth = 155;
        spacingX = 10;
        spacingY = 20;
    }
    QVariantList buttons;
    for (const auto& [nombre, fecha] : Periodos(user.type_selection, user.cicle)) {
        buttons.append(QVariantMap{{u"nombre"_qs, nombre}, {u"fecha"_qs, fecha}, {u"selected"_qs, false}});
        // Kept in the same order as the buttons, since ActivarPeriodo uses one index for both
        // lists.
        m_fechas.append(fecha);
    }
    periodos = buttons;
    if (!m_fechas.isEmpty())
        ActivarPeriodo(ComparadorFechaPeriodo(m_fechas, Clock::Today()));
}

void MiEquipo::ActivarPeriodo(int indexValue)
{
    if (indexValue < 0 || indexValue >= m_fechas.size())
        return;
    cargandoSelected = true;
    cargandoReconocidos = true;
    descCantVisible = false;
    // Must be set before the requests below: VerificarPersonasEnviadas reads it instead of taking
    // a date.
    fechaActual = m_fechas[indexValue];
    // The rows of the period shown before go at once.
    trabajadoresReconocidos = QVariantList();
    trabajadoresSelected = QVariantList();
    panelOscuro = false;
    // Once the map is empty, take in SaveFailed gives 0 for a member not tapped since, so a late
    // failure from the period before leaves the new count alone.
    m_pending.clear();
    // The client's lists go too, because taps are looked up in them by index, and a 404 left from
    // the old period would make Sin suppress the count text.
    m_client->userListAvailable = {};
    m_client->userListSelected = {};
    QVariantList buttons = *periodos;
    for (int i = 0; i < buttons.size(); ++i) {
        QVariantMap b = buttons[i].toMap();
        b[u"selected"_qs] = i == indexValue;
        // toMap returned a copy, so the changed map has to be put back.
        buttons[i] = b;
    }
    periodos = buttons;
    const QString date = *fechaActual;
    CargarCantidadDisponiblesParaSeleccionar(date);
    VerificarPersonasEnviadas();
    CargarTrabajadoresSeleccionados(date);
    CargarTrabajadoresReconocidos(date);
}

void MiEquipo::CargarCantidadDisponiblesParaSeleccionar(const QString& date)
{
    m_client->GetTeamMaxQuant(date);
}

void MiEquipo::VerificarPersonasEnviadas()
{
    m_client->GetTeamStatus(*fechaActual);
}

void MiEquipo::CargarTrabajadoresSeleccionados(const QString& date)
{
    m_client->GetUserListSelected(date);
}

void MiEquipo::CargarTrabajadoresReconocidos(const QString& date)
{
    m_client->GetUserListAvailable(date);
}

QVariantList MiEquipo::Members(const QList<UserListAvailable_UserReco>& users)
{
    QVariantList rows;
    // Rows keep the order of the client's list: a tap comes back as a row index and is used
    // directly on that list.
    for (const UserListAvailable_UserReco& m : users)
        rows.append(QVariantMap{{u"nombre"_qs, m.first_name + u' ' + m.last_name_one}, {u"foto"_qs, m.image_profile}});
    return rows;
}

bool MiEquipo::Sin() const
{
    // The client's 404 stands for a period with nobody recognised; its message then becomes the
    // header, and the count text stays hidden.
    return m_client->userListAvailable.err == u"404";
}

bool MiEquipo::Enviado() const
{
    return m_client->usuariosEnDB.users.status != 0;
}

void MiEquipo::CrearReconocidos()
{
    cargandoSelected = false;
    cargandoReconocidos = false;
    trabajadoresReconocidos = Members(m_client->userListAvailable.users);
    StatusRoutine();
    if (Sin()) {
        descCantHeader = m_client->userListAvailable.message;
        descCantVisible = false;
    } else {
        descCantHeader = u"Trabajadores reconocidos"_qs;
        descCantVisible = true;
    }
}

void MiEquipo::CrearSeleccionados()
{
    // Only this list stops loading here. The other mark stays until CrearReconocidos, SaveFailed
    // or RequestFailed clears it.
    cargandoSelected = false;
    trabajadoresSelected = Members(m_client->userListSelected.users);
    StatusRoutine();
}

void MiEquipo::StatusRoutine()
{
    const QString date = *fechaActual;
    Clock::After(0.1s, this, [this, date] {
        if (date != *fechaActual)
            return;
        // The unlock comes before the status request; the other way round it would overwrite a
        // lock set during that call.
        CambioBotonesTeam(true);
        m_client->GetOfflineTeamStatus();
    });
}

void MiEquipo::CambioBotonesTeam(bool si)
{
    cgSelected = si;
    // Adding needs places left, removing does not: at 0 the picked members can still be taken out.
    cgReconocidos = si && *cantidadDisponible > 0;
    const QString date = *fechaActual;
    Clock::After(0.5s, this, [this, date] {
        if (date != *fechaActual || Sin())
            return;
        // The count and the sent status are read when the timer fires, so values that arrived
        // during the half second are the ones shown.
        descCantAvailable = Enviado()
            ? u"Los trabajadores ya han sido enviados."_qs
            : QStringLiteral("Selecciona %1 trabajadores que quieras destacar:").arg(*cantidadDisponible);
        descCantVisible = true;
    });
}

void MiEquipo::SetCantidadText()
{
    if (Sin())
        return;
    descCantAvailable = QStringLiteral("Selecciona %1 trabajadores que quieras destacar:").arg(*cantidadDisponible);
    descCantVisible = true;
    // Only ever locks the list. A caller that raises the count has to unlock it itself, as
    // EliminarSeleccionado does.
    if (*cantidadDisponible <= 0)
        cgReconocidos = false;
}

void MiEquipo::CantidadChanged()
{
    // A count that arrives late is shown with the lock that the selection's status gives.
    const bool usable = !Enviado();
    cgSelected = usable;
    cgReconocidos = usable && *cantidadDisponible > 0;
    if (Sin())
        return;
    if (Enviado()) {
        descCantAvailable = u"Los trabajadores ya han sido enviados."_qs;
        descCantVisible = true;
    } else {
        SetCantidadText();
    }
}

void MiEquipo::SeleccionarReconocido(int index)
{
    const QList<UserListAvailable_UserReco>& users = m_client->userListAvailable.users;
    // The lock is checked here as well as shown, so with no places left a tap cannot push the
    // count below 0.
    if (index < 0 || index >= users.size() || !*cgReconocidos)
        return;
    cargandoSelected = true;
    cargandoReconocidos = true;
    cantidadDisponible = *cantidadDisponible - 1;
    SetCantidadText();
    m_pending[users[index].id_user] -= 1;
    m_client->SaveUserSelected(*fechaActual, users[index].id_user);
}

void MiEquipo::EliminarSeleccionado(int index)
{
    const QList<UserListAvailable_UserReco>& users = m_client->userListSelected.users;
    if (index < 0 || index >= users.size() || !*cgSelected)
        return;
    cargandoSelected = true;
    cargandoReconocidos = true;
    cantidadDisponible = *cantidadDisponible + 1;
    SetCantidadText();
    // Going from 0 to 1 opens the recognised list again, which SetCantidadText does not do.
    cgReconocidos = *cgSelected && *cantidadDisponible > 0;
    m_pending[users[index].id_user] += 1;
    m_client->SaveUserSelected(*fechaActual, users[index].id_user);
}

void MiEquipo::SaveFailed(int idUser)
{
    // The count goes back to what it was before the tap.
    cantidadDisponible = *cantidadDisponible - m_pending.take(idUser);
    cargandoSelected = false;
    cargandoReconocidos = false;
    CantidadChanged();
}

void MiEquipo::RequestFailed()
{
    cargandoSelected = false;
    cargandoReconocidos = false;
}

void MiEquipo::VerDetalleReconocido(int index)
{
    const QList<UserListAvailable_UserReco>& users = m_client->userListAvailable.users;
    if (index < 0 || index >= users.size())
        return;
    // Emptied before the panel opens, so that it does not show the recognitions of the member
    // viewed before; CrearReconocimientos fills it.
    recoInstanced = QVariantList();
    m_client->GetRecoUserSelected(*fechaActual, users[index].id_user);
    panelOscuro = true;
    nameReconocido = users[index].first_name + u' ' + users[index].last_name_one;
    imagenReconocido = users[index].image_profile;
}

void MiEquipo::CrearReconocimientos()
{
    QVariantList rows;
    for (const ListRecoUser_AchievementUser& r : m_client->listRecoUser.user) {
        // A date that cannot be parsed gives an empty text, and the row is still shown.
        const QDateTime when = ReconWallItem::Parse(r.fecha_creacion);
        rows.append(QVariantMap{
            {u"descripcion"_qs, Markup::Html(QStringLiteral("Ha sido <sprite=0> por <b>%1").arg(r.comportamiento), 42)},
            {u"likes"_qs, QStringLiteral("+%1").arg(r.likes)},
            {u"fecha"_qs,
             when.isValid() ? DateValues::GetFechaComplete(when.date().day(), when.date().month()) : QString()}});
    }
    recoInstanced = rows;
}

void MiEquipo::EnviarUsuariosSeleccionados()
{
    // The date is empty until a first period has been activated, and then there is nothing to
    // send.
    if (!fechaActual->isEmpty())
        m_client->SendUsersSelected(*fechaActual);
}

void MiEquipo::CrearPanelEnviar()
{
    // The panel takes touches only once it is fully visible, and CerrarPanelEnviar keeps them
    // until it has faded out, so none fall through during the closing fade.
    Tween::Run(
        this, *panelEquipoEnviado, 1, 0.25s, Curve::OutSine, [this](double a) { panelEquipoEnviado = a; },
        [this] { panelEquipoEnviadoInput = true; });
}

void MiEquipo::CerrarPanelEnviar()
{
    Tween::Run(
        this, *panelEquipoEnviado, 0, 0.25s, Curve::OutSine, [this](double a) { panelEquipoEnviado = a; },
        [this] { panelEquipoEnviadoInput = false; });
}

void MiEquipo::LimpiarPeriodos()
{
    periodos = QVariantList();
    // Cleared along with the buttons, so ActivarPeriodo rejects every index until new periods are
    // built.
    m_fechas.clear();
}

} // namespace Reco
