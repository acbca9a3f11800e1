#include "Journey.h"

#include "core/sections/SceneLoader.h"
#include "core/sections/SectionBase.h"
#include "core/ui/GenericLoading.h"
#include "engine/Clock.h"
#include "server/Fault.h"

#include <QPointer>

#include <functional>

using StandIn::Fault;

// A notice for another module, tapped while a section is open, asks before it replaces the section; with "No" the
// section stays, with "Sí, salir" exactly the notice's module is open afterwards. The home keeps track of the open
// section, and whatever way the section came in or the one before it went, it must not believe that none is open.

namespace {

const QString Question = QStringLiteral("Se cambiará la sección actual.\n¿Desea salir de la actual?");

/// The module that a notice opens, and its notice.
struct Target {
    QString scene;
    QJsonObject notice;
};

const Target Gallery{u"Galeria"_qs,
                     {{"title", u"Nuevas fotos en la galería"_qs},
                      {"message", u"Ya están las fotos del aniversario del rajo"_qs},
                      {"data", QJsonObject{{"id_modulo", 17}, {"id_item", "-1"}}}}};
const Target Chat{u"Chat"_qs,
                  {{"title", u"Camila Rojas"_qs},
                   {"message", u"¿Me confirmas el cambio de turno?"_qs},
                   {"data", QJsonObject{{"id_modulo", 9}, {"id_item", "-1"}}}}};

MainScreen* Home()
{
    return MainScreen::GetInstance();
}

SectionBase* SectionAt(const QString& scene)
{
    return qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene));
}

/// The section is in and shown: slid in, or, for one that stands in place, with the loader's spinner gone.
bool In(const QString& scene)
{
    const SectionBase* section = SectionAt(scene);
    return section && section->IsActive() && (!*section->isStarting || (section->x() == 0 && !SceneLoader::isLoading));
}

bool Busy()
{
    return GenericLoading::instance && *GenericLoading::instance->isEnabled;
}

/// The module sections that are loaded, in the order of the stack.
QStringList OpenSections()
{
    QStringList open;
    for (const QString& name : Scenes::Instance()->Loaded())
        if (SectionAt(name))
            open << name;
    return open;
}

std::string Loaded()
{
    return Scenes::Instance()->Loaded().join(u", ").toStdString();
}

/// Turns the home's pages until the module's button is in sight.
void Reach(Driver& app, const QString& button)
{
    for (int page = 0; page < 6 && !app.Find(button) && app.Find(u"Página siguiente"_qs); ++page) {
        app.Tap(u"Página siguiente"_qs);
        app.Advance(0.4s);
    }
    ASSERT_TRUE(app.Find(button)) << button.toStdString();
}

/// How far the section has come when the notice is tapped.
enum class Stage {
    In,      ///< slid in, nothing pending
    Loading, ///< behind the loader's spinner, its first reply still on its way
    Busy,    ///< slid in, under its busy indicator
};

struct Open {
    const char* name;
    QString button;
    QString scene;
    Stage stage;
    /// Routes that never answer; for a section still loading, every route when empty.
    QStringList never;
};

void PrintTo(const Open& open, std::ostream* os)
{
    *os << open.name;
}

const Open Benefits{"beneficios", u"Beneficios"_qs, u"BeneficiosQN"_qs, Stage::In, {}};

/// Opens the section by its button and waits for the stage at which the notice is to come.
void OpenSection(Driver& app, const Open& open)
{
    for (const QString& route : open.never)
        app.server().fault(route, Fault::Never());
    if (open.stage == Stage::Loading && open.never.isEmpty())
        app.server().faultServices(Fault::Never());
    ASSERT_NO_FATAL_FAILURE(Reach(app, open.button));
    app.Tap(open.button);
    if (open.stage == Stage::Loading) {
        ASSERT_TRUE(app.AdvanceUntil([&] { return SectionAt(open.scene) != nullptr; }, 8s)) << Loaded();
        app.Advance(1s);
        ASSERT_FALSE(*SectionAt(open.scene)->hasInit) << "still waiting for its first reply";
        ASSERT_TRUE(SceneLoader::isLoading);
        return;
    }
    ASSERT_TRUE(app.AdvanceUntil([&] { return In(open.scene); }, 8s)) << open.scene.toStdString() << ": " << Loaded();
    app.Advance(0.5s);
    if (open.stage == Stage::Busy) {
        ASSERT_TRUE(Busy());
    }
}

