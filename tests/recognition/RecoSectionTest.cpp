/*
 * Exercises the recognition section as a whole: its start-up requests, the buttons a user is
 * given, and the movement between its screens. Two things are tracked side by side, the numeric
 * level that decides what the back key does and the screen that is visible and takes input, and
 * many checks make sure that they agree. Screens slide, so tests advance about 0.6 s after a move
 * before they look. Some tests put their own objects in place of the section's screens and must
 * take them out again before they end.
 */
#include "RecoJourney.h"

#include "engine/Sound.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/home/ReconScMain.h"
#include "server/Db.h"
#include "support/Printers.h"

#include <QQuickItem>

#include <gmock/gmock.h>

using namespace RecoJourney;
using Reco::ReconScMain;

namespace {

class RecoSection : public testing::Test {
protected:
    // Runs once per test, not once per Driver, so tests that start several in a loop repeat the
    // profile and shortcut resets themselves.
    void SetUp() override
    {
        Device::UseTestForms();
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override { ProfileManager::Clear(); }

    static ReconScMain* scMain() { return &Section()->scMain; }
    static int level() { return *Section()->seccion; }
    // Looks a screen up by its name field and gives nullptr when there is none. Callers use the
    // result directly, so the names they pass must exist in the section.
    static Reco::Pantalla* Find(const char* name)
    {
        for (Reco::Pantalla* p : Section()->findChildren<Reco::Pantalla*>()) {
            if (p->name == QLatin1StringView(name))
                return p;
        }
        return nullptr;
    }
    /// The screen on top that takes input.
    static QString shownScreen()
    {
        // Keeps the highest z among the screens that take input and are not fully transparent; at
        // equal z the one found first stays. Totales is left out, so it is not reported as the
        // current screen. The result is empty when no screen qualifies.
        Reco::Pantalla* top = nullptr;
        for (Reco::Pantalla* p : Section()->findChildren<Reco::Pantalla*>()) {
            if (p->name != u"Totales" && *p->interactable && *p->alpha > 0 && (!top || *p->z > *top->z))
                top = p;
        }
        return top ? top->name : QString();
    }
};

// Checks the content of the start-up requests, then that the home shows what their answers allow
// for this profile.
TEST_F(RecoSection, StartsWithTheSevenRequestsAndShowsTheHome)
{
    Driver app(Options());
    Open(app);
    // The home opens at its top, though its buttons and tabs appear as the answers arrive.
    auto* wall = Section()->findChild<QQuickItem*>(u"recoMuro"_qs);
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->property("atYBeginning").toBool()) << wall->property("contentY").toDouble();

    // Sent in this order, all at once: they reach the service in any order.
    // The leader's periods are asked once his answer has come: after these.
    EXPECT_THAT(RecoPaths(app.server()).mid(0, 7), testing::UnorderedElementsAreArray(StartUp));
    EXPECT_EQ(app.server().last(u"reconocimiento/get_canReconocer.php"_qs).rawQuery, "id_usuario=1");
    EXPECT_EQ(app.server().last(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).rawQuery,
              "tipo=0&id_usuario=1&uid=0&limite=30&interno_externo=1");
    EXPECT_EQ(app.server().last(u"reconocimiento/checkUsuarioExterno.php"_qs).body, "id_usuario=1");
    EXPECT_EQ(app.server().last(u"reconocimiento/is_medal.php"_qs).body, "id_usuario=1");
    EXPECT_EQ(app.server().last(u"reconocimiento/miequipo/post_get_info_leader.php"_qs).body, "id_user=1");

