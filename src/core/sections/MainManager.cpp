/*
 * Publishes the home screen's instance and passes deep links to the installed handler; without a
 * handler a link is dropped.
 */
#include "core/sections/MainManager.h"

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

void MainManager::SetSectionShortcut(const QString& json, bool popUp)
{
    if (shortcutHandler)
        shortcutHandler(json, popUp);
}

QString MainManager::TakeShortcutItem(int moduleId)
{
    // The item is cleared even when another module asks, so a stale shortcut cannot surface later.
    QString item = *shortcutModule == moduleId ? *shortcutItem : QStringLiteral("-1");
    shortcutItem = QStringLiteral("-1");
    shortcutModule = 0;
    return item;
}
