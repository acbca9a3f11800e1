#include "AwaitWarning.h"
#include "support/HomeArrival.h"

#include "app/App.h"
#include "core/analytics/PushServiceManager.h"
#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Passwords.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/login/LoginManager.h"
#include "shell/login/SavedLogin.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QTemporaryDir>

using namespace StandIn;

namespace {

/// What the user is told when the sign-in that was to be remembered could not be kept.
const QString NotKept =
    u"No se pudieron guardar tus datos en este dispositivo.\nLa próxima vez tendrás que iniciar sesión de nuevo"_qs;

const QString Form = QStringLiteral("Iniciar sesión");

/// A run of the app whose saved sign-in lives in a folder of its own; a sign-in goes on to the real home screen.
class LoginJourney : public testing::Test {
protected:
    // Both are static, so without this a test would begin with what the one before it left behind.
    void SetUp() override
    {
        LoginManager::skipLoad = false;
        ProfileManager::Clear();
    }
    void TearDown() override { ProfileManager::Clear(); }

    // Each call within a test names the same folder, so a second Driver finds the sign-in that the
    // first one saved. With start false the app stays down until Start is called.
    Driver::Options Options(bool start = true) const
    {
        Driver::Options options;
        options.settings = {u"login.folder="_qs + folder.path()};
        options.start = start;
        return options;
    }

    // Starts a driver made with Options(false), once the test has prepared the device.
    void Start(Driver& app) const
    {
        // Passes the same login folder as Options and a fixed window size. App's Start returns
        // something empty on success, so anything else fails the assertion.
        App::Options start;
        start.window = QSize(1080, 1920);
        start.settings = Options().settings;
        ASSERT_TRUE(app.app().Start(start).isEmpty());
    }

    // Waits for the form, after the splash has gone.
    static void ReachForm(Driver& app)
    {
        // The button's text alone is not enough, since the splash has to move aside as well:
        // splashXValue is 0 while it stands in place and greater than 0 once it has moved.
        // ASSERT_TRUE returns from the function it stands in and so needs a void one; ReachHome
        // returns a bool for the caller to assert instead.
        ASSERT_TRUE(app.WaitFor(u"Ingresar"_qs));
        ASSERT_TRUE(
            app.AdvanceUntil([] { return LoginManager::instance && LoginManager::instance->splashXValue() > 0; }));
    }

    // Waits for the home screen to have laid out its buttons after a sign-in.
    static bool ReachHome(Driver& app)
    {
        // The cast gives null while there is no home screen or when the current MainManager is not
        // a MainScreen, so the wait simply goes on until a laid-out MainScreen is there.
        return app.AdvanceUntil([] {
            const auto* home = qobject_cast<MainScreen*>(MainManager::instance.data());
            return home && *home->isLaidOut;
        });
    }

    // Removes up to 16 characters, counted back from the end. A formatted RUT such as 18.391.422-7
    // has 12, so it goes completely. A mail of 28 characters would not; the recovery test relies
    // on the form emptying that field after a failure. Returns the Driver so that Type can follow
    // in the same statement, while the field still has the focus.
    static Driver& Clear(Driver& app, const QString& field)
    {
        app.Tap(field);
        app.PressKey(Qt::Key_End);
        for (int i = 0; i < 16; ++i)
            app.PressKey(Qt::Key_Backspace);
        return app;
    }

    // Returns right after the tap, without waiting for a reply, so the caller has to wait for the
    // home screen or for a message.
    static void SignIn(Driver& app, const QString& rut, const QString& password)
    {
        app.TypeInto(u"RUT"_qs, rut);
        app.TypeInto(u"Contraseña"_qs, password);
        app.Tap(u"Ingresar"_qs);
    }

    // googletest makes a new fixture for each test, and QTemporaryDir deletes its folder when
    // destroyed. A saved sign-in therefore lasts across the Drivers of one test but not into the
    // next test.
    QTemporaryDir folder;
};

} // namespace

