/*
 * Builds one lodging request over four steps and sends it. Step 1 lives in parte1, which reaches
 * this object through the Wizard interface; step 2 loads the catalogue and hands one category to
 * PegarTodo; step 3 edits the rows of alternativas, and GuardarAlternativasMarcadas turns the
 * marked ones, the detail and the photos into nuevaSolicitud; step 4 shows the summary and lets
 * the location be corrected. SubirSolicitud posts that same record, so a step's choices must be
 * saved into it before the send. Both web calls tell the host, when there is one, that loading has
 * ended, whatever the outcome.
 */
#include "logistics/lodging/NuevaSolicitud.h"

#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "logistics/lodging/HoteleriaHost.h"

#include <QBuffer>
#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcNuevaSolicitud, "logistics.hoteleria.solicitud")

using namespace QN::Hoteleria;

namespace {

/// Whether a catalogue alternative takes a text of the user's own: its description read as a whole number is not
/// 0 (an empty or non-numeric text counts as 0).
bool TakesText(const Servicio& servicio)
{
    // toInt gives 0 for a text it cannot read, so "1" or " 2 " takes a text while "0", "" and
    // "abc" do not.
    return servicio.descripcion_servicio.trimmed().toInt() != 0;
}

QByteArray Jpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device open for writing; the bytes land in the array behind the buffer.
    // A null picture would give an empty array, which is why the caller skips empty slots first.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 100);
    return bytes;
}

} // namespace

