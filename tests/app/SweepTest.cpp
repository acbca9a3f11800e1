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

#include <QList>
#include <QStringList>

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

/// Every way of failing of the sweeps but the late reply.
const QList<Failure>& Failures()
{
    static const QList<Failure> failures{
        {"error_del_servidor", Fault::ServerError()},
        {"conexion_cortada", Fault::Drop()},
        {"vacia", Fault::Empty()},
        {"cortada", Fault::Garbage()},
        {"pagina_html", Fault::HtmlError()},
        {"objeto_vacio", Fault::Says("{}")},
        {"nulo", Fault::Says("null")},
        {"tipos_errados",
         Fault::Says(R"({"id":"x","data":7,"lista":"y","Noticias":{},"modulos":"z","Chat":[1,"a"],)"
                     R"("status":"dos","usuarios":null,"solicitudes":false})")},
    };
    return failures;
}

/// Opens a section from the home and leaves it again with the back key (or as its own exit would, when a cover
/// holds the back key), either at once or once it has come in or gone back home with the warning; one that waits
/// on its cover for the user to leave is as good. Then waits for the replies still on their way, which land on
/// nothing. Whether the section appeared.
bool OpenAndLeave(Driver& app, const ModuleInfo& module, bool leaveAtOnce = false)
{
    MainScreen::GetInstance()->EnterSection(module.id, module.isGenericIFrame, module.sceneName);
    bool appeared = false;
    if (leaveAtOnce) {
        for (int step = 0; step < 25 && !Section(module.sceneName); ++step)
            app.Advance(0.2s);
        appeared = Section(module.sceneName) != nullptr;
        app.Advance(0.3s);
    } else {
        const auto settled = [&] {
            SectionBase* section = Section(module.sceneName);
            appeared = appeared || section;
            return (section && !*section->isStarting) || (!section && !SceneLoader::isLoading);
        };
        for (int step = 0; step < 100 && !settled(); ++step)
            app.Advance(0.2s);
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
    app.Advance(leaveAtOnce ? 12s : 1s);
    EXPECT_FALSE(SceneLoader::isLoading) << "no spinner stays up";
    EXPECT_FALSE(SceneLoader::instance && *SceneLoader::instance->isShown) << "no spinner stays up";
    return appeared;
}

/// The sections that the home's buttons open.
QList<ModuleInfo> Sections()
{
    QList<ModuleInfo> sections;
    for (const ModuleInfo& module : ModuleTable::All())
        if (!module.sceneName.isEmpty() && !module.blocked)
            sections << module;
    return sections;
}

/// Once the services answer again, the home still opens a section by its button, as a user would.
void ExpectAUsableHome(Driver& app)
{
    app.server().faultServices(std::nullopt);
    app.server().clearFaults();
    app.Advance(1s);
    app.Tap(u"Noticias"_qs);
    EXPECT_TRUE(app.AdvanceUntil([] { return Section(u"Noticias"_qs) && !*Section(u"Noticias"_qs)->isStarting; }, 8s))
        << "the home opens a section by its button";
}

/// The routes of the web services asked for since the `first` request, each once, in the order of asking.
QStringList ServiceRoutesSince(Driver& app, qsizetype first)
{
    QStringList routes;
    const QList<RecordedRequest>& requests = app.server().requests();
    for (qsizetype i = first; i < requests.size(); ++i) {
        const QString& path = requests[i].path;
        if (!path.startsWith(u'/') && !routes.contains(path))
            routes << path;
    }
    return routes;
}

class Sweep : public testing::TestWithParam<Failure> {
protected:
    ~Sweep() override { ProfileManager::Clear(); }
};

class SweepEachRequest : public testing::TestWithParam<int> {
protected:
    ~SweepEachRequest() override { ProfileManager::Clear(); }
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
    for (const ModuleInfo& module : Sections()) {
        SCOPED_TRACE(module.sceneName.toStdString());
        ASSERT_TRUE(MainScreen::GetInstance()) << "a home screen to come back to";
        opened += OpenAndLeave(app, module, failure.leaveAtOnce) ? 1 : 0;
    }
    EXPECT_GE(opened, 35) << "the sweep reached the sections";
    ExpectAUsableHome(app);
}

INSTANTIATE_TEST_SUITE_P(Replies, Sweep,
                         testing::ValuesIn(Failures() + QList<Failure>{{"tardia", Fault::Late(10s), true}}),
                         [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// Each section is opened once with every service answering, which tells the requests it makes on opening (and
// those of the home while it is open); then it is opened again for each of those requests with that one alone
// failing, in turn each of the ways of the sweep above, while the others answer. Requests that a section makes
// only once an earlier one has answered are reached so. The sections are shared out among the instances, which
// run side by side.
TEST_P(SweepEachRequest, EachOpeningRequestFailingAloneLeavesAWayHome)
{
    constexpr int shares = 3;
    Driver app(AdministratorHome());
    ArriveHome(app);
    const QList<ModuleInfo> sections = Sections();
    int failed = 0;
    for (qsizetype i = GetParam(); i < sections.size(); i += shares) {
        const ModuleInfo& module = sections[i];
        SCOPED_TRACE(module.sceneName.toStdString());
        ASSERT_TRUE(MainScreen::GetInstance()) << "a home screen to come back to";
        const qsizetype first = app.server().requests().size();
        OpenAndLeave(app, module);
        for (const QString& route : ServiceRoutesSince(app, first)) {
            const Failure& failure = Failures()[failed++ % Failures().size()];
            SCOPED_TRACE(route.toStdString() + " " + failure.name);
            app.server().fault(route, failure.fault);
            OpenAndLeave(app, module);
            app.server().clearFaults();
        }
    }
    // Each share holds some thirty of them.
    EXPECT_GE(failed, 25) << "the sweep reached the requests";
    ExpectAUsableHome(app);
}

INSTANTIATE_TEST_SUITE_P(Shares, SweepEachRequest, testing::Range(0, 3));
