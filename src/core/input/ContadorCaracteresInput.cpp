/*
 * Keeps the counter text current by recounting whenever the field, its text or the maximum
 * changes.
 */
#include "core/input/ContadorCaracteresInput.h"

#include "engine/Characters.h"

#include <QQmlProperty>

ContadorCaracteresInput::ContadorCaracteresInput(QObject* parent)
    : QObject(parent)
{
    connect(this, &ContadorCaracteresInput::inputTextoChanged, this, [this] {
        // Lets go of the previous field, whose typing would otherwise still trigger recounts.
        // `m_counted` remembers it because `inputTexto` already holds the new one.
        if (m_counted)
            disconnect(m_counted, nullptr, this, nullptr);
        m_counted = *inputTexto;
        if (m_counted)
            QQmlProperty(m_counted, QStringLiteral("text")).connectNotifySignal(this, SLOT(Contar()));
        Contar();
    });
    connect(this, &ContadorCaracteresInput::maxCantidadChanged, this, &ContadorCaracteresInput::Contar);
    Contar();
}

ContadorCaracteresInput::~ContadorCaracteresInput() = default;

void ContadorCaracteresInput::Contar()
{
    // Without a field an empty text is counted, so the maximum still shows.
    me = Texto(*inputTexto ? inputTexto->property("text").toString() : QString(), *maxCantidad);
}

QString ContadorCaracteresInput::Texto(const QString& text, int max)
{
    return Characters::Counter(text, max);
}