TEST_F(LoginJourney, SignsInWithTheRutTypedWithOrWithoutDash)
{
    for (const QString& typed : {u"18854682k"_qs, u"18854682-K"_qs}) {
        SCOPED_TRACE(typed.toStdString());
        // The pass before reached the home screen, so the flag is put back before the app starts
        // again.
        LoginManager::skipLoad = false;
        Driver app(Options());
        app.Snap(u"splash"_qs, u"Login"_qs);
        ReachForm(app);
        app.TypeInto(u"RUT"_qs, typed);
        app.TypeInto(u"Contraseña"_qs, u"minero123"_qs);
        // Moving on to the password has ended the editing of the RUT, so both ways of typing it
        // now show in the same dotted form.
        EXPECT_TRUE(app.Shows(u"18.854.682-K"_qs));
        app.Snap(u"form"_qs, u"Login"_qs);
        app.Tap(u"Ingresar"_qs);
        ASSERT_TRUE(ReachHome(app));
        // The home screen is laid out before the login scene is necessarily gone, so its unloading
        // is waited for separately.
        ASSERT_TRUE(app.AdvanceUntil([] { return !Scenes::Instance()->Loaded().contains(u"Login"_qs); }));

        const RecordedRequest login = app.server().last(u"login/login.php"_qs);
        // The RUT goes out as it was typed, not as the form shows it: 18854682k is sent without
        // dots or dash. The password is encoded first and percent-encoded after that, in this
        // order.
        EXPECT_EQ(login.body,
                  "is_test=0&rut_usuario=" + QUrl::toPercentEncoding(typed)
                      + "&pass_usuario=" + QUrl::toPercentEncoding(Passwords::EncodeLikeApp(u"minero123"_qs)));
        EXPECT_EQ(ProfileManager::GetID(), 6);
        // The profile holds 18854682-K for both spellings, also when no dash was typed.
        EXPECT_EQ(ProfileManager::GetRut(), u"18854682-K"_qs);
        EXPECT_EQ(ProfileManager::GetFullName(), u"Juan Pablo Pérez Araya"_qs);
        ASSERT_TRUE(ProfileManager::GetModulos().has_value());
        EXPECT_EQ(ProfileManager::GetModulos()->modulos, (QList<int>{5, 3, 4, 11, 14, 37}));
        EXPECT_FALSE(ProfileManager::GetUserPic().isNull());
        EXPECT_EQ(app.server().last(u"login/get_modulo_usuario.php"_qs).rawQuery, "id_priv=3");

        // The reply's token goes back before the device uploads its own.
        QStringList order;
        // Other requests may come in between, but a repeat of either of these two would make the
        // list longer and fail the comparison.
        for (const RecordedRequest& request : app.server().requests()) {
            if (request.path == u"usuario/updateToken.php" || request.path == u"put_actualizar_token_usuario.php")
                order << request.path;
        }
        EXPECT_EQ(order, (QStringList{u"usuario/updateToken.php"_qs, u"put_actualizar_token_usuario.php"_qs}));
        EXPECT_EQ(app.server().last(u"usuario/updateToken.php"_qs).value(u"id_usuario"_qs), u"6"_qs);
        const RecordedRequest device = app.server().last(u"put_actualizar_token_usuario.php"_qs);
        EXPECT_EQ(device.value(u"id_usuario"_qs), u"6"_qs);
        ASSERT_TRUE(PushServiceManager::get);
        EXPECT_FALSE(device.value(u"token"_qs).isEmpty());
        EXPECT_EQ(device.value(u"token"_qs), PushServiceManager::get->userToken);
        // The box for remembering the sign-in was not ticked, so nothing may be saved.
        EXPECT_FALSE(SavedLogin::Exists());
    }
}

// While a field is edited the full-screen read-out shows what is typed, under the field's placeholder, masked
// for a password; it closes when the editing ends and takes no tap meanwhile.
TEST_F(LoginJourney, TypingShowsInTheReadOut)
{
    Driver app(Options());
    ReachForm(app);
    GenericInputViewer* readout = LoginManager::instance->InputViewer();
    ASSERT_TRUE(readout);
    EXPECT_FALSE(readout->isEnabledValue());
    app.TypeInto(u"RUT"_qs, u"188546"_qs);
    EXPECT_TRUE(readout->isEnabledValue());
    EXPECT_EQ(readout->titleTextValue(), u"12.345.678-9"_qs);
    EXPECT_EQ(readout->mainTextValue(), u"188546"_qs);
    EXPECT_FALSE(readout->counterShownValue());
    // Type goes on in the field that has the focus, without a new tap, so the read-out must add
    // these characters to the six already there.
    app.Type(u"82k"_qs);
    EXPECT_EQ(readout->mainTextValue(), u"18854682k"_qs);
    app.Snap(u"lectura"_qs, u"Login"_qs);
    // Tapping the password field takes the focus from the RUT, and this is what formats it.
    app.TypeInto(u"Contraseña"_qs, u"minero123"_qs);
    EXPECT_EQ(*LoginManager::instance->rutText, u"18.854.682-K"_qs) << "leaving the RUT formats it";
    EXPECT_EQ(readout->titleTextValue(), u"Tu contraseña"_qs);
    // One asterisk for each of the nine characters of minero123.
    EXPECT_EQ(readout->mainTextValue(), u"*********"_qs);
    // The read-out is still up at this moment, so the tap also shows that it lets the button
    // beneath it be reached.
    app.Tap(u"Ingresar"_qs);
    EXPECT_FALSE(readout->isEnabledValue());
    ASSERT_TRUE(ReachHome(app));
}

// Reaching home with a null picture shows that the sign-in does not wait for one.
TEST_F(LoginJourney, AWorkerWithoutPictureSkipsTheDownload)
{
    Driver app(Options());
    ReachForm(app);
    SignIn(app, u"175884017"_qs, u"mina2024"_qs);
    ASSERT_TRUE(ReachHome(app));
    EXPECT_TRUE(ProfileManager::GetUserPic().isNull());
    for (const RecordedRequest& request : app.server().requests())
        EXPECT_FALSE(request.path.startsWith(u"/media/personas"_qs)) << request.path.toStdString();
}

TEST_F(LoginJourney, AWrongPasswordGivesTheFormBack)
{
    Driver app(Options());
    ReachForm(app);
    SignIn(app, u"183914227"_qs, u"otra"_qs);
    ASSERT_TRUE(app.WaitFor(u"El rut o la contraseña ingresada es incorrecta"_qs));
    app.Advance(1.2s);
    app.Snap(u"incorrecta"_qs, u"Login"_qs);
    // The warning covers the form, so a tap before it has closed would not reach the password
    // field.
    AwaitWarningClosed(app);
    // Only the password is typed again: the form has kept the RUT after the refusal. The old
    // password has four characters, and the remaining backspaces find nothing to delete.
    Clear(app, u"Contraseña"_qs).Type(u"jefe123"_qs);
    app.Tap(u"Ingresar"_qs);
    ASSERT_TRUE(ReachHome(app));
    EXPECT_EQ(ProfileManager::GetID(), 2);
}

