/*
 * Loads the tips, the warnings and the unopened-warnings mark, and carries out what the list panel
 * asks for through its Hub interface: opening a link, showing a warning's detail, reporting a
 * warning as seen. Iniciar starts the loading; the regulation is fetched when the user asks for
 * it. The requests made here tell the host when they begin and when they end, and a failure is
 * logged without a message to the user.
 */
#include "logistics/lodging/BuenasPracticas.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/HoteleriaHost.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcBuenasPracticas, "logistics.hoteleria.buenaspracticas")

using namespace QN::Hoteleria;

BuenasPracticas::BuenasPracticas(HoteleriaHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void BuenasPracticas::Iniciar()
{
    CargarTipsYAdvertencias();
}

Routine BuenasPracticas::CargarTipsYAdvertencias()
{
    // The three side by side; the count waits for the warnings alone.
    ObtenerVistos();
    listaBuenasPracticas.ObtenerConvivencias();
    // The count is read after this wait because it comes from the list the call fills; read
    // earlier, it would not include the warnings being fetched.
    co_await listaBuenasPracticas.ObtenerAdvertencias();
    cantidadAdvertencias = QString::number(listaBuenasPracticas.GetAdvertenciasCount());
}

Routine BuenasPracticas::ObtenerVistos()
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(28), form.encoded());
    // Stays empty both when the request fails and when the body cannot be read, so one test below
    // covers the two cases, and the earlier mark is kept in either.
    std::optional<VistosAdvertencias> read;
    if (reply.ok())
        read = Json::Read<VistosAdvertencias>(reply.body);
    if (read) {
        Log::Reply(lcBuenasPracticas, u"vistos ", reply.body);
        vistosAdvertencias = *read;
        iconoNuevaAdvertencia = vistosAdvertencias.no_visto;
    } else {
        qCDebug(lcBuenasPracticas).noquote() << "error obtener vistos: " + reply.errorText;
    }
    // Placed after both branches so that a failed reply also ends the loading state begun above.
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

void BuenasPracticas::VerListaConvivencia()
{
    listaBuenasPracticas.ActivarLista(0);
}

void BuenasPracticas::VerListaAdvertencias()
{
    listaBuenasPracticas.ActivarLista(1);
}

void BuenasPracticas::VerReglamento()
{
    ObtenerReglamento();
}

Routine BuenasPracticas::ObtenerReglamento()
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(9), QByteArray());
    std::optional<Reglamento> read;
    if (reply.ok())
        read = Json::Read<Reglamento>(reply.body);
    if (read) {
        Log::Reply(lcBuenasPracticas, u"reglamento ", reply.body);
        reglamento = *read;
        // A reply without an address opens nothing; the loading state still ends below.
        if (!reglamento.reglamento.isEmpty())
            VerIframe(reglamento.reglamento);
    } else {
        qCDebug(lcBuenasPracticas).noquote() << "error obtener reglamento: " + reply.errorText;
    }
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

void BuenasPracticas::VerIframe(const QString& link)
{
    qCDebug(lcBuenasPracticas).noquote() << "abriendo iframe " + link;
    // The device may offer no link opener, in which case the call does nothing beyond the log
    // line.
    if (LinkOpener* links = Device::links())
        links->open(link);
}

void BuenasPracticas::VerAdvertenciaDetalle(const Advertencia& adv)
{
    advertenciaViewer.SetearInfo(adv);
}

void BuenasPracticas::MarcarVisto(const MarcarVistoAdvertencia& visto)
{
    MarcarVistoAdv(visto);
}

// The argument is taken by value because the routine goes on after the caller has returned; a
// reference could dangle by then.
Routine BuenasPracticas::MarcarVistoAdv(MarcarVistoAdvertencia marcarVisto)
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    const Form form{{"datos", Json::Write(marcarVisto)}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(29), form.encoded());
    if (reply.ok())
        Log::Reply(lcBuenasPracticas, u"visto advertencia ", reply.body);
    else
        qCDebug(lcBuenasPracticas).noquote() << "error visto advertencia " + reply.errorText;
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}
