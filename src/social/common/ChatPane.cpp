/*
 * Runs the conversation view's state: a conversation handed over fills the message model and jumps
 * to its newest end, and a send turns the input's text into an echo, empties the input and scrolls
 * down. Movement is done by tweens that write into state for the scene to follow, and each kind
 * keeps its running tween so that a new one can stop it. A scroll value under 0.1 counts as being
 * at the newest message throughout.
 */
#include "social/common/ChatPane.h"

#include "core/data/DataConverters.h"
#include "engine/Log.h"
#include "engine/TypedText.h"

#include <QMetaProperty>
#include <QQuickItem>

VELUNDA_LOG_CATEGORY(lcChatPane, "chat.pane")

ChatPane::ChatPane(QObject* parent)
    : QObject(parent)
{
    // The colour is looked up when a bubble is read, and AddColor notifies nobody, so colours
    // belong in place before the group's messages are handed over.
    messages.memberColor = [this](int id) { return GetColor(id); };
    connect(this, &ChatPane::inputChatChanged, this, [this] { FollowInput(*inputChat); });
    connect(this, &ChatPane::scrollValueChanged, this, &ChatPane::RetractIfAtNewest);
}

ChatPane::~ChatPane() = default;

// The id decides which bubbles are the user's own; setting it does not refresh rows already on
// show, so it comes before the conversation.
void ChatPane::InitChat(int userId)
{
    idUsuario = userId;
    messages.userID = userId;
}

// Moves the pane to another input component: the connections to the one before are dropped first,
// or its edits and submissions would still arrive. Null just leaves the pane without input.
void ChatPane::FollowInput(InputViewerEvent* event)
{
    for (const auto& connection : std::as_const(m_input))
        disconnect(connection);
    m_input.clear();
    if (!event)
        return;
    m_input.append(
        connect(event, &InputViewerEvent::OnSendText, this, [this](const QString& text) { PutSubmitted(text); }));
    const auto follow = [this, event] {
        QQuickItem* field = *event->field;
        if (!field)
            return;
        // The field is known only as a QQuickItem, so its text property and change signal are
        // found by name at run time; an item without such a property is not followed.
        const int index = field->metaObject()->indexOfProperty("text");
        if (index < 0)
            return;
        const QMetaMethod notify = field->metaObject()->property(index).notifySignal();
        // This look-up works only while FieldEdited is declared as a slot under exactly this name.
        const QMetaMethod edited = metaObject()->method(metaObject()->indexOfSlot("FieldEdited()"));
        m_input.append(connect(field, notify, this, edited));
        FieldEdited();
    };
    m_input.append(connect(event, &InputViewerEvent::fieldChanged, this, follow));
    // The field may be set already, in which case fieldChanged would not announce it.
    follow();
}

void ChatPane::FieldEdited()
{
    // The size is in UTF-16 units: three letters keep the base height and a fourth makes the box
    // grow, while an emoji stored as a surrogate pair counts as two.
    inputGrows = FieldText().size() >= GrowFrom;
}

QString ChatPane::FieldText() const
{
    return *inputChat ? inputChat->FieldText() : QString();
}

void ChatPane::SetFieldText(const QString& text)
{
    if (*inputChat && *inputChat->field)
        TypedText::Write(*inputChat->field, text);
}

// The text is taken by value because the routine outlives the signal that passed it. The field is
// written before OnDoneWithKeyboard, so listeners already find the text there.
Routine ChatPane::PutSubmitted(QString text)
{
    co_await NextFrame();
    SetFieldText(text);
    Q_EMIT OnDoneWithKeyboard();
}

void ChatPane::Shown(int count)
{
    chatLength = count;
    Q_EMIT jumpToNewest();
}

void ChatPane::InitMsgData(const ChatObject::MainChatMsgData& d)
{
    // Must agree with the kind of data given to the model, since it picks the append function for
    // later echoes.
    isChatGroup = false;
    messages.SetMsgData(d);
    Shown(messages.TotalItemCount());
}

void ChatPane::InitMsgGroupData(const ChatObject::GrupoMensajesData& d)
{
    isChatGroup = true;
    messages.SetMsgComiteData(d);
    Shown(messages.TotalItemCount());
}

bool ChatPane::CheckIfInputFieldHasText() const
{
    return !FieldText().isEmpty();
}

QString ChatPane::GetInputText() const
{
    return DataConverters::DecodeUTF16(FieldText());
}

void ChatPane::OnAppendMsgBtnClicked()
{
    if (!CheckIfInputFieldHasText())
        return;
    // Read before the input is cleared below; an owner that needs the typed text must likewise
    // take it before calling this.
    const QString text = GetInputText();
    if (*isChatGroup)
        messages.AppendOneGroupMsg(text);
    else
        messages.AppendOneMsg(text);
    if (*inputChat)
        inputChat->ClearText();
    SetFieldText(QString());
    textoMsje.clear();
    // ShowEmojis toggles, so without the test a send would open a closed panel.
    if (*showEmoji)
        ShowEmojis();
    chatLength = messages.TotalItemCount();
    ScrollDown();
    if (*hasCelebration && !*celebrado)
        Celebrate();
}

