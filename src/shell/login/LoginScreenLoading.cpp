#include "shell/login/LoginScreenLoading.h"

#include "engine/Clock.h"

#include <chrono>

void LoginScreenLoading::EnableLoading(bool tog, bool canCircle)
{
    canUseGraphics = canCircle;
    successShown = false;
    circleShown = canCircle;
    if (tog) {
        loadingText = QStringLiteral("Conectando...");
        alpha = 1;
        interactable = true;
    } else {
        isRotating = false;
        alpha = 0;
        interactable = false;
    }
}

Routine LoginScreenLoading::RotateCircle()
{
    if (*isRotating)
        co_return;
    isRotating = true;
    const double step = std::chrono::duration<double>(Clock::FrameTime).count();
    while (*isRotating) {
        angle = std::fmod(*angle + step * 50, 360.0);
        co_await NextFrame();
    }
}

void LoginScreenLoading::Success()
{
    if (canUseGraphics) {
        isRotating = false;
        circleShown = false;
        successShown = true;
    }
    loadingText = QStringLiteral("Conexión exitosa");
}
