/*
 * Drives the section as a chain of loads: each request carries a mode number, and SetJSON uses it
 * to parse the reply, store it and start the next step. A worker passes through modes -1, 0, 1 and
 * 2, then 5 if an order is on file; a distributor passes through -1, 3 and 4. Sending, editing and
 * delivering are posts run as coroutines, each guarded by its own isSending flag, which also
 * blocks BackButton. Failed loads meet in ErrorJSONid, which acts differently once the section has
 * been shown.
 */
#include "equipment/clothing/RopaCorporativaManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "equipment/clothing/RopaCorporativaPopup.h"
#include "equipment/clothing/RopaCorporativaSolicitudInfo.h"
#include "equipment/clothing/RopaReglas.h"
#include "equipment/clothing/TallasRopa.h"

#include <QLoggingCategory>
#include <QVariantMap>

VELUNDA_LOG_CATEGORY(lcRopa, "equipment.ropa")

using namespace RopaObject;

RopaCorporativaManager::RopaCorporativaManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

RopaCorporativaManager::~RopaCorporativaManager() = default;

void RopaCorporativaManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void RopaCorporativaManager::OnActivated()
{
    SectionBase::OnActivated();
    // The connection is kept so that OnDeactivated can drop it. Without that, each new activation
    // would add another one and the first load would run several times per signal.
    m_profileCheck = connect(this, &SectionBase::OnCheckProfileExistence, this, [this] { LoadEncargadoState(); });
}

void RopaCorporativaManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profileCheck);
}

void RopaCorporativaManager::OnStarted()
{
    SectionBase::OnStarted();
    panelPrendas.SetOffset(QPointF(0, 0));
    panelPrendas.EnableCanvas(true);
    // Init with baseOffsetX is also what Hide does, so these four begin hidden while the garment
    // panel begins in place.
    for (GenericPanel* panel : {&panelLugar, &panelResumen, &panelReparto, &panelEstado})
        panel->Init(baseOffsetX);
    // Only the change counts, not the number: a counter differs at each bump, whereas setting a
    // flag to true twice would go unnoticed the second time.
    scrollTop = *scrollTop + 1;
    DelayStart();
}

Routine RopaCorporativaManager::DelayStart()
{
    // Lets OnStarted return and one frame pass before the profile check begins.
    co_await NextFrame();
    CheckIfProfilesExists();
}

void RopaCorporativaManager::Show(GenericPanel& panel)
{
    panel.SetOffset(QPointF(0, 0));
    panel.EnableCanvas(true);
}

void RopaCorporativaManager::Hide(GenericPanel& panel)
{
    panel.Init(baseOffsetX);
}

void RopaCorporativaManager::Warn(const QString& text)
{
    if (GenericPanelWarning* warning = GenericPanelWarning::GetInstance())
        warning->SetWarning(text, true, false, false);
}

void RopaCorporativaManager::ShowExito(const QString& text)
{
    // The scene may leave exitoWarning unset; the text then goes through the general warning
    // pop-up instead.
    if (PanelWarning* exito = *exitoWarning)
        exito->SetWarning(text, true, false, false);
    else
        Warn(text);
}

// Requests --------------------------------------------------------------------------------------------------

void RopaCorporativaManager::LoadEncargadoState()
{
    const QString url =
        PhpManager::GetRopaCorpWebService(-1) + "?id_usuario=" + PhpManager::QueryValue(ProfileManager::GetID());
    qCDebug(lcRopa).noquote() << url;
    LoadJSON(url, -1);
}

void RopaCorporativaManager::LoadPrendas()
{
    turnoTexto = QStringLiteral("Turno: %1").arg(ProfileManager::GetTurnoName());
    // Service numbers and reply modes are separate numberings: service 9 is answered as mode 0,
    // service -2 as mode 2 and service 6 as mode 5. The second argument of LoadJSON is the one
    // SetJSON switches on.
    const QString url = PhpManager::GetRopaCorpWebService(9)
        + "?genero=" + PhpManager::QueryValue(ProfileManager::GetGenero())
        + "&turno=" + PhpManager::QueryValue(ProfileManager::GetTurno())
        + "&id_usuario=" + PhpManager::QueryValue(ProfileManager::GetID());
    qCDebug(lcRopa).noquote() << url;
    LoadJSON(url, 0);
}

