/*
 * Runs the home in a test app against a local server and checks its popups object: birthday
 * greeting, announcement, module badges and equipment notice. The tests build a Driver, move its
 * clock until the popups reach a state, and compare their fields with the requests the server
 * recorded. Database rows or faults are changed first to vary a reply, and a further Start() on
 * the popups plays the part of a later start of the home. The signed-in profile is static state
 * shared with the app, so it has to be stored before the Start() that should see it.
 */
#include "ExtrasFixture.h"

#include "server/Fault.h"

namespace {

using PopupsJourney = ExtrasJourney;

/// A signed-in colleague of the stand-in with the given privilege.
void SignInAs(int id, int privilegio)
{
    // A second profile replaces the first as a whole, so fields left out here take the defaults of
    // ProfileData, not the values of an earlier sign-in.
    ProfileData data;
    data.id = id;
    data.privilegio = privilegio;
    data.nombres = {QStringLiteral("Camila")};
    data.apellidos = {QStringLiteral("Rojas")};
    ProfileManager::SetProfileData(data);
}

} // namespace

TEST_F(PopupsJourney, TheBirthdayGreetingAndTheAnnouncementShowUntilDismissed)
{
    Driver app(Options());
    // Home() gives null until the scene is up, so it is tested first and the fields are read only
    // after it. The fatal assertion protects the lines below, which dereference Home() without
    // asking again.
    ASSERT_TRUE(app.AdvanceUntil([] { return Home() && *Home()->popups.isPopup && *Home()->popups.isBirthday; }, 3s));
    EXPECT_EQ(app.server().all("popup/getPopUpActive.php").size(), 1);
    EXPECT_EQ(app.server().last("popup/getPopUpActive.php").body, "id_usuario=1");
    EXPECT_EQ(app.server().last("cumple/post_checkBirthday.php").body, "id_user=1");
    // The popup can be up while its picture is still on the way, so the picture is looked at once
    // the loading flag has dropped.
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Home()->popups.isPopupLoading; }, 3s));
    EXPECT_FALSE(Home()->popups.popupImage->isNull());
    app.Advance(0.5s);
    app.Snap("birthday", "popups");

    // The greeting stays until the dismissal has been answered.
    app.server().fault("cumple/post_insertCheckBirthdayMessage.php", StandIn::Fault::Late(1s));
    app.Tap("¡Gracias!");
    // The reply is held back for 1 s: the check after 0.5 s falls before the answer, the one after
    // 1.5 s behind it. A greeting that closed on the tap itself would fail the first.
    app.Advance(0.5s);
    EXPECT_TRUE(*Home()->popups.isBirthday);
    app.Advance(1s);
    EXPECT_FALSE(*Home()->popups.isBirthday);
    EXPECT_EQ(app.server().last("cumple/post_insertCheckBirthdayMessage.php").body, "id_user=1");
    app.Snap("announcement", "popups");

    app.Tap("Ver más");
    EXPECT_EQ(TestDevice::links()->opened.size(), 1);
    // value(0) gives an empty URL for an empty list, so a link that never opened fails the check
    // instead of reading out of range.
    EXPECT_TRUE(TestDevice::links()->opened.value(0).toString().endsWith("/media/comun/intranet.html"));

    // The toggle takes effect through the closing request: tipo=1 here, against tipo=0 in the next
    // test, which closes without it.
    app.Tap("No volver a mostrar");
    EXPECT_TRUE(*Home()->popups.toggleNotshowAgain);
    app.Tap("Cerrar");
    app.Advance(0.2s);
    EXPECT_FALSE(*Home()->popups.isPopup);
    EXPECT_TRUE(Home()->popups.popupImage->isNull()); // its picture is not kept for the rest of the run
    EXPECT_EQ(app.server().last("popup/agregarVistoPopup.php").body, "id_usuario=1&id_popup=1&tipo=1");

    // The next start of the home shows neither again.
    Home()->popups.Start();
    app.Advance(1s);
    EXPECT_FALSE(*Home()->popups.isPopup);
    EXPECT_FALSE(*Home()->popups.isBirthday);
    // The second request shows that the server was asked again and offered nothing, rather than
    // that Start() did no work.
    EXPECT_EQ(app.server().all("popup/getPopUpActive.php").size(), 2);
}

