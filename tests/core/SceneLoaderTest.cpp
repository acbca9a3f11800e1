/*
 * Checks the loading displays and the routine wrapper that reports a result. SceneLoader is tested
 * for how its spinner turns and when closing a scene hides it, GenericLoading for its panel and
 * its turning speed, and the frame counter for the text it shows. These run in an app whose clock
 * the tests advance themselves, so angles and delays can be checked by number; the CustomCoroutine
 * test needs just a VirtualClock.
 */
#include "core/sections/SceneLoader.h"
#include "core/ui/GenericLoading.h"
#include "engine/Scenes.h"
#include "engine/VirtualClock.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <cmath>

namespace {

// All three names share one QML file, so the tests can tell the scenes apart by name alone.
Driver::Options Options()
{
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Still.qml")},
                      {"Quieta", QUrl("qrc:/tests/Still.qml")},
                      {"Otra", QUrl("qrc:/tests/Still.qml")}};
    return options;
}

/// How far the spinner turns in a second, in degrees.
double TurnInASecond(Driver& app)
{
    const double from = *SceneLoader::instance->spinAngle;
    app.Advance(1s);
    // Adding 360 before the remainder covers an angle that wraps: from 340 to 30 gives 30 - 340 +
    // 360 = 50. A full turn or more within the second could not be told from a smaller one.
    return std::fmod(*SceneLoader::instance->spinAngle - from + 360, 360);
}

} // namespace

TEST(SceneLoader, ALoadWhileTheSpinnerTurnsAddsNoTurningAndAForcedSpinnerOutlastsOneClose)
{
    Driver app(Options());
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Loaded().contains("Login"); }));
    ASSERT_FALSE(SceneLoader::isLoading);

    SceneLoader::instance->EnableLoading(true);
    EXPECT_NEAR(TurnInASecond(app), 50, 1);
    SceneLoader::SetNewScene(u"Quieta"_qs, true);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Quieta") != nullptr; }, 2s));
    // The load asks for the spinner while it is already on; if that added speed, the turn would
    // now be above 50.
    EXPECT_NEAR(TurnInASecond(app), 50, 1);
    // Nothing but the home screen or the section hides it: the loader leaves it up after the load.
    EXPECT_TRUE(SceneLoader::isLoading);

    // The first close uses up the force and leaves the spinner on; the second finds no force and
    // hides it.
    SceneLoader::ForceLoading();
    SceneLoader::CloseScene(u"Quieta"_qs);
    EXPECT_TRUE(SceneLoader::isLoading);
    EXPECT_FALSE(SceneLoader::isForcedLoading);
    EXPECT_TRUE(app.Shows("Turno de noche"));
    SceneLoader::CloseScene(u"Quieta"_qs);
    EXPECT_FALSE(SceneLoader::isLoading);
    app.Advance(0.1s);
    EXPECT_EQ(Scenes::Instance()->Loaded(), (QStringList{"Start", "Login"}));
}

// A section that finishes sliding out after the user tapped another module keeps the spinner, and so every touch,
// until the new one is in; a second tap would otherwise open a second module over the first.
TEST(SceneLoader, ASceneThatClosesWhileAnotherLoadsLeavesTheSpinnerUp)
{
    Driver app(Options());
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Loaded().contains("Login"); }));
    SceneLoader::SetNewScene(u"Quieta"_qs, true);
    // The first load must be over, so that later the spinner can stay up only on account of the
    // second one.
    ASSERT_TRUE(app.AdvanceUntil([] { return SceneLoader::loadsUnderway == 0; }, 3s));
    SceneLoader::instance->EnableLoading(false);

    SceneLoader::SetNewScene(u"Otra"_qs, true);
    // Short enough that Otra is still loading when Quieta closes.
    app.Advance(0.1s);
    SceneLoader::CloseScene(u"Quieta"_qs);
    EXPECT_TRUE(SceneLoader::isLoading);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Otra") != nullptr; }, 3s));
    app.Advance(0.1s);
    EXPECT_EQ(Scenes::Instance()->Loaded(), (QStringList{"Start", "Login", "Otra"}));
    EXPECT_TRUE(SceneLoader::isLoading);
    // With nothing on its way, a close hides it as before.
    SceneLoader::CloseScene(u"Otra"_qs);
    EXPECT_FALSE(SceneLoader::isLoading);
}