/// Taps the notice and waits for the question to stand still.
void AskedByTheNotice(Driver& app, const Target& target)
{
    ASSERT_NO_FATAL_FAILURE(Journey::OpenNotice(app, target.notice));
    ASSERT_TRUE(app.WaitFor(u"Sí, salir"_qs, 2s)) << "the notice opened its module without asking: " << Loaded();
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(Question));
}

/// With the section open: the notice asks; "No" keeps the section, "Sí, salir" leaves it for the notice's module
/// alone. Then the back key brings the home back with nothing left open.
void AnswerNoThenYes(Driver& app, const QString& scene, const Target& target = Gallery)
{
    ASSERT_NO_FATAL_FAILURE(AskedByTheNotice(app, target));
    app.Tap(u"No"_qs);
    app.Advance(1.5s);
    EXPECT_EQ(OpenSections(), QStringList{scene}) << "No keeps the section";
    EXPECT_TRUE(Home()->IsInsideSection());
    EXPECT_EQ(*Home()->currentSceneName, scene);

    ASSERT_NO_FATAL_FAILURE(AskedByTheNotice(app, target));
    // The network comes back, so that the gallery can show what it has.
    app.server().faultServices(std::nullopt);
    app.server().clearFaults();
    app.Tap(u"Sí, salir"_qs);
    ASSERT_TRUE(app.AdvanceUntil([&] { return In(target.scene); }, 8s)) << Loaded();
    app.Advance(1s);
    EXPECT_EQ(OpenSections(), QStringList{target.scene});
    EXPECT_TRUE(Home()->IsInsideSection());
    EXPECT_EQ(*Home()->currentSceneName, target.scene);
    EXPECT_FALSE(SceneLoader::isLoading);

    Journey::BackHome(app, target.scene);
    EXPECT_TRUE(OpenSections().isEmpty()) << Loaded();
    EXPECT_FALSE(Home()->IsInsideSection());
}

/// Signs out from the user panel of the home that the administrator's phone opens on, and waits for the next home.
void SignOutAndBack(Driver& app)
{
    const QPointer<MainScreen> before = Home();
    if (!app.Find(u"Cerrar sesión"_qs)) {
        app.Tap(u"Mi cuenta"_qs);
        app.Advance(0.5s);
    }
    app.Tap(u"Cerrar sesión"_qs);
    ASSERT_TRUE(app.AdvanceUntil([&] { return Home() && Home() != before && *Home()->isLaidOut; }, 10s)) << Loaded();
    ASSERT_NO_FATAL_FAILURE(ArriveHome(app));
}

/// Leaves a section by the back key under a busy indicator whose reply never comes, once it has waited long
/// enough, and waits for the home.
void LeaveByTheWayOut(Driver& app)
{
    const QStringList counters{u"EPP/usuarios/get_contador_solicitudes_espera.php"_qs,
                               u"EPP/jefe/get_contador_solicitudes_espera_jefe.php"_qs};
    for (const QString& route : counters)
        app.server().fault(route, Fault::Never());
    ASSERT_NO_FATAL_FAILURE(Reach(app, u"EPP"_qs));
    app.Tap(u"EPP"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return In(u"EPP"_qs); }, 8s));
    ASSERT_TRUE(Busy());
    app.Advance(GenericLoading::LongestWait);
    app.Back();
    app.server().clearFaults();
    ASSERT_TRUE(app.AdvanceUntil([] { return OpenSections().isEmpty() && !SceneLoader::isLoading && !Busy(); }, 3s))
        << Loaded();
    EXPECT_FALSE(Home()->IsInsideSection());
    app.Advance(0.5s);
}

