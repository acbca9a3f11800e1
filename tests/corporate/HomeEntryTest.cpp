#include "core/sections/SectionBase.h"
#include "engine/Scenes.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <gtest/gtest.h>

// The home screen opens each of these sections by its module and scene, and each one slides in and leaves.
TEST(CorporateHomeEntry, TheHomeOpensAndClosesEachSection)
{
    struct Module {
        int id;
        const char* scene;
    };
    Driver app(RealHomeOptions());
    ASSERT_TRUE(
        app.AdvanceUntil([] { return MainScreen::GetInstance() && *MainScreen::GetInstance()->isLaidOut; }, 10s));
    for (const Module& module :
         {Module{18, "BeneficiosQN"}, Module{28, "QuienesSomos"}, Module{29, "Cabanyas"}, Module{30, "Vovev"},
          Module{31, "EstrategiaCorporativa"}, Module{32, "CulturaQN"}, Module{33, "Becas"}}) {
        SCOPED_TRACE(module.scene);
        const QString scene = QString::fromLatin1(module.scene);
        MainScreen::GetInstance()->EnterSection(module.id, false, scene);
        ASSERT_TRUE(app.AdvanceUntil(
            [&] {
                auto* section = qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene));
                return section && !*section->isStarting;
            },
            5s));
        qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene))->ExitSection(true, true);
        ASSERT_TRUE(app.AdvanceUntil([&] { return Scenes::Instance()->Root(scene) == nullptr; }, 5s));
    }
}
