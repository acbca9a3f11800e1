/*
 * Lends one shared field to the chat fields. EnableInputViewer copies the served field's text in
 * and shows the panel, and OpenKeyboard gives the viewer focus and the keyboard a frame later. The
 * keyboard's signals and the back button lead through Outcome to SendText, which writes the text
 * back, hides the panel and tells the served InputViewerEvent. `isEnabled`, `delayEnd` and
 * `m_serving` decide which late events still count.
 */
#include "core/input/GenericChatInputViewer.h"

#include "device/Device.h"
#include "engine/Characters.h"
#include "engine/Input.h"
#include "engine/TypedText.h"

#include <QQmlProperty>

namespace {

constexpr double kHiddenOffset = 1134;

} // namespace

QPointer<GenericChatInputViewer> GenericChatInputViewer::instance;

GenericChatInputViewer::GenericChatInputViewer(QQuickItem* parent)
    : Component(parent)
{
    connect(this, &GenericChatInputViewer::mainInputChanged, this, [this] {
        // Stops counting for the previous field, which `mainInput` no longer names.
        if (m_counted)
            disconnect(m_counted, nullptr, this, nullptr);
        m_counted = *mainInput;
        TypedText::Follow(m_counted);
        if (m_counted)
            QQmlProperty(m_counted, QStringLiteral("text")).connectNotifySignal(this, SLOT(Count()));
    });
}

GenericChatInputViewer::~GenericChatInputViewer() = default;

void GenericChatInputViewer::OnCreated()
{
    instance = this;
}

void GenericChatInputViewer::OnStarted()
{
    Show(false);
}

void GenericChatInputViewer::OnActivated()
{
    Keyboard* keyboard = Device::keyboard();
    // The connections are kept so that deactivation can remove exactly these; otherwise a second
    // activation would handle each outcome twice.
    m_outcomes = {connect(keyboard, &Keyboard::done, this, [this] { Outcome(true); }),
                  connect(keyboard, &Keyboard::cancelled, this, [this] { Outcome(false); }),
                  connect(keyboard, &Keyboard::focusLost, this, [this] { Outcome(false); }),
                  connect(Input::Instance(), &Input::backPressed, this, [this] { Outcome(false); })};
}

void GenericChatInputViewer::OnDeactivated()
{
    for (const auto& connection : std::as_const(m_outcomes))
        disconnect(connection);
    m_outcomes.clear();
}

void GenericChatInputViewer::Show(bool on)
{
    panel.SetOffset(on ? 0 : kHiddenOffset, 1);
    panel.EnableCanvas(on);
    panel.EnableCanvasProperties(on);
}

QString GenericChatInputViewer::Typed() const
{
    return TypedText::Read(*mainInput);
}

void GenericChatInputViewer::Count()
{
    curCounterText = QString::number(Characters::Count(Typed()));
}

void GenericChatInputViewer::EnableInputViewer(bool on, InputViewerEvent* source, QQuickItem* f, const QString& extra)
{
    // Switching off leaves the panel and the served field alone, but Outcome now ignores events
    // and a waiting OpenKeyboard gives up.
    isEnabled = on;
    if (!on)
        return;
    inputViewer = source;
    currentInput = f;
    // Set before focus moves below, so that a loss of focus on the way is not taken for the end of
    // typing.
    delayEnd = true;
    if (*mainInput && f)
        TypedText::Write(*mainInput, TypedText::Read(f) + extra);
    if (f && f->hasActiveFocus())
        f->setFocus(false);
    Show(true);
    // Each request gets its own number. If two arrive within a frame, as 1 and 2, the first wakes
    // to find 2 and stops, so the keyboard opens once.
    OpenKeyboard(++m_serving);
}

Routine GenericChatInputViewer::OpenKeyboard(int serving)
{
    co_await NextFrame();
    if (serving != m_serving || !*isEnabled)
        co_return;
    if (*mainInput) {
        mainInput->forceActiveFocus();
        // Puts the cursor after the copied text, so typing continues at its end.
        mainInput->setProperty("cursorPosition", Typed().size());
    }
    delayEnd = false;
    Device::keyboard()->open(*mainInput);
}

void GenericChatInputViewer::Outcome(bool done)
{
    // Outcomes count only while a field is served and the keyboard has opened for it.
    if (!*isEnabled || *delayEnd)
        return;
    SendText(done);
}

void GenericChatInputViewer::SendText(bool canSubmit)
{
    // Written before EndEdit, so that the field already holds the final text when the event
    // component is told.
    if (currentInput)
        TypedText::Write(currentInput, Typed());
    // Cleared before the keyboard closes and focus goes, since signals from either would otherwise
    // re-enter SendText through Outcome.
    isEnabled = false;
    Show(false);
    Keyboard* keyboard = Device::keyboard();
    // A keyboard now serving another field stays open.
    if (*mainInput && *keyboard->field == *mainInput)
        keyboard->close();
    if (*mainInput && mainInput->hasActiveFocus())
        mainInput->setFocus(false);
    if (inputViewer)
        inputViewer->EndEdit(canSubmit);
}

void GenericChatInputViewer::SetCounterData(bool on, int max)
{
    if (on) {
        baseCounterText = QString::number(max);
        curCounterText = QStringLiteral("0");
    }
    counterShown = on;
}
