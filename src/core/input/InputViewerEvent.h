#pragma once

#include "engine/State.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GenericChatInputViewer;

/// Sits on a text field whose editing goes through the shared chat viewer and the device keyboard: a tap on the
/// field hands it to the viewer, and a finished text comes back through `OnSendText`.
///
///     InputViewerEvent { field: bar.input; inputViewerTitle: "Mensaje"; onOnSendText: m => section.Send(m) }
class InputViewerEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The field it sits on.
    INPUT(QQuickItem*, field, nullptr)
    INPUT(QString, inputViewerTitle)
    INPUT(bool, isPassMode, false)
    /// The viewer shows a counter up to `maxChars`.
    INPUT(bool, canCounter, false)
    INPUT(int, maxChars, 0)
    /// What the field shows when editing ended without sending.
    STATE(QString, dummyText)

public:
    explicit InputViewerEvent(QObject* parent = nullptr);
    ~InputViewerEvent() override;

    /// The shared viewer; taken from its instance on first use when not set.
    QPointer<GenericChatInputViewer> inputViewer;
    /// Appended to the field's text when the keyboard next opens (an emoji picked before typing).
    QString tempText;
    /// Swallows the next end of editing.
    bool dontSend = false;

    /// The user tapped the field: the viewer takes it over.
    Q_INVOKABLE void SelectInput();
    Q_INVOKABLE void AddText(const QString& t);
    /// Empties the field and drops the text waiting for the keyboard; the next end of editing sends nothing.
    Q_INVOKABLE void ClearText();
    /// The viewer ended the editing: sends the field's text, or only shows it.
    Q_INVOKABLE void EndEdit(bool canSend);
    /// The field's own end of editing.
    Q_INVOKABLE void EndEdit();

    QString FieldText() const;

Q_SIGNALS:
    void OnSendText(const QString& m);

private:
    void Follow(QQuickItem* item);

    QMetaObject::Connection m_focus;
};