    // Camila may give, to groups too, is level 14 and leads a team.
    EXPECT_TRUE(app.Shows(u"Individual"_qs));
    EXPECT_TRUE(app.Shows(u"Grupal"_qs));
    EXPECT_TRUE(app.Shows(u"Reconocer como líder"_qs));
    EXPECT_TRUE(app.Shows(u"Mi equipo"_qs));
    EXPECT_FALSE(app.Shows(u"Reconocer a un compañero"_qs));
    EXPECT_TRUE(app.Shows(u"Externos"_qs));
    // The wall request asks for up to 30 rows, yet 15 are expected, so this count depends on the
    // server's data.
    EXPECT_EQ(Section()->muro.Count(), 15);
    EXPECT_TRUE(HomeAtTop()) << "the buttons that arrive with the replies push nothing out of view";
    app.Snap(u"inicio"_qs);
}

/// Each start-up request failing alone: the programme stays open and everything else arrives.
TEST_F(RecoSection, EachStartUpRequestMayFailAlone)
{
    // A fresh Driver per path gives each failure its own server and start-up, so no earlier fault
    // carries over.
    for (const QString& path : StartUp) {
        SCOPED_TRACE(path.toStdString());
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
        Driver app(Options());
        // Must come before Open, which is where the start-up requests are sent.
        app.server().fault(path, StandIn::Fault::ServerError());
        Open(app);
        // The leader's periods are asked once his answer has come: after these.
        EXPECT_THAT(RecoPaths(app.server()).mid(0, 7), testing::UnorderedElementsAreArray(StartUp));
        EXPECT_EQ(app.TopScene(), u"ReconocimientoZELTA"_qs);
        EXPECT_FALSE(*Section()->isStarting);
        // Each of the name fragments used here and below occurs in exactly one of the seven paths,
        // so a failing request takes away its own part of the home and leaves the others expected.
        const bool wallFailed = path.contains(u"update_externo");
        EXPECT_EQ(Section()->muro.Count(), wallFailed ? 0 : 15);
        EXPECT_EQ(app.Shows(u"Externos"_qs), !path.contains(u"checkUsuarioExterno"));
        EXPECT_EQ(app.Shows(u"Mi equipo"_qs), !path.contains(u"info_leader"));
        const bool buttons = !path.contains(u"canReconocer");
        EXPECT_EQ(app.Shows(u"Individual"_qs), buttons);
        // The senior button waits for the may-give answer as well.
        EXPECT_EQ(app.Shows(u"Reconocer como líder"_qs), buttons);
    }
}

// Shows which right or level each button depends on by varying them between four users.
TEST_F(RecoSection, GiveButtonsFollowTheRightAndTheLevel)
{
    struct Case {
        int id;
        int nivel;
        bool puede;
        bool individual, grupal, senior, equipo;
    };
    // Read by column: individual is the opposite of puede, grupal equals it, and senior follows
    // the level, true at 14 and false at 13 and 12. User 6 shows that senior does not need the
    // right to give to groups.
    const Case cases[] = {
        {1, 14, true, false, true, true, true},   // leader at level 14
        {2, 13, true, false, true, false, true},  // leader at level 13
        {6, 14, false, true, false, true, false}, // may not give to groups, yet level 14
        {9, 12, true, false, true, false, false}, // no team
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ProfileManager::Clear();
        ProfileData profile;
        profile.id = c.id;
        profile.nivel = c.nivel;
        profile.nombres = {u"Prueba"_qs};
        profile.apellidos = {u"Uno"_qs};
        ProfileManager::SetProfileData(profile);
        ProfileManager::SetModulos(u"{\"modulos\":[2,3,4]}"_qs);
        MainScreen::ResetShortcut();
        Driver app(Options());
        // Written before the section opens, so that the may-give request sent at start-up is
        // answered with this value.
        app.server().db().exec("UPDATE reco_permisos SET puede_reconocer = ? WHERE id_usuario = ?",
                               {c.puede ? 1 : 0, c.id});
        Open(app);
        EXPECT_EQ(app.Shows(u"Reconocer a un compañero"_qs), c.individual);
        EXPECT_EQ(app.Shows(u"Individual"_qs), c.grupal);
        EXPECT_EQ(app.Shows(u"Grupal"_qs), c.grupal);
        EXPECT_EQ(app.Shows(u"Reconocer como líder"_qs), c.senior);
        EXPECT_EQ(app.Shows(u"Mi equipo"_qs), c.equipo);
        if (c.id == 6)
            app.Snap(u"inicio-sin-grupal"_qs);
    }
}

// Walks through the levels and checks after each back key that the level and the visible screen
// still match.
TEST_F(RecoSection, BackKeyFollowsTheLevels)
{
    Driver app(Options());
    Open(app);

    // Level 1: my recognitions, then back home.
    app.Tap(u"Mi perfil"_qs);
    EXPECT_EQ(level(), 1);
    app.Advance(0.6s);
    EXPECT_EQ(shownScreen(), u"Perfil"_qs);
    EXPECT_TRUE(app.Shows(u"Mis reconocimientos"_qs));
    app.Back();
    EXPECT_EQ(level(), 0);
    app.Advance(0.6s);
    EXPECT_EQ(shownScreen(), u"Home"_qs);

    // Level 2 goes straight back to the home, not to level 1.
    app.Tap(u"Individual"_qs);
    EXPECT_EQ(level(), 2);
    app.Advance(0.6s);
    EXPECT_EQ(shownScreen(), u"Reconocer"_qs);
    // Steps 2 and 3 are opened by the steps themselves: here as they would.
    Reco::ChangeVentana toStep2;
    // Moving the screens and setting the level are two separate calls. Both are made here, because
    // the back key acts on the level and would otherwise start from the wrong step.
    toStep2.pantalla = Find("Reconocer");
    toStep2.Moveon(Find("Reconociendo"));
    Section()->ChangeSeccion(3);
    app.Advance(0.6s);
    Reco::ChangeVentana toStep3;
    toStep3.pantalla = Find("Reconociendo");
    toStep3.Moveon(Find("Confirmar"));
    Section()->ChangeSeccion(4);
    app.Advance(0.6s);
    EXPECT_EQ(shownScreen(), u"Confirmar"_qs);

    // From level 4 the back key gives 3, then 2, then 0: level 1 belongs to the profile and is not
    // part of this path.
    const std::pair<int, const char*> steps[] = {{3, "Reconociendo"}, {2, "Reconocer"}, {0, "Home"}};
    for (const auto& [after, screenName] : steps) {
        app.Back();
        EXPECT_EQ(level(), after);
        app.Advance(0.6s);
        EXPECT_EQ(shownScreen(), QLatin1StringView(screenName));
    }

    // Level 5 has no back action: it only steps down; above 5 the level stays.
    Section()->ChangeSeccion(5);
    app.Back();
    EXPECT_EQ(level(), 4);
    Section()->ChangeSeccion(7);
    app.Back();
    EXPECT_EQ(level(), 7);
    // Put back by hand, since the back key does nothing at level 7 and the next check has to start
    // from the home.
    Section()->ChangeSeccion(0);

    // Level 0 leaves without asking.
    app.Back();
    // The section is gone after this, so nothing below may reach it through Section().
    ASSERT_TRUE(app.AdvanceUntil([] { return Section() == nullptr; }, 3s));
    EXPECT_FALSE(app.Shows(u"Se cambiará la sección actual.\n¿Desea salir de la actual?"_qs));
}

// Checks that a running slide blocks both further taps and the back key, so that two moves cannot
// overlap.
TEST_F(RecoSection, ASlideTakesNoSecondTapAndNoBackKey)
{
    Driver app(Options());
    Open(app);
    const qsizetype before = Sound::Played().size();

    app.Tap(u"Mi perfil"_qs);
    // Short enough that the slide is still running, which the next line confirms.
    app.Advance(0.1s);
    EXPECT_TRUE(*scMain()->moverOn);
    // A second forward tap while sliding: no second slide, no second pop.
    Section()->Entrar(1, Find("MiEquipo"));
    // The back key mid-slide is ignored, so the level still matches the screen.
    app.Back();
    EXPECT_EQ(level(), 1);
    // Brings the time since the tap to 0.6 s, enough for the slide to finish.
    app.Advance(0.5s);
    EXPECT_FALSE(*scMain()->moverOn);
    EXPECT_EQ(shownScreen(), u"Perfil"_qs);
    const QStringList played = Sound::Played().mid(before);
    // Exactly one sound, from the first tap. The refused second move must be silent too.
    EXPECT_EQ(played, QStringList{u"qrc:/Velunda/Recognition/sounds/pop.wav"_qs});
    // The screen left behind is parked, faded and takes no input.
    EXPECT_EQ(*Find("Home")->x, 1080);
    EXPECT_FALSE(*Find("Home")->interactable);
}

TEST_F(RecoSection, MovingBackToTheHomeTurnsTheWallSliderOn)
{
    // Stands in for the wall and records each value it is told, so that both the order and the
    // number of calls can be compared.
    struct Wall : Reco::WallScreen {
        QList<bool> slider;
        void SetSliderOn(bool on) override { slider << on; }
    };
    Driver app(Options());
    Open(app);
    Wall wall;
    // The pointer is shared and the replacement lives on this test's stack, so the earlier value
    // is kept and put back at the end; otherwise it would point to a destroyed object.
    Reco::WallScreen* previous = Reco::ReconScreens::wall;
    Reco::ReconScreens::wall = &wall;

    app.Tap(u"Mi perfil"_qs); // forward: off
    app.Advance(0.6s);
    app.Back(); // back to "Home": on
    app.Advance(0.6s);
    app.Tap(u"Individual"_qs);
    app.Advance(0.6s);
    Reco::ChangeVentana step1;
    step1.pantalla = Find("Reconocer");
    step1.Moveon(Find("Reconociendo"));
    app.Advance(0.6s);
    Reco::ChangeVentana step2;
    step2.pantalla = Find("Reconociendo");
    step2.MoveOff(Find("Reconocer")); // back to another screen: untouched
    app.Advance(0.6s);
    // The entries are the move to the profile, the return home, the move to Reconocer and the move
    // to Reconociendo. The step back to Reconocer adds none, so there are four entries for five
    // moves.
    EXPECT_EQ(wall.slider, (QList<bool>{false, true, false, false}));
    Reco::ReconScreens::wall = previous;
}

TEST_F(RecoSection, TabsSwitchTheWall)
{
    Driver app(Options());
    Open(app);
    app.Tap(u"Externos"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    app.Advance(0.1s);
    // The other tab starts its own list: interno_externo changes to 2 and uid is 0, so nothing is
    // carried over from the rows shown before.
    EXPECT_EQ(app.server().last(u"reconocimiento/get_reconocimientos_update_externo.php"_qs).rawQuery,
              "tipo=0&id_usuario=1&uid=0&limite=30&interno_externo=2");
    EXPECT_TRUE(*Section()->muro.externos);
    EXPECT_EQ(Section()->muro.Count(), 15);
    app.Snap(u"muro-externos"_qs);
}

// A finger that lands on a button and then moves must scroll the list and not press the button.
TEST_F(RecoSection, ADragBegunOnAButtonScrollsTheList)
{
    Driver app(Options());
    Open(app);
    auto* wall = Section()->findChild<QQuickItem*>(u"recoMuro"_qs);
    ASSERT_TRUE(wall);
    const qsizetype beforeSounds = Sound::Played().size();
    QQuickItem* button = app.Find(u"Individual"_qs);
    ASSERT_TRUE(button);
    // The button's centre in scene coordinates, which the swipe works in; the button's own
    // coordinates start at its corner.
    const QPointF start = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    const double before = wall->property("contentY").toDouble();
    app.Swipe(start, start - QPointF(0, 700));
    app.Advance(1s);
    // The drag covers 700 but 300 is enough here, so the check does not depend on exactly how far
    // the list follows the finger.
    EXPECT_GT(wall->property("contentY").toDouble(), before + 300);
    // The unchanged level and the unchanged number of sounds together show that the button did not
    // react.
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(Sound::Played().size(), beforeSounds);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    app.Advance(0.3s);
    app.Snap(u"muro"_qs);
}

TEST_F(RecoSection, TotalsPanelPopsOpenAndCloses)
{
    Driver app(Options());
    Open(app);
    app.Tap(u"Por valor"_qs);
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"Aún no tienes reconocimientos por valor"_qs));
    // The box grows as it opens; a scale of 1 means that the opening has finished.
    EXPECT_NEAR(*Section()->findChild<Reco::ReconPopUp*>()->boxScale, 1, 0.01);
    app.Snap(u"totales"_qs);
    app.Tap(u"Cerrar"_qs);
    app.Advance(0.6s);
    EXPECT_FALSE(*Section()->findChild<Reco::ReconPopUp*>()->active);
    EXPECT_FALSE(app.Shows(u"Cerrar"_qs));
}

} // namespace

