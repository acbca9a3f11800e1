#pragma once

#include "core/input/InputViewerEvent.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "social/common/ChatMsgDataSourceMgr.h"
#include "social/common/GridViewDemoScript.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The conversation view that every chat of the app shows: the bubbles of one conversation, newest at the
/// bottom, the growing input, the emoji panel, the button back to the newest message and an optional one-time
/// celebration. It makes no requests: its owner hands it conversations and reads and echoes what was typed.
class ChatPane : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a chat screen")

    OWNED(ChatMsgDataSourceMgr, messages)
    OWNED(GridViewDemoScript, emojis)
    /// The input box's event component, on its text field; the scene sets it.
    INPUT(InputViewerEvent*, inputChat, nullptr)
    /// How far the list is from its newest end, 0 to 1, as the list reports it; and whether it is taller than
    /// the screen.
    INPUT(double, scrollValue, 0)
    INPUT(bool, contentTaller, false)
    /// The pane plays the celebration on the first send of the visit.
    INPUT(bool, hasCelebration, false)
    /// The partner of the open direct conversation.
    STATE(QString, avatarUrl)
    STATE(int, chatLength, 0)
    STATE(bool, isChatGroup, false)
    STATE(bool, showEmoji, false)
    STATE(double, emojiHeight, 0)
    /// The input box takes its text's height.
    STATE(bool, inputGrows, false)
    /// The scroll-to-newest button: out, and its distance from the bottom of the message area.
    STATE(bool, resetBtnOn, false)
    STATE(double, resetBtnY, RestY)
    /// While set, the list's scroll value follows `drivenScroll`.
    STATE(bool, drivingScroll, false)
    STATE(double, drivenScroll, 0)
    STATE(bool, celebrado, false)

public:
    static constexpr double EmojiPanelHeight = 600;
    static constexpr double OutY = 30;
    static constexpr double RestY = -270;
    /// Fewer characters than this keep the input box at its base height.
    static constexpr int GrowFrom = 4;

    explicit ChatPane(QObject* parent = nullptr);
    ~ChatPane() override;

    /// Takes the signed-in user.
    void InitChat(int userId);
    void InitMsgData(const ChatObject::MainChatMsgData& d);
    void InitMsgGroupData(const ChatObject::GrupoMensajesData& d);
    bool CheckIfInputFieldHasText() const;
    /// The typed text with emoji escapes turned into characters.
    QString GetInputText() const;
    /// The local echo of a send: the typed text joins the list, the input empties and the list runs down.
    void OnAppendMsgBtnClicked();
    /// Shows again, after the conversation just handed over, the echoes of messages that it may not hold yet.
    void AppendEchoes(const QStringList& texts);

    /// Member colours of a group conversation; red for a sender without one. The first entry of an id wins.
    void AddColor(int id, const QColor& color);
    QColor GetColor(int id) const;
    void ClearColor();

    Q_INVOKABLE void ShowKeyboard();
    Q_INVOKABLE void ShowEmojis();
    Q_INVOKABLE void AddEmoji(const QString& e);
    Q_INVOKABLE void OnJumpBtnClicked();
    Q_INVOKABLE void ChangeTipoEmoji(int id) { emojis.ChangeTipoEmoji(id); }
    /// A tap on an emoji cell.
    Q_INVOKABLE void SelectEmoji(int index);
    /// The list's drag began, or moved.
    Q_INVOKABLE void BeginDrag();
    Q_INVOKABLE void Dragging();

    /// The emoji codes picked since the last send.
    QStringList textoMsje;

Q_SIGNALS:
    /// The keyboard's viewer submitted the input's text.
    void OnDoneWithKeyboard();
    /// The list moves to its newest message.
    void jumpToNewest();
    void celebrate();

private:
    QString FieldText() const;
    void SetFieldText(const QString& text);
    void FollowInput(InputViewerEvent* event);
    Q_SLOT void FieldEdited();
    void Shown(int count);
    void RetractIfAtNewest();
    Routine ScrollDown();
    Routine Celebrate();
    Routine PutSubmitted(QString text);

    int idUsuario = 0;
    double oldScrollValue = 0;
    QList<std::pair<int, QColor>> m_colors;
    QList<QMetaObject::Connection> m_input;
    QPointer<Tween> m_scroll;
    QPointer<Tween> m_emojiTween;
    QPointer<Tween> m_button;
};
