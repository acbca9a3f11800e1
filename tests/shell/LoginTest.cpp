#include "LoginStubs.h"

#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Passwords.h"
#include "server/Server.h"
#include "shell/login/SavedLogin.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTemporaryDir>

using namespace StandIn;

namespace {

const QString Form = QStringLiteral("Iniciar sesión");

/// A run of the app whose saved sign-in lives in a folder of its own and whose home screen only sends the login
/// away.
class LoginJourney : public testing::Test {
protected:
    void SetUp() override
    {
        static const int registered = qmlRegisterType<HomeReady>("LoginPruebas", 1, 0, "HomeReady");
        Q_UNUSED(registered)
        LoginManager::skipLoad = false;
        ProfileManager::Clear();
    }
    void TearDown() override { ProfileManager::Clear(); }

    Driver::Options Options(bool start = true) const
    {
        Driver::Options options;
        options.settings = {u"login.folder="_qs + folder.path()};
        options.scenes = {{u"Main"_qs, QUrl(u"qrc:/tests/MainReady.qml"_qs)}};
        options.start = start;
        return options;
    }

    // Waits for the form, after the splash has gone.
    static void ReachForm(Driver& app)
    {
        ASSERT_TRUE(app.WaitFor(u"Ingresar"_qs));
        ASSERT_TRUE(
            app.AdvanceUntil([] { return LoginManager::instance && LoginManager::instance->splashXValue() > 0; }));
    }

    static Driver& Clear(Driver& app, const QString& field)
    {
        app.Tap(field);
        app.PressKey(Qt::Key_End);
        for (int i = 0; i < 16; ++i)
            app.PressKey(Qt::Key_Backspace);
        return app;
    }

    static void SignIn(Driver& app, const QString& rut, const QString& password)
    {
        app.TypeInto(u"RUT"_qs, rut);
        app.TypeInto(u"Contraseña"_qs, password);
        app.Tap(u"Ingresar"_qs);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(LoginJourney, SignsInWithTheRutTypedWithOrWithoutDash)
{
    for (const QString& typed : {u"18854682k"_qs, u"18854682-K"_qs}) {
        SCOPED_TRACE(typed.toStdString());
        LoginManager::skipLoad = false;
        Driver app(Options());
        app.Snap(u"splash"_qs, u"Login"_qs);
        ReachForm(app);
        app.TypeInto(u"RUT"_qs, typed);
        app.TypeInto(u"Contraseña"_qs, u"minero123"_qs);
        EXPECT_TRUE(app.Shows(u"18.854.682-K"_qs));
        app.Snap(u"form"_qs, u"Login"_qs);
        app.Tap(u"Ingresar"_qs);
        ASSERT_TRUE(app.WaitFor(u"Inicio"_qs));
        ASSERT_TRUE(app.AdvanceUntil([] { return !Scenes::Instance()->Loaded().contains(u"Login"_qs); }));

        const RecordedRequest login = app.server().last(u"login/login.php"_qs);
        EXPECT_EQ(login.body,
                  "is_test=0&rut_usuario=" + QUrl::toPercentEncoding(typed)
                      + "&pass_usuario=" + QUrl::toPercentEncoding(Passwords::EncodeLikeApp(u"minero123"_qs)));
        EXPECT_EQ(ProfileManager::GetID(), 6);
        EXPECT_EQ(ProfileManager::GetRut(), u"18854682-K"_qs);
        EXPECT_EQ(ProfileManager::GetFullName(), u"Juan Pablo Pérez Araya"_qs);
        ASSERT_TRUE(ProfileManager::GetModulos().has_value());
        EXPECT_EQ(ProfileManager::GetModulos()->modulos, (QList<int>{5, 3, 4, 11, 14, 37}));
        EXPECT_FALSE(ProfileManager::GetUserPic().isNull());
        EXPECT_EQ(app.server().last(u"login/get_modulo_usuario.php"_qs).rawQuery, "id_priv=3");

        // The reply's token goes back before the device uploads its own.
        QStringList order;
        for (const RecordedRequest& request : app.server().requests()) {
            if (request.path == u"usuario/updateToken.php" || request.path == u"put_actualizar_token_usuario.php")
                order << request.path;
        }
        EXPECT_EQ(order, (QStringList{u"usuario/updateToken.php"_qs, u"put_actualizar_token_usuario.php"_qs}));
        EXPECT_EQ(app.server().last(u"usuario/updateToken.php"_qs).value(u"id_usuario"_qs), u"6"_qs);
        EXPECT_FALSE(SavedLogin::Exists());
    }
}

TEST_F(LoginJourney, AWorkerWithoutPictureSkipsTheDownload)
{
    Driver app(Options());
    ReachForm(app);
    SignIn(app, u"175884017"_qs, u"mina2024"_qs);
    ASSERT_TRUE(app.WaitFor(u"Inicio"_qs));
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
    app.Snap(u"incorrecta"_qs, u"Login"_qs);
    app.Advance(4s);
    Clear(app, u"Contraseña"_qs).Type(u"jefe123"_qs);
    app.Tap(u"Ingresar"_qs);
    ASSERT_TRUE(app.WaitFor(u"Inicio"_qs));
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
        EXPECT_EQ(app.server().last(u"login/login.php"_qs).isValid(), c.sent);
        EXPECT_FALSE(ProfileManager::CheckIfProfileExist());
        EXPECT_TRUE(Scenes::Instance()->Loaded().contains(u"Login"_qs));
        EXPECT_FALSE(Scenes::Instance()->Loaded().contains(u"Main"_qs));
    }
}

TEST_F(LoginJourney, TappingTwiceSendsOneSignIn)
{
    Driver app(Options());
    ReachForm(app);
    app.server().fault(u"login/login.php"_qs, Fault::Late(2s));
    SignIn(app, u"183914227"_qs, u"jefe123"_qs);
    LoginManager::instance->Login();
    app.Snap(u"conectando"_qs, u"Login"_qs);
    ASSERT_TRUE(app.WaitFor(u"Inicio"_qs));
    EXPECT_EQ(app.server().all(u"login/login.php"_qs).size(), 1);
}