TEST_F(PopupsJourney, AnAnnouncementClosedWithoutTheToggleComesBack)
{
    Driver app(Options());
    ASSERT_TRUE(app.AdvanceUntil([] { return Home() && *Home()->popups.isPopup && *Home()->popups.isBirthday; }, 3s));
    app.Tap("¡Gracias!");
    app.Advance(0.5s);
    app.Tap("Cerrar");
    EXPECT_EQ(app.server().last("popup/agregarVistoPopup.php").body, "id_usuario=1&id_popup=1&tipo=0");
    // A view recorded with tipo=0 does not silence the announcement; a row with tipo 1 does, as
    // the no_mostrar case of the next test shows.
    Home()->popups.Start();
    ASSERT_TRUE(app.AdvanceUntil([] { return *Home()->popups.isPopup; }, 2s));
}

TEST_F(PopupsJourney, NoAnnouncementForAReplyWithoutOneOrAFailedOne)
{
    struct Case {
        const char* name;
        // Takes the Driver because the server belongs to it: a fault or a row can be arranged only
        // after the app has been built.
        std::function<void(Driver&)> arrange;
    };
    const std::vector<Case> cases{
        {"no popup in the reply", [](Driver& app) { app.server().db().exec("UPDATE popups SET estado = 0"); }},
        {"no_mostrar",
         [](Driver& app) {
             app.server().db().exec("INSERT INTO popups_vistos (id_popup, id_usuario, tipo) VALUES (1, 1, 1)");
         }},
        {"cut-off reply",
         [](Driver& app) { app.server().fault("popup/getPopUpActive.php", StandIn::Fault::Garbage()); }},
        {"server error",
         [](Driver& app) { app.server().fault("popup/getPopUpActive.php", StandIn::Fault::ServerError()); }},
        {"picture missing",
         [](Driver& app) { app.server().fault("/media/shell/aviso-seguridad.png", StandIn::Fault::ServerError()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, not per loop pass, so it is repeated by hand to
        // give each case a fresh start.
        SetUp();
        Driver app(Options());
        c.arrange(app);
        ASSERT_TRUE(app.AdvanceUntil([] { return Home() != nullptr; }));
        Home()->popups.Start(); // once more, now that the arrangement holds
        app.Advance(1.5s);
        // The one case in which the announcement still shows: only its picture is marked as
        // failed, and loading ends. The name is wrapped in std::string because comparing two char
        // pointers would compare addresses.
        if (std::string(c.name) == "picture missing") {
            EXPECT_TRUE(*Home()->popups.isPopup);
            EXPECT_TRUE(*Home()->popups.popupImageFailed);
            EXPECT_FALSE(*Home()->popups.isPopupLoading);
        } else {
            // One request comes from the home's own start and one from the Start() above, so the
            // missing popup is the result of the arranged reply.
            EXPECT_EQ(app.server().all("popup/getPopUpActive.php").size(), 2);
            EXPECT_FALSE(*Home()->popups.isPopup);
        }
    }
}

TEST_F(PopupsJourney, ModuleBadgesPulseForUnseenContentOfTheButtonsShown)
{
    Driver app(Options());
    Arrive(app);
    ASSERT_TRUE(app.AdvanceUntil([] { return !Home()->popups.highlighted->isEmpty(); }, 2s));
    EXPECT_EQ(app.server().last("get_vistos_home_v2.php").body, "id_usuario=1");
    // 12 has nothing unseen, 37 no entry and 3 no button.
    EXPECT_EQ(*Home()->popups.highlighted, (QList<int>{5, 9, 16}));
    EXPECT_EQ(ExtrasHome::badged, (QSet<int>{5, 9, 16})); // the home's own buttons follow
    double smallest = 1;
    double largest = 0;
    // One reading could land anywhere in the pulse, so the scale is sampled over 90 frames. The
    // limits leave room for frames that miss the turning points: the lowest sample must lie from
    // 0.75 to just under 0.77, the highest must pass 0.98.
    for (int i = 0; i < 90; ++i) {
        app.Advance(Clock::FrameTime);
        smallest = std::min(smallest, *Home()->popups.badgeScale);
        largest = std::max(largest, *Home()->popups.badgeScale);
    }
    EXPECT_LT(smallest, 0.77);
    EXPECT_GE(smallest, 0.75);
    EXPECT_GT(largest, 0.98);
    app.Snap("badges", "popups");

    // A section that reports a seen mark makes the home refresh; a count of 0 turns the badge off.
    app.server().db().exec("UPDATE vistos_modulos SET cantidad = 0 WHERE id_usuario = 1 AND id_modulo = 9");
    // The reload has to follow the UPDATE, since the badges change only when the server is asked
    // again.
    Home()->ReloadModuloVisto();
    app.Advance(0.5s);
    EXPECT_EQ(*Home()->popups.highlighted, (QList<int>{5, 16}));
    EXPECT_EQ(ExtrasHome::badged, (QSet<int>{5, 16}));

    // A failed refresh leaves the badges as they were; none left stops the pulse.
    app.server().fault("get_vistos_home_v2.php", StandIn::Fault::Garbage().once());
    // once() limits the fault to a single request, so the reload after the DELETE gets a proper
    // reply again.
    Home()->ReloadModuloVisto();
    app.Advance(0.5s);
    EXPECT_EQ(*Home()->popups.highlighted, (QList<int>{5, 16}));
    app.server().db().exec("DELETE FROM vistos_modulos WHERE id_usuario = 1");
    Home()->ReloadModuloVisto();
    app.Advance(0.5s);
    EXPECT_TRUE(Home()->popups.highlighted->isEmpty());
    // The scale goes back to full size instead of staying wherever the pulse stopped.
    EXPECT_EQ(*Home()->popups.badgeScale, 1);
}

TEST_F(PopupsJourney, TheEquipmentBadgeIsAskedForBySupervisorLevelsOnly)
{
    struct Case {
        int privilegio;
        bool asked;
    };
    // The levels that ask form a set and not a range: 12 and 14 ask, 13 between them does not.
    const std::vector<Case> cases{{1, true},  {6, true},  {12, true}, {14, true}, {17, true},
                                  {18, true}, {2, false}, {3, false}, {13, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.privilegio);
        SetUp();
        Driver app(Options());
        // Takes the supervisor with the most requests waiting, so the id is sure to suit the
        // notice; the text below expects that count to be 3.
        const int supervisor =
            app.server().db().scalar("SELECT id_jefe FROM epp_espera_jefe ORDER BY cantidad DESC LIMIT 1").toInt();
        ASSERT_TRUE(app.AdvanceUntil([] { return Home() != nullptr; }));
        app.Advance(1s);
        // The home came up before anyone signed in: no privilege, no badge. Now as the supervisor.
        EXPECT_TRUE(app.server().all("EPP/jefe/get_contador_solicitudes_espera_jefe.php").isEmpty());
        SignInAs(supervisor, c.privilegio);
        Home()->popups.Start();
        app.Advance(1s);
        const auto asked = app.server().all("EPP/jefe/get_contador_solicitudes_espera_jefe.php");
        EXPECT_EQ(asked.size(), c.asked ? 1 : 0);
        EXPECT_EQ(*Home()->popups.isEPP, c.asked);
        if (c.asked) {
            EXPECT_EQ(asked.value(0).body, QStringLiteral("id_usuario=%1").arg(supervisor));
            EXPECT_EQ(*Home()->popups.eppText, "3 solicitudes de EPP por aprobar");
        }
        if (c.privilegio == 1) {
            // Runs after the checks of the case, so these direct calls cannot influence them.
            Home()->popups.closeModalSpam();
            Home()->popups.InsertarCheckCumple();
            app.Advance(0.3s);
            app.Snap("equipment", "popups");
        }
    }
}
