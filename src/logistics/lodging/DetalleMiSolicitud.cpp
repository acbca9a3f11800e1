/*
 * Shows one lodging request in full, with its texts, services, photos and message thread, and lets
 * the user write to the staff. AbrirSolicitud blanks the panel and starts the load; Obtener stores
 * the reply in `solicitud`, and PegarTodo copies it from there into the states the view shows.
 * Photos arrive later, one by one. Because the panel can be opened on another request while
 * replies are still under way, the routines that write a reply into it compare m_generation before
 * and after their wait and drop what belongs to an earlier opening.
 */
#include "logistics/lodging/DetalleMiSolicitud.h"

#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/HoteleriaHost.h"
#include "logistics/lodging/NuevaSolicitud.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcDetalle, "logistics.hoteleria.detalle")

using namespace QN::Hoteleria;

DetalleMiSolicitud::DetalleMiSolicitud(HoteleriaHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void DetalleMiSolicitud::AbrirSolicitud(int id_solicitud, bool activa)
{
    // Nothing of the request shown before stays: not its texts, photos or thread, and no message can go to it.
    ++m_generation;
    solicitud = Solicitud();
    // Pasting the empty request blanks the states through the same code that fills them. It comes
    // before the loading state begins, and its id of 0 keeps PegarImagenes from ending that state.
    PegarTodo();
    canWrite = false;
    input = QString();
    shown = true;
    tab = 0;
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    if (activa)
        ObtenerSolicitudDetalleActiva(id_solicitud);
    else
        ObtenerSolicitudDetalleFinalizada(id_solicitud);
}

Routine DetalleMiSolicitud::ObtenerSolicitudDetalleActiva(int idsoli)
{
    co_await Obtener(idsoli, true);
}

Routine DetalleMiSolicitud::ObtenerSolicitudDetalleFinalizada(int idsoli)
{
    co_await Obtener(idsoli, false);
}

Routine DetalleMiSolicitud::Obtener(int idsoli, bool activa)
{
    // Taken before the wait: if this load starts at generation 3 and another request is opened
    // meanwhile, the member is 4 when the reply comes, and the reply is dropped.
    const int generation = m_generation;
    const Form form{{"id_solicitud", idsoli}};
    // Active and finished requests come from different services, but both replies are read into
    // the same type.
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(activa ? 13 : 12), form.encoded());
    if (generation != m_generation)
        co_return;
    std::optional<SolicitudActivaFinal> read;
    if (reply.ok())
        read = Json::Read<SolicitudActivaFinal>(reply.body);
    if (!read) {
        qCDebug(lcDetalle).noquote() << "error detalle " + reply.errorText;
        if (HoteleriaHost* root = m_host)
            root->CargaModuloFinalizada();
        HoteleriaHost::Warn(HoteleriaHost::ErrorText);
        co_return;
    }
    Log::Reply(lcDetalle, activa ? u"el detalle activo es: " : u"el detalle finalizada es: ", reply.body);
    solicitud = read->solicitud;
    // An id of 0 stands for no request, so a reply without one leaves writing off.
    canWrite = solicitud.id_solicitud != 0;
    // The loading state is not ended here: PegarImagenes ends it at once when there are no photos,
    // and otherwise CargarImagen does.
    PegarTodo();
}

void DetalleMiSolicitud::PegarTodo()
{
    SetearTitulo();
    PegarServicioDetalles();
    PegarServicioFecha();
    PegarServicioNombre();
    PegarServicioPuntos();
    PegarImagenes();
    PegarChat();
}

void DetalleMiSolicitud::SetearTitulo()
{
    iconoMensajeNuevo = solicitud.nuevo_mensaje;
    titulo = solicitud.codigo_solicitud;
    estado = solicitud.nombre_estado;
}

void DetalleMiSolicitud::PegarServicioDetalles()
{
    servicioDetalle = solicitud.descripcion_solicitud;
}

void DetalleMiSolicitud::PegarServicioFecha()
{
    servicioFecha = solicitud.fecha_creacion;
}

void DetalleMiSolicitud::PegarServicioNombre()
{
    servicioNombre = solicitud.servicios.nombre_categoria;
}

void DetalleMiSolicitud::PegarServicioPuntos()
{
    QString puntos;
    QStringList names;
    for (const Servicio& s : solicitud.servicios.items) {
        // A service named "Otro" says nothing by itself, so its description is shown instead. The
        // same name goes into the marked-up text and into the plain list.
        names << (s.nombre_servicio == u"Otro" ? s.descripcion_servicio : s.nombre_servicio);
        puntos += NuevaSolicitud::Punto(names.last()) + u"<br>"_qs;
    }
    servicioPuntos = puntos;
    puntosLista = names;
}

