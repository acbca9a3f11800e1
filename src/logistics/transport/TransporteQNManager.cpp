#include "logistics/transport/TransporteQNManager.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "engine/Tween.h"

#include <QDate>
#include <QLoggingCategory>
#include <QUrl>

VELUNDA_LOG_CATEGORY(lcTransporte, "logistics.transporte")

using namespace TransporteObject;

namespace {

const QString Seleccionar = QStringLiteral("Seleccionar...");
const QString ErrorText = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");

/// Seat buttons of each bus layout.
constexpr int LayoutSeats[] = {0, 8, 42, 43, 60};

/// The layout of a connecting bus by its size; 0 for a size that has none.
int ConexionLayout(int capacidad)
{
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
    return text.trimmed().toInt();
}

} // namespace

TransporteQNManager::TransporteQNManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

TransporteQNManager::~TransporteQNManager() = default;

void TransporteQNManager::OnCreated()
{
    SectionBase::OnCreated();
    instancie = this;
}

void TransporteQNManager::OnStarted()
{
    // The section shows where it stands, over the home screen: no slide-in, and the scene loader's spinner ends.
    mainInstance = MainManager::instance;
    loading = GenericLoading::instance;
    baseX = 0;
    isStarting = false;
    SceneLoader::isRotating = false;
    if (SceneLoader::instance)
        SceneLoader::instance->EnableLoading(false);

    nombreData = ProfileManager::GetFullName();
    rutData = ProfileManager::GetRut();
    gerenciaData = ProfileManager::GetGerencia();
    email_input = ProfileManager::GetMail();
    fono_input = ProfileManager::GetPhone();
    askNotAvailable();
    isActuallyloading();
    obtainAvailable();
}

void TransporteQNManager::BackButton()
{
    if (*isStarting)
        return;
    SectionBase::BackButton();
    if (*isSolicita)
        EnableValor(false);
}

void TransporteQNManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}

QString TransporteQNManager::Styled(const QString& markup) const
{
    // A line that holds two ("\n") shows them as two paragraphs, as far apart as the card's own lines.
    const QStringList paragraphs = markup.split(u'\n');
    if (paragraphs.size() == 1)
        return RichText::ToStyled(markup).html;
    QString html;
    for (qsizetype i = 0; i < paragraphs.size(); ++i)
        html += (i == 0 ? u"<div>"_qs : u"<div style=\"margin-top:14px\">"_qs) + RichText::ToStyled(paragraphs[i]).html
            + u"</div>"_qs;
    return html;
}

void TransporteQNManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void TransporteQNManager::isActuallyloading()
{
    if (loading)
        loading->EnableLoading(true);
    isLoadingShown = true;
}

void TransporteQNManager::isActuallyNOTloading()
{
    if (loading)
        loading->EnableLoading(false);
    isLoadingShown = false;
}

// The start: eligibility, then shifts, teams, travel days and the request already made, each reply starting the
// next request.

Routine TransporteQNManager::obtainAvailable()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(8), form.encoded());
    Log::Reply(lcTransporte, u"Solicitable: ", reply.body);
    if (reply.failed()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        Warn(ErrorText);
        isActuallyNOTloading();
        co_return;
    }
    const auto answer = Json::Read<proofFechasolicitud>(reply.body).value_or(proofFechasolicitud{});
    const QString fecha = answer.fecha;
    const QString existe = answer.solicitud;
    if (fecha == u"true" && existe == u"false") {
        isActuallyNOTloading();
        paneldatanotavailable = false;
        canSolicitar = true;
        ObtenerTurnos();
    } else if (fecha == u"false" && existe == u"false") {
        isActuallyNOTloading();
        paneldatanotavailable = true;
    } else if (fecha == u"false" && existe == u"true") {
        solicitud.botoneditar = false;
        ObtenerTurnos();
    } else if (fecha == u"true" && existe == u"true") {
        solicitud.botoneditar = true;
        ObtenerTurnos();
    } else {
        isActuallyNOTloading();
        paneldatanotavailable = true;
        Warn(ErrorText);
    }
}

Routine TransporteQNManager::askNotAvailable()
{
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(9), QByteArray());
    Log::Reply(lcTransporte, u"Mensaje: ", reply.body);
    if (!reply.ok()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        isActuallyNOTloading();
        currentwAvailableText = QString();
        co_return;
    }
    currentwAvailableText = reply.text();
}

void TransporteQNManager::buttonNotavailables(const QString& tipo)
{
    const QStringList fields = currentwAvailableText->split(u'|');
    const auto field = [&fields](int n) { return n < fields.size() ? std::optional(fields[n]) : std::nullopt; };
    if (tipo == u"email1") {
        if (const auto value = field(5))
            sendMailpreguntas(*value);
    } else if (tipo == u"fono1") {
        if (const auto value = field(6))
            Device::links()->open(u"tel://"_qs + *value);
    } else if (tipo == u"email2") {
        if (const auto value = field(7))
            sendMailpreguntas(*value);
    } else if (tipo == u"fono2") {
        if (const auto value = field(8))
            Device::links()->open(u"tel://"_qs + *value);
    }
}