void RopaCorporativaManager::LoadHabitaciones()
{
    LoadJSON(PhpManager::GetRopaCorpWebService(1), 1);
}

void RopaCorporativaManager::LoadSolicitudStatus(bool send)
{
    // Set before the request because the replies of modes 2 and 5 read it to tell a check made
    // after a send from the one made on entry.
    isSolicitudSend = send;
    const QString url =
        PhpManager::GetRopaCorpWebService(-2) + "?id_usuario=" + PhpManager::QueryValue(ProfileManager::GetID());
    qCDebug(lcRopa).noquote() << url;
    LoadJSON(url, 2);
}

void RopaCorporativaManager::LoadSolicitud(const QString& id)
{
    const QString url = PhpManager::GetRopaCorpWebService(6) + "?id_solicitud=" + PhpManager::QueryValue(id);
    qCDebug(lcRopa).noquote() << url;
    LoadJSON(url, 5);
}

void RopaCorporativaManager::LoadRepartoUserData()
{
    const QString url =
        PhpManager::GetRopaCorpWebService(3) + "?id_usuario=" + PhpManager::QueryValue(ProfileManager::GetID());
    qCDebug(lcRopa).noquote() << url;
    LoadJSON(url, 3);
}

void RopaCorporativaManager::LoadReparto()
{
    // Rows and orders are emptied together, since OpenSolicitudInfo uses a row number as an index
    // into m_repartoOrders. The loading flag then keeps SetTipo out until SetRepartoList or
    // ErrorJSONid clears it.
    repartoRows = QVariantList();
    m_repartoOrders.clear();
    isLoadingSolicitudes = true;
    const QString url = PhpManager::GetRopaCorpWebService(4)
        + "?id_usuario=" + PhpManager::QueryValue(ProfileManager::GetID())
        + "&id_pabellon=" + PhpManager::QueryValue(repartoEncargadoData.encargado.id_pabellon)
        + "&tipo=" + PhpManager::QueryValue(*currentTipo);
    qCDebug(lcRopa).noquote() << url;
    LoadJSON(url, 4);
}

// Replies ---------------------------------------------------------------------------------------------------

void RopaCorporativaManager::SetJSON(const QString& json, int mode)
{
    // A reply may arrive while the section is closing; it is dropped so that it starts no further
    // loads or panels.
    if (IsClosing())
        return;
    Log::Reply(lcRopa, u"JSON: ", json);
    switch (mode) {
    case -1: {
        const std::optional<EncargadoStateData> data = Json::Read<EncargadoStateData>(json);
        if (!data)
            return Unreadable(mode);
        encargadoStateData = *data;
        // The fork between the two flows: a distributor never loads the garment form here, and a
        // worker never loads the list.
        if (data->encargado)
            LoadRepartoUserData();
        else
            LoadPrendas();
        break;
    }
    case 0: {
        const std::optional<PrendaData> data = Json::Read<PrendaData>(json);
        if (!data)
            return Unreadable(mode);
        prendaData = *data;
        GeneratePrenda();
        LoadHabitaciones();
        break;
    }
    case 1:
        if (!pabellonManager.SetJson(json))
            return Unreadable(mode);
        // Asked last, once garments and rooms are in place, because the form is what the worker
        // sees if no order exists.
        LoadSolicitudStatus(false);
        break;
    case 2: {
        const std::optional<SolicitudEstadoData> data = Json::Read<SolicitudEstadoData>(json);
        if (!data)
            return Unreadable(mode);
        solicitudEstadoData = *data;
        // An estado of 0 means no order is on file. Any other value leads to mode 5, which fetches
        // the order by its id.
        if (data->ropa.estado != 0) {
            LoadSolicitud(data->ropa.id);
        } else if (isSolicitudSend) {
            // The send was taken but no order is on file: the form stays as it is, for another try.
            isSolicitudSend = false;
            isSendingSolicitud = false;
            loading->EnableLoading(false);
            Warn(QStringLiteral("No se pudo enviar tu solicitud.\nInténtalo mas tarde."));
        } else {
            // First check and no order: the garment form is already built, so the section can
            // simply be shown.
            MoveMainRectAtStart();
        }
        break;
    }
    case 5: {
        const std::optional<RepartoSolicitudCurrentData> data = Json::Read<RepartoSolicitudCurrentData>(json);
        if (!data)
            return Unreadable(mode);
        repartoSolicitudCurrentData = *data;
        ShowSolicitud();
        break;
    }
    case 3: {
        const std::optional<RepartoEncargadoData> data = Json::Read<RepartoEncargadoData>(json);
        if (!data)
            return Unreadable(mode);
        repartoEncargadoData = *data;
        SetRepartoEncargado();
        break;
    }
    case 4: {
        const std::optional<RepartoSolicitudesData> data = Json::Read<RepartoSolicitudesData>(json);
        // Cleared ahead of the parse check, because Unreadable can set it again by way of
        // ErrorJSONid.
        m_listFailed = false;
        if (!data)
            return Unreadable(mode);
        repartoSolicitudesData = *data;
        SetRepartoList();
        break;
    }
    default:
        qCCritical(lcRopa) << "WRONG MODE ID!";
    }
}

