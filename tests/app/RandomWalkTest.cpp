#include "RandomWalk.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cstdlib>

namespace {

quint64 FromEnvironment(const char* name, quint64 fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const quint64 number = value.toULongLong(&ok);
    return ok ? number : fallback;
}

} // namespace

// A walk over whatever the screen offers, from a fixed seed: every step survives, no QML warning appears, and from
// wherever the walk stands the home is always within reach. VELUNDA_WALK_STEPS and VELUNDA_WALK_SEED make it
// longer or another; VELUNDA_WALK_TRACE=1 prints every step, VELUNDA_WALK_SNAP_FROM=N saves a screenshot of
// every step from the Nth on and VELUNDA_WALK_BUDGET=ms builds scenes that long a frame.
TEST(RandomWalk, EveryStepSurvivesAndTheHomeStaysWithinReach)
{
    RandomWalk::Settings settings;
    settings.seed = FromEnvironment("VELUNDA_WALK_SEED", 20'240'611);
    settings.steps = static_cast<int>(FromEnvironment("VELUNDA_WALK_STEPS", 300));
    settings.checkEvery = static_cast<int>(FromEnvironment("VELUNDA_WALK_CHECK_EVERY", 40));
    settings.trace = qEnvironmentVariableIsSet("VELUNDA_WALK_TRACE");
    settings.snapFrom = static_cast<int>(FromEnvironment("VELUNDA_WALK_SNAP_FROM", 0));
    // Every third seed builds its scenes a few milliseconds a frame, as the real program does.
    settings.buildBudget = static_cast<int>(FromEnvironment("VELUNDA_WALK_BUDGET", settings.seed % 3 == 0 ? 3 : 0));
    RandomWalk walk(settings);
    walk.Run();
    EXPECT_GE(walk.sectionsVisited(), settings.steps >= 300 ? 5 : 1) << "the walk got into the sections";
}

// A seed is a replay: the same seed takes the same steps, so a failure's seed and step number lead back to it.
TEST(RandomWalk, TheSameSeedTakesTheSameSteps)
{
    RandomWalk::Settings settings;
    settings.seed = 77;
    settings.steps = 120;
    settings.checkEvery = 40;
    QStringList first;
    {
        RandomWalk walk(settings);
        walk.Run();
        first = walk.journal();
    }
    RandomWalk again(settings);
    again.Run();
    // The steps must be the same; where a tap lands was seen to move by a pixel on a machine under heavy load, in a
    // pop-up that was still growing.
    const auto chosen = [](QString line) { return line.remove(QRegularExpression(u" at \\(\\d+,\\d+\\)$"_qs)); };
    ASSERT_EQ(first.size(), again.journal().size());
    for (qsizetype i = 0; i < first.size(); ++i)
        ASSERT_EQ(chosen(first[i]).toStdString(), chosen(again.journal()[i]).toStdString()) << "step " << i;
}
