#pragma once

#include "core/net/PhpManager.h"
#include "core/sections/SectionBase.h"
#include "support/HomeStub.h"

#include <QStringList>

/// A section that loads one list and shows it.
class PruebaManager : public SectionBase {
    Q_OBJECT
    STATE(QString, shown)

public:
    explicit PruebaManager(QQuickItem* parent = nullptr)
        : SectionBase(parent)
    {
    }

    void OnStarted() override
    {
        SectionBase::OnStarted();
        LoadJSON(*PhpManager::webservices + u"pruebas/lista.php"_qs, 0);
    }

    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override
    {
        replies.append(QStringLiteral("%1: %2").arg(mode).arg(json));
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

    static inline QStringList replies;
};

/// A section that slides in at once and records what its loads deliver, so that a test can start loads of
/// every form on it.
class CargaManager : public SectionBase {
    Q_OBJECT

public:
    explicit CargaManager(QQuickItem* parent = nullptr)
        : SectionBase(parent)
    {
    }

    void OnStarted() override
    {
        SectionBase::OnStarted();
        MoveMainRectAtStart();
    }

    void SetJSON(const QString& json) override { events.append("json: " + json); }
    void SetJSON(const QString& json, int mode) override
    {
        events.append(QStringLiteral("json %1: %2").arg(mode).arg(json));
    }
    void ErrorJSON() override
    {
        events.append("error");
        SectionBase::ErrorJSON();
    }
    void ErrorJSONid(int mode) override
    {
        events.append(QStringLiteral("error %1").arg(mode));
        SectionBase::ErrorJSONid(mode);
    }

    static inline QStringList events;
};
