#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "social/common/ChatObject.h"
#include "social/common/ChatPane.h"
#include "social/common/PendingEchoes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One direct conversation with a colleague, shown in its screen's conversation panel and message pane: it
/// finds or creates the chat of the two people, loads its messages, polls them every 5 s while the panel is
/// open, marks what the partner sent as seen, and sends with a local echo and a push to the partner. Every
/// reply acts only on the conversation it was asked for. The chat, the birthday greeting and the marketplace's
/// chat with a seller each own one and tell it through `Host` what differs.
class DirectChat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a chat screen")

    /// The conversation panel, and whether it is open (from the request to open to the request to close).
    OWNED(GenericPanel, panelChat)
    STATE(bool, isPanelChat, false)
    /// The header: the partner's short name and picture.
    STATE(QString, nombreSala)
    STATE(QString, salaPicUrl)
    /// The partner's user id and push token; the chat id of the two (-1 until the look-up has answered).
    STATE(int, currentTargetID, 0)
    STATE(QString, currentToken)
    STATE(int, chatId, -1)

public:
    /// What the owning screen decides.
    class Host {
    public:
        virtual ~Host() = default;
        /// The modal loading indicator while a conversation opens (the birthday greeting shows none).
        virtual void ShowLoading(bool on) = 0;
        virtual void Warn(const QString& text) = 0;
        /// The conversation arrived and is about to be shown: the screen is in direct mode from now on.
        virtual void DirectShown() {}
        /// A seen mark is about to be posted, and its reply came.
        virtual void SeenSending() {}
        virtual void SeenMarked() = 0;
        /// Posts the push of a sent message.
        virtual void Push(const QString& token, const QString& text) = 0;
        /// The panel's slide in has ended, or its slide out has begun.
        virtual void PanelOpened() {}
        virtual void PanelClosing() {}
        /// Each 5-s tick of an open panel: true when the screen polled something else (a group) itself.
        virtual bool PollInstead() { return false; }
        /// The look-up or the first load of a conversation failed: by default the indicator hides and a warning
        /// shows.
        virtual void LoadFailed()
        {
            ShowLoading(false);
            Warn(ProblemText);
        }
        /// A poll of the open conversation failed; polls are silent by default.
        virtual void PollFailed() {}
    };

    /// The warning of a failed request.
    static inline const QString ProblemText = QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente.");
    static constexpr Seconds PollEvery = 5s;

    DirectChat(Host* host, ChatPane* pane, QObject* parent);
    ~DirectChat() override;

    /// The number of messages asked for, posted as `limite`.
    int listLimit = 32;
    /// Where the panel waits.
    double baseOffsetX = 1080;

    /// The signed-in user.
    void SetUser(int id) { currentUserID = id; }
    int User() const { return currentUserID; }
    /// Opens the conversation with a colleague: look-up, messages, seen mark, panel, poll.
    void CheckIfChatExists(int idUser, const QString& nombre, const QString& picUrl, const QString& token);
    /// Forgets the conversation: replies still under way for it change nothing (a group was opened).
    void Leave();
    /// Sends what the pane holds, with its echo; nothing for an empty input.
    void SendChat();
    /// Sends a text without the pane's echo.
    void SendChat(const QString& m);
    /// Opens or closes the conversation panel, when that is not its state already.
    void EnablePanelChat(bool tog);
    /// The last conversation reply shown.
    const QString& OldChat() const { return oldChat; }
    const ChatObject::MainChatMsgData& Messages() const { return chatMsgData; }

    /// The seen mark of the conversation with `chat`, for the user.
    Routine SetVisto(int chat);

private:
    Routine Open(int serial, int target, QString token);
    Routine Post(int chat, int target, QString token, QString text, int echo);
    Routine ReloadChatMsg(int serial);
    Routine PollOnce(int serial, int chat);
    bool LastIsPartners(const ChatObject::MainChatMsgData& data) const;

    Host* m_host;
    QPointer<ChatPane> m_pane;
    int currentUserID = 1;
    ChatObject::MainChatMsgData chatMsgData;
    QString oldChat;
    PendingEchoes m_echoes;
    /// Counts the conversations opened, so that a late reply of an earlier one changes nothing.
    int m_serial = 0;
    /// Counts the openings of the panel, so that one poll runs.
    int m_panelSerial = 0;
    QPointer<Tween> m_slide;
};
