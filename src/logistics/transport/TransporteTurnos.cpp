/*
 * Keeps the lists of shifts, teams and travel days and the picker that chooses from them. A tap
 * only marks a row, and the matching choose method then writes it to the box's text and to the
 * form. Prefill fills the same fields from a request already made, and needs the lists loaded
 * first because it finds rows by name. Teams can be fetched again for a shift. Marks are positions
 * in the lists, so they are dropped whenever a list is rebuilt.
 */
#include "logistics/transport/TransporteTurnos.h"

#include "core/net/PhpManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"

#include <QDate>

#include <algorithm>

using namespace TransporteObject;

namespace {

int ToInt(const QString& text)
{
    // Text that is not a number gives 0, the value that DiaConfirmado reads as no day.
    return text.trimmed().toInt();
}

/// The first row that `matches`; -1 for none.
template <typename Match>
int RowWhere(const QList<TransporteFila>& rows, Match matches)
{
    const auto row = std::find_if(rows.begin(), rows.end(), matches);
    return row == rows.end() ? -1 : int(row - rows.begin());
}

} // namespace

// The form is the caller's and is changed in place; it and the host must outlive this object, also
// while a request is waiting.
TransporteTurnos::TransporteTurnos(Host* host, TransporteEleccion& eleccion, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_eleccion(eleccion)
{
}

void TransporteTurnos::SetTurnos(const QList<varturnos>& turnos)
{
    turnosListItem.clear();
    // A position in the old list could point at another shift in the new one. The confirmed shift
    // survives, since the form holds its id.
    turno_index_selected = -1;
    for (const varturnos& turno : turnos)
        turnosListItem.append(TransporteFila(turno.nombre_turno, turno.id));
    turnoRows = TransporteFila::Marked(turnosListItem, -1);
}

void TransporteTurnos::SetTeams(const QList<varteams>& teams)
{
    teamsListItem.clear();
    teams_index_selected = -1;
    for (const varteams& team : teams)
        teamsListItem.append(TransporteFila(team.nombre_team, team.id));
    teamRows = TransporteFila::Marked(teamsListItem, -1);
}

void TransporteTurnos::SetDias(const QList<vardiasviajes>& dias)
{
    diaviajeListItem.clear();
    diasviaje_index_selected = -1;
    // The formatted date travels as item2 and becomes fechaIda when the day is chosen.
    for (const vardiasviajes& dia : dias)
        diaviajeListItem.append(TransporteFila(dia.dia, dia.id, dia.fecha_formato));
    diaRows = TransporteFila::Marked(diaviajeListItem, -1);
}

void TransporteTurnos::Prefill(const varversolicitud& hecha)
{
    TransporteEleccion& e = m_eleccion;
    turno_text = hecha.nombre_turno;
    teams_text = hecha.nombre_team;
    // The request's own id is the fallback; a row with the same name replaces it below. If two
    // rows share the name, the later one wins.
    e.prev.idturno = e.def.idturno = QString::number(hecha.id_turno);
    storeturno = hecha.id_turno;
    QString teamId;
    for (const TransporteFila& row : std::as_const(turnosListItem)) {
        if (row.caption == hecha.nombre_turno) {
            e.prev.idturno = e.def.idturno = row.item;
            storeturno = ToInt(row.item);
        }
    }
    for (const TransporteFila& row : std::as_const(teamsListItem)) {
        if (row.caption == hecha.nombre_team)
            teamId = row.item;
    }
    // A team name that no row has is never sent as an id: the worker chooses the team again.
    e.prev.idteam = e.def.idteam = teamId;
    // Puts the box back to its unchosen text, so Complete stays false until a team is picked.
    if (teamId.isEmpty())
        teams_text = Seleccionar;
    const QDate fecha = QDate::fromString(hecha.fecha_formato, u"dd-MM-yyyy"_qs);
    static const QStringList dias = {u"Lunes"_qs,   u"Martes"_qs, u"Miércoles"_qs, u"Jueves"_qs,
                                     u"Viernes"_qs, u"Sábado"_qs, u"Domingo"_qs};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the - 1: a Wednesday gives 3 and
    // takes dias[2]. An unreadable date gives an empty name, which matches no row.
    const QString dia = fecha.isValid() ? dias[fecha.dayOfWeek() - 1] : QString();
    qCDebug(lcTransporte).noquote() << "Formato de la fecha " + hecha.fecha_formato;
    for (const TransporteFila& row : std::as_const(diaviajeListItem)) {
        // The day is found by its name, so the row captions must be spelled like the table above,
        // accents included.
        if (!dia.isEmpty() && row.caption == dia) {
            e.idDia = ToInt(row.item);
            e.fechaIda = row.item2;
        }
    }
    diaviaje_text = dia.isEmpty() ? Seleccionar : dia;
}

int TransporteTurnos::TurnoConfirmado() const
{
    const QString& id = m_eleccion.def.idturno;
    // Looks up by id, not by a remembered position, so it still holds after the list is rebuilt.
    // An empty id means nothing is confirmed.
    return id.isEmpty() ? -1 : RowWhere(turnosListItem, [&id](const TransporteFila& row) { return row.item == id; });
}

int TransporteTurnos::DiaConfirmado() const
{
    const int id = m_eleccion.idDia;
    // The early exit for 0 matters: a row whose id is not a number would also read as 0 and be
    // marked.
    return id == 0 ? -1 : RowWhere(diaviajeListItem, [id](const TransporteFila& row) { return ToInt(row.item) == id; });
}

bool TransporteTurnos::Complete() const
{
    // The texts themselves are the record of what is chosen, so a box must go back to exactly
    // Seleccionar to count as empty.
    return *turno_text != Seleccionar && *teams_text != Seleccionar && *diaviaje_text != Seleccionar;
}

void TransporteTurnos::openTurnos()
{
    // A row tapped and left unconfirmed is not marked again: the picker opens on the shift that its box shows.
    turno_index_selected = TurnoConfirmado();
    turnoRows = TransporteFila::Marked(turnosListItem, turno_index_selected);
    // The picker is 0 when closed, 1 for shifts, 2 for teams and 3 for days. The rows are marked
    // before it opens.
    openPicker = 1;
}

void TransporteTurnos::openDias()
{
    if (!*botondelasfechas)
        return;
    // As with the shifts, the mark returns to the confirmed day and a tap left unconfirmed is
    // forgotten.
    diasviaje_index_selected = DiaConfirmado();
    diaRows = TransporteFila::Marked(diaviajeListItem, diasviaje_index_selected);
    openPicker = 3;
}

void TransporteTurnos::closePicker()
{
    // The form is untouched, so closing works as a cancel for a row that was only tapped.
    openPicker = 0;
}

void TransporteTurnos::turnoSelect(int index)
{
    if (index < 0 || index >= turnosListItem.size())
        return;
    turno_index_selected = index;
    storeturno = ToInt(turnosListItem[index].item);
    turnoRows = TransporteFila::Marked(turnosListItem, index);
}

void TransporteTurnos::teamsSelect(int index)
{
    if (index < 0 || index >= teamsListItem.size())
        return;
    teams_index_selected = index;
    teamRows = TransporteFila::Marked(teamsListItem, index);
}

void TransporteTurnos::diaviajeSelect(int index)
{
    if (index < 0 || index >= diaviajeListItem.size())
        return;
    // Only the mark moves; the day and its date reach the form in chooseDiaviaje.
    diasviaje_index_selected = index;
    diaRows = TransporteFila::Marked(diaviajeListItem, index);
}

void TransporteTurnos::chooseTurno()
{
    // With nothing marked the index is -1, so the picker stays open and the form keeps its shift.
    if (turno_index_selected < 0 || turno_index_selected >= turnosListItem.size())
        return;
    const TransporteFila& row = turnosListItem[turno_index_selected];
    turno_text = row.caption;
    // The shift shown is the one sent, whether or not step 2 is confirmed again.
    m_eleccion.prev.idturno = m_eleccion.def.idturno = row.item;
    openPicker = 0;
}

void TransporteTurnos::chooseTeams()
{
    if (teams_index_selected < 0 || teams_index_selected >= teamsListItem.size())
        return;
    const TransporteFila& row = teamsListItem[teams_index_selected];
    teams_text = row.caption;
    // Written to both halves, as the shift is: storeStep2 copies prev over def, and a team held in
    // def alone would be lost there.
    m_eleccion.prev.idteam = m_eleccion.def.idteam = row.item;
    openPicker = 0;
}

void TransporteTurnos::chooseDiaviaje()
{
    if (diasviaje_index_selected < 0 || diasviaje_index_selected >= diaviajeListItem.size())
        return;
    const TransporteFila& row = diaviajeListItem[diasviaje_index_selected];
    diaviaje_text = row.caption;
    m_eleccion.fechaIda = row.item2;
    // Changing this id is what makes TransporteTramos::Verificar drop a leg chosen for another
    // day.
    m_eleccion.idDia = ToInt(row.item);
    openPicker = 0;
}

void TransporteTurnos::consultaTeamsOtraVez()
{
    openPicker = 2;
    // Raised before the request starts; the coroutine lowers it on both its failed and its
    // successful path.
    m_host->ShowLoading(true);
    obtainTrasnsporte2b();
}

Routine TransporteTurnos::obtainTrasnsporte2b()
{
    if (*turno_text == Seleccionar) {
        m_host->Warn(QStringLiteral("Selecciona un turno para continuar."));
        openPicker = 0;
    }
    const Form form{{"id_turno", storeturno}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(0), form.encoded());
    Log::Reply(lcTransporte, u"Teams: ", reply.body);
    // On failure the method leaves before the list is touched, so the earlier teams can still be
    // chosen.
    if (reply.failed()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        m_host->ShowLoading(false);
        m_host->Warn(ErrorText);
        co_return;
    }
    teamsListItem.clear();
    // A reply that cannot be read yields no teams, and the picker is then empty.
    for (const varteams& team : Json::Read<losteams>(reply.body).value_or(losteams{}).teams)
        teamsListItem.append(TransporteFila(team.nombre_team, team.id));
    m_host->ShowLoading(false);
    // The new rows start unmarked, so chooseTeams does nothing until one is tapped.
    teams_index_selected = -1;
    teamRows = TransporteFila::Marked(teamsListItem, -1);
}
