/*
 * Runs sections of the app inside a simulated one: a Driver loads QML scenes, moves virtual time
 * forward, presses the back key and answers requests from an in-process server whose replies a
 * test can replace with faults. HomeStub, PruebaManager and CargaManager log what happens to them
 * in static lists, and the tests compare those lists as a whole, so a call too many fails as
 * surely as one too few. Scene roots are fetched by name from Scenes, and a null root is how a
 * test knows that a scene is unloaded. The tests follow a section through activation, first load,
 * slide-in, replies and closing. One test stands apart and checks the profile lookup on a bare
 * SectionBase.
 */
#include "Pruebas.h"

#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/GenericLoading.h"
#include "engine/Scenes.h"
#include "engine/VirtualClock.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

STANDIN_AREA(pruebas)
{
    // The reply is fixed, so a test can compare the delivered text character by character. Tests
    // that need a slow, broken or absent reply set a fault on this path and leave the handler as
    // it is.
    area.get("pruebas/lista.php", [](const StandIn::Request&, StandIn::Db&) {
        return StandIn::Reply::Json(QJsonObject{{"lista", QJsonArray{"uno", "dos"}}});
    });
    // Sends the posted fields back as JSON, which shows what the server decoded. QJsonObject keeps
    // its keys sorted and holds one value per key, so the reply says nothing about the order of
    // the fields or about repeated ones; order is checked on the recorded request body.
    area.post("pruebas/eco.php", [](const StandIn::Request& request, StandIn::Db&) {
        QJsonObject fields;
        for (const auto& [key, value] : request.form)
            fields.insert(key, value);
        return StandIn::Reply::Json(fields);
    });
    // The route exists so that a fault can be put on it: the test that uses it sets ServerError
    // first and expects a failure, not this empty object.
    area.get("pruebas/roto.php", [](const StandIn::Request&, StandIn::Db&) { return StandIn::Reply::Json({}); });
}

namespace {

class Sections : public testing::Test {
protected:
    // Runs once, before the first test of the suite. QML can only create types that are registered
    // by the time a scene is loaded, so this has to come before any Driver.
    static void SetUpTestSuite()
    {
        qmlRegisterType<HomeStub>("Pruebas", 1, 0, "HomeStub");
        qmlRegisterType<PruebaManager>("Pruebas", 1, 0, "PruebaManager");
        qmlRegisterType<CargaManager>("Pruebas", 1, 0, "CargaManager");
    }

    // The logs are static and outlive both the fixture and the Driver. The test framework calls
    // this once per test, so tests that build a new Driver for each case call it again by hand.
    void SetUp() override
    {
        HomeStub::calls.clear();
        PruebaManager::replies.clear();
        CargaManager::events.clear();
    }

    // The names are the keys used by Scenes::Root and by the home's Open. "Login" holds the home
    // stub, so it has to be up before a test can open either of the other two.
    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")},
                          {"Prueba", QUrl("qrc:/tests/Prueba.qml")},
                          {"Carga", QUrl("qrc:/tests/Carga.qml")}};
        return options;
    }

    // Gives null while the scene is not loaded, and also when its root is of another type, since
    // qobject_cast passes null through. It looks the root up on each call, so tests can use it as
    // a wait condition.
    HomeStub* home() { return qobject_cast<HomeStub*>(Scenes::Instance()->Root("Login")); }
    template <class T>
    static T* root(const QString& scene)
    {
        return qobject_cast<T*>(Scenes::Instance()->Root(scene));
    }

    /// Opens the section that slides in at once and returns it once it is in (none if it never is).
    CargaManager* openCarga(Driver& app)
    {
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a pointer. The explicit null checks take their place, and
        // callers assert on the result.
        EXPECT_TRUE(app.AdvanceUntil([&] { return home() != nullptr; }));
        if (!home())
            return nullptr;
        home()->Open("Carga");
        const bool in = app.AdvanceUntil(
            [] { return root<CargaManager>("Carga") && !*root<CargaManager>("Carga")->isStarting; }, 3s);
        return in ? root<CargaManager>("Carga") : nullptr;
    }

    /// Opens the section and returns the time at which its load was allowed to activate.
    void open(Driver& app)
    {
        // A failed ASSERT leaves this helper only; the test that called it runs on. Callers
        // therefore assert again on the root they wait for next.
        ASSERT_TRUE(app.AdvanceUntil([&] { return home() != nullptr; }));
        home()->Open("Prueba");
        // Loading is flagged as soon as Open returns, before any time has passed. The scene itself
        // is not there yet at this point.
        EXPECT_TRUE(SceneLoader::isLoading);
    }
};

} // namespace