// Sends a reply that arrived but could not be parsed down the same path as a load that failed.
void RopaCorporativaManager::Unreadable(int mode)
{
    qCWarning(lcRopa) << "unreadable reply, mode" << mode;
    ErrorJSONid(mode);
}

void RopaCorporativaManager::ErrorJSONid(int mode)
{
    // Until the section has been shown there is no form or list to keep, so the base class deals
    // with the failure.
    if (!*hasInit) {
        SectionBase::ErrorJSONid(mode);
        return;
    }
    // The section is shown: end what waits on this load and say so.
    switch (mode) {
    case 2:
    case 5:
        // With a send pending, the post itself has already succeeded and only the reading back
        // failed, which is why the text says the order was sent. Both flags must fall here, or
        // BackButton and the send button would stay blocked.
        if (!*isSendingSolicitud)
            break;
        isSolicitudSend = false;
        isSendingSolicitud = false;
        loading->EnableLoading(false);
        Warn(QStringLiteral("Tu solicitud fue enviada, pero no pudimos mostrarla.\nInténtalo mas tarde."));
        break;
    case 4:
        isLoadingSolicitudes = false;
        // Lets SetTipo accept the current tab again, so tapping it repeats the request.
        m_listFailed = true;
        Warn(QStringLiteral("No se pudo cargar la lista de entregas.\nInténtalo mas tarde."));
        break;
    default:
        qCWarning(lcRopa) << "failed load, mode" << mode;
    }
}

// The garment form ------------------------------------------------------------------------------------------

void RopaCorporativaManager::GeneratePrenda()
{
    QVariantList rows;
    for (const Prenda& prenda : prendaData.prendas) {
        // A garment with a limit of 0 gets no row. Row positions can therefore differ from
        // positions in prendaData.prendas, so match the two by garment id and not by index.
        if (prenda.limite == 0)
            continue;
        auto* row = new RopaCorporativaTallaSelector(this);
        row->SetData(prenda.id_prenda, prenda.nombre_prenda, prenda.nombre_plural, prenda.tallas, prenda.limite);
        rows.append(QVariant::fromValue<QObject*>(row));
    }
    prendas = rows;
}

// Callers use these pointers without a null check, which relies on GeneratePrenda putting nothing
// but selectors into prendas.
QList<RopaCorporativaTallaSelector*> RopaCorporativaManager::PrendaList() const
{
    QList<RopaCorporativaTallaSelector*> list;
    for (const QVariant& v : *prendas)
        list.append(qobject_cast<RopaCorporativaTallaSelector*>(v.value<QObject*>()));
    return list;
}

QList<RopaCorporativaResumenEditItem*> RopaCorporativaManager::EditList() const
{
    QList<RopaCorporativaResumenEditItem*> list;
    for (const QVariant& v : *lineas)
        list.append(qobject_cast<RopaCorporativaResumenEditItem*>(v.value<QObject*>()));
    return list;
}

