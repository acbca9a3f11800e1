/*
 * Runs the transport section: a chain of web requests fills the main view, a three-step wizard
 * builds a request, and one send posts it as new or as an edit. At the start obtainAvailable
 * decides from two flags whether to go on to shifts, teams, travel days and the existing request,
 * each routine launching the next when its reply is in. The wizard shares eleccion: turnos and
 * tramos fill it, step3 and isIdaRegreso turn it into review lines, and send posts it. step3 has
 * to run before isIdaRegreso, which shows the reversed leg that step3 stores.
 */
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
#include <QUrl>

VELUNDA_LOG_CATEGORY(lcTransporte, "logistics.transporte")

using namespace TransporteObject;

namespace {

// Text that is blank or not a number gives 0, so an id never chosen is posted as 0.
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
    // The closed panel's text is requested alongside the eligibility check, as the panel may be
    // needed as soon as that check answers.
    askNotAvailable();
    ShowLoading(true);
    obtainAvailable();
}

// Ignored while the section is starting. With the request panel marked open, it also slides that
// panel out.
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
    // Each paragraph is converted on its own, so a tag must open and close on the same side of the
    // "\n". Only paragraphs after the first get the top margin.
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

// The shared overlay may be absent; isLoadingShown follows the request either way, so the
// section's own overlay still works.
void TransporteQNManager::ShowLoading(bool on)
{
    if (loading)
        loading->EnableLoading(on);
    isLoadingShown = on;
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
        ShowLoading(false);
        co_return;
    }
    // An unreadable body becomes an empty record, which matches none of the four flag pairs below
    // and ends in the error branch.
    const auto answer = Json::Read<proofFechasolicitud>(reply.body).value_or(proofFechasolicitud{});
    const QString fecha = answer.fecha;
    const QString existe = answer.solicitud;
    // fecha tells whether the period is open and solicitud whether a request exists. Open without
    // a request allows a new one; closed without one shows the closed panel; with a request the
    // chain goes on to show it, editable only while the period is open.
    if (fecha == u"true" && existe == u"false") {
        ShowLoading(false);
        paneldatanotavailable = false;
        canSolicitar = true;
        ObtenerTurnos();
    } else if (fecha == u"false" && existe == u"false") {
        ShowLoading(false);
        paneldatanotavailable = true;
    } else if (fecha == u"false" && existe == u"true") {
        // The overlay stays on in the two branches with a request, since versolicitudTransporte
        // lowers it at the end of the chain.
        solicitud.botoneditar = false;
        ObtenerTurnos();
    } else if (fecha == u"true" && existe == u"true") {
        solicitud.botoneditar = true;
        ObtenerTurnos();
    } else {
        ShowLoading(false);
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
        ShowLoading(false);
        // With the text emptied, buttonNotavailables finds no contact fields and its buttons open
        // nothing.
        currentwAvailableText = QString();
        co_return;
    }
    currentwAvailableText = reply.text();
}

// Takes the contact from the '|'-separated notice: counting from 0, fields 5 and 7 are mails, 6
// and 8 phones. A notice with only seven fields ends at 6, so "email2" and "fono2" do nothing.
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
    // Spaces are left out of the encoding and then written as "%20", so "a b&c" becomes
    // "a%20b%26c". The result is plain ASCII, which makes the Latin-1 conversion lossless.
    QByteArray encoded = QUrl::toPercentEncoding(url, " ");
    encoded.replace(' ', "%20");
    return QString::fromLatin1(encoded);
}

Routine TransporteQNManager::ObtenerTurnos()
{
    qCDebug(lcTransporte) << "LLAMANDO TURNOS";
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(-1), QByteArray());
    Log::Reply(lcTransporte, u"Turnos: ", reply.body);
    // The next request is launched whatever this reply was, so a failure here gives an empty shift
    // list and does not break the chain.
    ObtenerTeams();
    turnos.SetTurnos(reply.failed() ? QList<varturnos>()
                                    : Json::Read<losturnos>(reply.body).value_or(losturnos{}).turnos);
}