TEST_F(Sections, OpenWithTheirTimingsAndCloseByTheBackKey)
{
    Driver app(options());
    open(app);
    // Activation waits half a second after the scene is built; the slide then takes half a second.
    app.Advance(0.45s);
    // 0.45 s is just short of the half-second wait, so no root may exist yet. The next wait adds
    // at most 0.2 s, which puts activation between 0.45 s and 0.65 s after opening.
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 0.2s));
    auto* section = qobject_cast<PruebaManager*>(Scenes::Instance()->Root("Prueba"));
    ASSERT_TRUE(section);
    // The slide starts with the first reply, which is also when hasInit turns true. Stopping here
    // gives the positions below a known starting time.
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->hasInit; }, 1s));

    EXPECT_TRUE(*section->isStarting);
    app.Back(); // ignored while sliding in
    app.Advance(0.25s);
    // A quarter of a second into a half-second slide the section is somewhere between the right
    // edge, at 1080, and its resting place at 0. The further 0.3 s makes 0.55 s in all, just past
    // the end.
    EXPECT_GT(section->x(), 0);
    EXPECT_LT(section->x(), 1080);
    app.Advance(0.3s);
    EXPECT_FALSE(*section->isStarting);
    EXPECT_EQ(section->x(), 0);
    // The single entry also proves that the early back key was dropped: had it been kept for
    // later, "canvas on" and "close" would follow here.
    EXPECT_EQ(HomeStub::calls, QStringList{"canvas off"});
    EXPECT_FALSE(SceneLoader::isLoading);
    EXPECT_EQ(PruebaManager::replies, QStringList{R"(0: {"lista":["uno","dos"]})"});
    app.Snap("shown", "core");

    app.Back();
    // The home is told at once, before the section has moved. The scene goes only after the
    // slide-out, which the 0.55 s below covers.
    EXPECT_EQ(HomeStub::calls, (QStringList{"canvas off", "canvas on", "close"}));
    app.Advance(0.55s);
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
}

// A send that never comes back leaves the section's busy indicator on; leaving the section by the back key must
// not leave it over the home, where it would take every touch.
TEST_F(Sections, ClosingTakesTheBusyIndicatorAlong)
{
    Driver app(options());
    open(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 2s));
    auto* section = root<PruebaManager>("Prueba");
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->isStarting; }, 2s));
    // Switched on directly, with no request behind it, so there is no reply that could switch it
    // off again. What is tested is that closing the section does so.
    GenericLoading::instance->EnableLoading(true);
    app.Advance(0.2s);

    app.Back();
    app.Advance(0.6s);
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
    EXPECT_FALSE(*GenericLoading::instance->isEnabled);
    // The flag alone is not enough: the panel must also have faded out completely within the 0.6 s
    // given to the close.
    EXPECT_EQ(*GenericLoading::instance->panel.alpha, 0);
}

