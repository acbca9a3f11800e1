#pragma once

#include "core/input/InputViewerEvent.h"
#include "core/ui/GenericPanel.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

/// The one viewer that the chat fields type through: it shows the text being typed above the device keyboard,
/// and when the keyboard is done it sends the text; cancelled or left, it only keeps it in the field.
class GenericChatInputViewer : public Component {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panel)
    /// The viewer's own field, which receives the keyboard.
    INPUT(QQuickItem*, mainInput, nullptr)
    STATE(QString, titleText)
    STATE(bool, counterShown, false)
    STATE(QString, curCounterText, QStringLiteral("0"))
    STATE(QString, baseCounterText)
    /// A field is being served.
    STATE(bool, isEnabled, false)
    /// True from the opening request until the keyboard is open.
    STATE(bool, delayEnd, false)
    STATE(bool, isPassMode, false)

public:
    explicit GenericChatInputViewer(QQuickItem* parent = nullptr);
    ~GenericChatInputViewer() override;

    static QPointer<GenericChatInputViewer> instance;

    /// The field's event component being served, and its field.
    QPointer<InputViewerEvent> inputViewer;
    QPointer<QQuickItem> currentInput;

    /// Serves `f` for `source`, starting from its text followed by `extra`; with `on` false only stops serving.
    Q_INVOKABLE void EnableInputViewer(bool on, InputViewerEvent* source, QQuickItem* f, const QString& extra);
    Q_INVOKABLE void SetCounterData(bool on, int max);
    Q_INVOKABLE void SetTitle(const QString& t) { titleText = t; }
    Q_INVOKABLE void SetPassMode(bool on) { isPassMode = on; }
    Q_INVOKABLE bool GetIsEnabled() const { return *isEnabled; }
    /// Puts the typed text into the served field and ends its editing, sending it when `canSubmit`.
    Q_INVOKABLE void SendText(bool canSubmit);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Routine OpenKeyboard(int serving);
    void Outcome(bool done);
    void Show(bool on);
    Q_SLOT void Count();
    QString Typed() const;

    QList<QMetaObject::Connection> m_outcomes;
    QPointer<QQuickItem> m_counted;
    int m_serving = 0;
};
