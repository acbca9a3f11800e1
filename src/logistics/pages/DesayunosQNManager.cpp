/*
 * Opens the breakfast page, or the complaints book, for the signed-in user. CargarDatos starts
 * with breakfast; each Envia method sets the title, asks for a token and, only once one has been
 * read, hands it with the page's path to SetIFrame.
 */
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
    // Any other id leaves the title as it was.
    if (id == 0)
        titleText = QStringLiteral("DESAYUNOS QN");
    else if (id == 1)
        titleText = QStringLiteral("LIBRO DE RECLAMOS QN");
}

void DesayunosQNManager::EnviarDesayuno()
{
    SetNameIframe(0);
    GetDesayunos(QString::number(ProfileManager::GetID()), [this] { SetIFrame(BreakfastPath, urlDesayunoFinal); });
}

void DesayunosQNManager::EnviaSugerencia()
{
    SetNameIframe(1);
    GetSugerencia(QString::number(ProfileManager::GetID()), [this] { SetIFrame(ComplaintsPath, urlSugerenciaFinal); });
}

Routine DesayunosQNManager::GetDesayunos(QString data, std::function<void()> OnEnd)
{
    co_await GetToken(data, false, [this, OnEnd](const QString& token) {
        // Stored before OnEnd runs, because the callback from EnviarDesayuno reads the token from
        // this field.
        urlDesayunoFinal = token;
        OnEnd();
    });
}
