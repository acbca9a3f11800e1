/*
 * Shows one conversation and posts replies to it. Activar sets the conversation and whether it may
 * be answered; EnviarComentario checks the input and locks the button, and ComentarChat unlocks it
 * once the reply arrives. A message is drawn in the thread only after the server has accepted it.
 */
#include "logistics/lodging/ModalChat.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/HoteleriaHost.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcModalChat, "logistics.hoteleria.chat")

using namespace QN::Hoteleria;

ModalChat::ModalChat(HoteleriaHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void ModalChat::Activar(const ConsultaYSugerenciaChat& ch, int idConversacion, bool leido)
{
    chat = ch;
    id = idConversacion;
    canWrite = leido;
    input = QString();
    shown = true;
    elChats.CrearChat(chat.mensajes);
}

void ModalChat::Cerrar()
{
    shown = false;
}

void ModalChat::EnviarComentario()
{
    // The button flag doubles as a lock, so a second tap cannot post again while a reply is
    // pending.
    if (input->isEmpty() || !*canWrite || !*enviarBtn)
        return;
    enviarBtn = false;
    ComentarChat(id, *input);
}

Routine ModalChat::ComentarChat(int idsolicitud, QString mensaje)
{
    GuardarMensajeConsultaSugerencia body;
    body.id_usuario = ProfileManager::GetID();
    body.id_consulta_sugerencia = idsolicitud;
    body.mensaje = mensaje;
    body.foto_mensaje = QString();
    body.foto_formato = QString();
    const Form form{{"datos", Json::Write(body)}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(26), form.encoded());
    // Unlocked before the outcome is checked, so a failed send can be tried again.
    enviarBtn = true;
    if (!reply.ok()) {
        // The reply did not go: it is not drawn as sent, and the input keeps it for another try.
        qCDebug(lcModalChat).noquote() << "error enviando mensaje " + reply.errorText;
        HoteleriaHost::Warn(HoteleriaHost::ErrorText);
        co_return;
    }
    Log::Reply(lcModalChat, u"se envio con exito: ", reply.body);
    // Another conversation may have been opened during the wait. If the message went to 7 and id
    // is now 9, it was sent but must not be drawn in 9's thread.
    if (id != idsolicitud)
        co_return;
    elChats.InstanciarMensaje(mensaje, ProfileManager::GetID());
    elChats.InstanciarFecha(ChatViewer::Now(), ProfileManager::GetID());
    // Text changed during the wait is a new draft and is kept.
    if (*input == mensaje)
        input = QString();
}
