#include "Calendario.h"
#include "Pruebas.h"

#include "core/data/DateValues.h"
#include "engine/Scenes.h"
#include "engine/VirtualClock.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

STANDIN_AREA(pruebas_calendario)
{
    // The repeated 14 checks that duplicates do no harm: four entries come back, yet the journey
    // below counts three marked cells.
    area.get("pruebas/dias_calendario.php", [](const StandIn::Request& request, StandIn::Db&) {
        // Every month has its talks on the 3rd, the 14th and the 20th; the 14th twice.
        Q_UNUSED(request)
        return StandIn::Reply::Json(QJsonObject{{"dias", QJsonArray{3, 14, 14, 20}}});
    });
}

namespace {

using namespace std::chrono_literals;

/// A calendar started on a clock of its own, without a scene.
struct LoneCalendar {
    explicit LoneCalendar(QDateTime now = QDateTime(QDate(2026, 12, 10), QTime(9, 0)))
        : clock(now)
    {
        // The spinner is set before Begin, because starting the calendar already sets it turning,
        // and without a panel nothing would turn.
        calendar.loadingPanel = &spinner;
        calendar.Begin();
    }
    /// The month of `date` laid out.
    void Show(QDate date)
    {
        // Setting _dateTime directly reaches any month at once, past the arrows, which are refused
        // until the last month is marked.
        calendar._dateTime = QDateTime(date, QTime(12, 0));
        calendar.CreateCalendar();
    }
    // Gives one entry per cell, with 0 for a hidden one whatever day it holds, so blanks can be
    // compared without knowing their inner value of -1.
    QList<int> Days() const
    {
        QList<int> days;
        for (const CalendarDateItem* item : calendar.dateItems)
            days.append(*item->shown ? *item->day : 0);
        return days;
    }
    void Frames(int n) { clock.Advance(Clock::FrameTime * n); }

    // Members are built in this order and destroyed in reverse, so the clock and the spinner exist
    // before the calendar and outlive it.
    VirtualClock clock;
    QQuickItem spinner;
    PruebaCalendar calendar;
};

} // namespace

TEST(Calendar, LaysOutEachMonthMondayFirstInFortyTwoCells)
{
    struct Case {
        QDate month;
        // Hidden cells before the 1st, counted from Monday: a month that begins on a Sunday has 6.
        int blanks;
        int days;
    };
    const std::vector<Case> cases{
        {QDate(2027, 3, 1), 0, 31}, // begins on a Monday
        {QDate(2026, 2, 1), 6, 28}, // on a Sunday
        {QDate(2026, 8, 1), 5, 31}, // 31 days from a Saturday: 36 cells
        {QDate(2027, 2, 1), 0, 28}, // a short February from a Monday: exactly four rows
        {QDate(2028, 2, 1), 1, 29}, // a leap year
    };
    LoneCalendar lone;
    ASSERT_EQ(lone.calendar.dateItems.size(), 42);
    EXPECT_EQ(lone.calendar.dateItems[41]->objectName(), "Item42");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString());
        // The 15th is passed rather than the 1st, so the layout has to find the start of the month
        // by itself.
        lone.Show(c.month.addDays(14));
        // For August 2026, with 5 blanks, day 1 goes to index 5 and day 31 to index 35; the other
        // entries stay 0.
        QList<int> expected(42, 0);
        for (int d = 1; d <= c.days; ++d)
            expected[c.blanks + d - 1] = d;
        EXPECT_EQ(lone.Days(), expected);
        // The last cell is blank in every month, as even 6 blanks and 31 days fill only 37 cells.
        // It must hold the blank values again after each layout.
        const CalendarDateItem* blank = lone.calendar.dateItems[41];
        EXPECT_EQ(*blank->day, -1);
        EXPECT_EQ(*blank->month, -1);
        EXPECT_EQ(*blank->year, "1900");
        const CalendarDateItem* first = lone.calendar.dateItems[c.blanks];
        EXPECT_EQ(*first->month, c.month.month());
        EXPECT_EQ(*first->year, QString::number(c.month.year()));
        EXPECT_EQ(first->dateTime.date(), c.month);
        EXPECT_EQ(*lone.calendar.monthText, DateValues::GetMonth(c.month.month()));
        EXPECT_EQ(*lone.calendar.yearText, QString::number(c.month.year()));
    }
}

