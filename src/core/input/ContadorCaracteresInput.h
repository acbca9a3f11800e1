#pragma once

#include "engine/State.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// The character counter of a text field: the number typed over the maximum, "12/150".
class ContadorCaracteresInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QQuickItem*, inputTexto, nullptr)
    INPUT(int, maxCantidad, 0)
    /// What the counter shows.
    STATE(QString, me)

public:
    explicit ContadorCaracteresInput(QObject* parent = nullptr);
    ~ContadorCaracteresInput() override;

    /// Counts again; follows every change of the field's text by itself.
    Q_INVOKABLE void Contar();

    /// What a counter shows for `text` under a limit of `max` characters: "12/150".
    static QString Texto(const QString& text, int max);

private:
    QPointer<QQuickItem> m_counted;
};
