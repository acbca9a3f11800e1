#pragma once

#include "engine/Routine.h"
#include "engine/State.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The "Conectando..." indicator of the login form and of the splash: a turning circle that becomes a tick.
class LoginScreenLoading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the login screen")
    STATE(double, alpha, 0)
    STATE(bool, interactable, false)
    STATE(QString, loadingText)
    STATE(bool, circleShown, false)
    STATE(bool, successShown, false)
    STATE(double, angle, 0)
    STATE(bool, isRotating, false)

public:
    using QObject::QObject;
    bool canUseGraphics = false;

    void EnableLoading(bool tog, bool canCircle);
    Routine RotateCircle();
    void Success();
};