TEST(Calendar, MarksTodayOnlyInTheMonthThatHoldsIt)
{
    LoneCalendar lone; // 10 December 2026, a Thursday: cell 1 + 9 = 10 holds it
    // Collects the cells that show the today mark, so a mark left over from an earlier layout
    // would appear as an extra id.
    const auto todays = [&] {
        QList<int> cells;
        for (const CalendarDateItem* item : lone.calendar.dateItems)
            if (*item->todayShown)
                cells.append(item->id);
        return cells;
    };
    lone.Show(QDate(2026, 12, 1));
    EXPECT_EQ(todays(), QList<int>{10});
    // The same month a year later: a check that compared only day and month would mark the 10th
    // here too.
    lone.Show(QDate(2027, 12, 1));
    EXPECT_EQ(todays(), QList<int>{});
    lone.Show(QDate(2026, 11, 1));
    EXPECT_EQ(todays(), QList<int>{});
}

TEST(Calendar, StartsLoadingAndStepsMonthsOnlyWhenTheLastOneHasBeenMarked)
{
    // Built by hand rather than as a LoneCalendar, whose constructor already calls Begin: the
    // spies must be connected first or they would miss the first OnCalendarCreated.
    VirtualClock clock(QDateTime(QDate(2026, 12, 10), QTime(9, 0)));
    QQuickItem spinner;
    PruebaCalendar calendar;
    calendar.loadingPanel = &spinner;
    QSignalSpy created(&calendar, &CalendarController::OnCalendarCreated);
    QSignalSpy changed(&calendar, &CalendarController::OnMonthChanged);
    calendar.Begin();
    EXPECT_EQ(created.size(), 1);
    EXPECT_EQ(created.at(0).at(0).toInt(), 12);
    EXPECT_TRUE(*calendar.isRotating);
    EXPECT_FALSE(*calendar.isCalendarCreated);
    EXPECT_FALSE(*calendar.calendarLoading); // the first month loads without it

    // Marking completes the load: the layout sets isCalendarCreated, and the month arrows work
    // from here on.
    calendar.MarkDays({5});
    EXPECT_TRUE(*calendar.isCalendarCreated);
    EXPECT_FALSE(*calendar.isRotating);

    calendar.MonthNext(); // from December to January of the next year
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(calendar._dateTime.date().year(), 2027);
    // GetYear does not follow the month shown. Code that needs the displayed year reads _dateTime,
    // as LoadMonth does for its request.
    EXPECT_EQ(calendar.GetYear(), 2026);
    EXPECT_TRUE(*calendar.calendarLoading);
    EXPECT_FALSE(*calendar.isCalendarCreated);

    calendar.MonthNext(); // refused while January loads
    calendar.MonthPrev();
    EXPECT_EQ(changed.size(), 1);

    // The load failed: the owner marks no days, which shows January unmarked and frees the arrows.
    calendar.SetLoading(true);
    // A single MarkDays ends the loading, even with SetLoading(true) called on top of the month
    // step, which is the order LoadMonth produces.
    calendar.MarkDays({});
    EXPECT_FALSE(*calendar.calendarLoading);
    EXPECT_FALSE(*calendar.isRotating);
    EXPECT_EQ(*calendar.yearText, "2027");
    EXPECT_EQ(*calendar.monthText, "Enero");
    for (const CalendarDateItem* item : calendar.dateItems)
        EXPECT_FALSE(*item->marked);
    calendar.MonthPrev();
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 12);

    // Year arrows lay out at once and fire nothing.
    calendar.MarkDays({});
    calendar.YearNext();
    EXPECT_EQ(*calendar.yearText, "2027");
    EXPECT_EQ(*calendar.monthText, "Diciembre");
    // Two steps back from 2027 reach 2025. The count of OnMonthChanged stays at 2, so an owner
    // that loads on that signal requests nothing for a year step.
    calendar.YearPrev();
    calendar.YearPrev();
    EXPECT_EQ(*calendar.yearText, "2025");
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(calendar.GetYear(), 2026);
}

TEST(Calendar, KeepsOneSelectedCellAndTheWhiteNumberOfAMarkedOne)
{
    LoneCalendar lone;
    PruebaCalendar& calendar = lone.calendar;
    // December 2026 begins on a Tuesday, which leaves one blank, so in this month the cell index
    // equals the day number.
    calendar.MarkDays({14}); // December 2026: the 14th is cell 14
    CalendarDateItem* marked = calendar.dateItems[14];
    CalendarDateItem* plain = calendar.dateItems[20];
    ASSERT_TRUE(*marked->marked);
    EXPECT_EQ(*marked->dayColor, QColor(Qt::white));

    calendar.MarkSelected(20);
    // Selecting the same cell twice must leave it selected; the call is not a toggle.
    calendar.MarkSelected(20);
    EXPECT_EQ(*calendar.currentItemID, 20);
    EXPECT_TRUE(*plain->selectedShown);
    EXPECT_EQ(*plain->dayColor, QColor(Qt::white));

    // Moving the selection restores the old cell's colour by its mark: the plain 20th goes back to
    // black here, while the marked 14th stays white below.
    calendar.MarkSelected(14);
    EXPECT_FALSE(*plain->selectedShown);
    EXPECT_EQ(*plain->dayColor, QColor(Qt::black));
    EXPECT_TRUE(*marked->selectedShown);

    calendar.MarkSelected(20);
    EXPECT_FALSE(*marked->selectedShown);
    EXPECT_EQ(*marked->dayColor, QColor(Qt::white)) << "a marked day keeps its white number";

    // Valid ids run from 0 to 41. The values just outside, -1 and 42, and those further off are
    // ignored and keep the current selection.
    for (const int outside : {-1, -7, 42, 1000}) {
        calendar.MarkSelected(outside);
        EXPECT_EQ(*calendar.currentItemID, 20) << outside;
    }

    // A new layout drops the selection.
    calendar.MarkDays({});
    EXPECT_EQ(*calendar.currentItemID, -1);
    EXPECT_FALSE(*plain->selectedShown);
    // With nothing selected the id is -1, which is no index into dateItems, so a reset must cope
    // with having no cell to clear.
    calendar.ResetSelected();
    EXPECT_EQ(*calendar.currentItemID, -1);
}