// Gives one entry per row, including rows without a size, which get an empty text. Skipping those
// would shift the indexes that RevisarPrendas reports back.
QList<RopaReglas::Eleccion> RopaCorporativaManager::Elecciones() const
{
    QList<RopaReglas::Eleccion> filas;
    for (RopaCorporativaTallaSelector* row : PrendaList())
        filas.append({row->GetID(), row->GetTallaIndex() >= 0 ? row->GetTallaText() : QString(), row->GetCantidad()});
    return filas;
}

void RopaCorporativaManager::EnablePabellon(bool tog)
{
    if (tog == *isPabellonOpen)
        return;
    if (tog) {
        // Receives positions in the list from Elecciones, which match those of PrendaList because
        // both walk prendas in the same order.
        QList<int> rojas;
        const QString message = RopaReglas::RevisarPrendas(Elecciones(), &rojas);
        const QList<RopaCorporativaTallaSelector*> rows = PrendaList();
        for (int i : rojas)
            rows[i]->IsReady();
        if (!message.isEmpty()) {
            Warn(message);
            return;
        }
        isPabellonOpen = true;
        // The garment panel is only switched off, not moved away as Hide would do, so stepping
        // back needs no more than EnableCanvas(true).
        panelPrendas.EnableCanvas(false);
        Show(panelLugar);
    } else {
        isPabellonOpen = false;
        panelPrendas.EnableCanvas(true);
        Hide(panelLugar);
    }
    scrollTop = *scrollTop + 1;
}

void RopaCorporativaManager::EnableResumen(bool tog)
{
    if (tog == *isResumenOpen)
        return;
    if (!tog) {
        isResumenOpen = false;
        panelLugar.EnableCanvas(true);
        Hide(panelResumen);
        scrollTop = *scrollTop + 1;
        return;
    }
    // Needs a room that exists in the chosen pavilion; a pavilion alone is not enough.
    if (!pabellonManager.IsReady()) {
        Warn(QStringLiteral("Debes ingresar tu pabellón y seleccionar una habitación para continuar."));
        return;
    }
    isResumenOpen = true;
    // The names are copied when the step opens, and a later change of place shows up only when the
    // summary is opened again.
    pabellonText = pabellonManager.GetPabellonName();
    habitacionText = pabellonManager.GetHabitacionName();
    GenerateResumen();
    panelLugar.EnableCanvas(false);
    Show(panelResumen);
    scrollTop = *scrollTop + 1;
}

// Rows without a size are left out, and a negative amount is shown as 0.
void RopaCorporativaManager::GenerateResumen()
{
    QVariantList rows;
    for (RopaCorporativaTallaSelector* row : PrendaList())
        if (row->GetTallaIndex() >= 0)
            rows.append(QVariantMap{{"prenda", row->GetTitle()},
                                    {"talla", row->GetTallaText()},
                                    {"cantidad", QString::number(std::max(row->GetCantidad(), 0))},
                                    {"line", true}});
    if (!rows.isEmpty()) {
        // The last row carries no divider, so three rows end up with line true, true, false. toMap
        // returns a copy, hence the change has to be written back into the list.
        QVariantMap last = rows.last().toMap();
        last["line"] = false;
        rows.last() = last;
    }
    resumen = rows;
}

void RopaCorporativaManager::SetSolicitarPrendas()
{
    if (*isSendingSolicitud)
        return;
    // Outlives the post on success: it is cleared when the order has been read back, when none is
    // found, or when that reading fails. A second tap in between is ignored.
    isSendingSolicitud = true;
    loading->EnableLoading(true);
    const RopaReglas::Listas listas = RopaReglas::ArmarListas(Elecciones());
    qCDebug(lcRopa).noquote() << QStringLiteral("prendasID: %1\ntallaPrendas: %2\ncantidadPrendas: %3")
                                     .arg(listas.tipo, listas.tallas, listas.cantidad);
    Form form{{"id_usuario", ProfileManager::GetID()},
              {"tipo_prendas", listas.tipo},
              {"cantidad_prendas", listas.cantidad},
              {"tallas_prendas", listas.tallas},
              {"habitacion", pabellonManager.GetHabitacionID()}};
    SolicitarPrendas(std::move(form));
}

