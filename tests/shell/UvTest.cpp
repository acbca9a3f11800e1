/*
 * Checks the UV drawer at two levels: the static helpers for bands, labels and coordinates run
 * alone, and the drawer itself runs inside a driven app with a test device and a test server. The
 * journeys follow one path: arriving home asks for the location permission and then for a
 * position, the position leads to a forecast request, and the reply fills the rows and swaps the
 * loading view for the information. Opening and closing go through a drag handle whose position is
 * compared with the drawer's open height. Position answers are given by hand, so each test decides
 * whether the forecast comes before, during or after the opening.
 */
#include "ExtrasFixture.h"

#include "server/Fault.h"
#include "shell/home/uv/UvManager.h"

#include <QJsonObject>
#include <QLocale>

namespace {

using UvJourney = ExtrasJourney;

// Searches the home's children afresh on each call and keeps no pointer, so it yields null until a
// home with a drawer exists; the last test polls it for exactly that.
UvManager* Drawer()
{
    ExtrasHome* home = ExtrasJourney::Home();
    return home ? home->findChild<UvManager*>() : nullptr;
}

PanelDrag* Handle()
{
    return Drawer() ? Drawer()->panelDrag() : nullptr;
}

} // namespace

// Takes the lowest and highest index of each bounded band, where an off-by-one would show: 2 is
// still Bajo and 3 already Moderado, 7 is Alto and 8 Muy Alto. Extremo starts at 11 and still
// holds at 16.
TEST(UvBands, FollowTheIndex)
{
    const std::vector<std::pair<int, const char*>> cases{
        {0, "Bajo"}, {2, "Bajo"},     {3, "Moderado"},  {5, "Moderado"}, {6, "Alto"},
        {7, "Alto"}, {8, "Muy Alto"}, {10, "Muy Alto"}, {11, "Extremo"}, {16, "Extremo"}};
    for (const auto& [index, name] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(UvManager::BandName(UvManager::Band(index)), name);
    }
}

TEST(UvRows, ShowTheDayTheTemperaturesAndPointedCoordinates)
{
    const QDate today(2027, 3, 14); // a Sunday
    // Goes from midnight UTC to epoch seconds and back through UnixConversion, so the date under
    // test does not shift with the time zone of the machine.
    const auto day = [](QDate date) { return UvManager::UnixConversion(date.startOfDay(Qt::UTC).toSecsSinceEpoch()); };
    EXPECT_EQ(UvManager::DayLabel(day(today), today), "Hoy");
    EXPECT_EQ(UvManager::DayLabel(day(today.addDays(2)), today), "Martes 16 de Marzo");
    EXPECT_EQ(UvManager::DayLabel(day(QDate(2027, 4, 14)), today), "Hoy"); // only the day of the month counts
    EXPECT_EQ(UvManager::UnixConversion(0), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));

    // Fractions are dropped toward zero, not rounded: 8.7 gives 8 where rounding would give 9, and
    // -1.8 gives -1 where rounding down would give -2.
    EXPECT_EQ(UvManager::Temperatures(8.7, 23.4), "8º/23º");
    EXPECT_EQ(UvManager::Temperatures(-1.8, 0.9), "-1º/0º");

    // A default-constructed QLocale takes on the current default. The default is shared by the
    // whole process, so it is kept here and put back after the loop, or later tests would run
    // under the Egyptian locale.
    const QLocale before;
    // A decimal comma, a minus sign of another form and digits of another script all reach the service as plain text.
    for (const QLocale& device : {QLocale(QLocale::Spanish, QLocale::Chile), QLocale(QLocale::Swedish, QLocale::Sweden),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(device);
        EXPECT_EQ(UvManager::Coordinate(-23.6509), "-23.6509") << device.name().toStdString();
        EXPECT_EQ(UvManager::Coordinate(-70.4), "-70.4") << device.name().toStdString();
    }
    QLocale::setDefault(before);

    UvManager drawer;
    UvObject::NewUvClass reply;
    // Builds three consecutive days from the real current date, since SetNewUvSemana is given no
    // date to compare with.
    for (int i = 0; i < 3; ++i) {
        UvObject::ForecastDayInfo entry;
        entry.date_epoch = QString::number(QDate::currentDate().addDays(i).startOfDay(Qt::UTC).toSecsSinceEpoch());
        entry.day.uv = 4.6;
        entry.day.mintemp_c = 8.7;
        entry.day.maxtemp_c = 23.4;
        reply.forecast.forecastday.append(entry);
    }
    drawer.SetNewUvSemana(reply);
    ASSERT_EQ(drawer.days->size(), 3); // as many rows as the reply has days
    // The index 4.6 is cut to 4, which lies in the 3 to 5 band and so reads Moderado.
    EXPECT_EQ(drawer.days->at(0).uvIndex_text, "4");
    EXPECT_EQ(drawer.days->at(0).uvStatus_text, "Moderado");
    EXPECT_EQ(drawer.days->at(0).temperatura_text, "8º/23º");
}