namespace {

// Checks that Reconocido prepares a change of screens which the next touch carries out, once.
TEST_F(RecoSection, TheOverlaySwapWaitsForTheNextTouch)
{
    Driver app(Options());
    Open(app);
    // These two screens belong to the test and are handed to scMain as plain pointers. They are
    // destroyed before the Driver, while the section still exists, so the pointers are set to null
    // at the end.
    Reco::Pantalla reconocido;
    reconocido.SetParked(true);
    Reco::Pantalla oscuro;
    scMain()->pantallaReconocido = &reconocido;
    scMain()->panelOscuro = &oscuro;

    scMain()->Reconocido();
    EXPECT_TRUE(*scMain()->isReconocido);
    // The home is still in place: the call has armed the change without moving anything.
    EXPECT_EQ(*Find("Home")->x, 0);
    app.TapAt({540, 1700});
    EXPECT_FALSE(*scMain()->isReconocido);
    EXPECT_EQ(*Find("Home")->x, 1080);
    EXPECT_EQ(*reconocido.x, 0);
    EXPECT_EQ(*oscuro.alpha, 0);
    // Disarmed: a further touch swaps nothing.
    app.TapAt({540, 1700});
    EXPECT_EQ(*reconocido.x, 0);
    scMain()->pantallaReconocido = nullptr;
    scMain()->panelOscuro = nullptr;
}

// Closes the section while two of its requests are unanswered, to check that their late replies do
// no harm.
TEST_F(RecoSection, LeavingWhileRequestsRunHandlesNoReply)
{
    Driver app(Options());
    app.server().fault(u"reconocimiento/get_canReconocer.php"_qs, StandIn::Fault::Late(3s));
    app.server().fault(u"reconocimiento/get_reconocimientos_update_externo.php"_qs, StandIn::Fault::Late(3s));
    // The steps of Open are written out here, because Open waits for the requests to finish and
    // the test has to leave before that.
    ArriveHome(app);
    app.Tap(u"Reconocimiento"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Section() && !*Section()->isStarting; }, 5s));
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return Section() == nullptr; }, 3s));
    // Runs past the 3 s delay, so both replies fall due after the section has gone.
    app.Advance(4s);
    EXPECT_EQ(app.TopScene(), u"Login"_qs); // the home, started in place of the sign-in
    // The shared client pointer must be empty as well, so that nothing can reach the client of a
    // closed section through it.
    EXPECT_FALSE(Reco::ReconScWebservices::scWebservices);
}

} // namespace