// The form is taken by value so that it lives in the coroutine's own frame while the post is
// awaited.
Routine RopaCorporativaManager::SolicitarPrendas(Form form)
{
    const Reply reply = co_await Http::Post(PhpManager::GetRopaCorpWebService(2), form.encoded(), 10s);
    const QString failure = RopaReglas::FalloPost(reply, QStringLiteral("No se pudo enviar tu solicitud."));
    // An empty text from FalloPost means success. On failure the overlay and the flag are released
    // here, and the form stays filled for another try.
    if (!failure.isEmpty()) {
        qCWarning(lcRopa).noquote() << "send failed:" << reply.errorText;
        loading->EnableLoading(false);
        isSendingSolicitud = false;
        Warn(failure);
        co_return;
    }
    Log::Reply(lcRopa, u"Solicitud: ", reply.body);
    // The post alone is not taken as proof. The status is loaded again, and the success message
    // waits until SetSolicitudStatus has the order; the overlay stays on until then.
    LoadSolicitudStatus(true);
    AnalyticsSettings::Send(QStringLiteral("Ropa Corporativa - Solicitud enviada"));
}

// The order ---------------------------------------------------------------------------------------------------

void RopaCorporativaManager::ShowSolicitud()
{
    const RepartoSolicitudes& solicitud = repartoSolicitudCurrentData.solicitud;
    // The old lines are still listed in lineas at this point. deleteLater puts off their
    // destruction to the event loop, after the new list has replaced them.
    for (RopaCorporativaResumenEditItem* old : EditList())
        old->deleteLater();
    QVariantList rows;
    for (const RepartoSolicitudesDetalle& d : solicitud.detalles) {
        auto* line = new RopaCorporativaResumenEditItem(this);
        line->SetData(d.id_prenda, d.nombre_prenda, d.nombre_plural, d.talla, d.cantidad);
        // Stays null if the ordered garment is not in prendaData; if an id appears twice there,
        // the last one wins.
        const Prenda* prenda = nullptr;
        for (const Prenda& p : prendaData.prendas)
            if (p.id_prenda == d.id_prenda)
                prenda = &p;
        line->SetEditOptions(prenda);
        rows.append(QVariant::fromValue<QObject*>(line));
    }
    lineas = rows;
    // EditList reads lineas, so this works only after the assignment above.
    if (!rows.isEmpty())
        EditList().last()->EnableLine(false);
    const RepartoSolicitudContacto& contacto = repartoSolicitudCurrentData.contacto;
    solicitudContactoNameText = contacto.nombre;
    solicitudConctactoPhoneText = RopaReglas::FonoVisible(contacto.fono);
    solicitudContactoMailText = contacto.mail;
    editSolicitudPabellonText = solicitud.pabellon;
    editSolicitudHabitacionText = solicitud.habitacion;
    editSolicitudButtonText = QStringLiteral("Modificar solicitud");
    // The state comes from the earlier mode 2 reply and not from the order just loaded, so the
    // status must be fetched before the order.
    const int estado = solicitudEstadoData.ropa.estado;
    editVisible = RopaReglas::EsEditable(estado);
    solicitudEditStatusText = RopaReglas::EstadoTexto(estado);
    solicitudEditStatusTone = RopaReglas::EstadoTono(estado);
    SetSolicitudStatus();
}

void RopaCorporativaManager::SetSolicitudStatus()
{
    // True only when the order was read back after a send. On entry with an existing order this
    // block is skipped and no success message appears.
    if (isSolicitudSend) {
        loading->EnableLoading(false);
        isSendingSolicitud = false;
        ShowExito(QStringLiteral("Tu solicitud fue realizada con éxito.\nEspera el comunicado nivel compañía con la "
                                 "confirmación de la fecha de entrega"));
        // The steps are undone in reverse: closing the summary switches the place panel on, and
        // closing the place step then hides it and switches the garment panel on. That is why
        // Hide(panelPrendas) has to come after both.
        EnableResumen(false);
        EnablePabellon(false);
        isSolicitudSend = false;
    }
    Hide(panelPrendas);
    Show(panelEstado);
    scrollTop = *scrollTop + 1;
    MoveMainRectAtStart();
}

