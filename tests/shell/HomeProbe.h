#pragma once

#include "core/net/PhpManager.h"
#include "core/sections/SectionBase.h"

#include <QQuickItem>

#include <QQmlEngine>
#include <QStringList>

/// A module section for the home's journeys: it loads one list and slides in, and leaves by the back key.
class HomeProbeManager : public SectionBase {
    Q_OBJECT
    STATE(QString, shown)

public:
    explicit HomeProbeManager(QQuickItem* parent = nullptr)
        : SectionBase(parent)
    {
    }

    void OnStarted() override
    {
        SectionBase::OnStarted();
        LoadJSON(*PhpManager::webservices + u"pruebas_home/lista.php"_qs, 0);
    }

    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override
    {
        shown = json;
        if (mode == 0)
            MoveMainRectAtStart();
    }

    void BackButton() override
    {
        if (*isStarting)
            return;
        ExitSection(true, true);
    }
};

/// A sign-in screen that only counts the home's requests that it go.
class LoginStub : public QQuickItem {
    Q_OBJECT
public:
    using QQuickItem::QQuickItem;
    Q_INVOKABLE void CloseLoginFromMain() { ++closeCalls; }
    int closeCalls = 0;
};

/// Makes the probe known to the test scenes, once.
inline void RegisterHomeProbe()
{
    static const int types[] = {qmlRegisterType<HomeProbeManager>("PruebasHome", 1, 0, "HomeProbeManager"),
                                qmlRegisterType<LoginStub>("PruebasHome", 1, 0, "LoginStub")};
    Q_UNUSED(types)
}