void DetalleMiSolicitud::PegarImagenes()
{
    // Photos: as many frames as photos, up to the slots there are; the overlay goes with the first that arrives.
    const int count = std::min<int>(solicitud.fotos.size(), PhotoSlots);
    fotosShown = count;
    // Blank pictures hold the places, so photos can arrive in any order and each still lands in
    // its own frame.
    imagenes = QVariantList(count, QVariant::fromValue(QImage()));
    // Without photos no CargarImagen will run to end the loading state, so it ends here. The id
    // test leaves out the blank paste of AbrirSolicitud.
    if (solicitud.id_solicitud != 0 && count == 0) {
        if (HoteleriaHost* root = m_host)
            root->CargaModuloFinalizada();
    }
    for (int i = 0; i < count; ++i)
        CargarImagen(i, solicitud.fotos[i].url_foto);
}

void DetalleMiSolicitud::PegarChat()
{
    elChats.CrearChat(solicitud.mensajes);
}

Routine DetalleMiSolicitud::CargarImagen(int index, QString url)
{
    const int generation = m_generation;
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, QSize(960, 960));
    // A photo of a request shown earlier must not land in a frame of the current one.
    if (generation != m_generation)
        co_return;
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
    // The loading state has ended by now, so a photo that fails leaves a blank frame and does not
    // hold up the panel.
    if (!picture.ok() || index >= imagenes->size())
        co_return;
    QVariantList list = *imagenes;
    list[index] = QVariant::fromValue(picture.image);
    imagenes = list;
}

void DetalleMiSolicitud::Cerrar()
{
    shown = false;
}

void DetalleMiSolicitud::MostrarTab(int index)
{
    // Any index other than 1 falls back to the first tab.
    tab = index == 1 ? 1 : 0;
    // The seen report takes its ids from `solicitud`, so it waits until a request has been loaded.
    if (*tab == 1 && *canWrite)
        MarcarMensajeVisto();
}

void DetalleMiSolicitud::EnviarComentario()
{
    // The button's state doubles as a lock: it is off from here until the reply, so a second tap
    // cannot send the same text twice.
    if (input->isEmpty() || !*canWrite || !*enviarBtn)
        return;
    enviarBtn = false;
    ComentarChat(solicitud.id_solicitud, *input);
}

Routine DetalleMiSolicitud::ComentarChat(int idsolicitud, QString mensaje)
{
    const int generation = m_generation;
    GuardarMensajeSolicitud body;
    body.id_usuario = ProfileManager::GetID();
    body.id_solicitud = idsolicitud;
    body.mensaje = mensaje;
    body.foto_mensaje = QString();
    body.foto_formato = QString();
    const Form form{{"datos", Json::Write(body)}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(27), form.encoded());
    // Restored before any of the returns below, so the button comes back after a failure and also
    // when another request is now open.
    enviarBtn = true;
    if (!reply.ok()) {
        // The message did not go: it is not drawn as sent, and the input keeps it for another try.
        qCDebug(lcDetalle).noquote() << "error enviando mensaje " + reply.errorText;
        HoteleriaHost::Warn(HoteleriaHost::ErrorText);
        co_return;
    }
    Log::Reply(lcDetalle, u"se envio con exito: ", reply.body);
    // The message did reach its own request, but the thread on screen is now another one, so it is
    // not drawn there.
    if (generation != m_generation)
        co_return;
    elChats.InstanciarMensaje(mensaje, ProfileManager::GetID());
    elChats.InstanciarFecha(ChatViewer::Now(), ProfileManager::GetID());
    // The input is cleared just when it still holds the text sent; anything typed during the wait
    // is kept.
    if (*input == mensaje)
        input = QString();
}

void DetalleMiSolicitud::MarcarMensajeVisto()
{
    MarcarVistoMSJ visto;
    visto.id_usuario = solicitud.id_usuario;
    visto.id_solicitud = solicitud.id_solicitud;
    PostVisto(visto);
}

Routine DetalleMiSolicitud::PostVisto(MarcarVistoMSJ visto)
{
    const Form form{{"datos", Json::Write(visto)}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(22), form.encoded());
    if (reply.ok())
        Log::Reply(lcDetalle, u"marcado con visto: ", reply.body);
    else
        qCDebug(lcDetalle).noquote() << "error marcando visto " + reply.errorText;
}
