/*
 * Checks that creating a MarginsManager with a forced device profile gives later scene containers
 * that profile's insets. The manager has to be created first, as the container has its insets once
 * its own OnCreated has run.
 */
#include "core/sections/MarginsManager.h"
#include "core/sections/SceneLoader.h"

#include <gtest/gtest.h>

namespace {

/// The start scene's manager and a later scene's container as the scene tree creates them.
struct Margins : MarginsManager {
    using MarginsManager::OnCreated;
};
struct Container : SceneContainer {
    using SceneContainer::OnCreated;
};

} // namespace

TEST(Margins, AForcedProfileInsetsLaterScenesAndAnyOtherLeavesThemAlone)
{
    struct Case {
        const char* name;
        bool force;
        int id;
        bool applies;
        double top;
        double bottom;
    };
    // Ids 0 to 3 apply, so -1 and 4 test the two edges. There, and with forcing off, both insets
    // stay 0.
    const Case cases[] = {
        {"not forced", false, 2, false, 0, 0},      {"the first profile", true, 0, true, 127, 98},
        {"profile 2", true, 2, true, 115, 89},      {"the last profile", true, 3, true, 115, 89},
        {"below the table", true, -1, false, 0, 0}, {"beyond the table", true, 4, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Margins margins;
        margins.forceDevice = c.force;
        margins.forceDeviceID = c.id;
        margins.OnCreated();
        EXPECT_EQ(MarginsManager::GetInstance(), &margins);
        EXPECT_EQ(MarginsManager::CanSetDeviceMargins(), c.applies);

        Container container;
        container.OnCreated();
        EXPECT_EQ(*container.topInset, c.top);
        EXPECT_EQ(*container.bottomInset, c.bottom);
    }
    // The flag is static and outlives each case's manager, so it is lowered for the tests that
    // follow.
    MarginsManager::canSetDevice = false;
}