NuevaSolicitud::NuevaSolicitud(HoteleriaHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

QList<PhotoItem*> NuevaSolicitud::imagenes()
{
    // The order here is the slot number that ElegirFoto and QuitarFoto receive, and the order in
    // which the photos are sent.
    return {&imagen0, &imagen1, &imagen2};
}

QString NuevaSolicitud::Styled(const QString& markup, double baseSize) const
{
    RichText::Options options;
    options.baseSize = baseSize;
    return RichText::ToStyled(markup, options).html;
}

QString NuevaSolicitud::Punto(const QString& name)
{
    return u"<color=#FF6719FF>•</color><voffset=0.13em><size=60%>   "_qs + name + u"</size></voffset>"_qs;
}

void NuevaSolicitud::IniciarNuevaSolicitud()
{
    step = 1;
    editorAbierto = false;
    ResetScrollBar();
    parte1.CargarTodo();
}

void NuevaSolicitud::MostrarPaso(int n)
{
    // A number outside 1 to 4 leaves the step shown as it was.
    if (n >= 1 && n <= 4)
        step = n;
}

void NuevaSolicitud::ResetScrollBar()
{
    // The number itself means nothing; it is changed so that each call gives a new value, even
    // when two resets follow each other.
    scrollTop = *scrollTop + 1;
}

// Step 2.

void NuevaSolicitud::CargarServicios()
{
    ResetScrollBar();
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    ObtenerSolicitudDetalleFinalizada();
}

Routine NuevaSolicitud::ObtenerSolicitudDetalleFinalizada()
{
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(4), QByteArray());
    std::optional<Servicios> read;
    if (reply.ok())
        read = Json::Read<Servicios>(reply.body);
    // On a failed or unreadable reply, servicios and categorias both keep their former contents,
    // so the positions in one still match the other.
    if (read) {
        Log::Reply(lcNuevaSolicitud, u"servicios ", reply.body);
        servicios = *read;
        QStringList names;
        for (const CategoriaServicio& c : servicios.servicios)
            names << c.nombre_categoria;
        categorias = names;
    } else {
        qCDebug(lcNuevaSolicitud).noquote() << "error servicios " + reply.errorText;
    }
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

void NuevaSolicitud::PegarServicioPreguntas(int index)
{
    // The index is a position in categorias, which was filled in the order of servicios.servicios.
    if (index < 0 || index >= servicios.servicios.size())
        return;
    PegarTodo(servicios.servicios[index]);
}

void NuevaSolicitud::SetTipoSoliText(const QString& text)
{
    tipoSoli = text;
}

// Step 3.

void NuevaSolicitud::PegarTodo(const CategoriaServicio& data)
{
    // No row starts out selected, so the step cannot be continued until TriggerSigBoton finds a
    // valid choice.
    sigButton = false;
    for (PhotoItem* slot : imagenes())
        slot->ClearData();
    ResetScrollBar();
    detalleInput = QString();
    LimpiarAlternativas();
    servicioSeleccionado = data;
    // A category with id 1 gives heading 0, and id 4 gives heading 3.
    titular = data.id_categoria - 1;
    QList<QVariantMap> rows;
    for (const Servicio& s : data.items)
        rows.append(QVariantMap{{QStringLiteral("texto"), s.nombre_servicio},
                                {QStringLiteral("selected"), false},
                                {QStringLiteral("hasInput"), TakesText(s)},
                                {QStringLiteral("input"), QString()}});
    // Row i stands for data.items[i]. GuardarAlternativasMarcadas relies on this match, so rows
    // must not be sorted or filtered here.
    alternativas.Fill(rows);
}

void NuevaSolicitud::LimpiarAlternativas()
{
    alternativas.DeactivateAll();
}

void NuevaSolicitud::Clickeado(int index)
{
    if (!alternativas.IsActive(index))
        return;
    // At gives the row as a value, so the change is made on a copy and takes effect only through
    // Update.
    QVariantMap row = alternativas.At(index).toMap();
    row[QStringLiteral("selected")] = !row.value(QStringLiteral("selected")).toBool();
    alternativas.Update(index, row);
    TriggerSigBoton();
}

void NuevaSolicitud::Editado(int index, const QString& text)
{
    if (!alternativas.IsActive(index))
        return;
    QVariantMap row = alternativas.At(index).toMap();
    row[QStringLiteral("input")] = text;
    alternativas.Update(index, row);
    // Typing can make the step valid or invalid again, since a selected row's text has a minimum
    // length.
    TriggerSigBoton();
}

void NuevaSolicitud::TriggerSigBoton()
{
    // The step is valid when at least one row is selected and every selected row with a text field
    // holds 3 characters or more. With one plain row selected and another holding "ab", the size 2
    // fails the test and the button stays off; "abc" turns it on.
    bool usable = false;
    for (int i = 0; i < *alternativas.activeCount; ++i) {
        const QVariantMap row = alternativas.At(i).toMap();
        if (!row.value(QStringLiteral("selected")).toBool())
            continue;
        usable = true;
        if (row.value(QStringLiteral("hasInput")).toBool()
            && row.value(QStringLiteral("input")).toString().size() < 3) {
            usable = false;
            // Without leaving the loop here, a later selected row would set usable back to true
            // and hide the short text.
            break;
        }
    }
    sigButton = usable;
}

void NuevaSolicitud::ElegirFoto(int slot)
{
    const QList<PhotoItem*> frames = imagenes();
    // Slots run from 0 to 2; any other number is ignored.
    if (slot < 0 || slot >= frames.size())
        return;
    if (HoteleriaHost* root = m_host)
        root->ActivarPhotoEditor(frames[slot]);
}

void NuevaSolicitud::QuitarFoto(int slot)
{
    const QList<PhotoItem*> frames = imagenes();
    if (slot >= 0 && slot < frames.size())
        frames[slot]->ClearData();
}

void NuevaSolicitud::GuardarAlternativasMarcadas()
{
    QList<Servicio> chosen;
    // The second bound keeps the index inside the category's items, whatever the number of active
    // rows.
    for (qsizetype i = 0; i < *alternativas.activeCount && i < servicioSeleccionado.items.size(); ++i) {
        const QVariantMap row = alternativas.At(static_cast<int>(i)).toMap();
        if (!row.value(QStringLiteral("selected")).toBool())
            continue;
        // The item is copied so that servicioSeleccionado keeps its own description, which
        // TakesText reads as a number. In the request that field carries the typed text of the
        // "Otro" row and is empty for the others.
        Servicio copy = servicioSeleccionado.items[i];
        copy.descripcion_servicio = row.value(QStringLiteral("texto")).toString() == u"Otro"
            ? row.value(QStringLiteral("input")).toString()
            : QString();
        chosen.append(copy);
    }
    // The list is replaced, not extended, so going back to step 3 and saving again does not send
    // an alternative twice. The photos below follow the same rule.
    nuevaSolicitud.servicios = chosen;
    nuevaSolicitud.detalle_solicitud = *detalleInput;
    QList<GuardarFoto> fotos;
    for (PhotoItem* slot : imagenes()) {
        // Empty slots are left out, so the request carries from 0 to 3 photos with no gaps.
        if (slot->tex->isNull())
            continue;
        GuardarFoto foto;
        foto.foto = DataConverters::EncodeBytesBase64(Jpeg(*slot->tex));
        foto.formato = QStringLiteral("jpg");
        fotos.append(foto);
    }
    nuevaSolicitud.fotos_solicitud = fotos;
    // The summary's list is built from the request just saved, so this has to come after the
    // assignments above.
    PegarServicioPuntos();
}

// Step 4.

void NuevaSolicitud::PasteData()
{
    // Reads step 1's own selectors, the i ones. After a correction in the location editor the
    // summary is read from the d ones instead, by PasteDataFromEdicion.
    ResetScrollBar();
    const NuevaSoliP1& p1 = parte1;
    nombre = *p1.nombreUsuario;
    telefono = *p1.telefonoUsuario;
    correo = *p1.correoUsuario;
    turno = p1.iTurno.Text();
    team = p1.iTeam.Text();
    pabellon = p1.iPabellon.Text();
    habitacion = p1.iHabitacion.Text();
    ubicacionCama = p1.iUbicacionCama.Text();
    ubicacionCloset = p1.iUbicacionCloset.Text();
    telefonoUsuario = *p1.telefonoUsuario;
    correoUsuario = *p1.correoUsuario;
    // The summary's own selectors are the location editor's: they start as step 1 left them.
    parte1.dTurno.CopyFrom(p1.iTurno);
    parte1.dTeam.CopyFrom(p1.iTeam);
    parte1.dPabellon.CopyFrom(p1.iPabellon);
    parte1.dPiso.CopyFrom(p1.iPiso);
    parte1.dHabitacion.CopyFrom(p1.iHabitacion);
    parte1.dUbicacionCama.CopyFrom(p1.iUbicacionCama);
    parte1.dUbicacionCloset.CopyFrom(p1.iUbicacionCloset);
}

void NuevaSolicitud::PasteCorreo()
{
    correo = *parte1.correoUsuario;
    // What the location editor hands back keeps the saved value too.
    correoUsuario = *parte1.correoUsuario;
}

void NuevaSolicitud::PasteTelefono()
{
    telefono = *parte1.telefonoUsuario;
    telefonoUsuario = *parte1.telefonoUsuario;
}

void NuevaSolicitud::PegarServicioPuntos()
{
    QString lines;
    // An "Otro" entry shows what the user typed, which GuardarAlternativasMarcadas stored as its
    // description; the other entries show their name.
    for (const Servicio& s : nuevaSolicitud.servicios)
        lines += Punto(s.nombre_servicio == u"Otro" ? s.descripcion_servicio : s.nombre_servicio) + u"<br>"_qs;
    listaSoli = lines;
    parentDetalle = !nuevaSolicitud.detalle_solicitud.isEmpty();
    // With an empty detail, detalleSoli keeps its former text and parentDetalle is what tells that
    // there is none to show.
    if (*parentDetalle)
        detalleSoli = nuevaSolicitud.detalle_solicitud;
}

void NuevaSolicitud::AbrirEditor(bool open)
{
    editorAbierto = open;
}

void NuevaSolicitud::GuardarEdicion()
{
    // The editor's choices go into the request first, then the summary takes the same selectors,
    // so what is shown and what is sent stay in step.
    parte1.GuardarDatosPopUp();
    PasteDataFromEdicion();
    editorAbierto = false;
}

void NuevaSolicitud::PasteDataFromEdicion()
{
    ResetScrollBar();
    const NuevaSoliP1& p1 = parte1;
    // The location editor has no phone or e-mail of its own, so both come from the values kept by
    // PasteData, PasteCorreo and PasteTelefono.
    telefono = *telefonoUsuario;
    correo = *correoUsuario;
    turno = p1.dTurno.Text();
    team = p1.dTeam.Text();
    pabellon = p1.dPabellon.Text();
    habitacion = p1.dHabitacion.Text();
    ubicacionCama = p1.dUbicacionCama.Text();
    ubicacionCloset = p1.dUbicacionCloset.Text();
}

// The send.

void NuevaSolicitud::EnviarNuevaSolicitud()
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    SubirSolicitud();
}