void RopaCorporativaManager::SetEditStatus()
{
    if (*isSendingEdit)
        return;
    // One button serves two taps: the first opens the edit and changes the label, the second
    // sends.
    if (!*isEditSolicitud) {
        editSolicitudButtonText = QStringLiteral("Enviar cambios");
        isEditSolicitud = true;
        return;
    }
    SetEditData();
}

void RopaCorporativaManager::SetEditData()
{
    QList<RopaReglas::Eleccion> filas;
    QList<int> rojas;
    const QList<RopaCorporativaResumenEditItem*> items = EditList();
    for (RopaCorporativaResumenEditItem* line : items)
        filas.append(line->Eleccion());
    const QString message = RopaReglas::RevisarPrendas(filas, &rojas);
    // The indexes fit because filas was filled from items one to one, with no line skipped.
    for (int i : rojas)
        items[i]->IsReady();
    if (!message.isEmpty()) {
        Warn(message);
        return;
    }
    const RopaReglas::Listas listas = RopaReglas::ArmarListas(filas);
    const QString idSolicitud = repartoSolicitudCurrentData.solicitud.id_solicitud;
    // The room is taken unchanged from the loaded order; an edit covers garments, sizes and
    // amounts only.
    const QString habitacion = repartoSolicitudCurrentData.solicitud.id_habitacion;
    loading->EnableLoading(true);
    isSendingEdit = true;
    qCDebug(lcRopa).noquote()
        << QStringLiteral(
               "id_solicitud: %1\ntipo_prendas: %2\ncantidad_prendas: %3\ntallas_prendas: %4\nhabitacion: %5")
               .arg(idSolicitud, listas.tipo, listas.cantidad, listas.tallas, habitacion);
    Form form{{"id_solicitud", idSolicitud},
              {"tipo_prendas", listas.tipo},
              {"cantidad_prendas", listas.cantidad},
              {"tallas_prendas", listas.tallas},
              {"habitacion", habitacion}};
    SendEditData(std::move(form));
}

Routine RopaCorporativaManager::SendEditData(Form form)
{
    const Reply reply = co_await Http::Post(PhpManager::GetRopaCorpWebService(7), form.encoded(), 10s);
    // Released before the result is looked at, so success and failure both unlock the screen. On
    // failure isEditSolicitud stays true, which keeps the edit open for another try.
    loading->EnableLoading(false);
    isSendingEdit = false;
    const QString failure = RopaReglas::FalloPost(reply, QStringLiteral("No se pudo modificar la solicitud."));
    if (!failure.isEmpty()) {
        qCWarning(lcRopa).noquote() << "edit failed:" << reply.errorText;
        Warn(failure);
        co_return;
    }
    Log::Reply(lcRopa, u"Edición: ", reply.body);
    // What was posted is now the order: lines left without a size are no longer part of it.
    QVariantList kept;
    for (RopaCorporativaResumenEditItem* line : EditList()) {
        if (line->tallaDrop.GetIndex() < 0) {
            line->deleteLater();
            continue;
        }
        // Must run before EndEditStatus below, which calls Restore on the lines that are kept.
        line->Commit();
        // Dropping lines can change which one is last, so every divider is turned on and then the
        // last one off. With lines A, B and C where C lost its size, B becomes the last and loses
        // its divider.
        line->EnableLine(true);
        kept.append(QVariant::fromValue<QObject*>(line));
    }
    // Replaced before EndEditStatus, so that the lines marked for deletion are no longer reached
    // through EditList.
    lineas = kept;
    if (!kept.isEmpty())
        EditList().last()->EnableLine(false);
    ShowExito(QStringLiteral("Tu solicitud fue\nmodificada con éxito"));
    EndEditStatus(true);
    AnalyticsSettings::Send(QStringLiteral("Ropa Corporativa - Solicitud editada"));
}

