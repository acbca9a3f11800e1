/*
 * Switches one panel between two lists whose rows are built from the data held in tips and
 * advertencias. Opening a list first sets its index, title and icon with empty rows, and the rows
 * are then filled from the held data. The web calls replace that data only after a good read, so a
 * failed call leaves the earlier data usable. A tap is resolved by row number against the same
 * data, and the Hub opens whatever the row stands for.
 */
#include "logistics/lodging/ListaBuenasPracticasManager.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/ElementoServicio.h"
#include "logistics/lodging/HoteleriaHost.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcListaBP, "logistics.hoteleria.lista")

using namespace QN::Hoteleria;

namespace {

// Both arrays are indexed by the list number, so their entries must keep the same order: 0 pairs
// the tips title with groups, 1 the warnings title with report.
const QString Titulos[] = {QStringLiteral("Tips de convivencia"), QStringLiteral("Mis advertencias")};
const QString Iconos[] = {QStringLiteral("groups"), QStringLiteral("report")};

} // namespace

ListaBuenasPracticasManager::ListaBuenasPracticasManager(HoteleriaHost* host, Hub* hub, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_hub(hub)
{
}

void ListaBuenasPracticasManager::LimpiarInstanciados()
{
    instancedPlantillas = QVariantList();
}

void ListaBuenasPracticasManager::Encabezado(int i)
{
    // The old rows go before the title changes, so they are not left standing under the other
    // list's heading.
    LimpiarInstanciados();
    index = i;
    // The check keeps the index inside the two-entry arrays. Any other number keeps the previous
    // title and icon, yet the panel is still shown.
    if (i == 0 || i == 1) {
        iconoView = Iconos[i];
        tituloLista = Titulos[i];
    }
    shown = true;
}

void ListaBuenasPracticasManager::ActivarLista(int i)
{
    Encabezado(i);
    InstanciarElementos(i);
}

void ListaBuenasPracticasManager::RefrescarLista(int i)
{
    Encabezado(i);
    if (i == 1) {
        RecargarAdvertencias();
    } else if (i == 0) {
        ObtenerConvivencias();
        InstanciarElementos(0);
    }
}

Routine ListaBuenasPracticasManager::RecargarAdvertencias()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(10), form.encoded(), 15s);
    std::optional<Advertencias> read;
    if (reply.ok())
        read = Json::Read<Advertencias>(reply.body);
    // A failed call and a body that does not parse end alike: the held warnings are kept and no
    // rows are built.
    if (!read) {
        qCDebug(lcListaBP).noquote() << "error obtener advertencia: " + reply.errorText;
        co_return;
    }
    advertencias = *read;
    InstanciarElementos(1);
}

void ListaBuenasPracticasManager::Cerrar()
{
    shown = false;
}

void ListaBuenasPracticasManager::InstanciarElementos(int i)
{
    QVariantList rows;
    if (i == 0) {
        for (const Tip& tip : tips.tips)
            rows.append(ElementoServicio::SetearInfo(tip.titulo_convivencia));
    } else if (i == 1) {
        for (const Advertencia& a : advertencias.advertencias)
            rows.append(ElementoServicio::SetearInfo(a.codigo_advertencia, a.fecha_creacion, a.visto));
    }
    // The rows are assigned once, when complete. An index other than 0 or 1 leaves the list empty.
    instancedPlantillas = rows;
}

void ListaBuenasPracticasManager::Tocar(int row)
{
    if (!m_hub || row < 0)
        return;
    Hub& hub = *m_hub;
    // The shown index decides which list the row counts in. With index 1 and three warnings, rows
    // 0 to 2 are accepted and row 3 does nothing.
    if (*index == 0 && row < tips.tips.size()) {
        hub.VerIframe(tips.tips[row].url_convivencia);
    } else if (*index == 1 && row < advertencias.advertencias.size()) {
        const Advertencia advertencia = advertencias.advertencias[row];
        MarcarVistoAdvertencia visto;
        visto.id_usuario = ProfileManager::GetID();
        visto.id_advertencia = advertencia.id_advertencia;
        hub.VerAdvertenciaDetalle(advertencia);
        // The flag is text, and only "0" is reported, so a warning already marked is not sent
        // again.
        if (advertencia.visto == u"0")
            hub.MarcarVisto(visto);
    }
}

Routine ListaBuenasPracticasManager::ObtenerConvivencias()
{
    HoteleriaHost* root = m_host;
    if (root)
        root->CargandoModulo();
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(8), QByteArray(), 15s);
    std::optional<Tips> read;
    if (reply.ok())
        read = Json::Read<Tips>(reply.body);
    if (read) {
        Log::Reply(lcListaBP, u"convivencia ", reply.body);
        tips = *read;
    } else {
        qCDebug(lcListaBP).noquote() << "error obtener convivencia: " + reply.errorText;
    }
    if ((root = m_host))
        root->CargaModuloFinalizada();
}

// Unlike RecargarAdvertencias, this wraps the call in the host's loading overlay and replaces only
// the data, without building rows.
Routine ListaBuenasPracticasManager::ObtenerAdvertencias()
{
    HoteleriaHost* root = m_host;
    if (root)
        root->CargandoModulo();
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(10), form.encoded(), 15s);
    std::optional<Advertencias> read;
    if (reply.ok())
        read = Json::Read<Advertencias>(reply.body);
    if (read) {
        Log::Reply(lcListaBP, u"advertencias ", reply.body);
        advertencias = *read;
    } else {
        qCDebug(lcListaBP).noquote() << "error obtener advertencia: " + reply.errorText;
    }
    if ((root = m_host))
        root->CargaModuloFinalizada();
}
