/*
 * Checks the Spanish date names and texts and the parsing of the services' time stamps and hours.
 * The name lookups answer a bad id with an error text, while the parsers answer bad input with an
 * empty optional. Stamps are read as local time, so one test switches the process's time zone and
 * puts it back.
 */
#include "core/data/DateValues.h"
#include "support/Printers.h"

#include <QScopeGuard>

#include <ctime>

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, which then
// show the milliseconds and whether the moment is invalid.
inline void PrintTo(const QDateTime& moment, std::ostream* out)
{
    *out << moment.toString(Qt::ISODateWithMs).toStdString() << (moment.isValid() ? "" : " (invalid)");
}

TEST(DateNames, GiveSpanishNamesOrTheErrorText)
{
    // Days count from 0 for Sunday, months from 1. Qt's dayOfWeek() gives 7 for Sunday, which is
    // out of range here. The smallest int checks that an id is refused before arithmetic such as
    // id - 1 could overflow.
    const struct {
        QString (*lookUp)(int);
        int id;
        QString name;
    } cases[] = {
        {&DateValues::GetDay, 0, "Domingo"},
        {&DateValues::GetDay, 3, "Miércoles"},
        {&DateValues::GetDay, 6, "Sábado"},
        {&DateValues::GetDay, 7, "Invalid ID, ERROR"},
        {&DateValues::GetDay, -1, "Invalid ID, ERROR"},
        {&DateValues::GetMonth, 1, "Enero"},
        {&DateValues::GetMonth, 9, "Septiembre"},
        {&DateValues::GetMonth, 12, "Diciembre"},
        {&DateValues::GetMonth, 0, "Invalid ID, ERROR"},
        {&DateValues::GetMonth, 13, "Invalid ID, ERROR"},
        {&DateValues::GetMonthShort, 1, "Ene"},
        {&DateValues::GetMonthShort, 8, "Ago"},
        {&DateValues::GetMonthShort, 12, "Dic"},
        {&DateValues::GetMonthShort, 13, "Invalid ID, ERROR"},
        {&DateValues::GetMonthShort, std::numeric_limits<int>::min(), "Invalid ID, ERROR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.lookUp(c.id), c.name) << c.id;
}

TEST(DateTexts, WriteDaysAndMonthsInTwoDigits)
{
    EXPECT_EQ(DateValues::GetFechaComplete(5, 3, 2021), "05 de Marzo del 2021");
    EXPECT_EQ(DateValues::GetFechaComplete(12, 9), "12 de Septiembre");
    // A bad month does not stop the text: the error words land in the middle of it.
    EXPECT_EQ(DateValues::GetFechaComplete(1, 13, 2021), "01 de Invalid ID, ERROR del 2021");
    // Two digits are a minimum, so longer numbers are not cut.
    EXPECT_EQ(DateValues::GetFechaComplete(123, 1), "123 de Enero");
    EXPECT_EQ(DateValues::GetFechaCompleteLine(1, 2, 2022), "01 - 02 - 2022");
    EXPECT_EQ(DateValues::GetFechaCompleteLine(31, 12, 999), "31 - 12 - 999");
}

TEST(DateStamps, ParseTheServicesShapeAsTheLocalTimeWritten)
{
    // The Z is not taken as UTC: 08:30 with a Z is 08:30 on the local clock. A fourth decimal is
    // cut, not rounded, so .9999 gives 999 milliseconds and not the next second.
    const struct {
        QString stamp;
        QDateTime parsed;
    } cases[] = {
        {"2021-03-05T08:30:00.000Z", {{2021, 3, 5}, {8, 30}}},
        {"2021-03-05 08:30:00.0000", {{2021, 3, 5}, {8, 30}}},
        {"2024-02-29T23:59:59.123Z", {{2024, 2, 29}, {23, 59, 59, 123}}},
        {"2021-12-31 00:00:01.9999", {{2021, 12, 31}, {0, 0, 1, 999}}},
    };
    for (const auto& c : cases) {
        const auto parsed = DateValues::ConvertFechaJSON(c.stamp);
        // Stops before the empty optional would be dereferenced below.
        ASSERT_TRUE(parsed) << c.stamp.toStdString();
        EXPECT_EQ(*parsed, c.parsed) << c.stamp.toStdString();
        EXPECT_EQ(parsed->timeSpec(), Qt::LocalTime);
    }
}

TEST(DateStamps, ATimeThatTheLocalClockSkippedIsTheMomentPastTheJump)
{
    // A local time is read in the zone of the moment, so the zone stays until the checks are done.
    const QByteArray zone = qgetenv("TZ");
    // Runs on every way out, including the return of a failed ASSERT. A null value means that TZ
    // was not set at all, so it is removed again rather than set to an empty text.
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "America/Santiago"); // summer time began at midnight on 11 September 2022
    // Makes the C library read the changed TZ.
    tzset();

    const auto before = DateValues::ConvertFechaJSON(u"2022-09-10T23:30:00.000Z");
    const auto skipped = DateValues::ConvertFechaJSON(u"2022-09-11T00:30:00.000Z");
    ASSERT_TRUE(before && skipped);
    EXPECT_TRUE(skipped->isValid());
    // Clocks went from midnight to 01:00, so 00:30 never occurred and is read as 01:30 at UTC-3,
    // which is 04:30 UTC. The earlier 23:30 at UTC-4 is 03:30 UTC, one hour before.
    EXPECT_EQ(skipped->toUTC(), QDateTime({2022, 9, 11}, {4, 30}, Qt::UTC));
    EXPECT_EQ(before->secsTo(*skipped), 3600);
}

TEST(DateStamps, AnotherShapeGivesNothing)
{
    // The shape is matched strictly: field widths, separators, a three-digit fraction with Z or a
    // four-digit one without. Well-shaped but impossible values fail too, such as 29 February
    // 2021, hour 24 or year 0, and so do digits outside ASCII.
    const QString stamps[] = {
        "",
        "2021-03-05",
        "2021-03-05T08:30:00Z",
        "2021-03-05T08:30:00.000",
        "2021-03-05T08:30:00.00000Z",
        "2021-03-05T08:30:00.000+03:00",
        "2021-3-05 08:30:00.0000",
        "21-03-05 08:30:00.0000",
        " 2021-03-05 08:30:00.0000",
        "2021/03/05 08:30:00.0000",
        "2021-02-29 08:30:00.0000",
        "2021-13-01 08:30:00.0000",
        "2021-03-05 24:00:00.0000",
        "2021-03-05 08:60:00.0000",
        "0000-01-01 00:00:00.0000",
        "٢٠٢١-03-05 08:30:00.0000",
    };
    for (const QString& stamp : stamps)
        EXPECT_EQ(DateValues::ConvertFechaJSON(stamp), std::nullopt) << stamp.toStdString();
}

TEST(HourTexts, DropTheSecondsOfAnExactHour)
{
    EXPECT_EQ(DateValues::GetHourShort(u"08:30:15"), "08:30 hrs");
    EXPECT_EQ(DateValues::GetHourShort(u"00:00:00"), "00:00 hrs");
    // The seconds are cut, not rounded, so 23:59:59 does not turn into midnight.
    EXPECT_EQ(DateValues::GetHourShort(u"23:59:59"), "23:59 hrs");
    // The seconds are checked even though they are dropped: 08:30:60 is refused, and so is a text
    // without them.
    for (const char16_t* hour :
         {u"8:30:15", u"24:00:00", u"08:60:00", u"08:30:60", u"08:30", u"08:30:15 ", u"", u"08.30.15"})
        EXPECT_EQ(DateValues::GetHourShort(hour), std::nullopt) << QString::fromUtf16(hour).toStdString();
}