/// What came before the section was opened.
struct Before {
    const char* name;
    /// Milliseconds of scene building a frame; 0: scenes are built whole.
    int budget;
    std::function<void(Driver&)> act;
};

void PrintTo(const Before& before, std::ostream* os)
{
    *os << before.name;
}

class NoticeOverSection : public Journey, public testing::WithParamInterface<std::tuple<Before, Open>> {};

} // namespace

TEST_P(NoticeOverSection, AsksAndThenOpensOnlyItsModule)
{
    const auto& [before, open] = GetParam();
    Driver app(AdministratorHome());
    ArriveHome(app);
    if (before.budget > 0)
        Scenes::SetBuildBudget(before.budget);
    if (before.act) {
        SCOPED_TRACE(before.name);
        ASSERT_NO_FATAL_FAILURE(before.act(app));
    }
    ASSERT_NO_FATAL_FAILURE(OpenSection(app, open));
    ASSERT_TRUE(Home()->IsInsideSection());
    AnswerNoThenYes(app, open.scene);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, NoticeOverSection,
    testing::Combine(testing::Values(Before{"inicio", 0, {}}, Before{"en_tramos", 3, {}},
                                     Before{"tras_cerrar_sesion", 3, SignOutAndBack},
                                     Before{"tras_la_salida", 3, LeaveByTheWayOut}),
                     testing::Values(Benefits, Open{"turnos", u"Turnos"_qs, u"CalendarioTurnos"_qs, Stage::In, {}},
                                     Open{"pagina_web", u"Intranet"_qs, u"GenericIFrame"_qs, Stage::In, {}},
                                     Open{"cargando", u"Noticias"_qs, u"Noticias"_qs, Stage::Loading, {}},
                                     Open{"ocupada",
                                          u"EPP"_qs,
                                          u"EPP"_qs,
                                          Stage::Busy,
                                          {u"EPP/usuarios/get_contador_solicitudes_espera.php"_qs,
                                           u"EPP/jefe/get_contador_solicitudes_espera_jefe.php"_qs}})),
    [](const testing::TestParamInfo<std::tuple<Before, Open>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The profile, opened from the side menu rather than by a module button, is a section like any other.
TEST_F(Journey, ANoticeOverTheProfileFromTheSideMenuAsks)
{
    Driver app(AdministratorHome());
    ArriveHome(app);
    Scenes::SetBuildBudget(3);
    Home()->EnableSideMenu(true);
    ASSERT_TRUE(app.AdvanceUntil([] { return *Home()->isSideMenuOpen; }, 2s));
    app.Advance(0.5s);
    app.Tap(u"Mi perfil"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return In(u"Profile"_qs); }, 8s)) << Loaded();
    app.Advance(0.5s);
    AnswerNoThenYes(app, u"Profile"_qs);
}

// A notice tapped on the home opens its module at once; a second one, for another module, then asks before it
// replaces the section that the first one opened.
TEST_F(Journey, ANoticeOverASectionThatANoticeOpenedAsks)
{
    Driver app(AdministratorHome());
    ArriveHome(app);
    Scenes::SetBuildBudget(3);
    ASSERT_NO_FATAL_FAILURE(OpenNotice(app,
                                       QJsonObject{{"title", u"Nuevo beneficio"_qs},
                                                   {"message", u"Conozca el convenio de lentes ópticos"_qs},
                                                   {"data", QJsonObject{{"id_modulo", 18}, {"id_item", "-1"}}}}));
    ASSERT_TRUE(app.AdvanceUntil([] { return In(u"BeneficiosQN"_qs); }, 8s)) << Loaded();
    EXPECT_FALSE(app.Shows(u"Sí, salir"_qs)) << "with no section open nothing is asked";
    app.Advance(0.5s);
    AnswerNoThenYes(app, u"BeneficiosQN"_qs);
}

