/*
 * Keeps the state of one day cell in step with its calendar; marking a day locks the colour of its
 * number against selection until Init unlocks it.
 */
#include "core/calendar/CalendarDateItem.h"

CalendarDateItem::CalendarDateItem(QObject* parent)
    : QObject(parent)
{
}

CalendarDateItem::~CalendarDateItem() = default;

void CalendarDateItem::Init()
{
    dayColor = *defaultColor;
    todayShown = false;
    selectedShown = false;
    marked = false;
    disableColorChange = false;
}

void CalendarDateItem::Mark()
{
    marked = true;
    dayColor = QColor(Qt::white);
    disableColorChange = true;
}

void CalendarDateItem::EnableItem(bool on)
{
    shown = on;
    // Blanking wipes the day, month and year, and showing the cell again does not bring them back:
    // SetData has to follow.
    if (!on)
        KillItem();
}

void CalendarDateItem::SetData(int d, int m, const QString& y, const QDateTime& dt)
{
    day = d;
    month = m;
    year = y;
    dateTime = dt;
}

void CalendarDateItem::CheckIfToday(const QDateTime& now)
{
    todayShown = now.date() == dateTime.date();
}

void CalendarDateItem::SetSelected(bool on)
{
    selectedShown = on;
    if (!disableColorChange)
        dayColor = on ? QColor(Qt::white) : *defaultColor;
}

void CalendarDateItem::KillItem()
{
    day = -1;
    month = -1;
    year = QStringLiteral("1900");
}
