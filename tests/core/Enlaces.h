#pragma once

#include "Pruebas.h"

#include <QList>
#include <QString>

#include <utility>

/// A home screen that also records the deep links it is given.
class LinkHome : public HomeStub {
    Q_OBJECT
public:
    explicit LinkHome(QQuickItem* parent = nullptr)
        : HomeStub(parent)
    {
        shortcutHandler = [](const QString& json, bool popUp) { links.append({json, popUp}); };
    }
    static inline QList<std::pair<QString, bool>> links;
};