// Matías signs in after Camila signed out on the same phone: his home knows his sections as hers did.
TEST_F(Journey, ANoticeOverASectionOfTheNextColleagueAsks)
{
    Driver app(Options());
    Scenes::SetBuildBudget(3);
    SignIn(app, Camila);
    OpenModule(app, u"Beneficios"_qs, u"BeneficiosQN"_qs);
    BackHome(app, u"BeneficiosQN"_qs);
    SignOut(app);
    SignIn(app, Matias);
    OpenModule(app, u"Contactos"_qs, u"Contactos"_qs);
    ASSERT_TRUE(Home()->IsInsideSection());
    AnswerNoThenYes(app, u"Contactos"_qs, Chat);
}

// Between a sign-out and the next home, the home that signed out is still there for a few frames, out of sight. It
// must no longer pass for the home nor open a section: one opened through it would be loaded while the next home
// believed that none was, so that a notice opened its module over it without asking, and it stayed loaded for good.
TEST_F(Journey, TheHomeThatSignedOutOpensNothing)
{
    Driver app(AdministratorHome());
    ArriveHome(app);
    Scenes::SetBuildBudget(3);
    const QPointer<MainScreen> old = Home();
    app.Tap(u"Mi cuenta"_qs);
    app.Advance(0.5s);
    app.Tap(u"Cerrar sesión"_qs);
    bool opened = false;
    for (int frame = 0; frame < 200 && !(Home() && Home() != old); ++frame) {
        EXPECT_TRUE(!Home() || Home()->IsActive()) << "frame " << frame << ": the home that went passes for the home";
        if (old && !old->IsActive() && !opened) {
            // As a caller that kept the old home would: a banner's tap, or a walk that opens modules by their id.
            old->EnterSection(18, false, u"BeneficiosQN"_qs);
            opened = true;
        }
        app.Advance(Clock::FrameTime);
    }
    ASSERT_TRUE(opened) << "the old home was never seen on its way out";
    ASSERT_TRUE(app.AdvanceUntil([] { return Home() && *Home()->isLaidOut; }, 10s));
    app.Advance(3s);
    EXPECT_TRUE(OpenSections().isEmpty()) << Loaded();
    ASSERT_NO_FATAL_FAILURE(ArriveHome(app));

    // The next home hosts the section as its own.
    ASSERT_NO_FATAL_FAILURE(OpenSection(app, Benefits));
    AnswerNoThenYes(app, Benefits.scene);
}

// A notice tapped while the sign-out is under way, before the next home is up, waits for that home and opens its
// module there, alone.
TEST_F(Journey, ANoticeTappedWhileSigningOutOpensOnTheNextHome)
{
    Driver app(AdministratorHome());
    ArriveHome(app);
    Scenes::SetBuildBudget(3);
    const QPointer<MainScreen> old = Home();
    TestDevice::push()->deliver(Gallery.notice.value("title").toString(), Gallery.notice.value("message").toString(),
                                Gallery.notice.value("data").toObject());
    ASSERT_TRUE(app.AdvanceUntil([] { return *TestDevice::push()->noticeShown; }, 2s));
    app.Tap(u"Mi cuenta"_qs);
    app.Advance(0.5s);
    app.Tap(u"Cerrar sesión"_qs);
    app.Advance(Clock::FrameTime * 3);
    ASSERT_TRUE(old) << "the old home is still there";
    app.Tap(Gallery.notice.value("title").toString());
    ASSERT_TRUE(app.AdvanceUntil([&] { return Home() && Home() != old && In(Gallery.scene); }, 10s)) << Loaded();
    app.Advance(1s);
    EXPECT_EQ(OpenSections(), QStringList{Gallery.scene});
    EXPECT_TRUE(Home()->IsInsideSection());
    BackHome(app, Gallery.scene);
    EXPECT_FALSE(Home()->IsInsideSection());
}
