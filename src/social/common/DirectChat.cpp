/*
 * Runs a conversation between two people, from look-up to polling and sending. CheckIfChatExists
 * starts Open, which loads the messages and opens the panel; the open panel runs ReloadChatMsg,
 * which starts a PollOnce at its ticks. Code after a co_await may run when the user has moved on,
 * so Open and PollOnce carry a copy of m_serial and stop once it no longer matches. PendingEchoes
 * tells a poll which sent texts to show again after the pane has been refilled.
 */
#include "social/common/DirectChat.h"

#include "core/net/PhpManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcDirectChat, "chat.direct")

DirectChat::DirectChat(Host* host, ChatPane* pane, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_pane(pane)
{
    // Sets by hand the closed state that isPanelChat starts with, since EnablePanelChat(false)
    // would return at once here.
    panelChat.alpha = 0;
    panelChat.SetOffset(baseOffsetX, 1);
    panelChat.EnableCanvasProperties(false);
}

DirectChat::~DirectChat() = default;

void DirectChat::CheckIfChatExists(int idUser, const QString& nombre, const QString& picUrl, const QString& token)
{
    const int serial = ++m_serial;
    m_host->ShowLoading(true);
    nombreSala = nombre;
    salaPicUrl = picUrl;
    if (m_pane)
        m_pane->avatarUrl = picUrl;
    currentTargetID = idUser;
    currentToken = token;
    // Until Open has the new id, PollOnce returns at its check for chat <= 0, so an open panel
    // does not poll the previous chat.
    chatId = -1;
    m_echoes.Clear();
    Open(serial, idUser, token);
}

void DirectChat::Leave()
{
    ++m_serial;
    chatId = -1;
    m_echoes.Clear();
}

Routine DirectChat::Open(int serial, int target, QString token)
{
    Q_UNUSED(token)
    Form lookup;
    lookup.add(u"id_remitente"_qs, currentUserID);
    lookup.add(u"id_destinatario"_qs, target);
    const Reply exists = co_await Http::Post(PhpManager::GetChatWebService(1), lookup.encoded());
    Log::Reply(lcDirectChat, u"Exist? ", exists.text());
    // Comes before the failure check, so a late failure of an earlier conversation neither warns
    // nor hides the newer one's loading indicator.
    if (serial != m_serial)
        co_return;
    const auto status = exists.failed() ? std::nullopt : Json::Read<ChatObject::ChatStatusData>(exists.text());
    // A readable reply whose id is 0 or less counts as a failed look-up.
    if (!status || status->Chat.idchat <= 0) {
        m_host->LoadFailed();
        co_return;
    }
    const int chat = status->Chat.idchat;
    chatId = chat;

    Form load;
    load.add(u"uid"_qs, 0);
    load.add(u"limite"_qs, listLimit);
    load.add(u"id_chat"_qs, chat);
    const Reply reply = co_await Http::Post(PhpManager::GetChatWebService(2), load.encoded());
    Log::Reply(lcDirectChat, u"JSON: ", reply.text());
    if (serial != m_serial)
        co_return;
    const auto data = reply.failed() ? std::nullopt : Json::Read<ChatObject::MainChatMsgData>(reply.text());
    if (!data) {
        m_host->LoadFailed();
        co_return;
    }
    chatMsgData = *data;
    m_host->DirectShown();
    if (m_pane)
        m_pane->InitMsgData(chatMsgData);
    if (LastIsPartners(chatMsgData))
        SetVisto(chat);
    // The raw text is kept so that PollOnce can tell an unchanged reply without parsing it.
    oldChat = reply.text();
    // A panel that is already open needs no new poll: its loop reads m_serial and chatId afresh at
    // each tick.
    if (!*isPanelChat)
        EnablePanelChat(true);
    m_host->ShowLoading(false);
}

bool DirectChat::LastIsPartners(const ChatObject::MainChatMsgData& data) const
{
    // Looks at the last message alone: when the user wrote it, no seen mark is posted, even if the
    // partner wrote those before it.
    return !data.Mensajes.isEmpty() && data.Mensajes.constLast().remitente != currentUserID;
}

Routine DirectChat::SetVisto(int chat)
{
    m_host->SeenSending();
    Form form;
    form.add(u"id_chat"_qs, chat);
    form.add(u"id_usuario"_qs, currentUserID);
    const Reply reply = co_await Http::Post(PhpManager::GetChatWebService(5), form.encoded());
    Log::Reply(lcDirectChat, u"Visto: ", reply.text());
    m_host->SeenMarked();
}

void DirectChat::EnablePanelChat(bool tog)
{
    if (tog == *isPanelChat)
        return;
    isPanelChat = tog;
    // Ends a slide still under way, so that two tweens do not pull the panel opposite ways; the
    // new one starts from wherever the panel is.
    if (m_slide)
        m_slide->Stop();
    if (tog) {
        panelChat.alpha = 1;
        panelChat.EnableCanvasProperties(true);
        m_slide = Tween::Run(
            this, panelChat.Position(), 0, 0.5s, Curve::OutSine, [this](double x) { panelChat.SetPosition(x); },
            [this] { m_host->PanelOpened(); });
        // The new number retires the loop of an earlier opening. After closing and reopening
        // within one wait, the old loop wakes, finds its number outdated and stops.
        ReloadChatMsg(++m_panelSerial);
        return;
    }
    m_host->PanelClosing();
    m_slide = Tween::Run(
        this, panelChat.Position(), baseOffsetX, 0.5s, Curve::InSine, [this](double x) { panelChat.SetPosition(x); },
        [this] {
            // Hidden only when the slide has ended, so the panel stays visible on its way out.
            panelChat.alpha = 0;
            panelChat.EnableCanvasProperties(false);
        });
}

Routine DirectChat::ReloadChatMsg(int serial)
{
    while (*isPanelChat && serial == m_panelSerial) {
        co_await Wait(PollEvery);
        if (!*isPanelChat || serial != m_panelSerial)
            break;
        // Not awaited, so a slow reply does not hold up the next tick.
        if (!m_host->PollInstead())
            PollOnce(m_serial, *chatId);
    }
}

Routine DirectChat::PollOnce(int serial, int chat)
{
    if (chat <= 0)
        co_return;
    Form form;
    form.add(u"uid"_qs, 0);
    form.add(u"limite"_qs, listLimit);
    form.add(u"id_chat"_qs, chat);
    // Taken before the post, so that a message answered while this reply is under way still counts
    // as possibly missing from it.
    const int asked = m_echoes.Asking();
    const Reply reply = co_await Http::Post(PhpManager::GetChatWebService(2), form.encoded());
    Log::Reply(lcDirectChat, u"JSON: ", reply.text());
    // A reply for a conversation no longer open changes nothing; a failure changes nothing but may be told.
    if (serial != m_serial || chat != *chatId || !*isPanelChat)
        co_return;
    if (reply.failed()) {
        m_host->PollFailed();
        co_return;
    }
    const QString text = reply.text();
    if (text == oldChat)
        co_return;
    const auto data = Json::Read<ChatObject::MainChatMsgData>(text);
    if (!data) {
        m_host->PollFailed();
        co_return;
    }
    chatMsgData = *data;
    if (data->Mensajes.isEmpty())
        co_return;
    if (m_pane) {
        m_pane->InitMsgData(chatMsgData);
        // A message sent while this reply was under way may be missing from it: its echo stays.
        m_pane->AppendEchoes(m_echoes.Unsettled(asked));
    }
    oldChat = text;
    if (LastIsPartners(chatMsgData))
        SetVisto(chat);
}

void DirectChat::SendChat()
{
    if (!m_pane || !m_pane->CheckIfInputFieldHasText())
        return;
    const QString text = m_pane->GetInputText();
    m_pane->OnAppendMsgBtnClicked();
    Post(*chatId, *currentTargetID, *currentToken, text, m_echoes.Sent(text));
}

void DirectChat::SendChat(const QString& m)
{
    // Ticket 0 matches no echo, as PendingEchoes numbers them from 1.
    Post(*chatId, *currentTargetID, *currentToken, m, 0);
}

Routine DirectChat::Post(int chat, int target, QString token, QString text, int echo)
{
    Form form;
    form.add(u"id_chat"_qs, chat);
    form.add(u"id_remitente"_qs, currentUserID);
    form.add(u"id_destinatario"_qs, target);
    form.add(u"texto"_qs, text);
    const Reply reply = co_await Http::Post(PhpManager::GetChatWebService(3), form.encoded());
    Log::Reply(lcDirectChat, u"Send Chat: ", reply.text());
    // Done before the result is checked: a failed post must settle its echo too, or the echo would
    // return after every refill.
    m_echoes.Answered(echo);
    if (!reply.ok()) {
        m_host->Warn(ProblemText);
        co_return;
    }
    // The push goes to the partner of the conversation the message was sent in.
    m_host->Push(token, text);
}
