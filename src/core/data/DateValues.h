#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringView>
#include <qqmlintegration.h>

#include <optional>

/// Spanish day and month names, the date and hour texts of the screens and the web services' date stamps.
class DateValues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// What the name look-ups give for an index outside their table.
    static inline const QString InvalidId = QStringLiteral("Invalid ID, ERROR");

    explicit DateValues(QObject* parent = nullptr);

    /// "Domingo" for 0 to "Sábado" for 6.
    Q_INVOKABLE static QString GetDay(int id);
    /// "Enero" for 1 to "Diciembre" for 12.
    Q_INVOKABLE static QString GetMonth(int id);
    /// "Ene" for 1 to "Dic" for 12.
    Q_INVOKABLE static QString GetMonthShort(int id);
    /// "05 de Marzo del 2021".
    Q_INVOKABLE static QString GetFechaComplete(int day, int month, int year);
    /// "12 de Septiembre".
    Q_INVOKABLE static QString GetFechaComplete(int day, int month);
    /// "01 - 02 - 2022".
    Q_INVOKABLE static QString GetFechaCompleteLine(int day, int month, int year);

    /// A web-service stamp, "2021-03-05T08:30:00.000Z" or "2021-03-05 08:30:00.0000", as the local time that it
    /// reads: the Z is no time zone. Nothing for a text of another shape.
    static std::optional<QDateTime> ConvertFechaJSON(QStringView stamp);
    /// "08:30:15" as "08:30 hrs"; nothing for a text of another shape.
    static std::optional<QString> GetHourShort(QStringView hour);
};
