#pragma once

#include "engine/State.h"

#include <QObject>
#include <QQmlEngine>

class QQuickItem;

/// The on-screen keyboard for one field at a time, and how its editing ended.
class Keyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    /// The field being edited, or none.
    STATE(QQuickItem*, field, nullptr)
    /// A keyboard covers part of the screen.
    STATE(bool, shown, false)
public:
    using QObject::QObject;
    /// Gives `field` the keyboard, replacing any other field.
    Q_INVOKABLE virtual void open(QQuickItem* field) = 0;
    /// Takes the keyboard away without an outcome.
    Q_INVOKABLE virtual void close() = 0;
    Q_SIGNAL void done();
    Q_SIGNAL void cancelled();
    Q_SIGNAL void focusLost();
};
