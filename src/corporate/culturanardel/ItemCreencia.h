#pragma once

#include "engine/State.h"
#include "engine/Tween.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// A belief card that turns over between its title and its content.
class ItemCreencia : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card belongs to its page")
    /// 0: the title is shown, 1: the content.
    STATE(int, id, 0)
    STATE(QString, text)
    STATE(double, scaleX, 1)
    STATE(bool, isAnimating, false)

public:
    explicit ItemCreencia(QObject* parent = nullptr);

    /// Seconds of each half of the turn.
    static constexpr Seconds rotationSpd = 0.25s;

    void SetData(const QStringList& t);
    void ResetData();
    /// The card's tap.
    Q_INVOKABLE void CambiarTexto();

private:
    void RestoreScale();
    void FinishMovement() { isAnimating = false; }

    QStringList m_textos{QString(), QString()};
    QPointer<Tween> m_turn;
};