Routine TransporteQNManager::ObtenerTeams()
{
    // The teams are asked for by the shift in the worker's profile, not by one picked in the
    // wizard.
    const Form form{{"id_turno", ProfileManager::GetTurno()}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(0), form.encoded());
    Log::Reply(lcTransporte, u"Teams: ", reply.body);
    ObtenerFechas();
    turnos.SetTeams(reply.failed() ? QList<varteams>() : Json::Read<losteams>(reply.body).value_or(losteams{}).teams);
}

Routine TransporteQNManager::ObtenerFechas()
{
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(1), QByteArray());
    Log::Reply(lcTransporte, u"Fechas: ", reply.body);
    // Nothing here waits for this routine. Its reply handler ends in turnos.Prefill, which wants
    // the travel days already set; the rest of this body sets them while that request is pending.
    versolicitudTransporte();
    if (reply.failed()) {
        turnos.SetDias({});
    } else {
        const losdiasviajes dias = Json::Read<losdiasviajes>(reply.body).value_or(losdiasviajes{});
        turnos.SetDias(dias.fechas);
        // The raw text is kept because the date parsers take JSON, and proceedSolicitar reads it
        // again to see whether there is any day on offer.
        jsonFechas = reply.text();
        if (!dias.fechas.isEmpty()) {
            day1Tit = dias.fechas[0].dia;
            day1Data =
                diaparser(jsonFechas, 0) + u" de "_qs + mesparser(jsonFechas, 0) + u" "_qs + anioparser(jsonFechas, 0);
        }
        // The main view has room for two days: further ones go only to turnos, and a single day
        // leaves the second pair of texts untouched.
        if (dias.fechas.size() >= 2) {
            day2Tit = dias.fechas[1].dia;
            day2Data =
                diaparser(jsonFechas, 1) + u" de "_qs + mesparser(jsonFechas, 1) + u" "_qs + anioparser(jsonFechas, 1);
        }
        plazotext = u"Tienes plazo para realizar la solicitud hasta el: <color=#93D400FF><b>"_qs + dias.plazo.cadena
            + u"</b></color>"_qs;
    }
}

namespace {
// Reads the JSON again on each call and splits the day's fecha_formato. Unreadable JSON or an
// index outside the list gives an empty list, which the three parsers below turn into an empty
// string.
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
    const QString& dia = parts[0];
    // Drops the leading zero of a two-character day: "05" becomes "5", while "10" and "00" stay as
    // they are.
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
    const QString& mes = parts[1];
    const bool twoDigits = mes.size() == 2 && mes[0].isDigit() && mes[1].isDigit();
    // "03" gives 3 and so meses[2], "marzo". "3" is not two digits and "13" is out of range, so
    // both are returned unchanged.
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
    // `in` picks only the easing curve; the direction comes from `from` and `to`.
    return Tween::Run(this, from, to, 0.5s, in ? Curve::OutSine : Curve::InSine, std::move(apply), std::move(done));
}

void TransporteQNManager::proceedSolicitar()
{
    // Only the lengths are checked: at least 9 characters of phone and 4 of mail.
    if (fono_input->size() < 9 || email_input->size() < 4) {
        Warn(QStringLiteral("Debes colocar un teléfono válido y un correo para avanzar."));
        return;
    }
    solicitaAlpha = 1;
    // The slide starts at the panel's present position, so one caught halfway moves on without a
    // jump.
    m_solicitaSlide = Slide(
        *solicitaX, 0, true, [this](double x) { solicitaX = x; },
        [this] {
            // The main view is hidden only now that the panel covers it; hiding it earlier would
            // leave a blank background during the slide.
            mainAlpha = 0;
            isSolicitaAnimating = false;
            const auto dias = Json::Read<losdiasviajes>(jsonFechas);
            // The panel opens even with no days on offer, but the date button is switched off and
            // the worker is told why.
            if (!dias || dias->fechas.isEmpty()) {
                turnos.botondelasfechas = false;
                Warn(QStringLiteral("Lo sentimos, no hay fechas disponibles para transporte de momento."));
            }
        });
}