TEST(Calendar, EachFurtherShowOfTheSpinnerTurnsItFasterUntilItIsHidden)
{
    LoneCalendar lone;
    PruebaCalendar& calendar = lone.calendar;
    // Adding 360 before the remainder keeps the result positive when the angle wraps: from 350 to
    // 30 gives 30 - 350 + 360 = 40. Turns of 360 degrees or more cannot be told apart, so the
    // measured spans stay short.
    const auto turned = [&](int frames) {
        const double before = *calendar.loadingAngle;
        lone.Frames(frames);
        return std::fmod(*calendar.loadingAngle - before + 360, 360);
    };
    // One routine since the start: 500 degrees a second, 8 a frame.
    EXPECT_NEAR(turned(5), 40, 0.01);
    calendar.SetLoading(true);
    // The second show adds a routine beside the first, so each frame turns 16 degrees and five
    // frames make 80.
    EXPECT_NEAR(turned(5), 80, 0.01);
    calendar.SetLoading(false);
    // One frame passes outside the measurement, so a last turn in the frame of the hiding would
    // not count.
    lone.Frames(1);
    EXPECT_NEAR(turned(5), 0, 0.01);
    EXPECT_FALSE(*calendar.isRotating);

    // Without a spinner panel there is nothing to show or turn.
    calendar.loadingPanel = nullptr;
    calendar.SetLoading(true);
    EXPECT_FALSE(*calendar.isRotating);
}

namespace {

class CalendarJourney : public testing::Test {
protected:
    // Registers the types once for the whole suite, before any Driver loads a scene, because QML
    // can create them only after registration.
    static void SetUpTestSuite()
    {
        qmlRegisterType<HomeStub>("Pruebas", 1, 0, "HomeStub");
        qmlRegisterType<CalendarioManager>("Pruebas", 1, 0, "CalendarioManager");
        qmlRegisterType<PruebaCalendar>("Pruebas", 1, 0, "PruebaCalendar");
    }

    static Driver::Options options()
    {
        Driver::Options options;
        // The start scene is registered as Login, although its root is the HomeStub that open()
        // casts to and uses to enter the section.
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")}, {"Calendario", QUrl("qrc:/tests/Calendario.qml")}};
        return options;
    }

    /// Opens the section and waits until its first month is marked.
    PruebaCalendar* open(Driver& app)
    {
        // The ASSERT macros need a function that returns void, so this helper uses EXPECT and its
        // callers assert the returned pointer.
        EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Login") != nullptr; }));
        qobject_cast<HomeStub*>(Scenes::Instance()->Root("Login"))->Open("Calendario");
        EXPECT_TRUE(app.AdvanceUntil(
            [] { return CalendarController::instance && *CalendarController::instance->isCalendarCreated; }));
        // SetJSON starts the entry move right after the first marking, so the app's clock runs on
        // before anything is tapped.
        app.Advance(0.6s);
        // Draw a frame, so that the layouts have placed every cell where the taps and swipes aim.
        app.window()->grabWindow();
        return qobject_cast<PruebaCalendar*>(CalendarController::instance.data());
    }

    static QString heading(const QDate& date)
    {
        return DateValues::GetMonth(date.month()) + u' ' + QString::number(date.year());
    }

    // Counts the requests since the app started, including the one for the first month, so tests
    // compare it with an earlier count.
    static int monthRequests(Driver& app) { return app.server().all("pruebas/dias_calendario.php").size(); }
};

} // namespace

