/*
 * Holds what the equipment section knows from the server apart from the open panels: the number of
 * pick-ups waiting, the request templates and the user's last request. Three independent routines
 * fetch these, and each stores its result only after a readable reply, so a failure leaves the
 * earlier data in place. The pick-up count also starts or stops the pulsing of the alert icon,
 * whose life is tied to m_pulseOwner.
 */
#include "equipment/epp/EPPManager.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "equipment/epp/EPPHost.h"
#include "equipment/epp/PlantillasEPP.h"

#include <QSet>

VELUNDA_LOG_CATEGORY(lcEppCounter, "equipment.epp.counter")

using namespace EPPObject;

EPPManager::EPPManager(EPPHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

EPPManager::~EPPManager() = default;

Routine EPPManager::RevisarCantidadRetiros(std::function<void()> callBack)
{
    close = true;
    const bool jefe = m_host && m_host->IsJefe();
    const QString url = jefe ? PhpManager::GetEPPJefeWebService(4) : PhpManager::GetEPPWebService(2);
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(url, form.encoded());
    Log::Reply(lcEppCounter, u"Retiros: ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<RetiroDataBasic>(reply.body);
    if (!read) {
        // The badge stays as it was; the caller still ends its loading.
        qCDebug(lcEppCounter).noquote() << "error retiros" << reply.errorText;
        co_return;
    }
    cantidad = *read;
    espera = cantidad.epp_espera;
    if (cantidad.epp_espera <= 0) {
        HayRetirosListos(false);
        StopPulse();
    } else {
        HayRetirosListos(true);
        StartPulse();
    }
    if (callBack)
        callBack();
}

void EPPManager::StartPulse()
{
    // Each check that finds waiting pick-ups comes through here, so the earlier pulse is dropped
    // before a new owner is made.
    StopPulse();
    m_pulseOwner = std::make_unique<QObject>();
    EscalarAlerta(m_pulseOwner.get(), this);
}

void EPPManager::StopPulse()
{
    m_pulseOwner.reset();
    // The pulse can be cut at any scale between 0.75 and 1.35, so the icon is put back to its
    // normal size.
    iconScale = 1;
}

Routine EPPManager::EscalarAlerta(QObject* owner, EPPManager* self)
{
    const Tween::Apply scale = [self](double s) { self->iconScale = s; };
    for (;;) {
        // The first round grows from 1, later ones from the 0.75 where the last ended. One round
        // takes 0.75 + 0.75 + 0.75 + 1 = 3.25 seconds.
        const double from = self->iconScale;
        co_await Tween::Move(owner, from, 1.35, 0.75s, Curve::Linear, scale);
        co_await Wait(0.75s);
        co_await Tween::Move(owner, 1.35, 0.75, 0.75s, Curve::Linear, scale);
        co_await Wait(1s);
    }
}

Routine EPPManager::GetTemplates()
{
    const Reply reply = co_await Http::Get(PhpManager::GetEPPJefeWebService(16));
    Log::Reply(lcEppCounter, u"Templates: ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<Templates>(reply.body);
    if (!read)
        co_return;
    templatesData = *read;
    // An empty list is stored, but neither reaches the picker nor changes hayPlantillas.
    if (!templatesData.templates.isEmpty()) {
        const bool jefe = m_host && m_host->IsJefe();
        // The picker may be absent; the templates still count as available then.
        if (selectorPlantilla)
            selectorPlantilla->SetData(templatesData, jefe);
        hayPlantillas = true;
    }
}

Routine EPPManager::ConfirmarHaySolicitud()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(12), form.encoded());
    Log::Reply(lcEppCounter, u"Ultima solicitud: ", reply.body);
    const auto read = reply.failed() ? std::nullopt : Json::Read<Solicitudes>(reply.body);
    if (!read) {
        qCDebug(lcEppCounter).noquote() << "error ultima solicitud" << reply.errorText;
        co_return;
    }
    lastSolicitud = *read;
    // This list is derived from the articles below, so it starts empty whatever the reply put in
    // it.
    lastSolicitud.idsArticulosSolicitud.clear();
    QSet<int> seen;
    for (const UsuariosEPP& persona : lastSolicitud.solicitud)
        for (const ArticulosEPP& articulo : persona.articulos)
            if (!seen.contains(articulo.id_epp)) {
                seen.insert(articulo.id_epp);
                lastSolicitud.idsArticulosSolicitud.append(QString::number(articulo.id_epp));
            }
    // Raised last, once the id list is complete.
    hasLastSolicitud = true;
}
