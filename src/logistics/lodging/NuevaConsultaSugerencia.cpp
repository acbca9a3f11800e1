/*
 * Runs the form for a new query or suggestion: Iniciar empties it and sets its type, Enviar checks
 * it and raises the loading overlay, and ComentarChat posts it. The overlay comes down on either
 * outcome, but the form closes and the host is told only on success.
 */
#include "logistics/lodging/NuevaConsultaSugerencia.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/HoteleriaHost.h"
#include "logistics/lodging/HoteleriaObject.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcNuevaConSug, "logistics.hoteleria.nuevaconsulta")

using namespace QN::Hoteleria;

NuevaConsultaSugerencia::NuevaConsultaSugerencia(HoteleriaHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void NuevaConsultaSugerencia::Iniciar(bool consulta)
{
    shown = true;
    inputAsunto = QString();
    inputMensaje = QString();
    // Type and title must change together, since the type is what gets posted: true gives 1 with
    // the query title, false gives 2 with the suggestion title.
    tipo = consulta ? 1 : 2;
    titulo = consulta ? u"NUEVA CONSULTA"_qs : u"NUEVA SUGERENCIA"_qs;
}

void NuevaConsultaSugerencia::Cerrar()
{
    shown = false;
}

void NuevaConsultaSugerencia::Enviar()
{
    // enviarBtn depends only on the two inputs and stays true during a post, so m_sending is what
    // stops a second one.
    if (!*enviarBtn || m_sending)
        return;
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    ComentarChat();
}

Routine NuevaConsultaSugerencia::ComentarChat()
{
    m_sending = true;
    GuardarNuevaConsultaSugerencia body;
    body.id_usuario = ProfileManager::GetID();
    body.id_tipo = *tipo;
    body.asunto = *inputAsunto;
    body.mensaje = *inputMensaje;
    const QByteArray json = Json::Write(body);
    qCDebug(lcNuevaConSug).noquote() << "nueva consulta " + QString::fromUtf8(json);
    const Form form{{"datos", json}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(24), form.encoded());
    // Cleared before the outcome is checked, otherwise a failed post would block every later
    // attempt.
    m_sending = false;
    HoteleriaHost* root = m_host;
    if (root)
        root->CargaModuloFinalizada();
    if (!reply.ok()) {
        // Nothing was saved: the form stays open with what was typed.
        qCDebug(lcNuevaConSug).noquote() << "error nueva consulta " + reply.errorText;
        HoteleriaHost::Warn(HoteleriaHost::ErrorText);
        co_return;
    }
    Log::Reply(lcNuevaConSug, u"nueva consulta enviada ", reply.body);
    shown = false;
    if (root)
        root->ConsultaEnviada();
}
