/*
 * Loads the active and finished requests from one web route, told apart by a type number, and
 * turns them into counters and rows. The two loads run in sequence and share an ok flag: the
 * second starts only if the first succeeded, and the counters change only if both did. CrearLista
 * then builds rows from the held lists without a new call, and isActivas records which list is on
 * screen so that Abrir looks up the tapped row in the right one.
 */
#include "logistics/lodging/MisSolicitudes.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/ElementoServicio.h"
#include "logistics/lodging/HoteleriaHost.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcMisSolicitudes, "logistics.hoteleria.missolicitudes")

using namespace QN::Hoteleria;

MisSolicitudes::MisSolicitudes(HoteleriaHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

Routine MisSolicitudes::RefrescarContadorSolicitudes()
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    bool ok = false;
    // The flag lives in this routine's frame, which lasts through the awaits, so its address stays
    // valid for the routines that write to it.
    co_await VerificarSolicitudesActivas(&ok);
    if (ok)
        co_await VerificarSolicitudesFinalizadas(&ok);
    if (ok)
        RefrescarCantidadSolicitudes();
    // The overlay goes whatever the outcome: a failed list leaves the counters as they were.
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

Routine MisSolicitudes::VerificarSolicitudesActivas(bool* ok)
{
    co_await Verificar(1, &solicitudesActivas, ok);
}

Routine MisSolicitudes::VerificarSolicitudesFinalizadas(bool* ok)
{
    co_await Verificar(2, &solicitudesFinalizadas, ok);
}

// Type 1 asks for the active requests and 2 for the finished ones. The target list is overwritten
// only after a good read, and ok is set on both paths, so the caller need not reset it between
// calls.
Routine MisSolicitudes::Verificar(int tipo, Solicitudes* into, bool* ok)
{
    const Form form{{"id_usuario", ProfileManager::GetID()}, {"tipo_solicitud", tipo}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(11), form.encoded());
    std::optional<Solicitudes> read;
    if (reply.ok())
        read = Json::Read<Solicitudes>(reply.body);
    if (!read) {
        qCDebug(lcMisSolicitudes).noquote() << "error solicitudes " + reply.errorText;
        *ok = false;
        co_return;
    }
    Log::Reply(lcMisSolicitudes, tipo == 1 ? u"activas " : u"finalizadas ", reply.body);
    *into = *read;
    *ok = true;
}

void MisSolicitudes::RefrescarCantidadSolicitudes()
{
    bool nuevo = false;
    // One unread message is enough for the mark. With three active requests, the second having a
    // new message, the loop stops there, the mark is on and the counter reads "3".
    for (const Solicitud& s : solicitudesActivas.solicitudes) {
        if (s.nuevo_mensaje) {
            nuevo = true;
            break;
        }
    }
    iconoActivo = nuevo;
    numeroContadorActivas = QString::number(solicitudesActivas.solicitudes.size());
    numeroContadorFinalizadas = QString::number(solicitudesFinalizadas.solicitudes.size());
}

void MisSolicitudes::CrearLista(bool activas)
{
    if (HoteleriaHost* root = m_host)
        root->FalsoCargando();
    LimpiarLista();
    isActivas = activas;
    QVariantList rows;
    // Rows follow the order of the held list, because Abrir uses the row number directly as an
    // index into it.
    for (const Solicitud& s : (activas ? solicitudesActivas : solicitudesFinalizadas).solicitudes)
        rows.append(ElementoServicio::SetearInfo(s.codigo_solicitud, s.fecha_creacion,
                                                 ElementoServicio::AlertText(s.nuevo_mensaje), s.nombre_estado));
    solicitudesInstanced = rows;
}

void MisSolicitudes::LimpiarLista()
{
    solicitudesInstanced = QVariantList();
}

void MisSolicitudes::Abrir(int index)
{
    const QList<Solicitud>& list = (*isActivas ? solicitudesActivas : solicitudesFinalizadas).solicitudes;
    // An out-of-range row is ignored before either detail panel is touched.
    if (index < 0 || index >= list.size())
        return;
    if (*isActivas)
        detalleActiva.AbrirSolicitud(list[index].id_solicitud, true);
    else
        detalleFinalizada.AbrirSolicitud(list[index].id_solicitud, false);
}
