#include "core/input/InputViewerEvent.h"

#include "core/input/GenericChatInputViewer.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/TypedText.h"

VELUNDA_LOG_CATEGORY(lcInputEvent, "input.event")

InputViewerEvent::InputViewerEvent(QObject* parent)
    : QObject(parent)
{
    connect(this, &InputViewerEvent::fieldChanged, this, [this] { Follow(*field); });
}

InputViewerEvent::~InputViewerEvent() = default;

void InputViewerEvent::Follow(QQuickItem* item)
{
    disconnect(m_focus);
    if (!item)
        return;
    TypedText::Follow(item);
    // A tap gives the field the focus; the viewer then takes it over, once the focus has settled.
    m_focus = connect(item, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (focused)
            Clock::After(0s, this, [this] { SelectInput(); });
    });
}

QString InputViewerEvent::FieldText() const
{
    return TypedText::Read(*field);
}

void InputViewerEvent::SelectInput()
{
    if (!*field)
        return;
    if (field->hasActiveFocus())
        field->setFocus(false);
    if (!inputViewer)
        inputViewer = GenericChatInputViewer::instance;
    if (!inputViewer) {
        qCWarning(lcInputEvent) << "There is no chat input viewer";
        return;
    }
    inputViewer->SetPassMode(*isPassMode);
    inputViewer->SetTitle(*inputViewerTitle);
    inputViewer->SetCounterData(*canCounter, *maxChars);
    inputViewer->EnableInputViewer(true, this, *field, tempText);
    if (field->hasActiveFocus())
        field->setFocus(false);
    tempText.clear();
}

void InputViewerEvent::AddText(const QString& t)
{
    qCDebug(lcInputEvent) << "AddText";
    tempText += t;
}

void InputViewerEvent::ClearText()
{
    qCDebug(lcInputEvent) << "ClearText";
    dontSend = true;
    // Text that was waiting for the keyboard belonged to what is now cleared (an emoji picked and sent with the
    // button): it must not come back in the next message.
    tempText.clear();
    if (*field)
        field->setProperty("text", QString());
}

void InputViewerEvent::EndEdit(bool canSend)
{
    const QString text = FieldText();
    if (!canSend) {
        dummyText = text;
        return;
    }
    qCDebug(lcInputEvent).noquote() << "Sending " + text + "!";
    Q_EMIT OnSendText(text);
}

void InputViewerEvent::EndEdit()
{
    if (dontSend) {
        dontSend = false;
        qCDebug(lcInputEvent) << "Dont Send!";
        return;
    }
    EndEdit(true);
}