// A section whose own back key does nothing is still left by it once its busy indicator has waited longer than
// any request with a time-out would; before that, or with the indicator down, the key does nothing.
TEST_F(Sections, TheBackKeyLeavesASectionUnderABusyIndicator)
{
    Driver app(options());
    app.server().fault("pruebas/eco.php", StandIn::Fault::Never());
    CargaManager* section = openCarga(app);
    ASSERT_TRUE(section);
    // First press, with the indicator down. It has to come before EnableLoading, because the same
    // key has a different effect once the indicator has been up long enough.
    app.Back();
    app.Advance(0.6s);
    ASSERT_EQ(root<CargaManager>("Carga"), section) << "the section's own back key does nothing";

    GenericLoading::instance->EnableLoading(true);
    Form form;
    form.add(u"campo"_qs, u"valor"_qs);
    section->LoadJSON(*PhpManager::webservices + u"pruebas/eco.php"_qs, form);
    // The second press comes one second before the limit and must do nothing. The 0.6 s after it
    // would be enough for a slide-out, so a section still there was not closing. With the 0.5 s
    // further down, the third press comes at LongestWait - 1 + 0.6 + 0.5, that is 0.1 s past the
    // limit.
    app.Advance(GenericLoading::LongestWait - 1s);
    app.Back();
    app.Advance(0.6s);
    ASSERT_EQ(root<CargaManager>("Carga"), section) << "a wait that may still end on its own is not given up";
    ASSERT_TRUE(*GenericLoading::instance->isEnabled);

    app.Advance(0.5s);
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Carga") == nullptr; }, 1s));
    EXPECT_FALSE(*GenericLoading::instance->isEnabled);
    // Only the last entry is compared, since opening the section has already put calls of its own
    // in the log.
    EXPECT_TRUE(HomeStub::calls.endsWith(u"close"_qs)) << HomeStub::calls.join(u", ").toStdString();
}

// A first reply that never comes would keep the loader's spinner, and every touch, for good: the back key gives up
// the wait, and nothing that arrives later opens the section again.
TEST_F(Sections, TheBackKeyGivesUpAFirstLoadThatNeverAnswers)
{
    Driver app(options());
    app.server().fault("pruebas/lista.php", StandIn::Fault::Never());
    open(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 2s));
    // Far longer than a normal first load takes, yet hasInit stays false: the section is built but
    // has not started to slide in, because that waits for the reply.
    app.Advance(5s);
    auto* section = root<PruebaManager>("Prueba");
    ASSERT_TRUE(section);
    EXPECT_FALSE(*section->hasInit);
    EXPECT_TRUE(SceneLoader::isLoading);

    app.Back();
    EXPECT_FALSE(SceneLoader::isLoading);
    EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") == nullptr; }, 2s));
    // There is no "canvas off" in front, unlike in a normal opening: the home is covered only once
    // a section has slid in, and this one never did.
    EXPECT_EQ(HomeStub::calls, (QStringList{"canvas on", "close"}));
    EXPECT_TRUE(PruebaManager::replies.isEmpty());
}

TEST_F(Sections, AFirstLoadThatFailsClosesTheSectionOnceWithTheHomeWarning)
{
    struct Case {
        const char* name;
        StandIn::Fault fault;
    };
    // An error status, a reply without content and a body that does not end must all lead to the
    // same calls and the same warning.
    const std::vector<Case> cases{
        {"status 500", StandIn::Fault::ServerError()},
        {"empty body", StandIn::Fault::Empty()},
        {"body without end", StandIn::Fault::Endless()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand to empty the logs between cases; otherwise the "error" of the case before
        // would satisfy the wait below at once.
        SetUp();
        Driver app(options());
        app.server().fault("pruebas/lista.php", c.fault);
        open(app);
        ASSERT_TRUE(app.AdvanceUntil([] { return HomeStub::calls.contains("error"); }, 2s));
        // The whole list is compared right after "error" appears, so the warning, the uncovering
        // of the home and the close belong to one step and keep this order.
        EXPECT_EQ(HomeStub::calls, (QStringList{"error", "canvas on", "close"}));
        EXPECT_TRUE(PruebaManager::replies.isEmpty());
        EXPECT_FALSE(SceneLoader::isLoading);
        app.Advance(0.3s);
        EXPECT_TRUE(app.Shows("Ha ocurrido un problema.\nInténtelo nuevamente"));
        // Turns the case name into a picture name without spaces: "status 500" becomes
        // "failed-status-500".
        app.Snap(QStringLiteral("failed-%1").arg(c.name).replace(' ', '-'), "core");
        // With the 0.3 s above this makes 0.8 s since the failure, enough for the slide-out. The
        // warning belongs to the home and outlasts the section; four seconds later it must have
        // gone by itself.
        app.Advance(0.5s);
        EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
        app.Advance(4s);
        EXPECT_FALSE(app.Shows("Ha ocurrido un problema.\nInténtelo nuevamente"));
    }
}

TEST_F(Sections, AReplyAfterTheSectionClosedIsNeverDelivered)
{
    Driver app(options());
    app.server().fault("pruebas/lista.php", StandIn::Fault::Late(3s));
    open(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 2s));
    // Closes the section while its first request is still open. The reply is held back for 3 s and
    // the test runs 4 s, so it arrives when the section is gone and must not reach the log.
    qobject_cast<SectionBase*>(Scenes::Instance()->Root("Prueba"))->ExitSection(true, true);
    app.Advance(4s);
    EXPECT_TRUE(PruebaManager::replies.isEmpty());
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
}