TEST_F(CalendarJourney, MarksTheMonthsItShowsAndMovesByArrowsAndSwipes)
{
    Driver app(options());
    PruebaCalendar* calendar = open(app);
    ASSERT_TRUE(calendar);
    const QDate today = Clock::Today();
    EXPECT_TRUE(app.Shows(heading(today)));
    EXPECT_FALSE(*calendar->isRotating);
    // The numbers are written without padding, so March asks for mes=3.
    EXPECT_EQ(app.server().last("pruebas/dias_calendario.php").rawQuery,
              QStringLiteral("mes=%1&anio=%2").arg(today.month()).arg(today.year()));
    int marked = 0;
    for (const CalendarDateItem* item : calendar->dateItems)
        marked += *item->marked ? 1 : 0;
    EXPECT_EQ(marked, 3);

    app.Tap("14");
    // Stops the test before -1 could be used as an index in the lines below. The tap gets here
    // through OnDateItemClick and MarkSelected.
    ASSERT_NE(*calendar->currentItemID, -1);
    EXPECT_TRUE(*calendar->dateItems[*calendar->currentItemID]->selectedShown);
    EXPECT_EQ(*calendar->dateItems[*calendar->currentItemID]->day, 14);
    app.Snap("calendario", "core");

    app.Tap("Mes siguiente");
    // addMonths clips the day when needed, as from 31 January to the end of February, so it still
    // lands in the following month.
    const QDate next = today.addMonths(1);
    ASSERT_TRUE(app.WaitFor(heading(next), 2s));
    EXPECT_EQ(app.server().last("pruebas/dias_calendario.php").rawQuery,
              QStringLiteral("mes=%1&anio=%2").arg(next.month()).arg(next.year()));
    EXPECT_EQ(*calendar->currentItemID, -1);

    // A drag of exactly the threshold is no swipe; one unit more is.
    const QPointF middle(540, 900);
    const int before = monthRequests(app);
    app.Swipe(middle, middle + QPointF(-150, 0));
    app.Advance(1s);
    EXPECT_EQ(monthRequests(app), before);
    EXPECT_TRUE(app.Shows(heading(next)));

    app.Swipe(middle, middle + QPointF(-151, 0));
    app.Advance(1s);
    const QDate afterNext = today.addMonths(2);
    EXPECT_EQ(monthRequests(app), before + 1);
    EXPECT_TRUE(app.Shows(heading(afterNext)));
    // The grid slides away with a swipe, and 0 means that it is back in place with the new month.
    EXPECT_EQ(*calendar->contentX, 0);
    // Holds across a year's end too: from November the month shown is January of the next year,
    // while GetYear keeps today's.
    EXPECT_EQ(calendar->GetYear(), today.year());

    app.Swipe(middle, middle + QPointF(200, 0));
    app.Advance(1s);
    EXPECT_TRUE(app.Shows(heading(next)));
    // Going back requests the month again; marks of a month already seen are not kept.
    EXPECT_EQ(monthRequests(app), before + 2);
    EXPECT_EQ(*calendar->contentX, 0);

    // A swipe that ends on a day does not select it.
    EXPECT_EQ(*calendar->currentItemID, -1);
}

TEST_F(CalendarJourney, AMonthThatFailsToLoadShowsUnmarkedAndLetsTheUserMoveOn)
{
    struct Case {
        const char* name;
        StandIn::Fault fault;
    };
    const std::vector<Case> cases{
        {"status 500", StandIn::Fault::ServerError()},
        {"empty body", StandIn::Fault::Empty()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(options());
        PruebaCalendar* calendar = open(app);
        ASSERT_TRUE(calendar);
        // The fault is set only after open(), so the first month loads and hasInit is true.
        // ErrorJSONid marks the empty month only in that state.
        app.server().fault("pruebas/dias_calendario.php", c.fault);

        // By a swipe, so that the grid has left and must come back.
        const QPointF middle(540, 900);
        app.Swipe(middle, middle + QPointF(-300, 0));
        app.Advance(1s);
        const QDate next = Clock::Today().addMonths(1);
        EXPECT_TRUE(app.Shows(heading(next)));
        EXPECT_FALSE(*calendar->isRotating);
        EXPECT_FALSE(*calendar->calendarLoading);
        EXPECT_EQ(*calendar->contentX, 0);
        // The marks of the first month would still show here if the failure did not lead to
        // MarkDays with an empty list.
        for (const CalendarDateItem* item : calendar->dateItems)
            EXPECT_FALSE(*item->shown && *item->marked) << *item->day;
        EXPECT_NE(Scenes::Instance()->Root("Calendario"), nullptr) << "a later failure keeps the section open";
        app.Snap(QStringLiteral("calendario-sin-marcas-%1").arg(c.name).replace(' ', '-'), "core");

        app.server().clearFaults();
        app.Tap("Mes siguiente");
        // Two months after today, because the failed month still counts as a step taken.
        EXPECT_TRUE(app.WaitFor(heading(Clock::Today().addMonths(2)), 2s));
        EXPECT_FALSE(*calendar->isRotating);
    }
}