// Replies that are no sign-in, and RUTs that the form does not show as typed, never sign in.
TEST_F(LoginJourney, RefusesWhatIsNoSignIn)
{
    struct Case {
        const char* name;
        std::function<void(Driver&)> act;
        QString message;
        bool sent;
    };
    // The first three cases reach the server and fail on its reply; the last two are stopped at
    // the form and send nothing. Each action runs when both fields are already filled in, just
    // before the tap.
    const Case cases[] = {
        {"server error", [](Driver& app) { app.server().fault(u"login/login.php"_qs, Fault::ServerError()); },
         u"Ha ocurrido un problema. Inténtelo mas tarde"_qs, true},
        {"empty reply", [](Driver& app) { app.server().fault(u"login/login.php"_qs, Fault::Empty()); },
         u"Ha ocurrido un problema. Inténtelo mas tarde"_qs, true},
        {"reply without the user", [](Driver& app) { app.server().fault(u"login/login.php"_qs, Fault::Garbage()); },
         u"Ha ocurrido un problema. Inténtelo mas tarde"_qs, true},
        {"RUT emptied", [](Driver& app) { Clear(app, u"RUT"_qs); }, u"Faltan campos por rellenar"_qs, false},
        {"RUT retyped with dots", [](Driver& app) { Clear(app, u"RUT"_qs).Type(u"16.589.669-6"_qs); },
         u"Faltan campos por rellenar"_qs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::skipLoad = false;
        Driver app(Options());
        ReachForm(app);
        app.TypeInto(u"RUT"_qs, u"183914227"_qs);
        app.TypeInto(u"Contraseña"_qs, u"jefe123"_qs);
        c.act(app);
        app.Tap(u"Ingresar"_qs);
        ASSERT_TRUE(app.WaitFor(c.message));
        // With no request recorded for the address, last gives an invalid record, so isValid tells
        // whether anything was sent.
        EXPECT_EQ(app.server().last(u"login/login.php"_qs).isValid(), c.sent);
        // A refusal must leave no trace of a sign-in: no profile, the login scene still loaded and
        // the home scene not loaded.
        EXPECT_FALSE(ProfileManager::CheckIfProfileExist());
        EXPECT_TRUE(Scenes::Instance()->Loaded().contains(u"Login"_qs));
        EXPECT_FALSE(Scenes::Instance()->Loaded().contains(u"Main"_qs));
    }
}

TEST_F(LoginJourney, TappingTwiceSendsOneSignIn)
{
    Driver app(Options());
    ReachForm(app);
    // The late reply keeps the first sign-in pending for 2 s, so the direct call to Login comes
    // while it is still under way.
    app.server().fault(u"login/login.php"_qs, Fault::Late(2s));
    SignIn(app, u"183914227"_qs, u"jefe123"_qs);
    LoginManager::instance->Login();
    app.Snap(u"conectando"_qs, u"Login"_qs);
    ASSERT_TRUE(ReachHome(app));
    EXPECT_EQ(app.server().all(u"login/login.php"_qs).size(), 1);
}

TEST_F(LoginJourney, IsRememberedAcrossARestart)
{
    // Carries the key store's contents from the first run to the second. It is declared outside
    // the block because the first Driver ends with the block, before the second is built.
    QHash<QString, QByteArray> keys;
    {
        Driver app(Options());
        ReachForm(app);
        app.Tap(u"Recordar mis datos"_qs);
        ASSERT_TRUE(app.WaitFor(u"Los datos serán guardados una vez que inicies sesión"_qs));
        AwaitWarningClosed(app);
        // The box was ticked by the first tap, so these two untick it and tick it again: the
        // sign-in below is still one to be remembered.
        app.Tap(u"Recordar mis datos"_qs).Tap(u"Recordar mis datos"_qs);
        app.Advance(1s);
        EXPECT_FALSE(app.Shows(u"Los datos serán guardados una vez que inicies sesión"_qs)) << "the hint shows once";
        SignIn(app, u"165896696"_qs, u"admin123"_qs);
        ASSERT_TRUE(ReachHome(app));
        EXPECT_FALSE(app.Shows(NotKept));
        keys = TestDevice::keyStore()->secrets;
    }
    QFile file(SavedLogin::FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // The password may appear neither as typed nor in the encoded form that is sent to the server.
    // The RUT is stored readable.
    EXPECT_FALSE(stored.contains("admin123"));
    EXPECT_FALSE(stored.contains(Passwords::EncodeLikeApp(u"admin123"_qs).toLatin1()));
    EXPECT_TRUE(stored.contains("165896696"));
    // In Qt's permission flags 0x0070 stands for the group and 0x0007 for others, so none of their
    // read, write or execute bits may be set.
    EXPECT_EQ(QFileInfo(file).permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(keys.size(), 1);

    // A new run: the splash signs in by itself.
    LoginManager::skipLoad = false;
    ProfileManager::Clear();
    Driver again(Options(false));
    // The secrets have to be in place before Start, because the splash tries the saved sign-in
    // without any tap.
    TestDevice::keyStore()->secrets = keys;
    Start(again);
    ASSERT_TRUE(again.WaitFor(u"Conexión exitosa"_qs));
    EXPECT_EQ(LoginManager::instance->splashXValue(), 0) << "signed in on the splash";
    again.Snap(u"splash-conectado"_qs, u"Login"_qs);
    ASSERT_TRUE(ReachHome(again));
    EXPECT_EQ(ProfileManager::GetID(), 1);
    // Nothing was typed in this run, so the RUT can only have come from the saved file.
    EXPECT_EQ(again.server().last(u"login/login.php"_qs).value(u"rut_usuario"_qs), u"165896696"_qs);
}

// What cannot be read, or kept, only brings up the form; the sign-in goes on.
TEST_F(LoginJourney, ASavedSignInThatCannotBeUsedBringsUpTheForm)
{
    struct Case {
        const char* name;
        QByteArray file;
        bool keyStore;
        bool answers = true;
    };
    // An empty file entry means that none is written. The last case has a working key store that
    // gives no reply, so the form must not depend on getting one.
    const Case cases[] = {
        {"damaged file", "{\"rut\": \"165896696\", \"nonce\": \"AAAA\", \"pass\": \"garbage\"}", true},
        {"not JSON", QByteArray("\x01\x02 login", 8), true},
        {"no key store", {}, false},
        {"key store that never answers", "{\"rut\": \"165896696\", \"nonce\": \"AAAA\", \"pass\": \"AAAA\"}", true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::skipLoad = false;
        ProfileManager::Clear();
        Driver app(Options(false));
        // The device is set up between building the Driver and starting the app, so the app meets
        // these conditions from its first moment.
        TestDevice::keyStore()->available = c.keyStore;
        TestDevice::keyStore()->answers = c.answers;
        // Set by hand because FilePath is needed here already, before Start passes the same folder
        // in its settings.
        SavedLogin::folder.set(folder.path());
        if (!c.file.isEmpty()) {
            QFile file(SavedLogin::FilePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        Start(app);
        ReachForm(app);
        // An unusable saved sign-in must not lead to a request, not even one with the RUT that
        // could be read from the file.
        EXPECT_FALSE(app.server().last(u"login/login.php"_qs).isValid());
        EXPECT_TRUE(app.Shows(u"Iniciar sesión"_qs));
        // Only the case without a key store goes on to sign in: it shows that failing to save
        // gives a warning but doesn't stop the user from getting in.
        if (!c.keyStore) {
            app.Tap(u"Recordar mis datos"_qs);
            AwaitWarningClosed(app);
            SignIn(app, u"165896696"_qs, u"admin123"_qs);
            ASSERT_TRUE(app.WaitFor(NotKept));
            app.Snap(u"no-guardado"_qs, u"Login"_qs);
            ASSERT_TRUE(ReachHome(app));
            EXPECT_FALSE(SavedLogin::Exists());
            AwaitWarningClosed(app);
            app.Advance(5s);
            EXPECT_FALSE(app.Shows(NotKept)) << "it is said once";
        }
        // The cases share one folder, so a file left here would be found by the next case.
        SavedLogin::Delete();
    }
}

TEST_F(LoginJourney, AfterASignOutTheFormComesUpEmptyAtOnce)
{
    Driver app(Options());
    ReachForm(app);
    app.Tap(u"Recordar mis datos"_qs);
    AwaitWarningClosed(app);
    SignIn(app, u"165896696"_qs, u"admin123"_qs);
    ASSERT_TRUE(ReachHome(app));
    ASSERT_TRUE(SavedLogin::Exists());
    // Waits until the first login screen is gone. Otherwise the wait after signing out could be
    // met by the old instance, whose splash has already moved aside.
    ASSERT_TRUE(app.AdvanceUntil([] { return !LoginManager::instance; }));
    // The versions change meanwhile: a later screen shows no update warning.
    app.server().db().exec("DELETE FROM versiones_app WHERE version = '1.0.0'");

    // Signing out from the home's user panel, once its greetings are put away.
    ArriveHome(app);
    app.Tap(u"Mi cuenta"_qs);
    app.Advance(0.3s);
    app.Tap(u"Cerrar sesión"_qs);
    // The limit of 3 s is part of the check: the form has to come up promptly on the way back.
    ASSERT_TRUE(
        app.AdvanceUntil([] { return LoginManager::instance && LoginManager::instance->splashXValue() > 0; }, 3s));
    // The saved sign-in still exists, yet neither its RUT nor its password may be filled in.
    EXPECT_FALSE(app.Shows(u"16.589.669-6"_qs));
    EXPECT_EQ(LoginManager::instance->rutTextValue(), QString());
    EXPECT_EQ(LoginManager::instance->passTextValue(), QString());
    // Gives an update warning time to appear, as the server no longer lists version 1.0.0.
    app.Advance(5s);
    EXPECT_FALSE(app.Shows(u"Hay una nueva\nactualización disponible.\n¡Actualiza ahora!"_qs));
    EXPECT_TRUE(SavedLogin::Exists()) << "signing out keeps the saved sign-in";
    app.Snap(u"tras-salir"_qs, u"Login"_qs);
}

TEST_F(LoginJourney, SigningOutBringsTheFormBackWhenScenesAreBuiltInSlices)
{
    // The program builds a scene a few milliseconds a frame: the start scene loaded again must still come up.
    Driver app(Options());
    Scenes::SetBuildBudget(1);
    ReachForm(app);
    SignIn(app, u"165896696"_qs, u"admin123"_qs);
    ASSERT_TRUE(ReachHome(app));
    ArriveHome(app);
    // A QPointer becomes null when its object is deleted, so the comparison at the end never reads
    // a dangling pointer.
    const QPointer<PushServiceManager> push = PushServiceManager::get;
    app.Tap(u"Mi cuenta"_qs);
    app.Advance(0.3s);
    app.Tap(u"Cerrar sesión"_qs);
    // Allows 10 s, more than the 3 s of the test above, because the scene is now built in small
    // steps over many frames.
    ASSERT_TRUE(app.AdvanceUntil([] { return LoginManager::instance != nullptr; }, 10s));
    EXPECT_TRUE(app.WaitFor(u"Iniciar sesión"_qs));
    EXPECT_EQ(PushServiceManager::get, push) << "the first push service goes on serving";
}

TEST_F(LoginJourney, AnOldVersionIsHeldAtTheUpdateWarning)
{
    Driver app(Options(false));
    Start(app);
    // Removed before the test first lets time run, so that the version check finds 1.0.0 no longer
    // listed.
    app.server().db().exec("DELETE FROM versiones_app WHERE version = '1.0.0'");
    const QString text = u"Hay una nueva\nactualización disponible.\n¡Actualiza ahora!"_qs;
    ASSERT_TRUE(app.WaitFor(text));
    // Neither the back key nor 5 s of waiting may close this warning, unlike the pop-ups that
    // AwaitWarningClosed waits out.
    app.Back();
    app.Advance(5s);
    app.Snap(u"actualizar"_qs, u"Login"_qs);
    EXPECT_TRUE(app.Shows(text)) << "locked";
    app.Tap(u"Actualizar"_qs);
    ASSERT_EQ(TestDevice::links()->opened.size(), 1);
    EXPECT_TRUE(TestDevice::links()->opened[0].toString().endsWith(u"/velunda/android/"_qs));
    // The check is on the exact text, so the slash after the 1 is part of what the app has to
    // send.
    EXPECT_EQ(app.server().last(u"get_ultima_version_by_device.php"_qs).rawQuery, "device=1/");
}

// The version check's panel: spinner after 1 s, the two message boxes, an attempt every 5 s.
TEST_F(LoginJourney, TheVersionCheckWaitsForAnAnswer)
{
    struct Case {
        const char* name;
        Fault fault;
        QString title;
    };
    const Case cases[] = {
        {"no answer in 10 s", Fault::Never(), u"Sin conexión"_qs},
        {"server error", Fault::ServerError(), u"Servicio no disponible"_qs},
        {"empty reply", Fault::Empty(), u"Servicio no disponible"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::skipLoad = false;
        Driver app(Options(false));
        Start(app);
        app.server().fault(u"get_ultima_version_by_device.php"_qs, c.fault);
        // 12 s covers the slowest case, in which the message comes only after 10 s without an
        // answer.
        ASSERT_TRUE(app.WaitFor(c.title, 12s));
        const int attempts = app.server().all(u"get_ultima_version_by_device.php"_qs).size();
        app.Snap(QString::fromLatin1(c.name).replace(u' ', u'-'), u"Login"_qs);
        // Attempts come every 5 s, so 5.5 s must bring at least one more.
        app.Advance(5.5s);
        EXPECT_GT(app.server().all(u"get_ultima_version_by_device.php"_qs).size(), attempts);
        app.server().clearFaults();
        // An attempt already under way may still use up its 10 s, and the next follows 5 s later;
        // 16 s leaves room for both.
        ASSERT_TRUE(app.AdvanceUntil([&] { return !app.Shows(c.title); }, 16s));
        EXPECT_TRUE(LoginManager::instance->updateSpinnerShownValue()) << "the spinner turns for 5 s";
        app.Advance(5.5s);
        EXPECT_FALSE(LoginManager::instance->updateSpinnerShownValue());
    }
}

TEST_F(LoginJourney, ASlowAnswerShowsTheSpinnerFromTheFirstSecond)
{
    Driver app(Options(false));
    Start(app);
    app.server().fault(u"get_ultima_version_by_device.php"_qs, Fault::Late(3s));
    // The checks fall at 0.5 s, 1.5 s and 3.5 s: before the spinner's first second, while the
    // reply is awaited, and after it has come at 3 s.
    app.Advance(0.5s);
    EXPECT_FALSE(LoginManager::instance->updateSpinnerShownValue());
    app.Advance(1s);
    EXPECT_TRUE(LoginManager::instance->updateSpinnerShownValue());
    app.Snap(u"comprobando-version"_qs, u"Login"_qs);
    app.Advance(2s);
    EXPECT_FALSE(LoginManager::instance->updateSpinnerShownValue());
}

TEST_F(LoginJourney, ChangesTheForcedPasswordBeforeGoingOn)
{
    Driver app(Options());
    ReachForm(app);
    app.Tap(u"Recordar mis datos"_qs);
    AwaitWarningClosed(app);
    SignIn(app, u"199709992"_qs, u"nuevo123"_qs);
    ASSERT_TRUE(app.WaitFor(u"Crea tu contraseña"_qs));
    app.Advance(1s);
    app.Snap(u"cambio-forzado"_qs, u"Login"_qs);
    EXPECT_FALSE(app.server().last(u"login/get_modulo_usuario.php"_qs).isValid()) << "modules wait for the change";

    // Empty fields and then two different passwords are both refused in the form. The check after
    // them shows that no change request was sent for either.
    app.Tap(u"Cambiar contraseña"_qs);
    ASSERT_TRUE(app.WaitFor(u"Faltan campos por rellenar"_qs));
    AwaitWarningClosed(app);
    app.TypeInto(u"Nueva contraseña"_qs, u"cobre2027"_qs).TypeInto(u"Repite la contraseña"_qs, u"cobre2028"_qs);
    app.Tap(u"Cambiar contraseña"_qs);
    ASSERT_TRUE(app.WaitFor(u"Las contraseñas no coinciden"_qs));
    AwaitWarningClosed(app);
    EXPECT_FALSE(app.server().last(u"login/post_actualizar_pass_usuario.php"_qs).isValid());

    // A failed change keeps the old password and gives the form back.
    app.server().fault(u"login/post_actualizar_pass_usuario.php"_qs, Fault::ServerError());
    app.TypeInto(u"Nueva contraseña"_qs, u"cobre2027"_qs).TypeInto(u"Repite la contraseña"_qs, u"cobre2027"_qs);
    app.Tap(u"Cambiar contraseña"_qs);
    ASSERT_TRUE(app.WaitFor(u"Ha ocurrido un problema. Inténtelo mas tarde"_qs));
    EXPECT_EQ(LoginManager::instance->pass, u"nuevo123"_qs);
    AwaitWarningClosed(app);
    app.server().clearFaults();
    // The fields aren't typed again: the form still holds the new password after the failed
    // attempt, so one tap is enough once the fault is cleared.
    app.Tap(u"Cambiar contraseña"_qs);
    ASSERT_TRUE(ReachHome(app));

    const RecordedRequest change = app.server().last(u"login/post_actualizar_pass_usuario.php"_qs);
    EXPECT_EQ(change.body,
              "is_test=0&id_usuario=25&estado=1&password="
                  + QUrl::toPercentEncoding(Passwords::EncodeLikeApp(u"cobre2027"_qs)));
    EXPECT_TRUE(app.server().last(u"login/get_modulo_usuario.php"_qs).isValid());
    // The login screen may already be gone by now, so its password is compared only while the
    // screen still exists.
    EXPECT_EQ(LoginManager::instance ? LoginManager::instance->pass : u"cobre2027"_qs, u"cobre2027"_qs);
    // The new password lasts on the server.
    const QVariantMap row = app.server().db().row("SELECT clave_hash, id_estado FROM personas WHERE id = 25");
    EXPECT_TRUE(Passwords::Verify(row.value("clave_hash").toByteArray(), u"cobre2027"_qs));
    EXPECT_EQ(row.value("id_estado").toInt(), 1);
}

TEST_F(LoginJourney, RecoversThePasswordByMail)
{
    Driver app(Options());
    ReachForm(app);
    app.Tap(u"¿Olvidó su contraseña?"_qs);
    ASSERT_TRUE(app.WaitFor(u"Enviar correo"_qs));
    app.Advance(1s);
    app.Snap(u"recuperar"_qs, u"Login"_qs);

    struct Step {
        QString mail;
        QString message;
    };
    const Step steps[] = {
        {QString(), u"Debes ingresar tu email para recuperar tu contraseña"_qs},
        {u"felipe.nunez"_qs, u"Debes ingresar un email válido"_qs},
        {u"nadie@talvora.cl"_qs, u"El email ingresado no existe"_qs},
        {u"valentina.morales@talvora.cl"_qs,
         u"El correo ingresado no está en nuestros registros. Por favor ingresa un correo válido."_qs},
    };
    // All steps run on one open form, so each also shows that the refusal before it left the form
    // usable.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.mail.toStdString());
        Clear(app, u"Correo electrónico"_qs).Type(step.mail);
        app.Tap(u"Enviar correo"_qs);
        ASSERT_TRUE(app.WaitFor(step.message));
        AwaitWarningClosed(app);
        EXPECT_TRUE(app.Shows(u"Enviar correo"_qs)) << "the form stays open";
    }
    EXPECT_EQ(LoginManager::instance->recoMailTextValue(), QString()) << "emptied after a failure";

    // A reply that can't be understood must give the general problem message and, as the next
    // attempt shows, leave the form ready for another try.
    app.server().fault(u"login/post_check_email_recuperar_pass.php"_qs, Fault::Garbage());
    Clear(app, u"Correo electrónico"_qs).Type(u"juan.perez@talvora.cl"_qs);
    app.Tap(u"Enviar correo"_qs);
    ASSERT_TRUE(app.WaitFor(u"Ha ocurrido un problema. Inténtelo mas tarde"_qs));
    AwaitWarningClosed(app);
    app.server().clearFaults();

    Clear(app, u"Correo electrónico"_qs).Type(u"juan.perez@talvora.cl"_qs);
    app.Tap(u"Enviar correo"_qs);
    ASSERT_TRUE(app.WaitFor(u"Conexión exitosa"_qs));
    // The @ is percent-encoded as %40 in the body.
    EXPECT_EQ(app.server().last(u"login/post_check_email_recuperar_pass.php"_qs).body, "email=juan.perez%40talvora.cl");
    app.Advance(1.2s);
    app.Snap(u"recuperar-enviado"_qs, u"Login"_qs);
    // Once the message closes the sign-in form is back.
    ASSERT_TRUE(app.AdvanceUntil([] { return LoginManager::instance->loginAlphaValue() == 1; }, 8s));
    EXPECT_TRUE(app.Shows(u"Ingresar"_qs));
    EXPECT_FALSE(app.Shows(u"Enviar correo"_qs));
}

TEST_F(LoginJourney, TheValleyStandsOnTheSheetAtEveryScreenHeight)
{
    // The width stays at 1080 and only the height changes, so a valley placed for just one of the
    // two heights would fail in the other.
    for (const int height : {1920, 2400}) {
        SCOPED_TRACE(height);
        Driver::Options options = Options();
        options.window = QSize(1080, height);
        Driver app(options);
        ReachForm(app);
        auto* valley = LoginManager::instance->findChild<QQuickItem*>(u"valley"_qs);
        auto* sheet = LoginManager::instance->findChild<QQuickItem*>(u"sheet"_qs);
        ASSERT_TRUE(valley && sheet);
        // Both edges are mapped to scene coordinates so that they can be compared whatever items
        // they sit in. y grows downwards, so a ground value above sheetTop means that the valley
        // reaches below the sheet's upper edge.
        const double ground = valley->mapToScene(QPointF(0, valley->height())).y();
        const double sheetTop = sheet->mapToScene(QPointF(0, 0)).y();
        // The ground runs on under the sheet's rounded top: no band of bare sky between them.
        EXPECT_GT(ground, sheetTop);
        // It may not reach too far down either. With a sheet that starts at 1000 and is 800 high,
        // the ground must end between 1000 and 1200.
        EXPECT_LT(ground, sheetTop + sheet->height() / 4);
        app.Snap(u"form-"_qs + QString::number(height), u"Login"_qs);
    }
}
