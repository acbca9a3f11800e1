#pragma once

#include "engine/Clock.h"
#include "engine/Routine.h"
#include "engine/State.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Tween;

namespace Reco {

/// The warning of a giving screen: it springs up with its text, stays a moment and goes by itself.
class AvisoPaso : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A warning belongs to its screen")
    STATE(QString, texto)
    STATE(bool, shown, false)
    STATE(double, alpha, 0)
    STATE(double, boxScale, 0)

public:
    explicit AvisoPaso(QObject* parent = nullptr);

    /// Shows `text` (the last one when empty); `hold` after it appeared it starts to go, and `done` runs
    /// once it has gone.
    Routine Mostrar(QString text, Seconds hold, std::function<void()> done = {});

private:
    QPointer<Tween> m_fade;
    QPointer<Tween> m_scale;
};

} // namespace Reco
