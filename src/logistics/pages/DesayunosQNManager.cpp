#include "logistics/pages/DesayunosQNManager.h"

#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"

DesayunosQNManager::DesayunosQNManager(QQuickItem* parent)
    : PaginaConToken(parent)
{
}

void DesayunosQNManager::OnCreated()
{
    PaginaConToken::OnCreated();
    instance = this;
}

void DesayunosQNManager::Kill()
{
    SceneLoader::CloseScene(QStringLiteral("Desayunos"));
}

void DesayunosQNManager::CargarDatos()
{
    MoveMainRectAtStart();
    EnviarDesayuno();
}

void DesayunosQNManager::SetNameIframe(int id)
{
    if (id == 0)
        titleText = QStringLiteral("DESAYUNOS QN");
    else if (id == 1)
        titleText = QStringLiteral("LIBRO DE RECLAMOS QN");
}

void DesayunosQNManager::EnviarDesayuno()
{
    SetNameIframe(0);
    GetToken(QString::number(ProfileManager::GetID()), false, [this](const QString& token) {
        urlDesayunoFinal = token;
        SetIFrame(BreakfastPath, token);
    });
}

void DesayunosQNManager::EnviaSugerencia()
{
    SetNameIframe(1);
    GetToken(QString::number(ProfileManager::GetID()), true, [this](const QString& token) {
        urlSugerenciaFinal = token;
        SetIFrame(ComplaintsPath, token);
    });
}
