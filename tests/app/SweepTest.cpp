#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/sections/SectionBase.h"
#include "engine/Scenes.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/home/ModuleTable.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <gtest/gtest.h>

using namespace StandIn;

namespace {

/// How the web services fail for one sweep.
struct Failure {
    const char* name;
    Fault fault;
    /// The section is left while its replies are still on their way.
    bool leaveAtOnce = false;
};

void PrintTo(const Failure& failure, std::ostream* os)
{
    *os << failure.name;
}

SectionBase* Section(const QString& scene)
{
    return qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene));
}

class Sweep : public testing::TestWithParam<Failure> {
protected:
    ~Sweep() override { ProfileManager::Clear(); }
};

} // namespace

// Every section opened from the home while every request of the web services fails in one way: nothing crashes,
// no spinner stays up, and the user is always back on a home screen that opens the next section.
TEST_P(Sweep, EverySectionSurvivesAndTheHomeStaysUsable)
{
    const Failure& failure = GetParam();
    Driver app(AdministratorHome());
    ArriveHome(app);
    app.server().faultServices(failure.fault);
    int opened = 0;
    for (const ModuleInfo& module : ModuleTable::All()) {
        if (module.sceneName.isEmpty() || module.blocked)
            continue;
        SCOPED_TRACE(module.sceneName.toStdString());
        ASSERT_TRUE(MainScreen::GetInstance()) << "a home screen to come back to";
        MainScreen::GetInstance()->EnterSection(module.id, module.isGenericIFrame, module.sceneName);
        if (failure.leaveAtOnce) {
            for (int step = 0; step < 25 && !Section(module.sceneName); ++step)
                app.Advance(0.2s);
            opened += Section(module.sceneName) ? 1 : 0;
            app.Advance(0.3s);
        } else {
            // The section either comes in with what it could show, or goes back home with the warning; one that
            // waits on its cover for the user to leave is as good.
            bool appeared = false;
            const auto settled = [&] {
                SectionBase* section = Section(module.sceneName);
                appeared = appeared || section;
                return (section && !*section->isStarting) || (!section && !SceneLoader::isLoading);
            };
            for (int step = 0; step < 100 && !settled(); ++step)
                app.Advance(0.2s);
            opened += appeared ? 1 : 0;
            app.Advance(1s);
        }
        if (Section(module.sceneName)) {
            app.Back();
            app.Advance(1s);
        }
        if (SectionBase* section = Section(module.sceneName))
            section->ExitSection(true, true);
        EXPECT_TRUE(app.AdvanceUntil([&] { return Section(module.sceneName) == nullptr; }, 5s))
            << "the section can be left";
        // Replies that come after the section has gone land on nothing.
        app.Advance(failure.leaveAtOnce ? 12s : 1s);
        EXPECT_FALSE(SceneLoader::isLoading) << "no spinner stays up";
        EXPECT_FALSE(SceneLoader::instance && *SceneLoader::instance->isShown) << "no spinner stays up";
    }
    EXPECT_GE(opened, 35) << "the sweep reached the sections";
    app.server().faultServices(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, Sweep,
    testing::Values(Failure{"error_del_servidor", Fault::ServerError()}, Failure{"conexion_cortada", Fault::Drop()},
                    Failure{"vacia", Fault::Empty()}, Failure{"cortada", Fault::Garbage()},
                    Failure{"pagina_html", Fault::HtmlError()}, Failure{"objeto_vacio", Fault::Says("{}")},
                    Failure{"nulo", Fault::Says("null")},
                    Failure{"tipos_errados",
                            Fault::Says(R"({"id":"x","data":7,"lista":"y","Noticias":{},"modulos":"z","Chat":[1,"a"],)"
                                        R"("status":"dos","usuarios":null,"solicitudes":false})")},
                    Failure{"tardia", Fault::Late(10s), true}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });
