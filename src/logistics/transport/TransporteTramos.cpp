/*
 * Takes the traveller from a transport kind to a leg, its seat, its connecting bus and the trip
 * kind, and writes the outcome into the TransporteEleccion it is given. The legs reply is kept as
 * text in jsonTramos, and a leg is read from it again by its row number, so the rows must keep the
 * order of the reply. Choosing a leg first clears what hung on the previous one, then loads its
 * seats and cities. Choices gather in the form's prev half; once the confirmation flags raise
 * botonTramo, storeStep2 copies them to def.
 */
#include "logistics/transport/TransporteTramos.h"

#include "core/net/PhpManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"

using namespace TransporteObject;

namespace {

/// Seat buttons of each bus layout.
constexpr int LayoutSeats[] = {0, 8, 42, 43, 60};

/// The layout of a connecting bus by its size; 0 for a size that has none.
int ConexionLayout(int capacidad)
{
    // The four sizes mirror LayoutSeats, so a bus of 42 gets layout 2 and BusSeats draws 42
    // buttons. A size of 20 gives 0, which ends as an empty map. A new size needs an entry in both
    // places.
    switch (capacidad) {
    case 8:
        return 1;
    case 42:
        return 2;
    case 43:
        return 3;
    case 60:
        return 4;
    default:
        return 0;
    }
}

int ToInt(const QString& text)
{
    // Text that is not a whole number gives 0, so loadAsientos treats an unreadable capacity as a
    // leg with no seats.
    return text.trimmed().toInt();
}

} // namespace