Routine NuevaSolicitud::SubirSolicitud()
{
    // The record is written out before the wait, so a change made while the request is under way
    // does not alter what is sent.
    const QByteArray json = Json::Write(nuevaSolicitud);
    qCDebug(lcNuevaSolicitud).noquote() << QString::fromUtf8(json);
    const Form form{{"datos", json}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(21), form.encoded());
    if (!reply.ok()) {
        qCDebug(lcNuevaSolicitud).noquote() << "envio error " + reply.errorText;
        Resultado(false);
        co_return;
    }
    Log::Reply(lcNuevaSolicitud, u"envio exitoso ", reply.body);
    const std::optional<CodigoSolicitud> read = Json::Read<CodigoSolicitud>(reply.body);
    // Only a reply that names the new request's code is a success.
    if (!read || read->solicitud.isEmpty()) {
        Resultado(false);
        co_return;
    }
    // Stored before Resultado, which reads the code from this field.
    codigoNuevaSoliExito = *read;
    Resultado(true);
}

void NuevaSolicitud::Resultado(bool ok)
{
    if (ok) {
        exitoAnim = true;
        textoCodigo = codigoNuevaSoliExito.solicitud;
    } else {
        falloAnim = true;
    }
    // Reached on success and on failure, to match the CargandoModulo call of EnviarNuevaSolicitud.
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

void NuevaSolicitud::CerrarResultado()
{
    // Read before the flags are cleared, as it decides whether the wizard closes. After a failure
    // the wizard stays open with nuevaSolicitud untouched, so the user can send again.
    const bool sent = *exitoAnim;
    exitoAnim = false;
    falloAnim = false;
    if (sent) {
        if (HoteleriaHost* root = m_host)
            root->CerrarNuevaSolicitud();
    }
}
