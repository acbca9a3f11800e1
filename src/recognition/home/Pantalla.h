#pragma once

#include "engine/State.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// One full-screen panel of the programme: it stays in the scene and is slid and faded, never created. Its
/// item binds `x`, `opacity`, `enabled` and `z` to it.
class Pantalla : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The name that the transitions look for ("Home" is the programme's home).
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)
    /// Set by the scene for every screen but the first: it starts parked to the right, faded out.
    Q_PROPERTY(bool aparcada READ IsParked WRITE SetParked NOTIFY xChanged)
    /// Horizontal position in the screens' coordinates: 0 shown, the width parked to the right.
    STATE(double, x, 0)
    STATE(double, alpha, 1)
    STATE(bool, interactable, true)
    STATE(bool, blocksInput, true)
    /// Drawing order among the programme's screens: the highest is on top.
    STATE(int, z, 0)

public:
    explicit Pantalla(QObject* parent = nullptr);

    QString name;

    /// Shown, taking input, where it stands.
    void Show();
    /// Faded out and taking no input, where it stands.
    void Hide();
    bool IsParked() const { return *x != 0 && *alpha == 0; }
    void SetParked(bool parked);
    /// Drawn above every other screen.
    Q_INVOKABLE void BringToFront();

Q_SIGNALS:
    void nameChanged();
};

} // namespace Reco