void TransporteQNManager::sendMailpreguntas(const QString& email)
{
    Device::links()->open(u"mailto:"_qs + email + u"?subject="_qs
                          + MyEscapeURL(QStringLiteral("Duda con la seccion Transporte de la app Velunda"))
                          + u"&body="_qs + MyEscapeURL(QString()));
}

QString TransporteQNManager::MyEscapeURL(const QString& url)
{
    QByteArray encoded = QUrl::toPercentEncoding(url, " ");
    encoded.replace(' ', "%20");
    return QString::fromLatin1(encoded);
}

Routine TransporteQNManager::ObtenerTurnos()
{
    qCDebug(lcTransporte) << "LLAMANDO TURNOS";
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(-1), QByteArray());
    Log::Reply(lcTransporte, u"Turnos: ", reply.body);
    ObtenerTeams();
    turnosListItem.clear();
    turno_index_selected = -1;
    if (!reply.failed()) {
        for (const varturnos& turno : Json::Read<losturnos>(reply.body).value_or(losturnos{}).turnos)
            turnosListItem.append(Row(turno.nombre_turno, turno.id));
    }
    turnoRows = Marked(turnosListItem, -1);
}

Routine TransporteQNManager::ObtenerTeams()
{
    const Form form{{"id_turno", ProfileManager::GetTurno()}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(0), form.encoded());
    Log::Reply(lcTransporte, u"Teams: ", reply.body);
    ObtenerFechas();
    teamsListItem.clear();
    teams_index_selected = -1;
    if (!reply.failed()) {
        for (const varteams& team : Json::Read<losteams>(reply.body).value_or(losteams{}).teams)
            teamsListItem.append(Row(team.nombre_team, team.id));
    }
    teamRows = Marked(teamsListItem, -1);
}

Routine TransporteQNManager::ObtenerFechas()
{
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(1), QByteArray());
    Log::Reply(lcTransporte, u"Fechas: ", reply.body);
    versolicitudTransporte();
    diaviajeListItem.clear();
    diasviaje_index_selected = -1;
    if (!reply.failed()) {
        const losdiasviajes dias = Json::Read<losdiasviajes>(reply.body).value_or(losdiasviajes{});
        for (const vardiasviajes& dia : dias.fechas)
            diaviajeListItem.append(Row(dia.dia, dia.id, dia.fecha_formato));
        jsonFechas = reply.text();
        if (!dias.fechas.isEmpty()) {
            day1Tit = dias.fechas[0].dia;
            day1Data =
                diaparser(jsonFechas, 0) + u" de "_qs + mesparser(jsonFechas, 0) + u" "_qs + anioparser(jsonFechas, 0);
        }
        if (dias.fechas.size() >= 2) {
            day2Tit = dias.fechas[1].dia;
            day2Data =
                diaparser(jsonFechas, 1) + u" de "_qs + mesparser(jsonFechas, 1) + u" "_qs + anioparser(jsonFechas, 1);
        }
        plazotext = u"Tienes plazo para realizar la solicitud hasta el: <color=#93D400FF><b>"_qs + dias.plazo.cadena
            + u"</b></color>"_qs;
    }
    diaRows = Marked(diaviajeListItem, -1);
}

namespace {
QStringList DateParts(const QString& jsontext, int numarray)
{
    const auto dias = Json::Read<losdiasviajes>(jsontext);
    if (!dias || numarray < 0 || numarray >= dias->fechas.size())
        return {};
    return dias->fechas[numarray].fecha_formato.split(u'-');
}
} // namespace

QString TransporteQNManager::diaparser(const QString& jsontext, int numarray)
{
    const QStringList parts = DateParts(jsontext, numarray);
    if (parts.isEmpty())
        return {};
    const QString dia = parts[0];
    return dia.size() == 2 && dia[0] == u'0' && dia[1] != u'0' ? dia.mid(1) : dia;
}

QString TransporteQNManager::mesparser(const QString& jsontext, int numarray)
{
    static const QStringList meses = {u"enero"_qs,      u"febrero"_qs, u"marzo"_qs,     u"abril"_qs,
                                      u"mayo"_qs,       u"junio"_qs,   u"julio"_qs,     u"agosto"_qs,
                                      u"septiembre"_qs, u"octubre"_qs, u"noviembre"_qs, u"diciembre"_qs};
    const QStringList parts = DateParts(jsontext, numarray);
    if (parts.size() < 2)
        return {};
    // Only "01" to "12" are months; any other text is shown as it came.
    const QString mes = parts[1];
    const bool twoDigits = mes.size() == 2 && mes[0].isDigit() && mes[1].isDigit();
    const int n = twoDigits ? mes.toInt() : 0;
    return n >= 1 && n <= 12 ? meses[n - 1] : mes;
}

QString TransporteQNManager::anioparser(const QString& jsontext, int numarray)
{
    const QStringList parts = DateParts(jsontext, numarray);
    return parts.size() < 3 ? QString() : parts[2];
}

// Panels.

QPointer<Tween> TransporteQNManager::Slide(double from, double to, bool in, std::function<void(double)> apply,
                                           std::function<void()> done)
{
    return Tween::Run(this, from, to, 0.5s, in ? Curve::OutSine : Curve::InSine, std::move(apply), std::move(done));
}