// Neither the host nor the form is owned. Both are used without a check, also after a network
// wait, so they must outlive this object's work.
TransporteTramos::TransporteTramos(Host* host, TransporteEleccion& eleccion, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_eleccion(eleccion)
{
}

void TransporteTramos::Verificar()
{
    // A leg chosen for another travel day is no leg of this one: the step starts again.
    if (*store_tipoviaje != 0 && diaDeLosTramos != m_eleccion.idDia)
        Reset();
    // The two requests run independently and may answer in either order; each one writes only the
    // button of its own kind.
    ObtainTrasnsportesAvailables(2);
    ObtainTrasnsportesAvailables(3);
}

Routine TransporteTramos::ObtainTrasnsportesAvailables(int idviaje)
{
    const Form form{{"id_viaje", m_eleccion.idDia}, {"id_tipo", idviaje}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(3), form.encoded());
    Log::Reply(lcTransporte, u"Disponibles: ", reply.body);
    // A failed request leaves the button as it was. A reply that cannot be read counts as an empty
    // list and hides the button.
    if (reply.failed()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        co_return;
    }
    // Only the choice of a kind fills the leg list: this answer shows or hides that kind's button.
    const bool activarBoton = !Json::Read<lostramos>(reply.body).value_or(lostramos{}).tramos.isEmpty();
    if (idviaje == 2)
        btnModeTerrestreShown = activarBoton;
    else
        btnModeAereoShown = activarBoton;
}

// The travel day in the form is left alone, because the first step owns it. Setting
// store_tipoviaje to 0 also makes the next choice of a kind count as a new one.
void TransporteTramos::Reset()
{
    answerMark = -1;
    idaregresoMark = -1;
    button_step2 = false;
    confirm_tramo_terrestre_a = confirm_tramo_terrestre_b = confirm_tramo_aereo_a = confirm_tramo_aereo_b = 0;
    terrestre_index_selected = conexion_index_selected = aereo_index_selected = -1;
    store_tipoviaje = 0;
    TransporteEleccion& e = m_eleccion;
    e.prev.idaregreso = e.def.idaregreso = 0;
    // Also redraws cityRows with no mark and clears the connecting bus's seat map, so neither
    // needs a line here.
    clearConexion();
    e.codigoTramo.clear();
    e.codigoCapacidad.clear();
    e.prev.idTramo.clear();
    e.def.idTramo.clear();
    e.tipo.clear();
    e.def.tramo.clear();
    e.prev.asiento.clear();
    e.def.asiento.clear();
    e.def.horaTramo.clear();
    e.prev.asientoId.clear();
    e.def.asientoId.clear();
    // Both kinds may be chosen again, and no leg page is up.
    btnModeTerrestre = true;
    btnModeAereo = true;
    veloterrestre = false;
    veloaereo = false;
    botonTramo = false;
    legRows = {};
    seatLayout = 0;
    seats = {};
}

void TransporteTramos::btnTipoTransporteViaje(int idviaje)
{
    m_host->ShowLoading(true);
    // Tapping the same kind again fetches the list anew but does not clear the form here. The test
    // must come before store_tipoviaje is overwritten.
    if (idviaje != *store_tipoviaje) {
        // Another kind: nothing chosen for the previous one is sent.
        resetDataTransporte();
        clearConexion();
    }
    store_tipoviaje = idviaje;
    // Remembers the day that the legs belong to. Verificar compares it with the form's day and
    // resets the step when they differ.
    diaDeLosTramos = m_eleccion.idDia;
    veloaereo = false;
    // The raised number goes along with the request. If land is tapped as 1 and air as 2 before
    // land answers, reply 1 no longer matches and is dropped.
    obtainTrasnsporte4(idviaje, ++tramosGeneration);
}

Routine TransporteTramos::obtainTrasnsporte4(int idviaje, int generation)
{
    const Form form{{"id_viaje", m_eleccion.idDia}, {"id_tipo", idviaje}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(3), form.encoded());
    // This check stands before any state is written. A dropped reply also leaves the loading sign
    // up, since the newer request is still to take it down.
    if (generation != tramosGeneration)
        co_return;
    if (!reply.ok()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        m_host->ShowLoading(false);
        co_return;
    }
    Log::Reply(lcTransporte, u"Tramos: ", reply.body);
    // Kept before the rows are built: Tramo, and through it the seats, the cities and
    // LegHasConnections, reads from this text and not from the rows.
    jsonTramos = reply.text();
    veloterrestre = true;
    tituloTramo =
        idviaje == 2 ? QStringLiteral("Seleccionar tramo terrestre") : QStringLiteral("Seleccionar tramo aéreo");
    tramotierraListItem.clear();
    // The old position refers to a list that is gone. At -1, Tramo finds no leg until a new row is
    // tapped.
    terrestre_index_selected = -1;
    const lostramos tramos = Json::Read<lostramos>(reply.body).value_or(lostramos{});
    m_host->ShowLoading(false);
    // With no legs the list page still opens, empty, behind the warning; the loop below then adds
    // nothing.
    if (tramos.tramos.isEmpty())
        m_host->Warn(QStringLiteral("Lo sentimos, no hay tramos disponibles para este transporte."));
    for (const vartramos& tramo : tramos.tramos)
        tramotierraListItem.append(TransporteFila(tramo.inicio + u'/' + tramo.destino, tramo.id, tramo.hora,
                                                  tramo.codigo_capacidad, tramo.hora_vuelta));
    legRows = TransporteFila::Marked(tramotierraListItem, -1);
    seatLayout = 0;
    seats = {};
    showQuestion = false;
    showConexion = false;
    // No leg is chosen in the new list yet, so confirmTramo must refuse until loadAsientos finds a
    // free seat.
    botonDeLosTramos = false;
}

std::optional<vartramos> TransporteTramos::Tramo(int index) const
{
    // The text is parsed again on each call, so the result is a copy that stays valid when
    // jsonTramos changes. No leg comes back for unreadable text, for -1 and for a row past the
    // end.
    const auto tramos = Json::Read<lostramos>(jsonTramos);
    if (!tramos || index < 0 || index >= tramos->tramos.size())
        return std::nullopt;
    return tramos->tramos[index];
}

bool TransporteTramos::LegHasConnections() const
{
    const auto tramo = Tramo(terrestre_index_selected);
    return tramo && !tramo->conexiones.isEmpty();
}

// Clears the leg, seat, time and trip kind in both halves of the form. The connection is left to
// clearConexion, which the callers run right after it.
void TransporteTramos::resetDataTransporte()
{
    TransporteEleccion& e = m_eleccion;
    e.prev.idaregreso = e.def.idaregreso = 0;
    e.prev.idTramo.clear();
    e.def.idTramo.clear();
    e.def.tramo.clear();
    e.prev.asiento.clear();
    e.def.asiento.clear();
    e.prev.asientoId.clear();
    e.def.asientoId.clear();
    e.prev.horaTramo.clear();
    e.def.horaTramo.clear();
    // Nothing of the previous leg is ready any more: flags, trip kind and its mark go too.
    confirm_tramo_terrestre_a = confirm_tramo_terrestre_b = confirm_tramo_aereo_a = confirm_tramo_aereo_b = 0;
    idaregresoMark = -1;
    aereo_index_selected = -1;
    botonTramo = false;
    button_step2 = false;
}

void TransporteTramos::clearConexionSeat()
{
    m_eleccion.conexionCiudad = 0;
    m_eleccion.conexionAsiento = 0;
    m_eleccion.conexionAsientoNombre.clear();
    m_eleccion.conexionHora.clear();
}

void TransporteTramos::clearConexion()
{
    TransporteEleccion& e = m_eleccion;
    // Both fields are needed: an answer of 0 means "Si" but is also the cleared value, and
    // conexionRespondida tells the two apart.
    e.conexionRespondida = 0;
    e.conexionRespuesta = 0;
    answerMark = -1;
    e.prev.isConexion.clear();
    e.def.isConexion.clear();
    e.prev.conexionhacia.clear();
    e.def.conexionhacia.clear();
    e.prev.conexionId.clear();
    e.def.conexionId.clear();
    conexion_index_selected = -1;
    clearConexionSeat();
    cityRows = TransporteFila::Marked(conexionsListItem, -1);
    showConexion = false;
    conSeatLayout = 0;
    conSeats = {};
}

void TransporteTramos::terrestreSelect(int index)
{
    if (index < 0 || index >= tramotierraListItem.size())
        return;
    terrestre_index_selected = index;
    // The clearing has to come first. It empties def.tramo, prev.idTramo and prev.horaTramo, which
    // the end of this method fills for the new leg.
    resetDataTransporte();
    clearConexion();
    veloaereo = false;
    legRows = TransporteFila::Marked(tramotierraListItem, index);
    // The flags were just cleared, so this lowers botonTramo until a seat and a trip kind are
    // chosen for this leg.
    confirmTramoTerrestre();
    loadAsientos(index);
    loadConexion(index);
    const TransporteFila& row = tramotierraListItem[index];
    // The name goes straight to def, while the id and the time wait in prev; storeStep2 relies on
    // this split. The item fields follow the order in which obtainTrasnsporte4 built the row: id,
    // time, capacity code, return time.
    m_eleccion.def.tramo = row.caption;
    m_eleccion.prev.idTramo = row.item;
    m_eleccion.prev.horaTramo = row.item2;
    m_eleccion.codigoCapacidad = row.item3;
    m_eleccion.horaVuelta = row.item4;
}

QVariantList TransporteTramos::BusSeats(int layout, int filled)
{
    // A coach is four across with the aisle in the middle; the minibus is two and one. The last row, when it is
    // short, spreads across the back.
    const int count = layout >= 1 && layout <= 4 ? LayoutSeats[layout] : 0;
    const bool mini = layout == 1;
    // Column 2 is the aisle. A coach row uses columns 0, 1, 3 and 4, a minibus row 0, 1 and 3.
    const QList<int> cols = mini ? QList<int>{0, 1, 3} : QList<int>{0, 1, 3, 4};
    const int perRow = int(cols.size());
    const int fullRows = count / perRow;
    const int rest = count % perRow;
    QVariantList list;
    for (int k = 0; k < count; ++k) {
        const int row = k / perRow;
        int col = cols[k % perRow];
        // Layout 2 has 42 seats: 10 full rows and 2 left over. Seats 40 and 41 start at (5 - 2) /
        // 2 = 1 and take columns 1 and 2. Layout 3 leaves 3 over, which take columns 1, 2 and 3.
        // Layout 4 fills 15 rows exactly and never comes here.
        if (row == fullRows && rest > 0)
            col = (5 - rest) / 2 + (k % perRow);
        list.append(QVariantMap{{u"caption"_qs, QString()},
                                {u"enabled"_qs, false},
                                {u"selected"_qs, false},
                                {u"filled"_qs, k < filled},
                                {u"row"_qs, row},
                                {u"col"_qs, col}});
    }
    return list;
}

QVariantList TransporteTramos::MarkSeat(QVariantList seats, int index)
{
    // Writes the mark on every seat, so the earlier one goes in the same pass. The list is a
    // by-value copy, and the caller must store what is returned.
    for (qsizetype k = 0; k < seats.size(); ++k) {
        QVariantMap seat = seats[k].toMap();
        seat[u"selected"_qs] = k == index;
        seats[k] = seat;
    }
    return seats;
}

void TransporteTramos::loadAsientos(int currentIndex)
{
    const auto tramo = Tramo(currentIndex);
    if (!tramo)
        return;
    const int n = ToInt(tramo->capacidad);
    if (n < 1) {
        // A leg with no seats shows no map and cannot be chosen: nothing of the previous leg stays usable.
        seatLayout = 0;
        seats = {};
        botonDeLosTramos = false;
        return;
    }
    // An unknown bus type gives layout 0 and no buttons, but the search for a free seat below
    // still runs on the leg's own seats.
    const int layout = tramo->tipo_bus >= 1 && tramo->tipo_bus <= 4 ? tramo->tipo_bus : 0;
    seatLayout = layout;
    QVariantList list = BusSeats(layout, 0);
    // Buttons with no seat of this leg behind them stay unusable.
    for (int k = 0; k < n && k < list.size() && k < tramo->asientos.size(); ++k) {
        // Seats are matched to buttons by position. With 40 seats on the 42-button layout, buttons
        // 40 and 41 keep enabled as false, and asientoSelect refuses them.
        const varasientos& asiento = tramo->asientos[k];
        QVariantMap seat = list[k].toMap();
        seat[u"caption"_qs] = asiento.asiento;
        seat[u"id"_qs] = QString::number(asiento.id);
        seat[u"filled"_qs] = true;
        seat[u"enabled"_qs] = asiento.disponible == 1;
        list[k] = seat;
    }
    seats = list;

    bool hasDefaultSeat = false;
    // Runs from the back, so the last free seat is the one kept as libreId. With availability 1,
    // 0, 1, 0 that is position 2. The leg's code is stored only when such a seat exists.
    for (qsizetype k = tramo->asientos.size() - 1; k >= 0; --k) {
        if (tramo->asientos[k].disponible == 1) {
            m_eleccion.libreId = tramo->asientos[k].id;
            m_eleccion.libreNombre = ToInt(tramo->asientos[k].asiento);
            m_eleccion.codigoTramo = tramo->codigo_tramo;
            hasDefaultSeat = true;
            break;
        }
    }
    // Both the leg's own count and the seat list must show room; either one alone can block the
    // leg.
    if (tramo->asientos_disponibles == 0 || !hasDefaultSeat) {
        // A full leg cannot be confirmed: its seat would be another leg's.
        m_host->Warn(QStringLiteral("Lo sentimos, ya no quedan asientos disponibles, por favor selecciona otro día."));
        botonDeLosTramos = false;
    } else {
        botonDeLosTramos = true;
    }
    showQuestion = tramo->bus_conexion != 0;
    showConexion = false;
}

void TransporteTramos::loadConexion(int currentIndex)
{
    // Emptied even when the leg cannot be read, so no city of the previous leg can be tapped. The
    // rows keep the order of tramo->conexiones, which loadAsientosConexion indexes with the same
    // number.
    conexionsListItem.clear();
    if (const auto tramo = Tramo(currentIndex)) {
        for (const varconexiones& conexion : tramo->conexiones)
            conexionsListItem.append(
                TransporteFila(conexion.ciudad, QString::number(conexion.capacidad), QString::number(conexion.id)));
    }
    cityRows = TransporteFila::Marked(conexionsListItem, -1);
}

void TransporteTramos::asientoSelect(int index)
{
    const QVariantList list = *seats;
    // Taken and spare buttons are refused here too, whatever the view lets through.
    if (index < 0 || index >= list.size() || !list[index].toMap().value(u"enabled"_qs).toBool())
        return;
    aereo_index_selected = index;
    seats = MarkSeat(list, index);
    m_eleccion.prev.asiento = list[index].toMap().value(u"caption"_qs).toString();
    m_eleccion.prev.asientoId = list[index].toMap().value(u"id"_qs).toString();
    // Only half of the confirmation: the trip kind sets the other. The order is free, because
    // choosing the trip kind first leaves asientoId empty and botonTramo down until a seat is
    // tapped.
    confirm_tramo_terrestre_a = 1;
    confirmTramoTerrestre();
}

void TransporteTramos::conexionWaspressed()
{
    m_eleccion.conexionRespondida = 1;
}

void TransporteTramos::busconexionSelect(int index)
{
    if (index != 0 && index != 1)
        return;
    // The mark and the stored answer use the same numbers, 0 for "Si" and 1 for "No".
    answerMark = index;
    m_eleccion.prev.isConexion = index == 0 ? QStringLiteral("Si") : QStringLiteral("No");
    m_eleccion.conexionRespuesta = index;
    if (index == 1) {
        // "No": no city and no seat of a connecting bus stay behind.
        m_eleccion.prev.conexionhacia.clear();
        m_eleccion.prev.conexionId.clear();
        conexion_index_selected = -1;
        clearConexionSeat();
        cityRows = TransporteFila::Marked(conexionsListItem, -1);
        conSeatLayout = 0;
        conSeats = {};
    }
    showConexion = index == 0;
    confirmTramoAereo();
    confirm_tramo_aereo_a = 1;
}

void TransporteTramos::conexionSelect(int index)
{
    if (index < 0 || index >= conexionsListItem.size())
        return;
    conexion_index_selected = index;
    cityRows = TransporteFila::Marked(conexionsListItem, index);
    m_eleccion.prev.conexionhacia = conexionsListItem[index].caption;
    // item2 holds the connection's id; item holds its capacity.
    m_eleccion.prev.conexionId = conexionsListItem[index].item2;
    // Another city: the seat chosen on the previous one goes.
    clearConexionSeat();
    loadAsientosConexion(index);
    confirmTramoAereo();
}

void TransporteTramos::loadAsientosConexion(int currentIndex)
{
    const auto tramo = Tramo(terrestre_index_selected);
    // The city belongs to the leg marked in terrestre_index_selected, so that must be set before a
    // city is chosen.
    if (!tramo || currentIndex < 0 || currentIndex >= tramo->conexiones.size())
        return;
    const varconexiones& conexion = tramo->conexiones[currentIndex];
    const int layout = ConexionLayout(conexion.capacidad);
    conSeatLayout = layout;
    QVariantList list = BusSeats(layout, 0);
    for (int k = 0; k < conexion.capacidad && k < list.size() && k < conexion.asientos_conexion.size(); ++k) {
        const varasientosconexion& asiento = conexion.asientos_conexion[k];
        QVariantMap seat = list[k].toMap();
        seat[u"caption"_qs] = asiento.asiento;
        seat[u"id"_qs] = QString::number(asiento.id);
        // Each seat carries its connection's id and departure time, so asientoSelectConexion can
        // fill the form from the button alone. An hour of 7 and a minute of 30 are joined as 7:30.
        seat[u"conexion"_qs] = QString::number(conexion.id);
        seat[u"hora"_qs] = conexion.hora_sola + u':' + conexion.minuto;
        seat[u"filled"_qs] = true;
        seat[u"enabled"_qs] = asiento.disponible == 1;
        list[k] = seat;
    }
    conSeats = list;
}

void TransporteTramos::asientoSelectConexion(int index)
{
    const QVariantList list = *conSeats;
    if (index < 0 || index >= list.size() || !list[index].toMap().value(u"enabled"_qs).toBool())
        return;
    const QVariantMap seat = list[index].toMap();
    conSeats = MarkSeat(list, index);
    // These fields have no prev and def halves: the seat counts as soon as it is tapped, without
    // waiting for storeStep2.
    m_eleccion.conexionCiudad = ToInt(seat.value(u"conexion"_qs).toString());
    m_eleccion.conexionAsiento = ToInt(seat.value(u"id"_qs).toString());
    m_eleccion.conexionAsientoNombre = seat.value(u"caption"_qs).toString();
    m_eleccion.conexionHora = seat.value(u"hora"_qs).toString();
}

void TransporteTramos::busIdaregresoSelect(int index)
{
    if (index != 0 && index != 1)
        return;
    idaregresoMark = index;
    // Stored one higher than the mark, so 1 is one way, 2 is a round trip and 0 stays free for
    // "not chosen".
    m_eleccion.prev.idaregreso = index + 1;
    if (*store_tipoviaje == 2) {
        confirm_tramo_terrestre_a = confirm_tramo_terrestre_b = 1;
        confirmTramoTerrestre();
    } else if (*store_tipoviaje == 3) {
        // For air the trip kind sets both halves, so it is enough by itself to raise botonTramo.
        // Land still needs a seat id.
        confirm_tramo_aereo_a = confirm_tramo_aereo_b = 1;
        confirmTramoAereo();
    }
}

void TransporteTramos::confirmTramoTerrestre()
{
    // Recomputed in full each time, so it can lower the button as well as raise it.
    botonTramo = confirm_tramo_terrestre_a == 1 && confirm_tramo_terrestre_b == 1 && !m_eleccion.prev.idTramo.isEmpty()
        && !m_eleccion.prev.asientoId.isEmpty();
}

void TransporteTramos::confirmTramoAereo()
{
    // Can only raise the button; lowering it is the work of resetDataTransporte and Reset. The
    // second flag is set by an air trip kind alone, so answering the connection question on a land
    // leg has no effect here.
    if (confirm_tramo_aereo_a == 1 && confirm_tramo_aereo_b == 1)
        botonTramo = true;
}

void TransporteTramos::confirmTramo()
{
    // Stops a leg that has no free seat, even if the page still passes the tap on.
    if (!*botonDeLosTramos)
        return;
    veloaereo = true;
    if (*store_tipoviaje == 2) {
        showLegSeats = true;
    } else if (*store_tipoviaje == 3) {
        showLegSeats = false;
        btnModeTerrestre = false;
        btnModeAereo = true;
    }
}

void TransporteTramos::backToTramos()
{
    // Only the page closes. The leg, seat and answers stay until another leg or kind is chosen.
    veloaereo = false;
}

void TransporteTramos::storeStep2()
{
    if (!*botonTramo)
        return;
    // The leg's name was confirmed when the leg was chosen.
    TransporteEleccion::Valores confirmada = m_eleccion.prev;
    // Without this line the copy would blank the name, because terrestreSelect writes it to def
    // and not to prev.
    confirmada.tramo = m_eleccion.def.tramo;
    m_eleccion.def = confirmada;
    if (*store_tipoviaje == 2)
        m_eleccion.tipo = QStringLiteral("Terrestre");
    else if (*store_tipoviaje == 3)
        m_eleccion.tipo = QStringLiteral("Aéreo");
    button_step2 = true;
    // Leaves only the confirmed kind open; Reset opens both again.
    btnModeTerrestre = *store_tipoviaje == 2;
    btnModeAereo = *store_tipoviaje == 3;
}
