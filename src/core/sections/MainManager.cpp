#include "core/sections/MainManager.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHome, "velunda.home", QtInfoMsg)

QPointer<MainManager> MainManager::instance;

MainManager::MainManager(QQuickItem* parent)
    : Component(parent)
{
}

MainManager::~MainManager() = default;

void MainManager::OnCreated()
{
    instance = this;
}

QString MainManager::TakeShortcutItem(int moduleId)
{
    const QString item = *shortcutModule == moduleId ? *shortcutItem : QStringLiteral("-1");
    shortcutItem = QStringLiteral("-1");
    shortcutModule = 0;
    return item;
}

void MainManager::SetSectionShortcut(const QString& json, bool popUp)
{
    if (instance)
        instance->OpenShortcut(json, popUp);
}

void MainManager::OpenShortcut(const QString& json, bool popUp)
{
    Q_UNUSED(popUp)
    qCInfo(lcHome).noquote() << u"This home screen follows no deep links: "_qs + json;
}