void TransporteQNManager::proceedSolicitar()
{
    if (fono_input->size() < 9 || email_input->size() < 4) {
        Warn(QStringLiteral("Debes colocar un teléfono válido y un correo para avanzar."));
        return;
    }
    solicitaAlpha = 1;
    m_solicitaSlide = Slide(
        *solicitaX, 0, true, [this](double x) { solicitaX = x; },
        [this] {
            mainAlpha = 0;
            isSolicitaAnimating = false;
            const auto dias = Json::Read<losdiasviajes>(jsonFechas);
            if (!dias || dias->fechas.isEmpty()) {
                botondelasfechas = false;
                Warn(QStringLiteral("Lo sentimos, no hay fechas disponibles para transporte de momento."));
            }
        });
}

void TransporteQNManager::EnableValor(bool tog)
{
    if (*isSolicitaAnimating || *isSolicita == tog)
        return;
    isSolicita = tog;
    isSolicitaAnimating = true;
    if (tog) {
        solicitaAlpha = 1;
        m_solicitaSlide = Slide(
            *solicitaX, 0, true, [this](double x) { solicitaX = x; },
            [this] {
                mainAlpha = 0;
                isSolicitaAnimating = false;
            });
    } else {
        mainAlpha = 1;
        m_solicitaSlide = Slide(
            *solicitaX, baseOffsetX, false, [this](double x) { solicitaX = x; },
            [this] {
                KillValores();
                isSolicitaAnimating = false;
            });
    }
}

void TransporteQNManager::KillValores()
{
    solicitaAlpha = 0;
}

void TransporteQNManager::backToStart()
{
    mainAlpha = 1;
    m_solicitaSlide = Slide(
        *solicitaX, baseOffsetX, false, [this](double x) { solicitaX = x; },
        [this] {
            solicitaAlpha = 0;
            isSolicitaAnimating = false;
        });
}

void TransporteQNManager::EnableComenzar()
{
    comenzarAlpha = 1;
    m_comenzarSlide = Slide(*comenzarX, 0, false, [this](double x) { comenzarX = x; }, {});
    step1();
}

void TransporteQNManager::backToProceed()
{
    solicitaAlpha = 1;
    openPicker = 0;
    m_comenzarSlide = Slide(
        *comenzarX, baseOffsetX, false, [this](double x) { comenzarX = x; },
        [this] {
            comenzarAlpha = 0;
            isSolicitaAnimating = false;
            answerMark = -1;
            idaregresoMark = -1;
            packTextoIda[4].clear();
            packTextoIda[6].clear();
            step3_asiento = QString();
            step3_conexion = QString();
            packTextroRegreso.Edit([](QStringList& r) { r[3].clear(), r[4].clear(); });
            button_step2 = false;
            confirm_tramo_terrestre_a = confirm_tramo_terrestre_b = confirm_tramo_aereo_a = confirm_tramo_aereo_b = 0;
            terrestre_index_selected = conexion_index_selected = aereo_index_selected = -1;
            store_tipoviaje = 0;
            store_prev.idaregreso = store_def.idaregreso = 0;
            currentIndexTramo = 0;
            clearConexion();
            storeCodigoTramo.clear();
            codigoAsientoFk.clear();
            storeCodigoCapacidad.clear();
            storeTramoInvertido.clear();
            idDiaSelected.clear();
            store_prev.idTramo.clear();
            store_def.idTramo.clear();
            store_tipoviaje_string.clear();
            store_def.tramo.clear();
            store_prev.asiento.clear();
            store_def.asiento.clear();
            store_def.horaTramo.clear();
            store_prev.asientoId.clear();
            store_def.asientoId.clear();
            // The wizard opens again on a clean step 2: both kinds may be chosen again, no leg page is up.
            btnModeTerrestre = true;
            btnModeAereo = true;
            veloterrestre = false;
            veloaereo = false;
            botonTramo = false;
            legRows = {};
            seatLayout = 0;
            seats = {};
        });
}

void TransporteQNManager::backToMain()
{
    ExitSection(true, true);
}

// Step 1.

void TransporteQNManager::showStep(int n)
{
    step = n;
    openPicker = 0;
}

void TransporteQNManager::step1()
{
    showStep(1);
}

void TransporteQNManager::step2()
{
    if (*turno_text == Seleccionar || *teams_text == Seleccionar || *diaviaje_text == Seleccionar) {
        Warn(QStringLiteral("Debes seleccionar un <b>Turno</b>, un <b>Team</b> y un <b>Día de viaje</b> para "
                            "avanazar."));
        return;
    }
    VerificarBotonesTransporte();
    showStep(2);
}

void TransporteQNManager::backToStep(int n)
{
    if (n >= 1 && n < *step)
        showStep(n);
}

QVariantList TransporteQNManager::Marked(const QList<Row>& rows, int selected)
{
    QVariantList list;
    for (qsizetype i = 0; i < rows.size(); ++i)
        list.append(QVariantMap{{u"caption"_qs, rows[i].caption}, {u"selected"_qs, i == selected}});
    return list;
}

void TransporteQNManager::openTurnos()
{
    openPicker = 1;
}

void TransporteQNManager::openDias()
{
    if (*botondelasfechas)
        openPicker = 3;
}

void TransporteQNManager::closePicker()
{
    openPicker = 0;
}

void TransporteQNManager::turnoSelect(int index)
{
    if (index < 0 || index >= turnosListItem.size())
        return;
    turno_index_selected = index;
    storeturno = ToInt(turnosListItem[index].item);
    turnoRows = Marked(turnosListItem, index);
}