// Ends both a saved and a cancelled edit with the same steps. After a save the lines have just
// been committed; when BackButton cancels, Restore runs with no commit before it.
void RopaCorporativaManager::EndEditStatus(bool saveInfo)
{
    Q_UNUSED(saveInfo)
    isEditSolicitud = false;
    editSolicitudButtonText = QStringLiteral("Modificar solicitud");
    for (RopaCorporativaResumenEditItem* line : EditList())
        line->Restore();
}

void RopaCorporativaManager::CallContacto()
{
    // Builds the link from the phone as the reply gave it, not from the text that FonoVisible
    // prepared for display.
    Device::links()->open(RopaReglas::LinkTelefono(repartoSolicitudCurrentData.contacto.fono));
}

void RopaCorporativaManager::SendMail()
{
    Device::links()->open(RopaReglas::LinkCorreo(repartoSolicitudCurrentData.contacto.mail));
}

void RopaCorporativaManager::ResetValues()
{
    for (RopaCorporativaTallaSelector* row : PrendaList())
        row->ResetValues();
    pabellonManager.ResetValues();
}

// The distributor's list --------------------------------------------------------------------------------------

void RopaCorporativaManager::SetRepartoEncargado()
{
    const RepartoEncargado& encargado = repartoEncargadoData.encargado;
    repartoCurrentPabellon = encargado.pabellon;
    repartoCurrentHabitacion =
        QStringLiteral("%1 - %2").arg(encargado.habitaciones.habitacion_min, encargado.habitaciones.habitacion_max);
    // SetTipo refuses the tab that is already current, so the tab is first put out of range to
    // make sure that 0 triggers a load.
    currentTipo = -1;
    SetTipo(0);
}

void RopaCorporativaManager::SetTipo(int id)
{
    // Refused while a list is loading, for the current tab unless its last load failed, and for
    // ids outside tipos: with the three default tabs, 0 to 2 pass and 3 does not.
    if (*isLoadingSolicitudes || (id == *currentTipo && !m_listFailed) || id < 0 || id >= tipos->size())
        return;
    m_listFailed = false;
    currentTipo = id;
    LoadReparto();
}

// Flattens the orders grouped by room into one list. Two rooms with 2 and 1 orders give rows 0, 1
// and 2, and m_repartoOrders gets the same three in the same order.
void RopaCorporativaManager::SetRepartoList()
{
    QVariantList rows;
    QList<RepartoSolicitudes> orders;
    for (const RepartoSolicitudesHabitacion& room : repartoSolicitudesData.solicitudes)
        for (RepartoSolicitudes order : room.solicitudes) {
            // The loop variable is a copy, so the room name can be written into it without
            // touching the stored reply. OpenSolicitudInfo later reads it from there.
            order.habitacion = room.habitacion;
            const int entregado = RopaReglas::EntregadoState(order.id_estado);
            rows.append(QVariantMap{{"id", order.id_solicitud},
                                    {"habitacion", QStringLiteral("Habitación %1").arg(room.habitacion)},
                                    {"turno", QStringLiteral("Turno %1").arg(order.nombre_turno)},
                                    {"estado", RopaReglas::EntregaTexto(entregado)},
                                    {"entregado", entregado == 1},
                                    {"line", true}});
            orders.append(order);
        }
    if (!rows.isEmpty()) {
        QVariantMap last = rows.last().toMap();
        last["line"] = false;
        rows.last() = last;
    }
    m_repartoOrders = orders;
    repartoRows = rows;
    isLoadingSolicitudes = false;
    // Only the first list brings the panel in; later tabs and reloads just replace the rows.
    if (!isRepartoStart) {
        Hide(panelPrendas);
        Show(panelReparto);
        MoveMainRectAtStart();
        isRepartoStart = true;
    }
}

