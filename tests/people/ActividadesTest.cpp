#include "PeopleJourney.h"

#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "engine/Clock.h"
#include "people/activities/ActividadManager.h"
#include "server/Fault.h"
#include "server/Server.h"

#include <QJsonObject>

namespace {

const QString Month = QStringLiteral("actividad/get_dias_actividad.php");
const QString Day = QStringLiteral("actividad/get_lista_actividad.php");
const QString Detail = QStringLiteral("actividad/get_actividad_detalle.php");

class Activities : public PeopleJourney {
protected:
    static ActividadManager* activities() { return section<ActividadManager>("Actividades"); }
    static ActividadCalendar* calendar() { return activities()->Calendar(); }

    // Reads only the marked flag, not shown, so a hidden cell that kept its mark would turn up
    // here too.
    static QList<int> marked()
    {
        QList<int> days;
        for (CalendarDateItem* cell : calendar()->dateItems)
            if (*cell->marked)
                days << *cell->day;
        return days;
    }

    // Skips hidden cells that carry the same number. Returns null when the month on show lacks the
    // day, and the tests call through the result directly, so they must pass a day that is on
    // show.
    static CalendarDateItem* cell(int day)
    {
        for (CalendarDateItem* cell : calendar()->dateItems)
            if (*cell->shown && *cell->day == day)
                return cell;
        return nullptr;
    }

    // The month is padded to two digits, so January is sent as month=01. The day request checked
    // below carries its numbers unpadded.
    static QString monthBody(QDate date)
    {
        return QStringLiteral("is_test=0&month=%1&year=%2").arg(date.month(), 2, 10, QLatin1Char('0')).arg(date.year());
    }
};

} // namespace

TEST_F(Activities, AMarkedDayListsItsActivitiesAndOneOpensWithItsSchedule)
{
    Driver app(options());
    open(app, "Actividades", "Actividades");
    const QDate today = Clock::Today();
    EXPECT_EQ(app.server().last(Month).body, monthBody(today));
    ASSERT_TRUE(marked().contains(today.day()));
    app.Snap("mes", "actividades");

    cell(today.day())->OnDateItemClick();
    ASSERT_TRUE(app.AdvanceUntil([] { return activities()->botonList.Size() == 2; }, 3s));
    EXPECT_EQ(
        app.server().last(Day).body,
        QStringLiteral("is_test=0&day=%1&month=%2&year=%3").arg(today.day()).arg(today.month()).arg(today.year()));
    app.Advance(0.3s);
    app.Snap("dia", "actividades");

    app.Tap("Clase de pausa activa");
    ASSERT_TRUE(app.AdvanceUntil([] { return *activities()->isActividad; }, 3s));
    app.Advance(0.8s);
    // This activity shows a start alone and the second one a start and an end, which covers both
    // wordings.
    EXPECT_EQ(*activities()->horarioText, "Desde las 13:30");
    ASSERT_FALSE(TestDevice::analytics()->events.isEmpty());
    EXPECT_EQ(TestDevice::analytics()->events.last().value("name").toString(), "Actividades - ");
    EXPECT_FALSE(*activities()->loadingText) << "no banner address: the loading text goes";
    // Without the company's network the map area shows the stand-in's map of the camp.
    ASSERT_FALSE(TestDevice::webView()->loaded.isEmpty());
    EXPECT_EQ(TestDevice::webView()->loaded.last().path(), "/media/people/mapa-campamento.html");
    app.Snap("detalle", "actividades");
    app.Back();
    app.Advance(0.8s);
    EXPECT_FALSE(*activities()->isActividad);

    app.Tap("Charla de seguridad en altura");
    ASSERT_TRUE(app.AdvanceUntil([] { return *activities()->isActividad; }, 3s));
    EXPECT_EQ(*activities()->horarioText, "De 09:00 a 10:30");
    app.Advance(0.8s);
    app.Back();
    app.Advance(0.8s);

    // An unmarked day empties the list and asks for nothing.
    const int asked = static_cast<int>(app.server().all(Day).size());
    // Finds the lowest unmarked day: with 1 and 2 marked the loop stops at 3. The demo month has
    // to leave a day free, or cell() would find nothing to click.
    int free = 1;
    while (marked().contains(free))
        ++free;
    cell(free)->OnDateItemClick();
    app.Advance(0.2s);
    EXPECT_EQ(activities()->botonList.Size(), 0);
    EXPECT_EQ(app.server().all(Day).size(), asked);
    // With no detail open, the back key leaves the section itself and the lookup turns null.
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !activities(); }, 3s));
}

TEST_F(Activities, StepsAcrossTheYearsEndAndAFailedMonthShowsUnmarkedAndFreesTheSteps)
{
    Driver app(options());
    open(app, "Actividades", "Actividades");
    // Follows the calendar's month by hand. Opened in October the loop makes two steps, opened in
    // December none, so the next step lands in January of the following year.
    QDate shown = Clock::Today();
    while (shown.month() != 12) {
        calendar()->MonthNext();
        shown = shown.addMonths(1);
        // Each step waits for its month to load before the next one is made.
        ASSERT_TRUE(app.AdvanceUntil([] { return !*calendar()->calendarLoading; }, 3s));
    }
    calendar()->MonthNext();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*calendar()->calendarLoading; }, 3s));
    EXPECT_EQ(app.server().last(Month).body, QStringLiteral("is_test=0&month=01&year=%1").arg(shown.year() + 1));
    const QList<int> january = marked();
    EXPECT_TRUE(january.contains(2));
    app.Snap("enero", "actividades");

    app.server().fault(Month, StandIn::Fault::ServerError());
    calendar()->MonthNext();
    ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema. Inténtelo nuevamente", 3s));
    EXPECT_FALSE(*calendar()->calendarLoading);
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_TRUE(activities()) << "after the slide-in a failure keeps the section";
    app.server().clearFaults();
    // The step back must work after the failure, and equal marks show that January is filled again
    // after February emptied it.
    calendar()->MonthPrev();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*calendar()->calendarLoading; }, 3s));
    EXPECT_EQ(marked(), january);
}

TEST_F(Activities, FailedDayDetailAndBannerTakeTheirSpinnersAndLoadingTextDown)
{
    Driver app(options());
    open(app, "Actividades", "Actividades");
    app.server().fault(Day, StandIn::Fault::Empty());
    cell(Clock::Today().day())->OnDateItemClick();
    app.Advance(0.5s);
    EXPECT_FALSE(*activities()->isListLoading);
    app.server().clearFaults();
    app.Advance(4s);
    // The same day again: a failed load must not leave it counted as already listed.
    cell(Clock::Today().day())->OnDateItemClick();
    ASSERT_TRUE(app.AdvanceUntil([] { return activities()->botonList.Size() == 2; }, 3s));
    app.server().fault(Detail, StandIn::Fault::ServerError());
    activities()->ClickBoton(0);
    app.Advance(0.5s);
    EXPECT_FALSE(*GenericLoading::instance->isEnabled);
    EXPECT_FALSE(*activities()->isActividad);

    // A banner that does not come takes its loading text away too.
    app.server().clearFaults();
    // Only the image fails here, so the detail still opens and its missing banner is the one thing
    // under test.
    app.server().fault("/media/news/casco.png", StandIn::Fault::ServerError());
    app.Advance(4s);
    app.Tap("Charla de seguridad en altura");
    ASSERT_TRUE(app.AdvanceUntil([] { return *activities()->isActividad; }, 3s));
    app.Advance(1s);
    EXPECT_FALSE(*activities()->hasBanner);
    EXPECT_FALSE(*activities()->loadingText);
}