TEST(ProfileCheck, ReadsThePackagedTestProfileWhenNoOneHasSignedIn)
{
    // The profile is static state shared by all tests in the process. It is cleared here to force
    // the lookup and again at the end, so that later tests do not find someone signed in.
    ProfileManager::Clear();
    QObject owner;
    SectionBase section;
    bool fired = false;
    QObject::connect(&section, &SectionBase::OnCheckProfileExistence, [&] { fired = true; });
    VirtualClock clock(QDateTime(QDate(2026, 3, 5), QTime(8, 30)));
    section.CheckIfProfilesExists();
    // Without a profile the signal may need several frames, so events are processed on each one.
    // The limit of 100 frames turns a signal that never comes into a failed assertion and not an
    // endless loop.
    for (int i = 0; i < 100 && !fired; ++i)
        clock.Advance(Clock::FrameTime, [] { QCoreApplication::processEvents(); });
    ASSERT_TRUE(fired);
    ASSERT_TRUE(ProfileManager::CheckIfProfileExist());
    EXPECT_EQ(ProfileManager::GetShortName(), "Camila Rojas");
    // The packaged profile has a name but no token. An empty string and a null one compare equal
    // in Qt, so either passes.
    EXPECT_EQ(ProfileManager::GetToken(), QString());

    // With a profile, the check fires before it returns.
    fired = false;
    section.CheckIfProfilesExists();
    EXPECT_TRUE(fired);
    ProfileManager::Clear();
}

TEST_F(Sections, SigningOutLeavesTheStartSceneAloneWithNoSpinner)
{
    Driver app(options());
    open(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 2s));
    app.Advance(1s);
    // Goes to a scene by number, with false as the second argument, where opening a module passes
    // a name and true. Afterwards exactly "Start" and "Login" may be loaded, in that order, so the
    // open section must have been unloaded on the way.
    SceneLoader::SetNewScene(0, false);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Loaded() == QStringList{"Start", "Login"}; }, 3s));
    EXPECT_EQ(Scenes::Instance()->Root("Prueba"), nullptr);
    EXPECT_FALSE(SceneLoader::isLoading);
    EXPECT_FALSE(app.Shows("Cargando"));
}