TEST(CustomCoroutine, KeepsTheLastValueThatItsRoutineReportedAndEndsWithIt)
{
    VirtualClock clock(QDateTime(QDate(2026, 3, 5), QTime(8, 30)));
    QObject owner;
    // Reports fall at 0.5 s and 1 s, and the checks below at 0.6 s and 1.1 s, just after each.
    const auto reports = [](QObject*, std::function<void(QVariant)> yield) -> Routine {
        co_await Wait(0.5s);
        yield(u"guardado"_qs);
        co_await Wait(0.5s);
        yield(u"{\"ok\":true}"_qs);
    };
    const auto silent = [](QObject*, std::function<void(QVariant)>) -> Routine { co_await Wait(0.5s); };

    CustomCoroutine saving(&owner, reports);
    CustomCoroutine quiet(&owner, silent);
    bool ended = false;
    // The references are parameters, not captures, because the lambda object is gone after this
    // statement while its routine still waits. Parameters live in the coroutine's frame, and the
    // locals they refer to last until the test ends.
    [](QObject*, CustomCoroutine& inner, bool& ended) -> Routine {
        co_await inner.coroutine;
        ended = true;
    }(&owner, saving, ended);

    clock.Advance(0.6s);
    EXPECT_EQ(saving.Result(), u"guardado"_qs);
    EXPECT_FALSE(ended);
    clock.Advance(0.5s);
    EXPECT_EQ(saving.Result(), u"{\"ok\":true}"_qs);
    EXPECT_TRUE(ended);
    // This routine has ended too, but without a report its result stays an invalid QVariant.
    EXPECT_FALSE(quiet.Result().isValid());
}

TEST(GenericLoading, EachShowAddsATurnUntilItIsHiddenOffScreen)
{
    Driver app(Options());
    ASSERT_TRUE(app.AdvanceUntil([] { return GenericLoading::instance != nullptr; }));
    GenericLoading* loading = GenericLoading::instance;
    app.Advance(0.1s);
    // Hidden means parked at 2000 with alpha 0; shown means position 0 with alpha 1.
    EXPECT_EQ(loading->panel.Position(), 2000);
    EXPECT_EQ(*loading->panel.alpha, 0);

    const auto turn = [&] {
        const double from = *loading->spin;
        app.Advance(1s);
        return std::fmod(*loading->spin - from + 360, 360);
    };
    loading->EnableLoading(true);
    EXPECT_EQ(loading->panel.Position(), 0);
    EXPECT_EQ(*loading->panel.alpha, 1);
    EXPECT_NEAR(turn(), 80, 1);
    loading->EnableLoading(true);
    EXPECT_NEAR(turn(), 160, 2);
    app.Snap("loading", "core");

    // Shows add up in speed, 80 then 160 degrees a second, but hides are not counted: one call
    // undoes both.
    loading->EnableLoading(false);
    EXPECT_EQ(loading->panel.Position(), 2000);
    EXPECT_EQ(*loading->panel.alpha, 0);
    EXPECT_NEAR(turn(), 0, 1e-9);
    // Shown again, it turns at the speed of one show.
    loading->EnableLoading(true);
    EXPECT_NEAR(turn(), 80, 1);
    loading->EnableLoading(false);
}

TEST(Framerate, ShowsTheFramesDrawnPerSecondOnceASecond)
{
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Fps.qml")}};
    Driver app(options);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Loaded().contains("Login"); }));
    const auto shown = [&] {
        // Gives an empty string while no counter text is on screen, as before the first full
        // second.
        for (const QString& text : app.Texts())
            if (text.startsWith(u"FPS: "))
                return text;
        return QString();
    };
    EXPECT_EQ(shown(), QString());
    app.Advance(1.1s);
    const QString text = shown();
    ASSERT_FALSE(text.isEmpty());
    bool number = false;
    // The prefix "FPS: " is five characters long, so the number starts at index 5.
    text.mid(5).toInt(&number);
    EXPECT_TRUE(number) << text.toStdString();
    app.Snap("framerate", "core");
}