void TransporteQNManager::teamsSelect(int index)
{
    if (index < 0 || index >= teamsListItem.size())
        return;
    teams_index_selected = index;
    teamRows = Marked(teamsListItem, index);
}

void TransporteQNManager::diaviajeSelect(int index)
{
    if (index < 0 || index >= diaviajeListItem.size())
        return;
    diasviaje_index_selected = index;
    diaRows = Marked(diaviajeListItem, index);
}

void TransporteQNManager::chooseTurno()
{
    if (turno_index_selected < 0 || turno_index_selected >= turnosListItem.size())
        return;
    const Row& row = turnosListItem[turno_index_selected];
    turno_text = row.caption;
    store_prev.idturno = row.item;
    openPicker = 0;
}

void TransporteQNManager::chooseTeams()
{
    if (teams_index_selected < 0 || teams_index_selected >= teamsListItem.size())
        return;
    const Row& row = teamsListItem[teams_index_selected];
    teams_text = row.caption;
    store_prev.idteam = row.item;
    openPicker = 0;
}

void TransporteQNManager::chooseDiaviaje()
{
    if (diasviaje_index_selected < 0 || diasviaje_index_selected >= diaviajeListItem.size())
        return;
    const Row& row = diaviajeListItem[diasviaje_index_selected];
    diaviaje_text = row.caption;
    idDiaSelected = row.item;
    storeFechaIda = row.item2;
    confirmIdDiaViaje = ToInt(idDiaSelected);
    openPicker = 0;
}

void TransporteQNManager::consultaTeamsOtraVez()
{
    openPicker = 2;
    isActuallyloading();
    obtainTrasnsporte2b();
}

Routine TransporteQNManager::obtainTrasnsporte2b()
{
    if (*turno_text == Seleccionar) {
        Warn(QStringLiteral("Selecciona un turno para continuar."));
        openPicker = 0;
    }
    const Form form{{"id_turno", storeturno}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(0), form.encoded());
    Log::Reply(lcTransporte, u"Teams: ", reply.body);
    if (reply.failed()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        isActuallyNOTloading();
        Warn(ErrorText);
        co_return;
    }
    teamsListItem.clear();
    for (const varteams& team : Json::Read<losteams>(reply.body).value_or(losteams{}).teams)
        teamsListItem.append(Row(team.nombre_team, team.id));
    isActuallyNOTloading();
    teams_index_selected = -1;
    teamRows = Marked(teamsListItem, -1);
}

void TransporteQNManager::VerificarBotonesTransporte()
{
    ObtainTrasnsportesAvailables(2);
    ObtainTrasnsportesAvailables(3);
}