TEST_F(Sections, EachFormOfTheLoadDeliversItsReplyOrItsFailureWithItsMode)
{
    Driver app(options());
    app.server().fault("pruebas/roto.php", StandIn::Fault::ServerError());
    CargaManager* section = openCarga(app);
    ASSERT_TRUE(section);

    // Packaged data files begin with the byte-order mark, which is never part of the text.
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // A failed ASSERT returns from the lambda only. A file that could not be written would show up
    // later as a wrong delivery in its case.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // A hexadecimal escape takes in every hex digit that follows it, so the text after the mark
    // must not begin with one; the brace here ends it. The three files cover a mark with text, two
    // bytes where the mark alone needs three, and a mark with nothing after it.
    write("marca.json", "\xEF\xBB\xBF{\"nombre\":\"Begoña\"}");
    write("corto.json", "{}");
    write("vacio.json", "\xEF\xBB\xBF");

    Form form;
    form.add(u"nombre"_qs, u"Ana María & Co"_qs);
    // A true value travels as "1", as the echoed replies and the recorded body below show.
    form.add(u"visto"_qs, true);
    const QString base = *PhpManager::webservices;
    struct Case {
        const char* name;
        std::function<void()> start;
        QString delivered;
        // Expected value on the section after the case. It is state carried from one case to the
        // next: only a failure with a mode writes it, so it stays 0 until "error 4", keeps 4
        // through all the files that load, and keeps 7 when the next failure has no mode. Moving a
        // case changes the numbers expected after it.
        int modeErrorID;
    };
    // The lambdas hold references to section, base, form and folder, all of which outlive the
    // table. An empty file, one shorter than the mark and an empty file name all count as success
    // with empty text; a named file that does not exist is an error. A number without a route
    // still ends in "error 9" and does not leave the caller waiting.
    const std::vector<Case> cases{
        {"get", [&] { section->LoadJSON(base + u"pruebas/lista.php"_qs); }, R"(json: {"lista":["uno","dos"]})", 0},
        {"get with a mode", [&] { section->LoadJSON(base + u"pruebas/lista.php"_qs, 3); },
         R"(json 3: {"lista":["uno","dos"]})", 0},
        {"post", [&] { section->LoadJSON(base + u"pruebas/eco.php"_qs, form); },
         R"(json: {"nombre":"Ana María & Co","visto":"1"})", 0},
        {"post with a mode", [&] { section->LoadJSON(base + u"pruebas/eco.php"_qs, form, 5); },
         R"(json 5: {"nombre":"Ana María & Co","visto":"1"})", 0},
        {"failed get", [&] { section->LoadJSON(base + u"pruebas/roto.php"_qs); }, "error", 0},
        {"failed get with a mode", [&] { section->LoadJSON(base + u"pruebas/roto.php"_qs, 4); }, "error 4", 4},
        {"file", [&] { section->LoadJSON(folder, u"marca.json"_qs); }, R"(json: {"nombre":"Begoña"})", 4},
        {"file with a mode", [&] { section->LoadJSON(folder, u"marca.json"_qs, 6); }, R"(json 6: {"nombre":"Begoña"})",
         4},
        {"empty file", [&] { section->LoadJSON(folder, u"vacio.json"_qs, 2); }, "json 2: ", 4},
        {"file shorter than its mark", [&] { section->LoadJSON(folder, u"corto.json"_qs); }, "json: ", 4},
        {"no file named", [&] { section->LoadJSON(folder, QString(), 8); }, "json 8: ", 4},
        {"missing file", [&] { section->LoadJSON(folder, u"nada.json"_qs, 7); }, "error 7", 7},
        {"missing file without a mode", [&] { section->LoadJSON(folder, u"nada.json"_qs); }, "error", 7},
        {"number outside the route table", [&] { section->LoadJSON(PhpManager::GetNoticiasWebService(9), 9); },
         "error 9", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CargaManager::events.clear();
        c.start();
        ASSERT_TRUE(app.AdvanceUntil([] { return !CargaManager::events.isEmpty(); }, 2s));
        // The wait ends at the first event. The extra 0.1 s gives a second delivery time to
        // appear, which the comparison with a one-entry list would then catch.
        app.Advance(0.1s);
        EXPECT_EQ(CargaManager::events, QStringList{c.delivered});
        EXPECT_EQ(section->modeErrorID, c.modeErrorID);
    }
    // Fields go out in the order they were added. Spaces become plus signs, the accented letter
    // its two UTF-8 bytes, and the ampersand inside the value is escaped so that it does not start
    // a new field.
    EXPECT_EQ(app.server().last("pruebas/eco.php").body, "nombre=Ana+Mar%C3%ADa+%26+Co&visto=1");
    // Once shown, a failure is only logged: the section stays.
    EXPECT_FALSE(HomeStub::calls.contains("error"));
    EXPECT_EQ(root<CargaManager>("Carga"), section);
    EXPECT_EQ(section->x(), 0);
}

TEST_F(Sections, PushMessagesSendTheirFieldsInOrderAndOnlyTheGivenTokens)
{
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([&] { return home() != nullptr; }));
    home()->Open("Carga");
    ASSERT_TRUE(app.AdvanceUntil([] { return root<CargaManager>("Carga") != nullptr; }, 3s));
    CargaManager* section = root<CargaManager>("Carga");

    struct Case {
        const char* name;
        std::function<void()> send;
        QByteArray body;
    };
    // Tokens are joined with a comma, which is escaped as %2C: "a", "", "c", "" gives a%2Cc. With
    // no token left the message is still sent, with an empty token field. The number comes last in
    // each body.
    const std::vector<Case> cases{
        {"one device", [&] { section->PushMsg(u"tok-1"_qs, u"Turno"_qs, u"Cambio de bus"_qs, 12); },
         "is_test=0&token=tok-1&titulo=Turno&mensaje=Cambio+de+bus&id_modulo=12"},
        {"several, the empty ones left out",
         [&] {
             section->PushMsg(QStringList{"a", "", "c", ""}, u"Hola"_qs, u"¿Vienes?"_qs, 5);
         },
         "is_test=0&token=a%2Cc&titulo=Hola&mensaje=%C2%BFVienes%3F&id_modulo=5"},
        {"only empty tokens",
         [&] {
             section->PushMsg(QStringList{"", ""}, u"Hola"_qs, u"Nada"_qs, 5);
         },
         "is_test=0&token=&titulo=Hola&mensaje=Nada&id_modulo=5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps all requests of the test, so a new one shows as a higher count: with
        // one message already recorded, the second case waits for two. Without this the wait would
        // pass on the message of the case before.
        const int before = int(app.server().all("post_push_generico.php").size());
        c.send();
        ASSERT_TRUE(
            app.AdvanceUntil([&] { return int(app.server().all("post_push_generico.php").size()) > before; }, 2s));
        EXPECT_EQ(app.server().last("post_push_generico.php").body, c.body);
    }
}

TEST_F(Sections, APushForAnotherModuleAsksFirstOrLeavesAtOnce)
{
    const QString ask = QStringLiteral("confirm: Se cambiará la sección actual.\n¿Desea salir de la actual?");
    struct Case {
        const char* name;
        bool confirmOpen;
        bool popUp;
        QStringList calls;
        bool leaves;
    };
    // With no question open, popUp decides between asking and leaving. With one already open, the
    // push only closes it: no second question, and the section stays.
    const std::vector<Case> cases{
        {"asks", false, true, {ask, "confirm on"}, false},
        {"leaves at once", false, false, {"canvas on", "close"}, true},
        {"an open question is closed and the section stays", true, true, {"confirm off"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Driver app(options());
        ASSERT_TRUE(app.AdvanceUntil([&] { return home() != nullptr; }));
        home()->Open("Carga");
        ASSERT_TRUE(app.AdvanceUntil(
            [] { return root<CargaManager>("Carga") && !*root<CargaManager>("Carga")->isStarting; }, 3s));
        home()->isConfirm = c.confirmOpen;
        // Opening the section has already logged calls. Clearing them here leaves just those
        // caused by the push.
        HomeStub::calls.clear();
        Q_EMIT home()->OnClickPush(c.popUp);
        // Compared before any time passes, so the section has to react to the signal directly.
        // Whether it really leaves shows only after the slide-out, hence the 0.6 s before the last
        // check.
        EXPECT_EQ(HomeStub::calls, c.calls);
        app.Advance(0.6s);
        EXPECT_EQ(root<CargaManager>("Carga") == nullptr, c.leaves);
    }
}

TEST_F(Sections, AClosingSectionUnloadsItsOwnSceneAndIgnoresLaterReplies)
{
    Driver app(options());
    app.server().fault("pruebas/lista.php", StandIn::Fault::ServerError());
    open(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return HomeStub::calls.contains("error"); }, 2s));
    PruebaManager* section = root<PruebaManager>("Prueba");
    ASSERT_TRUE(section);

    // While it slides out, further replies of its first requests arrive and the home screen opens the next
    // module: neither brings the section back nor closes it a second time, and the next module stays.
    section->ErrorJSONid(1);
    // Called directly on a section that is already closing, as a late first reply would do. It
    // must not start the slide-in again, which is why hasInit is still expected to be false below.
    section->MoveMainRectAtStart();
    section->CloseSection();
    // Set by hand because SetNewScene is called here without going through the home's Open. From
    // now on the home names "Carga" as current while "Prueba" is still sliding out, so a close
    // that unloaded the current scene would take the wrong one.
    home()->currentSceneName = u"Carga"_qs;
    SceneLoader::SetNewScene(u"Carga"_qs, true);
    EXPECT_EQ(HomeStub::calls, (QStringList{"error", "canvas on", "close"}));
    EXPECT_FALSE(*section->hasInit);

    app.Advance(0.55s);
    EXPECT_EQ(root<PruebaManager>("Prueba"), nullptr);
    ASSERT_TRUE(app.AdvanceUntil([] { return root<CargaManager>("Carga") != nullptr; }, 2s));
    app.Advance(1s);
    EXPECT_NE(root<CargaManager>("Carga"), nullptr);
    // The added "canvas off" comes from the next module sliding in. There is still just one
    // "close", and the extra second above shows that the module was not unloaded late.
    EXPECT_EQ(HomeStub::calls, (QStringList{"error", "canvas on", "close", "canvas off"}));
}

// Once a section has slid in, the home beneath it is not drawn and keeps its size, though it stays active; it is
// drawn again, at the layer's size of the moment, before the section starts sliding out.
TEST_F(Sections, TheCoveredHomeIsNotDrawnUntilTheSectionLeaves)
{
    Driver app(options());
    open(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") != nullptr; }, 2s));
    auto* section = root<PruebaManager>("Prueba");
    app.Advance(0.25s); // sliding in: the home shows beside it
    EXPECT_GT(section->x(), 0);
    EXPECT_FALSE(Scenes::Instance()->IsCovered("Login"));
    // Opacity is read on the item that holds the home, not on the home itself, which goes on being
    // active while hidden.
    EXPECT_EQ(home()->parentItem()->opacity(), 1);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->isStarting; }, 1s));
    EXPECT_TRUE(Scenes::Instance()->IsCovered("Login"));
    EXPECT_EQ(home()->parentItem()->opacity(), 0);
    EXPECT_TRUE(home()->IsActive());

    // The window turns: the section takes the new size, the covered home keeps its own.
    const QSizeF portrait = home()->size();
    app.window()->resize(app.window()->size().transposed());
    // Waits for the section to take the swapped width and height. Only then does the unchanged
    // size of the home mean that it was left alone, and not that the resize had yet to arrive.
    ASSERT_TRUE(app.AdvanceUntil([&] { return section->size() == portrait.transposed(); }, 1s));
    EXPECT_EQ(home()->size(), portrait);

    // It is drawn again, at the size of the moment, before the section has moved.
    double shownAt = -1;
    // Records where the section was when the home became visible; -1 means that it never did. The
    // section is the context object, so the connection ends with it and the lambda cannot read a
    // deleted item.
    QObject::connect(home()->parentItem(), &QQuickItem::opacityChanged, section, [&] { shownAt = section->x(); });
    app.Back();
    EXPECT_EQ(shownAt, 0);
    EXPECT_FALSE(Scenes::Instance()->IsCovered("Login"));
    EXPECT_EQ(home()->parentItem()->opacity(), 1);
    // The home missed the resize while covered and has to catch up in the same step in which it is
    // shown, or it would appear at its old size beside the section sliding out.
    EXPECT_EQ(home()->size(), portrait.transposed());
    EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Prueba") == nullptr; }, 1s));
    EXPECT_EQ(home()->parentItem()->opacity(), 1);
}
