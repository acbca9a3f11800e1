#include "logistics/lodging/BuenasPracticas.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "logistics/lodging/HoteleriaQNManager.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcBuenasPracticas, "logistics.hoteleria.buenaspracticas")

using namespace QN::Hoteleria;

namespace {

HoteleriaQNManager* Root()
{
    return HoteleriaQNManager::instance.data();
}

} // namespace

BuenasPracticas::BuenasPracticas(QObject* parent)
    : QObject(parent)
{
}

void BuenasPracticas::Iniciar()
{
    ObtenerVistos();
    listaBuenasPracticas.ObtenerConvivencias();
    ObtenerAdvertencias();
}

Routine BuenasPracticas::ObtenerVistos()
{
    if (HoteleriaQNManager* root = Root())
        root->CargandoModulo();
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(28), form.encoded());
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
    if (HoteleriaQNManager* root = Root())
        root->CargaModuloFinalizada();
}

Routine BuenasPracticas::ObtenerAdvertencias()
{
    co_await listaBuenasPracticas.ObtenerAdvertencias();
    cantidadAdvertencias = QString::number(listaBuenasPracticas.GetAdvertenciasCount());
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
    if (HoteleriaQNManager* root = Root())
        root->CargandoModulo();
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(9), QByteArray());
    std::optional<Reglamento> read;
    if (reply.ok())
        read = Json::Read<Reglamento>(reply.body);
    if (read) {
        Log::Reply(lcBuenasPracticas, u"reglamento ", reply.body);
        reglamento = *read;
        if (!reglamento.reglamento.isEmpty())
            VerIframe(reglamento.reglamento);
    } else {
        qCDebug(lcBuenasPracticas).noquote() << "error obtener reglamento: " + reply.errorText;
    }
    if (HoteleriaQNManager* root = Root())
        root->CargaModuloFinalizada();
}

void BuenasPracticas::VerIframe(const QString& link)
{
    qCDebug(lcBuenasPracticas).noquote() << "abriendo iframe " + link;
    if (LinkOpener* links = Device::links())
        links->open(link);
}

void BuenasPracticas::VerAdvertenciaDetalle(const Advertencia& adv)
{
    advertencia = adv;
    advertenciaTitular = adv.codigo_advertencia;
    advertenciaDetalle = adv.descripcion_advertencia;
    advertenciaFecha = adv.fecha_creacion;
    // Another warning's picture never shows under this one: the area follows this warning's address alone.
    advertenciaImagen = adv.url_img_advertencia;
    advertenciaShown = true;
}

void BuenasPracticas::CerrarAdvertencia()
{
    advertenciaShown = false;
}

void BuenasPracticas::MarcarVisto(const MarcarVistoAdvertencia& visto)
{
    MarcarVistoAdv(visto);
}

Routine BuenasPracticas::MarcarVistoAdv(MarcarVistoAdvertencia marcarVisto)
{
    if (HoteleriaQNManager* root = Root())
        root->CargandoModulo();
    const Form form{{"datos", Json::Write(marcarVisto)}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(29), form.encoded());
    if (reply.ok())
        Log::Reply(lcBuenasPracticas, u"visto advertencia ", reply.body);
    else
        qCDebug(lcBuenasPracticas).noquote() << "error visto advertencia " + reply.errorText;
    if (HoteleriaQNManager* root = Root())
        root->CargaModuloFinalizada();
}

void BuenasPracticas::Activar(const QString& url)
{
    visorShown = true;
    visorUrl = QUrl(url);
    visorAlpha = 0;
    Tween::Run(this, 0, 1, 0.4s, Curve::Linear, [this](double a) { visorAlpha = a; });
}

void BuenasPracticas::CerrarVisor()
{
    visorShown = false;
    visorAlpha = 0;
    visorUrl = QUrl();
}
