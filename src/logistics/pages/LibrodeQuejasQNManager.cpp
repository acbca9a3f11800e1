/*
 * Opens the complaints book for the signed-in user: CargarDatos leads to EnviaSugerencia, which
 * sets the title and opens the page once the base class has read a token.
 */
#include "logistics/pages/LibrodeQuejasQNManager.h"

#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"

LibrodeQuejasQNManager::LibrodeQuejasQNManager(QQuickItem* parent)
    : PaginaConToken(parent)
{
}

void LibrodeQuejasQNManager::OnCreated()
{
    PaginaConToken::OnCreated();
    instance = this;
}

void LibrodeQuejasQNManager::Kill()
{
    SceneLoader::CloseScene(QStringLiteral("LibroDeQuejas"));
}

void LibrodeQuejasQNManager::CargarDatos()
{
    MoveMainRectAtStart();
    EnviaSugerencia();
}

void LibrodeQuejasQNManager::SetNameIframe(int id)
{
    // Only 1 sets a title; any other id leaves it unchanged.
    if (id == 1)
        titleText = QStringLiteral("LIBRO DE RECLAMOS QN");
}

void LibrodeQuejasQNManager::EnviaSugerencia()
{
    SetNameIframe(1);
    GetSugerencia(QString::number(ProfileManager::GetID()), [this] { SetIFrame(ComplaintsPath, urlSugerenciaFinal); });
}
