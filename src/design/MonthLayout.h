#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The 42 cells of a month sheet, Monday first: the day number of each cell, 0 where the cell is empty.
class MonthLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY changed)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY changed)
    Q_PROPERTY(QList<int> days READ days NOTIFY changed)
    Q_PROPERTY(int firstCell READ firstCell NOTIFY changed)
    Q_PROPERTY(int todayCell READ todayCell NOTIFY changed)

public:
    static constexpr int Cells = 42;

    explicit MonthLayout(QObject* parent = nullptr);

    int year() const { return m_year; }
    void setYear(int year);
    /// 1 to 12.
    int month() const { return m_month; }
    void setMonth(int month);

    QList<int> days() const { return m_days; }
    /// The cell of day 1.
    int firstCell() const { return m_firstCell; }
    /// The cell of today, by the app's clock, or -1 when today is in another month.
    int todayCell() const { return m_todayCell; }

    /// Looks at the clock again, for a sheet that stays open over midnight.
    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    int m_year;
    int m_month;
    QList<int> m_days;
    int m_firstCell = 0;
    int m_todayCell = -1;
};