TEST_F(UvJourney, TheUvDrawerFindsThePositionFillsAndOpens)
{
    Driver app(Options());
    Arrive(app);
    ASSERT_TRUE(Drawer());
    // The permission has been asked exactly once on arrival, before anyone touches the drawer.
    EXPECT_EQ(TestDevice::permissions()->asked, QList<DevicePermission::Kind>{DevicePermission::Location});
    EXPECT_EQ(*Drawer()->loadingAlpha, 1);
    // The position is requested without the drawer being opened. It stays unanswered until the
    // test calls answer, which keeps the loading view up for the first picture.
    ASSERT_TRUE(app.AdvanceUntil([] { return TestDevice::location()->requests == 1; }, 2s));

    // Loading until the position and the forecast have come.
    app.Tap("Índice UV");
    app.Advance(0.55s);
    EXPECT_EQ(Events("Indice UV"), 1);
    app.Snap("loading", "uv");
    TestDevice::location()->answer({-23.6509, -70.3975, false});
    ASSERT_TRUE(app.AdvanceUntil([] { return !Drawer()->days->isEmpty(); }, 3s));
    const auto request = app.server().last("/clima/v1/forecast.json");
    EXPECT_EQ(request.method, "GET");
    // The query is compared as raw text, so the order of its parameters and the decimal points in
    // the coordinates count too.
    EXPECT_EQ(request.rawQuery, "key=stand-in&q=-23.6509,-70.3975&days=7&aqi=no&alerts=no");
    EXPECT_EQ(*Drawer()->uvIndex_text, "9");
    EXPECT_EQ(*Drawer()->uvStatus_text, "Muy Alto");
    // The handle joins the index and its band, and this text is what later taps use to find it.
    EXPECT_EQ(*Drawer()->handleText, "UV 9 · Muy Alto");
    EXPECT_EQ(*Drawer()->infoAlpha, 1);
    EXPECT_EQ(*Drawer()->loadingAlpha, 0);
    ASSERT_EQ(Drawer()->days->size(), 7);
    EXPECT_EQ(Drawer()->days->at(0).dia, "Hoy");
    // Gathers the seven band names and drops the repeats; five distinct names remain, one for each
    // band in the UvBands test.
    QStringList bands;
    for (const auto& day : *Drawer()->days)
        bands.append(day.uvStatus_text);
    bands.removeDuplicates();
    EXPECT_EQ(bands.size(), 5); // the stand-in's week shows every band
    app.Advance(0.5s);
    app.Snap("open", "uv");

    // Closing hides the drawer only once the move has ended; each opening is counted.
    app.Tap("UV 9 · Muy Alto");
    // Two looks at the same closing move: after 0.4 s the canvas is still opaque, and after 0.55 s
    // in all it is hidden with the handle back at 0.
    app.Advance(0.4s);
    EXPECT_EQ(*Drawer()->canvas.alpha, 1);
    app.Advance(0.15s);
    EXPECT_EQ(*Drawer()->canvas.alpha, 0);
    EXPECT_EQ(*Handle()->position, 0);
    app.Snap("closed", "uv");

    // A drag up past a third opens it; a short one falls back.
    const double bottom = 1920 - 60;
    // Both drags start 60 above the lower edge of the 1920-high window, on the closed handle. The
    // first rises 150 and falls back to 0, the second rises 700 and settles at the open height.
    app.Swipe({540, bottom}, {540, bottom - 150});
    app.Advance(0.4s);
    EXPECT_FALSE(*Handle()->isEnabled);
    EXPECT_EQ(*Handle()->position, 0);
    app.Swipe({540, bottom}, {540, bottom - 700});
    app.Advance(0.4s);
    EXPECT_TRUE(*Handle()->isEnabled);
    EXPECT_EQ(*Handle()->position, *Drawer()->openHeight);
    // One event came from the first tap and one from the long drag; the closing tap and the short
    // drag add none.
    EXPECT_EQ(Events("Indice UV"), 2);
}

