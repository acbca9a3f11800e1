/*
 * Both setters and the constructor end in refresh(), which rebuilds the cells from year and month
 * and emits one signal for all properties.
 */
#include "MonthLayout.h"

#include "engine/Clock.h"

MonthLayout::MonthLayout(QObject* parent)
    : QObject(parent)
    , m_year(Clock::Today().year())
    , m_month(Clock::Today().month())
{
    refresh();
}

void MonthLayout::setYear(int year)
{
    if (m_year == year)
        return;
    m_year = year;
    refresh();
}

void MonthLayout::setMonth(int month)
{
    if (m_month == month || month < 1 || month > 12)
        return;
    m_month = month;
    refresh();
}

void MonthLayout::refresh()
{
    const QDate first(m_year, m_month, 1);
    // Qt counts Monday as 1. A 31-day month that starts on Sunday gets first cell 6 and ends in
    // cell 36, within the 42.
    m_firstCell = first.dayOfWeek() - 1;
    m_days = QList<int>(Cells, 0);
    for (int day = 1; day <= first.daysInMonth(); ++day)
        m_days[m_firstCell + day - 1] = day;
    const QDate today = Clock::Today();
    m_todayCell = today.year() == m_year && today.month() == m_month ? m_firstCell + today.day() - 1 : -1;
    emit changed();
}