void RopaCorporativaManager::OpenSolicitudInfo(int row)
{
    RopaCorporativaSolicitudInfo* info = RopaCorporativaSolicitudInfo::instance;
    // The row number comes from the view, while LoadReparto may have emptied the orders in the
    // meantime.
    if (!info || row < 0 || row >= m_repartoOrders.size())
        return;
    const RepartoSolicitudes& order = m_repartoOrders[row];
    const QString name =
        QStringLiteral("%1 %2 %3").arg(order.nombre_usuario, order.apellido_paterno, order.apellido_materno);
    // This runs at every opening. Without UniqueConnection, a third opening would make one request
    // call SetEntregaCompleta three times. The flag needs a member function as the slot and does
    // not work with a lambda.
    connect(info, &RopaCorporativaSolicitudInfo::entregaPedida, this, &RopaCorporativaManager::SetEntregaCompleta,
            Qt::UniqueConnection);
    // The name is simplified because an empty part would otherwise leave two spaces in a row or
    // one at the end.
    info->SetData(order.id_solicitud, order.habitacion, name.simplified(), order.nombre_turno,
                  RopaReglas::EntregadoState(order.id_estado), order.detalles);
}

void RopaCorporativaManager::SetEntregaCompleta(const QString& idS)
{
    // One delivery at a time: a further request is ignored until the reply to the running one
    // clears the flag.
    if (*isSendingEntrega)
        return;
    isSendingEntrega = true;
    loading->EnableLoading(true);
    Form form{{"solicitud", idS}, {"estado", 2}};
    EntregaCompleta(std::move(form));
}

Routine RopaCorporativaManager::EntregaCompleta(Form form)
{
    const Reply reply = co_await Http::Post(PhpManager::GetRopaCorpWebService(5), form.encoded(), 10s);
    loading->EnableLoading(false);
    isSendingEntrega = false;
    const QString failure = RopaReglas::FalloPost(reply, QStringLiteral("No se pudo concretar la entrega."));
    if (!failure.isEmpty()) {
        qCWarning(lcRopa).noquote() << "delivery failed:" << reply.errorText;
        Warn(failure);
        co_return;
    }
    Log::Reply(lcRopa, u"Entrega: ", reply.body);
    ShowExito(QStringLiteral("Entrega realizada\ncon éxito"));
    // The pointer is fetched after the await, since the panel may have gone away while the post
    // was running.
    if (RopaCorporativaSolicitudInfo* info = RopaCorporativaSolicitudInfo::instance)
        info->EnablePanel(false);
    // Called directly because SetTipo would refuse the tab already shown. The reload brings the
    // new delivery state into the rows.
    LoadReparto();
    AnalyticsSettings::Send(QStringLiteral("Ropa Corporativa - Entrega finalizada"));
}

// Leaving -------------------------------------------------------------------------------------------------------

void RopaCorporativaManager::BackButton()
{
    // Leaving or stepping back during a post would change the panels its reply is going to act on,
    // so the press is ignored.
    if (*isStarting || *isSendingSolicitud || *isSendingEdit || *isSendingEntrega)
        return;
    SectionBase::BackButton();
    // An open edit takes the press first: it is cancelled and the order stays on screen.
    if (*isEditSolicitud) {
        EndEditStatus(false);
        return;
    }
    GenericPanelWarning* warning = GenericPanelWarning::GetInstance();
    RopaCorporativaPopup* popup = RopaCorporativaPopup::GetInstance();
    RopaCorporativaSolicitudInfo* info = RopaCorporativaSolicitudInfo::instance;
    TallasRopa* chart = TallasRopa::GetInstance();
    // Each press closes one layer, the topmost first. With the size chart open over the summary,
    // the first press closes the chart, the second returns to the delivery place, the third to the
    // garments, and the fourth leaves the section.
    if (warning && warning->IsActive())
        warning->ForceClose();
    else if (*exitoWarning && (*exitoWarning)->IsActive())
        (*exitoWarning)->ForceClose();
    else if (chart && *chart->isOpen)
        chart->CloseTalla();
    else if (popup && popup->GetIsEnabled())
        popup->EnablePanel(false);
    else if (info && info->GetIsEnabled())
        info->EnablePanel(false);
    else if (*isResumenOpen)
        EnableResumen(false);
    else if (*isPabellonOpen)
        EnablePabellon(false);
    else
        ExitSection(true, true);
}

void RopaCorporativaManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}