// Goes after InitMsgData or InitMsgGroupData, which replace the list and set its kind. Unlike a
// send, it leaves the input and the scroll position alone.
void ChatPane::AppendEchoes(const QStringList& texts)
{
    for (const QString& text : texts) {
        if (*isChatGroup)
            messages.AppendOneGroupMsg(text);
        else
            messages.AppendOneMsg(text);
    }
    chatLength = messages.TotalItemCount();
}

Routine ChatPane::ScrollDown()
{
    co_await Wait(0.5s);
    // Read after the wait, so the run starts from where the list is by then. From 0.05 it takes
    // half a second with an elastic end, from 0.4 a full second.
    oldScrollValue = *scrollValue;
    if (m_scroll)
        m_scroll->Stop();
    const bool near = oldScrollValue < 0.1;
    // Set before the flag, as the list follows this value from the moment drivingScroll is true
    // and would otherwise jump to a stale one.
    drivenScroll = oldScrollValue;
    drivingScroll = true;
    m_scroll = Tween::Run(
        this, oldScrollValue, 0, near ? Seconds(0.5s) : Seconds(1s), near ? Curve::OutElastic : Curve::OutSine,
        [this](double v) { drivenScroll = v; },
        [this] {
            drivingScroll = false;
            Q_EMIT jumpToNewest();
        });
}

Routine ChatPane::Celebrate()
{
    // Set ahead of the wait: set after it, a second send within that half second could celebrate
    // again.
    celebrado = true;
    co_await Wait(0.5s);
    Q_EMIT celebrate();
}

void ChatPane::AddColor(int id, const QColor& color)
{
    m_colors.append({id, color});
}

QColor ChatPane::GetColor(int id) const
{
    for (const auto& [member, color] : m_colors)
        if (member == id)
            return color;
    return ChatMsgDataSourceMgr::UnknownColor;
}

// Needed between groups: as GetColor stops at the first match, an old entry would win over a new
// colour for the same id.
void ChatPane::ClearColor()
{
    m_colors.clear();
}

void ChatPane::ShowKeyboard()
{
    // Escapes become characters before the keyboard opens, because its viewer starts from the
    // box's text.
    SetFieldText(DataConverters::DecodeUTF16(FieldText()));
    if (*inputChat)
        inputChat->SelectInput();
}

void ChatPane::ShowEmojis()
{
    showEmoji = !*showEmoji;
    if (m_emojiTween)
        m_emojiTween->Stop();
    // Starts from the present height, so a tap halfway, say at 250, closes from 250 rather than
    // from 600.
    const double from = *emojiHeight;
    const double to = *showEmoji ? EmojiPanelHeight : 0;
    m_emojiTween = Tween::Run(this, from, to, 0.5s, Curve::OutSine, [this](double h) { emojiHeight = h; });
    // A list at its newest end is driven to 0 while the panel moves; one scrolled further up stays
    // where it is.
    if (*scrollValue < 0.1) {
        drivenScroll = oldScrollValue;
        drivingScroll = true;
        if (m_scroll)
            m_scroll->Stop();
        m_scroll = Tween::Run(
            this, oldScrollValue, 0, 0.5s, Curve::OutSine, [this](double v) { drivenScroll = v; },
            [this] { drivingScroll = false; });
    }
}

void ChatPane::AddEmoji(const QString& e)
{
    // Into the input box only: the keyboard's viewer starts from the box's text, so handing the emoji to it as
    // pending text as well would show it twice.
    SetFieldText(FieldText() + DataConverters::DecodeUTF16(e));
}

void ChatPane::SelectEmoji(int index)
{
    const QString name = emojis.GetSpriteEmojiByIndex(index);
    if (name.isEmpty())
        return;
    // The escape takes eight hex digits, so three zeros pad a five-digit name: 1F600 becomes
    // \U0001F600. The list keeps this code while the box gets the character.
    const QString code = u"\\U000"_qs + name;
    textoMsje.append(code);
    AddEmoji(DataConverters::DecodeUTF16(code));
}

void ChatPane::OnJumpBtnClicked()
{
    if (*chatLength < 0)
        return;
    Q_EMIT jumpToNewest();
}

void ChatPane::BeginDrag()
{
    // Clears only the flag, not the button's position, so that the next Dragging call decides
    // afresh.
    resetBtnOn = false;
}

void ChatPane::Dragging()
{
    // Called for each move of the drag; the flag lets only the first one past 0.1 start the tween,
    // and a list that fits the screen never brings the button out.
    if (*scrollValue >= 0.1 && !*resetBtnOn && *contentTaller) {
        resetBtnOn = true;
        if (m_button)
            m_button->Stop();
        m_button = Tween::Run(this, *resetBtnY, OutY, 0.3s, Curve::Spring, [this](double y) { resetBtnY = y; });
    }
}

// Runs on every change of scrollValue, whether dragged or driven, so the button also leaves when
// the list reaches the end by itself.
void ChatPane::RetractIfAtNewest()
{
    if (*scrollValue < 0.1 && *resetBtnOn) {
        resetBtnOn = false;
        if (m_button)
            m_button->Stop();
        m_button = Tween::Run(this, *resetBtnY, RestY, 0.5s, Curve::InBack, [this](double y) { resetBtnY = y; });
    }
}
