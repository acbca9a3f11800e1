#include "core/profile/ProfileManager.h"
#include "core/sections/SectionBase.h"
#include "engine/Scenes.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

/// Opens each section from its button on the real home screen, as a user does, and goes back home.
TEST(CorporateFromHome, EachModuleButtonOpensItsSectionAndBackReturnsHome)
{
    const std::pair<const char*, const char*> modules[] = {
        {"Resultados", "Resultados"}, {"Bienestar", "BienestarQN"}, {"Nosotros", "Nosotros"}};
    for (const auto& [label, scene] : modules) {
        SCOPED_TRACE(label);
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
        Driver app(RealHomeOptions());
        ArriveHome(app);
        // The module grid turns its pages until the button shows.
        for (int page = 0; page < 8 && !app.Find(label); ++page) {
            app.Swipe({800, 1300}, {300, 1300});
            app.Advance(1s);
        }
        ASSERT_TRUE(app.Find(label)) << app.Texts().join(" | ").toStdString();
        app.Tap(label);
        const QString name = QString::fromLatin1(scene);
        const auto section = [&] { return qobject_cast<SectionBase*>(Scenes::Instance()->Root(name)); };
        ASSERT_TRUE(app.AdvanceUntil([&] { return section() && !*section()->isStarting; }, 10s));
        EXPECT_EQ(*MainScreen::GetInstance()->canvasAlpha, 0);
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([&] { return !section(); }, 5s));
        EXPECT_EQ(*MainScreen::GetInstance()->canvasAlpha, 1);
    }
    ProfileManager::Clear();
}

} // namespace