Routine TransporteQNManager::ObtainTrasnsportesAvailables(int idviaje)
{
    const Form form{{"id_viaje", confirmIdDiaViaje}, {"id_tipo", idviaje}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(3), form.encoded());
    Log::Reply(lcTransporte, u"Disponibles: ", reply.body);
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

// Step 2.

void TransporteQNManager::btnTipoTransporteViaje(int idviaje)
{
    isActuallyloading();
    if (idviaje != *store_tipoviaje) {
        // Another kind: nothing chosen for the previous one is sent.
        resetDataTransporte();
        clearConexion();
    }
    store_tipoviaje = idviaje;
    veloaereo = false;
    obtainTrasnsporte4(idviaje, ++tramosGeneration);
}

Routine TransporteQNManager::obtainTrasnsporte4(int idviaje, int generation)
{
    const Form form{{"id_viaje", confirmIdDiaViaje}, {"id_tipo", idviaje}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(3), form.encoded());
    if (generation != tramosGeneration)
        co_return;
    if (!reply.ok()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        isActuallyNOTloading();
        co_return;
    }
    Log::Reply(lcTransporte, u"Tramos: ", reply.body);
    jsonTramos = reply.text();
    jsonTramosKind = idviaje;
    veloterrestre = true;
    tituloTramo =
        idviaje == 2 ? QStringLiteral("Seleccionar tramo terrestre") : QStringLiteral("Seleccionar tramo aéreo");
    tramotierraListItem.clear();
    terrestre_index_selected = -1;
    const lostramos tramos = Json::Read<lostramos>(reply.body).value_or(lostramos{});
    isActuallyNOTloading();
    if (tramos.tramos.isEmpty())
        Warn(QStringLiteral("Lo sentimos, no hay tramos disponibles para este transporte."));
    for (const vartramos& tramo : tramos.tramos) {
        tramotierraListItem.append(
            Row(tramo.inicio + u'/' + tramo.destino, tramo.id, tramo.hora, tramo.codigo_capacidad, tramo.hora_vuelta));
        storeCodigoTramo = tramo.codigo_tramo;
    }
    legRows = Marked(tramotierraListItem, -1);
    seatLayout = 0;
    seats = {};
    showQuestion = false;
    showConexion = false;
    botonDeLosTramos = false;
}

std::optional<vartramos> TransporteQNManager::Tramo(int index) const
{
    const auto tramos = Json::Read<lostramos>(jsonTramos);
    if (!tramos || index < 0 || index >= tramos->tramos.size())
        return std::nullopt;
    return tramos->tramos[index];
}

void TransporteQNManager::resetDataTransporte()
{
    store_prev.idaregreso = store_def.idaregreso = 0;
    store_prev.idTramo.clear();
    store_def.idTramo.clear();
    store_def.tramo.clear();
    store_prev.asiento.clear();
    store_def.asiento.clear();
    store_prev.asientoId.clear();
    store_def.asientoId.clear();
    store_prev.horaTramo.clear();
    store_def.horaTramo.clear();
    // Nothing of the previous leg is ready any more: flags, trip kind and its mark go too.
    confirm_tramo_terrestre_a = confirm_tramo_terrestre_b = confirm_tramo_aereo_a = confirm_tramo_aereo_b = 0;
    idaregresoMark = -1;
    aereo_index_selected = -1;
    botonTramo = false;
    button_step2 = false;
}

void TransporteQNManager::clearConexion()
{
    wasPressedConexion = 0;
    switch_conexion = 0;
    answerMark = -1;
    store_prev.isConexion.clear();
    store_def.isConexion.clear();
    store_prev.conexionhacia.clear();
    store_def.conexionhacia.clear();
    store_prev.conexionId.clear();
    store_def.conexionId.clear();
    conexion_index_selected = -1;
    conexion_id_selected = 0;
    id_asiento_con = 0;
    storeAsientoConexionStep3.clear();
    storeHoraTramo_con.clear();
    cityRows = Marked(conexionsListItem, -1);
    showConexion = false;
    conSeatLayout = 0;
    conSeats = {};
}

void TransporteQNManager::terrestreSelect(int index)
{
    if (index < 0 || index >= tramotierraListItem.size())
        return;
    terrestre_index_selected = index;
    resetDataTransporte();
    clearConexion();
    veloaereo = false;
    legRows = Marked(tramotierraListItem, index);
    confirmTramoTerrestre();
    loadAsientos(index);
    loadConexion(index);
    const Row& row = tramotierraListItem[index];
    store_def.tramo = row.caption;
    store_prev.idTramo = row.item;
    store_prev.horaTramo = row.item2;
    storeCodigoCapacidad = row.item3;
    storeHoraVuelta = row.item4;
}

QVariantList TransporteQNManager::BusSeats(int layout, int filled)
{
    // A coach is four across with the aisle in the middle; the minibus is two and one. The last row, when it is
    // short, spreads across the back.
    const int count = layout >= 1 && layout <= 4 ? LayoutSeats[layout] : 0;
    const bool mini = layout == 1;
    const QList<int> cols = mini ? QList<int>{0, 1, 3} : QList<int>{0, 1, 3, 4};
    const int perRow = int(cols.size());
    const int fullRows = count / perRow;
    const int rest = count % perRow;
    QVariantList list;
    for (int k = 0; k < count; ++k) {
        const int row = k / perRow;
        int col = cols[k % perRow];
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

QVariantList TransporteQNManager::MarkSeat(QVariantList seats, int index)
{
    for (qsizetype k = 0; k < seats.size(); ++k) {
        QVariantMap seat = seats[k].toMap();
        seat[u"selected"_qs] = k == index;
        seats[k] = seat;
    }
    return seats;
}

void TransporteQNManager::loadAsientos(int currentIndex)
{
    currentIndexTramo = currentIndex;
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
    const int layout = tramo->tipo_bus >= 1 && tramo->tipo_bus <= 4 ? tramo->tipo_bus : 0;
    seatLayout = layout;
    QVariantList list = BusSeats(layout, 0);
    // Buttons with no seat of this leg behind them stay unusable.
    for (int k = 0; k < n && k < list.size() && k < tramo->asientos.size(); ++k) {
        const varasientos& asiento = tramo->asientos[k];
        QVariantMap seat = list[k].toMap();
        seat[u"caption"_qs] = asiento.asiento;
        seat[u"id"_qs] = QString::number(asiento.id);
        seat[u"filled"_qs] = true;
        seat[u"enabled"_qs] = asiento.disponible == 1;
        list[k] = seat;
    }
    seats = list;

    hasDefaultSeat = false;
    for (qsizetype k = tramo->asientos.size() - 1; k >= 0; --k) {
        if (tramo->asientos[k].disponible == 1) {
            mostAvailableChair = tramo->asientos[k].id;
            mostAvailableChairName = ToInt(tramo->asientos[k].asiento);
            codigoAsientoFk = tramo->codigo_tramo;
            hasDefaultSeat = true;
            break;
        }
    }
    if (tramo->asientos_disponibles == 0 || !hasDefaultSeat) {
        // A full leg cannot be confirmed: its seat would be another leg's.
        Warn(QStringLiteral("Lo sentimos, ya no quedan asientos disponibles, por favor selecciona otro día."));
        botonDeLosTramos = false;
    } else {
        botonDeLosTramos = true;
    }
    showQuestion = tramo->bus_conexion != 0;
    showConexion = false;
}

void TransporteQNManager::loadConexion(int currentIndex)
{
    conexionsListItem.clear();
    if (const auto tramo = Tramo(currentIndex)) {
        for (const varconexiones& conexion : tramo->conexiones)
            conexionsListItem.append(
                Row(conexion.ciudad, QString::number(conexion.capacidad), QString::number(conexion.id)));
    }
    cityRows = Marked(conexionsListItem, -1);
}

void TransporteQNManager::asientoSelect(int index)
{
    const QVariantList list = *seats;
    if (index < 0 || index >= list.size() || !list[index].toMap().value(u"enabled"_qs).toBool())
        return;
    aereo_index_selected = index;
    seats = MarkSeat(list, index);
    store_prev.asiento = list[index].toMap().value(u"caption"_qs).toString();
    store_prev.asientoId = list[index].toMap().value(u"id"_qs).toString();
    confirm_tramo_terrestre_a = 1;
    confirmTramoTerrestre();
}

void TransporteQNManager::conexionWaspressed()
{
    wasPressedConexion = 1;
}

void TransporteQNManager::busconexionSelect(int index)
{
    if (index != 0 && index != 1)
        return;
    answerMark = index;
    store_prev.isConexion = index == 0 ? QStringLiteral("Si") : QStringLiteral("No");
    switch_conexion = index;
    if (index == 1) {
        // "No": no city and no seat of a connecting bus stay behind.
        store_prev.conexionhacia.clear();
        store_prev.conexionId.clear();
        conexion_index_selected = -1;
        conexion_id_selected = 0;
        id_asiento_con = 0;
        storeAsientoConexionStep3.clear();
        storeHoraTramo_con.clear();
        cityRows = Marked(conexionsListItem, -1);
        conSeatLayout = 0;
        conSeats = {};
    }
    showConexion = index == 0;
    confirmTramoAereo();
    confirm_tramo_aereo_a = 1;
}

void TransporteQNManager::conexionSelect(int index)
{
    if (index < 0 || index >= conexionsListItem.size())
        return;
    conexion_index_selected = index;
    cityRows = Marked(conexionsListItem, index);
    store_prev.conexionhacia = conexionsListItem[index].caption;
    store_prev.conexionId = conexionsListItem[index].item2;
    // Another city: the seat chosen on the previous one goes.
    conexion_id_selected = 0;
    id_asiento_con = 0;
    storeAsientoConexionStep3.clear();
    storeHoraTramo_con.clear();
    loadAsientosConexion(index);
    confirmTramoAereo();
}

void TransporteQNManager::loadAsientosConexion(int currentIndex)
{
    const auto tramo = Tramo(terrestre_index_selected);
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
        seat[u"conexion"_qs] = QString::number(conexion.id);
        seat[u"hora"_qs] = conexion.hora_sola + u':' + conexion.minuto;
        seat[u"filled"_qs] = true;
        seat[u"enabled"_qs] = asiento.disponible == 1;
        list[k] = seat;
    }
    conSeats = list;
}

void TransporteQNManager::asientoSelectConexion(int index)
{
    const QVariantList list = *conSeats;
    if (index < 0 || index >= list.size() || !list[index].toMap().value(u"enabled"_qs).toBool())
        return;
    const QVariantMap seat = list[index].toMap();
    conSeats = MarkSeat(list, index);
    conexion_id_selected = ToInt(seat.value(u"conexion"_qs).toString());
    id_asiento_con = ToInt(seat.value(u"id"_qs).toString());
    storeAsientoConexionStep3 = seat.value(u"caption"_qs).toString();
    storeHoraTramo_con = seat.value(u"hora"_qs).toString();
}

void TransporteQNManager::busIdaregresoSelect(int index)
{
    if (index != 0 && index != 1)
        return;
    idaregresoMark = index;
    store_prev.idaregreso = index + 1;
    if (*store_tipoviaje == 2) {
        confirm_tramo_terrestre_a = confirm_tramo_terrestre_b = 1;
        confirmTramoTerrestre();
    } else if (*store_tipoviaje == 3) {
        confirm_tramo_aereo_a = confirm_tramo_aereo_b = 1;
        confirmTramoAereo();
    }
}

void TransporteQNManager::confirmTramoTerrestre()
{
    botonTramo = confirm_tramo_terrestre_a == 1 && confirm_tramo_terrestre_b == 1 && !store_prev.idTramo.isEmpty()
        && !store_prev.asientoId.isEmpty();
}

void TransporteQNManager::confirmTramoAereo()
{
    if (confirm_tramo_aereo_a == 1 && confirm_tramo_aereo_b == 1)
        botonTramo = true;
}

void TransporteQNManager::confirmTramo()
{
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

void TransporteQNManager::backToTramos()
{
    veloaereo = false;
}

void TransporteQNManager::storeStep2()
{
    if (!*botonTramo)
        return;
    // The leg's name was confirmed when the leg was chosen.
    Eleccion confirmada = store_prev;
    confirmada.tramo = store_def.tramo;
    store_def = confirmada;
    if (*store_tipoviaje == 2)
        store_tipoviaje_string = QStringLiteral("Terrestre");
    else if (*store_tipoviaje == 3)
        store_tipoviaje_string = QStringLiteral("Aéreo");
    button_step2 = true;
    btnModeTerrestre = *store_tipoviaje == 2;
    btnModeAereo = *store_tipoviaje == 3;
}

// Step 3.

void TransporteQNManager::step3()
{
    if (!*button_step2)
        return;
    showStep(3);
    QString a4 = *step3_asiento, a5 = *step3_horario, a6 = *step3_conexion;
    QStringList r = *packTextroRegreso;
    step3_turno = *turno_text;
    step3_team = *teams_text;
    step3_diaviaje = u"<b>Fecha: </b>"_qs + storeFechaIda;
    step3_tipotransporte = store_tipoviaje_string;
    step3_tramo = u"<b>Tramo: </b>"_qs + store_def.tramo;
    const QStringList partes = store_def.tramo.split(u'/');
    storeTramoInvertido = partes.size() >= 2 ? partes[1] + u'/' + partes[0] : partes[0];
    if (store_def.isConexion == u"Si") {
        a6 = u"<b>Bus conexión: </b>"_qs + store_def.conexionhacia;
    } else if (store_def.isConexion == u"No") {
        store_def.conexionhacia.clear();
        a6 = u"<b>Bus conexión: </b>No"_qs;
    }
    if (*store_tipoviaje == 3) {
        if (store_def.idaregreso == 1) {
            if (store_def.conexionhacia.isEmpty()) {
                a5 = u"<b>Hora: </b>"_qs + store_def.horaTramo;
                a4.clear();
            } else {
                a5 = u"<b>Hora: </b>"_qs + storeHoraTramo_con + u"\n<b>Bus conexión: </b>"_qs + store_def.conexionhacia;
                a4 = u"<b>Asiento: </b>"_qs + storeAsientoConexionStep3;
            }
            a6.clear();
        } else if (store_def.idaregreso == 2) {
            a4.clear();
            if (id_asiento_con == 0) {
                r[3].clear();
                a6.clear();
                a5 = u"<b>Hora: </b>"_qs + store_def.horaTramo;
                r[4] = u"<b>Hora: </b>"_qs + storeHoraVuelta;
            } else {
                a4 = r[3] = u"<b>Asiento: </b>"_qs + storeAsientoConexionStep3;
                a5 = u"<b>Hora: </b>"_qs + store_def.horaTramo;
                r[4] = u"<b>Hora: </b>"_qs + storeHoraVuelta + u"\n"_qs + a6;
            }
        }
    } else if (*store_tipoviaje == 2) {
        a4 = u"<b>Asiento: </b>"_qs + store_def.asiento;
        a5 = u"<b>Hora: </b>"_qs + store_def.horaTramo;
        a6.clear();
    }
    packTextoIda[4] = a4;
    packTextoIda[5] = a5;
    packTextoIda[6] = a6;
    step3_asiento = a4;
    step3_horario = a5;
    step3_conexion = a6;
    packTextroRegreso = r;
}

void TransporteQNManager::isIdaRegreso()
{
    if (store_def.idaregreso != 2) {
        showRegreso = false;
        return;
    }
    showRegreso = true;
    QStringList r = *packTextroRegreso;
    const QDate ida = QDate::fromString(storeFechaIda, u"dd-MM-yyyy"_qs);
    r[1] = u"<b>Fecha: </b>"_qs + (ida.isValid() ? ida.addDays(7).toString(u"dd-MM-yyyy"_qs) : QString());
    r[2] = u"<b>Tramo: </b>"_qs + storeTramoInvertido;
    if (*store_tipoviaje == 2) {
        r[3] = u"<b>Asiento: </b>"_qs + store_def.asiento;
        r[4] = u"<b>Hora: </b>"_qs + storeHoraVuelta;
    } else if (*store_tipoviaje == 3) {
        r[3] = u"<b>Asiento: </b>"_qs + storeAsientoConexionStep3;
        if (store_def.isConexion == u"Si") {
            r[4] = u"<b>Hora: </b>"_qs + storeHoraVuelta + u"\n<b>Bus conexión: </b>"_qs + store_def.conexionhacia;
        } else {
            step3_asiento = QString();
            step3_conexion = QString();
            r[3].clear();
            r[4] = u"<b>Hora: </b>"_qs + storeHoraVuelta;
        }
        const auto tramo = Tramo(terrestre_index_selected);
        if (!tramo || tramo->conexiones.isEmpty()) {
            // A leg with no connecting bus: the return shows its own time only.
            r[4] = u"<b>Hora: </b>"_qs + storeHoraVuelta;
            r[3].clear();
        }
    }
    packTextroRegreso = r;
}

void TransporteQNManager::sendInsert()
{
    isActuallyloading();
    if (isEditMode)
        editTransporteData();
    else
        insertTransporteData();
}

Routine TransporteQNManager::insertTransporteData()
{
    return send(false);
}

Routine TransporteQNManager::editTransporteData()
{
    return send(true);
}

Routine TransporteQNManager::send(bool edit)
{
    if (store_def.asientoId.isEmpty())
        store_def.asientoId = u"0"_qs;
    const int b = *store_tipoviaje == 3 && wasPressedConexion == 1 && switch_conexion == 0 ? 1 : 0;
    if (*store_tipoviaje == 3)
        store_def.asientoId = QString::number(mostAvailableChair);
    if (store_prev.asiento.isEmpty())
        store_prev.asiento = QString::number(mostAvailableChairName);
    if (storeAsientoConexionStep3.isEmpty())
        storeAsientoConexionStep3 = u"0"_qs;

    Form form;
    if (edit)
        form.add(u"id_solicitud"_qs, currentSolicitud);
    form.add(u"id_usuario"_qs, ProfileManager::GetID());
    form.add(u"id_tramo"_qs, ToInt(store_def.idTramo));
    form.add(u"id_asiento"_qs, ToInt(store_def.asientoId));
    form.add(u"id_tipo"_qs, *store_tipoviaje);
    form.add(u"bus_conexion"_qs, b);
    form.add(u"id_ciudad_con"_qs, conexion_id_selected);
    form.add(u"id_asiento_con"_qs, id_asiento_con);
    form.add(u"id_team"_qs, ToInt(store_def.idteam));
    form.add(u"id_turno"_qs, ToInt(store_def.idturno));
    form.add(u"correo"_qs, *email_input);
    form.add(u"telefono"_qs, *fono_input);
    form.add(u"tipo_traslado"_qs, store_def.idaregreso);
    form.add(u"codigo_tramo"_qs, codigoAsientoFk);
    form.add(u"nombre_asiento"_qs, store_prev.asiento);
    form.add(u"nombre_asiento_con"_qs, storeAsientoConexionStep3);
    form.add(u"codigo_capacidad"_qs, storeCodigoCapacidad);
    const QString url = PhpManager::GetTransporteWebService(edit ? 6 : 4);
    const Reply reply = co_await Http::Post(url, form.encoded());
    Log::Reply(lcTransporte, u"Solicitud: ", reply.body);
    isActuallyNOTloading();
    const auto respuesta = reply.failed() ? std::nullopt : Json::Read<Respuesta>(reply.body);
    // A reply that stored nothing readable is no success.
    if (!respuesta || respuesta->solicitud.trimmed().isEmpty()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        Warn(ErrorText);
        co_return;
    }
    if (respuesta->solicitud == u"0") {
        Warn(edit ? QStringLiteral("El asiento solicitado ya fue reservado. Inténtelo nuevamente")
                  : QStringLiteral("Su solicitud no pudo ser procesada. Inténtelo nuevamente"));
        co_return;
    }
    veloexito = true;
}

// The request already made.

Routine TransporteQNManager::versolicitudTransporte()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(5), form.encoded());
    Log::Reply(lcTransporte, u"Ver solicitud: ", reply.body);
    isActuallyNOTloading();
    if (!reply.ok()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        Warn(ErrorText);
        co_return;
    }
    const losversolicitud lista = Json::Read<losversolicitud>(reply.body).value_or(losversolicitud{});
    if (lista.solicitud.isEmpty() || lista.solicitud[0].correo.isNull()) {
        solicitud.panelSolicitudexistente = false;
        co_return;
    }
    const varversolicitud& r0 = lista.solicitud[0];
    canSolicitar = false;
    currentSolicitud = r0.id_solicitud;
    solicitud.Mostrar(lista);

    // The wizard starts from this request: shift, team and travel day.
    turno_text = r0.nombre_turno;
    teams_text = r0.nombre_team;
    store_prev.idturno = store_def.idturno = QString::number(r0.id_turno);
    storeturno = r0.id_turno;
    QString teamId;
    for (const Row& row : std::as_const(turnosListItem)) {
        if (row.caption == r0.nombre_turno) {
            store_prev.idturno = store_def.idturno = row.item;
            storeturno = ToInt(row.item);
        }
    }
    for (const Row& row : std::as_const(teamsListItem)) {
        if (row.caption == r0.nombre_team)
            teamId = row.item;
    }
    // A team name that no row has is never sent as an id: the worker chooses the team again.
    store_prev.idteam = store_def.idteam = teamId;
    if (teamId.isEmpty())
        teams_text = Seleccionar;
    const QDate fecha = QDate::fromString(r0.fecha_formato, u"dd-MM-yyyy"_qs);
    static const QStringList dias = {u"Lunes"_qs,   u"Martes"_qs, u"Miércoles"_qs, u"Jueves"_qs,
                                     u"Viernes"_qs, u"Sábado"_qs, u"Domingo"_qs};
    const QString dia = fecha.isValid() ? dias[fecha.dayOfWeek() - 1] : QString();
    qCDebug(lcTransporte).noquote() << "Formato de la fecha " + r0.fecha_formato;
    for (const Row& row : std::as_const(diaviajeListItem)) {
        if (!dia.isEmpty() && row.caption == dia) {
            confirmIdDiaViaje = ToInt(row.item);
            storeFechaIda = row.item2;
        }
    }
    diaviaje_text = dia.isEmpty() ? Seleccionar : dia;
}

void TransporteQNManager::switchEditmode()
{
    isEditMode = true;
}

void TransporteQNManager::cancelarSolicitud()
{
    isActuallyloading();
    cancelarsolicitudTransporte();
}

Routine TransporteQNManager::cancelarsolicitudTransporte()
{
    const Form form{{"id_solicitud", solicitud.Ids()}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(7), form.encoded());
    Log::Reply(lcTransporte, u"Cancelar: ", reply.body);
    isActuallyNOTloading();
    if (!reply.ok()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        Warn(ErrorText);
        co_return;
    }
    const auto answer = Json::Read<loscancelarsolicitud>(reply.body);
    // Anything but a plain "true" leaves the request as it was.
    if (answer && answer->solicitud == u"true") {
        solicitud.cancelSolicitudDone = true;
        co_return;
    }
    Warn(QStringLiteral("Hubo un error al cancelar tu solicitud. Inténtelo nuevamente"));
}