void TransporteQNManager::EnableValor(bool tog)
{
    // A call during a slide, or one that asks for the present state, is dropped, so two slides
    // never compete through this method. isSolicita changes at the start of the slide and
    // isSolicitaAnimating clears at its end.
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
        // The main view must be visible again before the panel starts to uncover it.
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

// Slides the wizard in over the request panel and puts it at its first step.
void TransporteQNManager::EnableComenzar()
{
    comenzarAlpha = 1;
    m_comenzarSlide = Slide(*comenzarX, 0, false, [this](double x) { comenzarX = x; }, {});
    step1();
}

void TransporteQNManager::backToProceed()
{
    // The request panel lies beneath the wizard, so it is made visible before the wizard moves
    // away.
    solicitaAlpha = 1;
    turnos.openPicker = 0;
    m_comenzarSlide = Slide(
        *comenzarX, baseOffsetX, false, [this](double x) { comenzarX = x; },
        [this] {
            // The clean-up waits until the wizard is off screen, so its texts don't vanish in
            // view. It drops the leg choices and the review lines built from them; the shift, team
            // and day in turnos are not reset here.
            comenzarAlpha = 0;
            isSolicitaAnimating = false;
            step3_asiento = QString();
            step3_conexion = QString();
            // Entries 3 and 4 are the return's seat and time; the list starts with five entries,
            // which these indexes rely on.
            packTextroRegreso.Edit([](QStringList& r) { r[3].clear(), r[4].clear(); });
            storeTramoInvertido.clear();
            tramos.Reset();
        });
}

void TransporteQNManager::backToMain()
{
    ExitSection(true, true);
}

// The wizard's steps.

void TransporteQNManager::showStep(int n)
{
    step = n;
    turnos.openPicker = 0;
}

void TransporteQNManager::step1()
{
    showStep(1);
}

void TransporteQNManager::step2()
{
    // Without shift, team and day the wizard stays on its present step; tramos is only started
    // once all three are there.
    if (!turnos.Complete()) {
        Warn(QStringLiteral("Debes seleccionar un <b>Turno</b>, un <b>Team</b> y un <b>Día de viaje</b> para "
                            "avanazar."));
        return;
    }
    tramos.Verificar();
    showStep(2);
}

void TransporteQNManager::backToStep(int n)
{
    // Only a strictly earlier step is accepted: from step 3 that is 1 or 2, and from step 1
    // nothing.
    if (n >= 1 && n < *step)
        showStep(n);
}

// Step 3.

void TransporteQNManager::step3()
{
    // The second step's button is the gate to the review; while it is off the call changes
    // nothing.
    if (!*tramos.button_step2)
        return;
    showStep(3);
    TransporteEleccion& e = eleccion;
    const int tipoviaje = *tramos.store_tipoviaje;
    // The outbound seat (a4), time (a5) and connection (a6) and the return lines (r) are edited as
    // local copies and stored together at the end. A line that no branch below sets keeps its
    // earlier text.
    QString a4 = *step3_asiento, a5 = *step3_horario, a6 = *step3_conexion;
    QStringList r = *packTextroRegreso;
    step3_turno = *turnos.turno_text;
    step3_team = *turnos.teams_text;
    step3_diaviaje = u"<b>Fecha: </b>"_qs + e.fechaIda;
    step3_tipotransporte = e.tipo;
    step3_tramo = u"<b>Tramo: </b>"_qs + e.def.tramo;
    const QStringList partes = e.def.tramo.split(u'/');
    // "A/B" becomes "B/A"; a name without a slash is kept whole.
    storeTramoInvertido = partes.size() >= 2 ? partes[1] + u'/' + partes[0] : partes[0];
    if (e.def.isConexion == u"Si") {
        a6 = u"<b>Bus conexión: </b>"_qs + e.def.conexionhacia;
    } else if (e.def.isConexion == u"No") {
        // This has to come before the branches below, which take an empty conexionhacia to mean
        // that there is no connecting bus.
        e.def.conexionhacia.clear();
        a6 = u"<b>Bus conexión: </b>No"_qs;
    }
    // Type 3 is a trip by air and type 2 one by land; idaregreso is 1 for one way and 2 for a
    // round trip.
    if (tipoviaje == 3) {
        if (e.def.idaregreso == 1) {
            if (e.def.conexionhacia.isEmpty()) {
                a5 = u"<b>Hora: </b>"_qs + e.def.horaTramo;
                a4.clear();
            } else {
                // Time and bus share one line, split by "\n", which Styled shows as two
                // paragraphs. That is why the separate connection line is cleared below.
                a5 = u"<b>Hora: </b>"_qs + e.conexionHora + u"\n<b>Bus conexión: </b>"_qs + e.def.conexionhacia;
                a4 = u"<b>Asiento: </b>"_qs + e.conexionAsientoNombre;
            }
            a6.clear();
        } else if (e.def.idaregreso == 2) {
            a4.clear();
            // A connecting seat id of 0 means that none was chosen, so both ways show just their
            // times.
            if (e.conexionAsiento == 0) {
                r[3].clear();
                a6.clear();
                a5 = u"<b>Hora: </b>"_qs + e.def.horaTramo;
                r[4] = u"<b>Hora: </b>"_qs + e.horaVuelta;
            } else {
                // The one connecting seat chosen is shown for both ways.
                a4 = r[3] = u"<b>Asiento: </b>"_qs + e.conexionAsientoNombre;
                a5 = u"<b>Hora: </b>"_qs + e.def.horaTramo;
                r[4] = u"<b>Hora: </b>"_qs + e.horaVuelta + u"\n"_qs + a6;
            }
        }
    } else if (tipoviaje == 2) {
        a4 = u"<b>Asiento: </b>"_qs + e.def.asiento;
        a5 = u"<b>Hora: </b>"_qs + e.def.horaTramo;
        a6.clear();
    }
    step3_asiento = a4;
    step3_horario = a5;
    step3_conexion = a6;
    packTextroRegreso = r;
}

// Fills the return's lines: 1 is the date, 2 the leg, 3 the seat and 4 the time. For anything but
// a round trip it hides them and leaves their text alone.
void TransporteQNManager::isIdaRegreso()
{
    const TransporteEleccion& e = eleccion;
    if (e.def.idaregreso != 2) {
        showRegreso = false;
        return;
    }
    showRegreso = true;
    const int tipoviaje = *tramos.store_tipoviaje;
    QStringList r = *packTextroRegreso;
    const QDate ida = QDate::fromString(e.fechaIda, u"dd-MM-yyyy"_qs);
    // The return is set seven days after the outbound trip, across month ends too: leaving on the
    // 28th of a 30-day month gives the 5th. A date that can't be read leaves only the label.
    r[1] = u"<b>Fecha: </b>"_qs + (ida.isValid() ? ida.addDays(7).toString(u"dd-MM-yyyy"_qs) : QString());
    r[2] = u"<b>Tramo: </b>"_qs + storeTramoInvertido;
    if (tipoviaje == 2) {
        r[3] = u"<b>Asiento: </b>"_qs + e.def.asiento;
        r[4] = u"<b>Hora: </b>"_qs + e.horaVuelta;
    } else if (tipoviaje == 3) {
        r[3] = u"<b>Asiento: </b>"_qs + e.conexionAsientoNombre;
        if (e.def.isConexion == u"Si") {
            r[4] = u"<b>Hora: </b>"_qs + e.horaVuelta + u"\n<b>Bus conexión: </b>"_qs + e.def.conexionhacia;
        } else {
            // With no connecting bus there is no seat to show, so the outbound seat and connection
            // lines are cleared along with the return's seat.
            step3_asiento = QString();
            step3_conexion = QString();
            r[3].clear();
            r[4] = u"<b>Hora: </b>"_qs + e.horaVuelta;
        }
        if (!tramos.LegHasConnections()) {
            // A leg with no connecting bus: the return shows its own time only.
            r[4] = u"<b>Hora: </b>"_qs + e.horaVuelta;
            r[3].clear();
        }
    }
    packTextroRegreso = r;
}

// Raises the overlay, which send lowers once the reply is in. isEditMode, set by switchEditmode,
// decides between changing the request and making a new one.
void TransporteQNManager::sendInsert()
{
    ShowLoading(true);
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
    // This refers to the shared form, so the defaults filled in below stay in it after the send.
    TransporteEleccion& e = eleccion;
    const int tipoviaje = *tramos.store_tipoviaje;
    if (e.def.asientoId.isEmpty())
        e.def.asientoId = u"0"_qs;
    // bus_conexion goes out as 1 only for an air trip whose connection question was answered
    // (conexionRespondida 1) with answer 0. An unanswered question or another answer goes out as
    // 0.
    const int b = tipoviaje == 3 && e.conexionRespondida == 1 && e.conexionRespuesta == 0 ? 1 : 0;
    // For an air trip libreId replaces whatever seat id the form held, including the "0" just
    // filled in; a land trip keeps its chosen seat.
    if (tipoviaje == 3)
        e.def.asientoId = QString::number(e.libreId);
    // A blank seat name falls back to libreNombre, so the field is posted with a value.
    if (e.prev.asiento.isEmpty())
        e.prev.asiento = QString::number(e.libreNombre);
    if (e.conexionAsientoNombre.isEmpty())
        e.conexionAsientoNombre = u"0"_qs;

    Form form;
    // Only an edit names the request it changes, with the id that versolicitudTransporte stored.
    if (edit)
        form.add(u"id_solicitud"_qs, currentSolicitud);
    form.add(u"id_usuario"_qs, ProfileManager::GetID());
    form.add(u"id_tramo"_qs, ToInt(e.def.idTramo));
    form.add(u"id_asiento"_qs, ToInt(e.def.asientoId));
    form.add(u"id_tipo"_qs, tipoviaje);
    form.add(u"bus_conexion"_qs, b);
    form.add(u"id_ciudad_con"_qs, e.conexionCiudad);
    form.add(u"id_asiento_con"_qs, e.conexionAsiento);
    form.add(u"id_team"_qs, ToInt(e.def.idteam));
    form.add(u"id_turno"_qs, ToInt(e.def.idturno));
    form.add(u"correo"_qs, *email_input);
    form.add(u"telefono"_qs, *fono_input);
    form.add(u"tipo_traslado"_qs, e.def.idaregreso);
    form.add(u"codigo_tramo"_qs, e.codigoTramo);
    form.add(u"nombre_asiento"_qs, e.prev.asiento);
    form.add(u"nombre_asiento_con"_qs, e.conexionAsientoNombre);
    form.add(u"codigo_capacidad"_qs, e.codigoCapacidad);
    const QString url = PhpManager::GetTransporteWebService(edit ? 6 : 4);
    const Reply reply = co_await Http::Post(url, form.encoded());
    Log::Reply(lcTransporte, u"Solicitud: ", reply.body);
    ShowLoading(false);
    const auto respuesta = reply.failed() ? std::nullopt : Json::Read<Respuesta>(reply.body);
    // A reply that stored nothing readable is no success.
    if (!respuesta || respuesta->solicitud.trimmed().isEmpty()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        Warn(ErrorText);
        co_return;
    }
    // The service answered but refused. For an edit this is reported as a seat taken in the
    // meantime, for a new request as one that could not be processed.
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
    // The start's chain ends here, so the overlay comes down before the reply is judged, whatever
    // it holds.
    ShowLoading(false);
    if (!reply.ok()) {
        qCDebug(lcTransporte).noquote() << reply.errorText;
        Warn(ErrorText);
        co_return;
    }
    const losversolicitud lista = Json::Read<losversolicitud>(reply.body).value_or(losversolicitud{});
    // An empty list, or a first row with a null correo, means that there is no request. The check
    // also protects Mostrar, which reads the first row unconditionally.
    if (lista.solicitud.isEmpty() || lista.solicitud[0].correo.isNull()) {
        solicitud.panelSolicitudexistente = false;
        co_return;
    }
    // This points into the local list, which lives until the routine ends.
    const varversolicitud& r0 = lista.solicitud[0];
    canSolicitar = false;
    // Only the first leg's id is kept for an edit; cancelling uses the ids of both legs through
    // Ids.
    currentSolicitud = r0.id_solicitud;
    solicitud.Mostrar(lista);

    // The wizard starts from this request: shift, team and travel day.
    turnos.Prefill(r0);
}

void TransporteQNManager::switchEditmode()
{
    isEditMode = true;
}

void TransporteQNManager::cancelarSolicitud()
{
    ShowLoading(true);
    cancelarsolicitudTransporte();
}

Routine TransporteQNManager::cancelarsolicitudTransporte()
{
    // A round trip is cancelled in one call, with both ids joined by a comma.
    const Form form{{"id_solicitud", solicitud.Ids()}};
    const Reply reply = co_await Http::Post(PhpManager::GetTransporteWebService(7), form.encoded());
    Log::Reply(lcTransporte, u"Cancelar: ", reply.body);
    ShowLoading(false);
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
