#pragma once

#include "engine/State.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One of the 42 day cells of a month calendar: its date, whether it is shown, and its today, selection and
/// content marks. A feature calendar derives its own cell to react to a tap.
class CalendarDateItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its calendar")
    /// The cell is shown and takes taps; a hidden cell is a blank before the first or after the last day.
    STATE(bool, shown, true)
    /// The cell's date; -1 (and "1900") while it is blank.
    STATE(int, day, -1)
    STATE(int, month, -1)
    STATE(QString, year, QStringLiteral("1900"))
    STATE(bool, todayShown, false)
    STATE(bool, selectedShown, false)
    /// The day has content: the owning section said so when it marked the month.
    STATE(bool, marked, false)
    /// The colour the day number has now.
    STATE(QColor, dayColor, QColor(Qt::black))
    /// The day number's normal colour; the scene may set another.
    INPUT(QColor, defaultColor, QColor(Qt::black))

public:
    explicit CalendarDateItem(QObject* parent = nullptr);
    ~CalendarDateItem() override;

    /// The cell's place in the grid, 0 to 41.
    int id = 0;
    /// Selection must not recolour the day number: the cell carries a mark.
    bool disableColorChange = false;
    QDateTime dateTime;

    /// Back to an unmarked day: the number in its normal colour, no today or selection mark.
    virtual void Init();
    /// A tap on the cell; nothing in the base.
    Q_INVOKABLE virtual void OnDateItemClick() {}
    /// Marks the day as having content: the mark shows and the number turns white for good.
    virtual void Mark();

    void EnableItem(bool on);
    void SetData(int d, int m, const QString& y, const QDateTime& dt);
    void CheckIfToday(const QDateTime& now);
    void SetSelected(bool on);
    void SetID(int i) { id = i; }
    void KillItem();
};
