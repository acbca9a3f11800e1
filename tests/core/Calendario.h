#pragma once

#include "core/calendar/CalendarController.h"
#include "core/net/PhpManager.h"
#include "core/sections/SectionBase.h"
#include "engine/Record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

/// A day cell as the feature calendars make them: a tap selects it.
class PruebaDateItem : public CalendarDateItem {
    Q_OBJECT
public:
    using CalendarDateItem::CalendarDateItem;
    void OnDateItemClick() override
    {
        if (CalendarController::instance)
            CalendarController::instance->MarkSelected(id);
    }
};

/// A feature calendar built on the base the way the sections build theirs.
class PruebaCalendar : public CalendarController {
    Q_OBJECT
public:
    using CalendarController::CalendarController;

    /// Starts it as its scene would, for tests without one.
    void Begin() { OnStarted(); }

    void CreateCalendar() override
    {
        CalendarController::CreateCalendar();
        if (canResetSelected)
            ResetSelected();
        ++layouts;
        canResetSelected = true;
        isCalendarCreated = true;
    }

    int layouts = 0;

protected:
    CalendarDateItem* NewDateItem() override { return new PruebaDateItem(this); }
};

/// A section that owns a calendar and loads the marked days of each month it shows.
class CalendarioManager : public SectionBase {
    Q_OBJECT
    Q_PROPERTY(PruebaCalendar* calendar MEMBER calendar)

public:
    explicit CalendarioManager(QQuickItem* parent = nullptr)
        : SectionBase(parent)
    {
    }

    PruebaCalendar* calendar = nullptr;

    void OnActivated() override
    {
        SectionBase::OnActivated();
        m_loaders = {connect(calendar, &CalendarController::OnCalendarCreated, this, &CalendarioManager::LoadMonth),
                     connect(calendar, &CalendarController::OnMonthChanged, this, &CalendarioManager::LoadMonth)};
    }

    void OnDeactivated() override
    {
        SectionBase::OnDeactivated();
        for (const auto& loader : std::as_const(m_loaders))
            disconnect(loader);
    }

    void LoadMonth(int month)
    {
        calendar->SetLoading(true);
        LoadJSON(*PhpManager::webservices
                     + QStringLiteral("pruebas/dias_calendario.php?mes=%1&anio=%2")
                           .arg(month)
                           .arg(calendar->_dateTime.date().year()),
                 0);
    }

    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override
    {
        Q_UNUSED(mode)
        QList<int> days;
        for (const QJsonValue day : QJsonDocument::fromJson(json.toUtf8()).object().value(u"dias").toArray())
            days.append(day.toInt());
        calendar->MarkDays(days);
        if (!*hasInit)
            MoveMainRectAtStart();
    }

    void ErrorJSONid(int mode) override
    {
        SectionBase::ErrorJSONid(mode);
        // The month shows unmarked and the user may move on.
        if (*hasInit)
            calendar->MarkDays({});
    }

    void BackButton() override
    {
        if (!*isStarting)
            ExitSection(true, true);
    }

private:
    QList<QMetaObject::Connection> m_loaders;
};