TEST_F(UvJourney, AForecastThatArrivesWhileTheDrawerOpensOpensItToItsFullHeight)
{
    Driver app(Options());
    Arrive(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return TestDevice::location()->requests == 1; }, 2s));
    app.Tap("Índice UV");
    // Read while the drawer is still loading, because openHeight changes once the rows arrive and
    // the old value is needed for the comparison below.
    const double loadingHeight = *Drawer()->openHeight;
    TestDevice::location()->answer({-23.6509, -70.3975, false});
    ASSERT_TRUE(app.AdvanceUntil([] { return !Drawer()->days->isEmpty(); }, 3s));
    app.Advance(1s);
    EXPECT_GT(*Drawer()->openHeight, loadingHeight); // seven rows need more than the loading view
    // The handle must end at the new height. A move that kept the target it had at the tap would
    // stop at loadingHeight.
    EXPECT_EQ(*Handle()->position, *Drawer()->openHeight);
    EXPECT_EQ(Events("Indice UV"), 1);
}

TEST_F(UvJourney, OnAShortScreenTheWeekScrollsInsideTheDrawer)
{
    Driver::Options options = Options();
    options.window = {1080, 1700};
    Driver app(options);
    Arrive(app);
    TestDevice::location()->answer({-23.6509, -70.3975, false});
    ASSERT_TRUE(app.AdvanceUntil([] { return Drawer()->days->size() == 7; }, 3s));
    app.Tap("UV 9 · Muy Alto");
    app.Advance(1s);
    const QString lastDay = Drawer()->days->last().dia;
    // Gives the lower edge of the last row in scene coordinates, looking the row up again on each
    // call because scrolling moves it. A row that is not found counts as 1e9, far below the
    // screen, so the check after the swipe cannot pass without a visible row.
    const auto bottomOf = [&app, &lastDay] {
        QQuickItem* row = app.Find(lastDay);
        return row ? row->mapToScene(QPointF(0, row->height())).y() : 1e9;
    };
    EXPECT_GT(bottomOf(), 1700); // the last day starts below the screen
    app.Swipe({540, 1500}, {540, 700});
    app.Advance(1s);
    EXPECT_LT(bottomOf(), 1700);
    // The upward swipe over the rows scrolls them and leaves the drawer open.
    EXPECT_TRUE(*Handle()->isEnabled);
    app.Snap("open-1080x1700", "uv");
}

TEST_F(UvJourney, TheUvDrawerKeepsItsLoadingViewWhenNoForecastCanBeHad)
{
    // The arrange step runs as soon as the app is built, before the drawer is waited for; the
    // locate step runs once the drawer exists and has had half a second to ask for a position. An
    // empty locate leaves the request unanswered.
    struct Case {
        const char* name;
        std::function<void(Driver&)> arrange;
        std::function<void()> locate;
        int permissionRequests;
    };
    const auto answer = [] { TestDevice::location()->answer({-23.65, -70.4, false}); };
    const std::vector<Case> cases{
        {"permission denied twice", [](Driver&) {}, [] {}, 2},
        {"location failed", [](Driver&) {}, [] { TestDevice::location()->fail(); }, 1},
        {"no fix in time", [](Driver&) {}, [] {}, 1},
        {"forecast error",
         [](Driver& app) { app.server().fault("/clima/v1/forecast.json", StandIn::Fault::ServerError()); }, answer, 1},
        {"forecast cut off",
         [](Driver& app) { app.server().fault("/clima/v1/forecast.json", StandIn::Fault::Garbage()); }, answer, 1},
        {"no key", [](Driver&) { UvManager::weatherKey.set(QString()); }, answer, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, so the loop calls it again to prepare the
        // fixture for each case.
        SetUp();
        if (std::string(c.name) == "permission denied twice")
            TestDevice::permissions()->answers[DevicePermission::Location] = DevicePermission::Denied;
        Driver app(Options());
        c.arrange(app);
        ASSERT_TRUE(app.AdvanceUntil([] { return Drawer() != nullptr; }));
        app.Advance(0.5s);
        c.locate();
        // Long enough for the second permission question after a denial and for the wait for a
        // position to run out.
        app.Advance(20s);
        EXPECT_EQ(TestDevice::permissions()->asked.size(), c.permissionRequests);
        EXPECT_EQ(*Drawer()->loadingAlpha, 1);
        EXPECT_EQ(*Drawer()->infoAlpha, 0);
        EXPECT_TRUE(Drawer()->days->isEmpty());
        // Neither case ever has a position, so no forecast request may have left.
        if (std::string(c.name) == "permission denied twice" || std::string(c.name) == "no fix in time") {
            EXPECT_TRUE(app.server().all("/clima/v1/forecast.json").isEmpty());
        }
    }
}
