#pragma once

#include "engine/State.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// Holds a text box (a TextInput or a TextEdit) to at most `maximum` characters, counted and cut as Characters
/// does: of an edit that does not fit, what does not fit is dropped, never half a character.
///
///     TextInput { id: box; CharacterLimit { id: limit; target: box; maximum: 75 } }
///     TextLabel { text: limit.counter }   // "12/75"
class CharacterLimit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QQuickItem*, target, nullptr)
    /// No limit when 0 or less.
    INPUT(int, maximum, 0)
    STATE(int, count, 0)
    /// "12/75".
    STATE(QString, counter, QStringLiteral("0/0"))

public:
    explicit CharacterLimit(QObject* parent = nullptr);
    ~CharacterLimit() override;

    /// Whether `text` is within the limit.
    Q_INVOKABLE bool fits(const QString& text) const;

private Q_SLOTS:
    void Follow();

private:
    QPointer<QQuickItem> m_followed;
    /// The box's text when it last was within the limit: an edit is what differs from it.
    QString m_before;
};
