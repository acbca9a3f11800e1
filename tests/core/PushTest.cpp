/*
 * Follows a push id from the device to the server and a notification from its notice to a deep
 * link on the home screen. Most tests run an app through Driver against test forms of the device,
 * whose id, permission answer and notifications they set by hand. LinkHome records each link it
 * gets in a static list, which has to be emptied before each app starts. The last test uses the
 * desktop forms instead, where the id and the notification come over a socket in real time.
 */
#include "Enlaces.h"

#include "core/analytics/PushServiceManager.h"
#include "core/sections/SceneLoader.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QTest>

namespace {

/// Collects the debug lines of the push service while it lives.
class PushLog {
public:
    PushLog()
    {
        // The rule has to be on before the code under test logs, or Qt drops the debug lines
        // before they reach the handler. The handler is one for the whole process, so the previous
        // one is kept for the destructor to put back.
        QLoggingCategory::setFilterRules(QStringLiteral("velunda.push.debug=true"));
        s_lines.clear();
        m_previous = qInstallMessageHandler(&PushLog::collect);
    }
    ~PushLog()
    {
        qInstallMessageHandler(m_previous);
        // An empty rule string takes back the rule set in the constructor.
        QLoggingCategory::setFilterRules(QString());
    }
    QString text() const { return s_lines.join(u'\n'); }

private:
    // Qt takes a plain function pointer here, so the function and the list it fills are static,
    // and two logs alive at once would share them. Messages of other categories are dropped, not
    // passed on to the previous handler.
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtDebugMsg && qstrcmp(context.category, "velunda.push") == 0)
            s_lines.append(message);
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

class Push : public testing::Test {
protected:
    static void SetUpTestSuite() { qmlRegisterType<LinkHome>("Pruebas", 1, 0, "LinkHome"); }

    void SetUp() override
    {
        // The list is static and outlives each app, so links from an earlier test would spoil the
        // counts. The device forms are chosen before a test builds its Driver.
        LinkHome::links.clear();
        Device::UseTestForms();
    }

    static Driver::Options options(QStringList settings = {})
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/LinkHome.qml")}};
        options.settings = std::move(settings);
        return options;
    }

    static bool homeUp() { return MainManager::instance != nullptr; }

    /// Delivers a notification while the app is in front and opens it through its notice.
    static void openNotification(Driver& app, const QString& title, const QJsonObject& data)
    {
        // The notice has to be on screen before it can be tapped, hence the wait of up to a
        // second. A failed ASSERT returns from this helper alone; the calling test runs on.
        TestDevice::push()->deliver(title, QStringLiteral("Charla de seguridad a las 07:45 en la sala de turno"), data);
        ASSERT_TRUE(app.WaitFor(title, 1s));
        app.Tap(title);
    }
};

} // namespace

TEST_F(Push, ASignInUploadsThisDevicesPushIdAndLogsOnlyTheUser)
{
    struct Case {
        QStringList settings;
        const char* body;
    };
    const std::vector<Case> cases{
        {{}, "is_test=0&id_usuario=57&token=test-subscription"},
        {{"web.testMode=true"}, "is_test=1&id_usuario=57&token=test-subscription"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The framework calls SetUp once per test, not per case, so the loop repeats it before
        // each new app.
        SetUp();
        Driver app(options(c.settings));
        ASSERT_TRUE(app.AdvanceUntil([] { return PushServiceManager::get != nullptr; }));
        // Created after the app has started, so it holds just the lines logged from the sign-in
        // on, and it is destroyed before the app.
        const PushLog log;
        const Routine upload = PushServiceManager::get->SendUserToken(57);
        ASSERT_TRUE(app.AdvanceUntil([&] { return upload.IsDone(); }, 2s));
        const auto posts = app.server().all("put_actualizar_token_usuario.php");
        ASSERT_EQ(posts.size(), 1);
        EXPECT_EQ(posts[0].method, "POST");
        // The whole body is compared, so the order of the fields counts as well as is_test, which
        // follows the web.testMode setting.
        EXPECT_EQ(posts[0].body, c.body);
        EXPECT_EQ(PushServiceManager::get->userToken, "test-subscription");
        EXPECT_THAT(log.text().toStdString(), testing::HasSubstr("57"));
        EXPECT_THAT(log.text().toStdString(), testing::Not(testing::HasSubstr("test-subscription")));
    }
}

TEST_F(Push, APushIdThatComesAfterTheSignInIsUploadedWhenItComes)
{
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return PushServiceManager::get != nullptr; }));
    TestDevice::push()->subscriptionId = QString();
    const Routine upload = PushServiceManager::get->SendUserToken(7);
    // Checked before the clock moves at all: with no id to send, the routine has ended by the time
    // the call returns.
    EXPECT_TRUE(upload.IsDone()) << "the sign-in does not wait for a push id";
    app.Advance(1s);
    EXPECT_TRUE(app.server().all("put_actualizar_token_usuario.php").isEmpty()) << "no empty id is stored";

    // Setting the id is the only trigger here. The service still knows that user 7 signed in and
    // uploads without a second call to SendUserToken.
    TestDevice::push()->subscriptionId = QStringLiteral("b1e0c6a4-3f7d-5a2e-9c81-0d4f6e2a7b39");
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all("put_actualizar_token_usuario.php").isEmpty(); }, 2s));
    EXPECT_EQ(app.server().last("put_actualizar_token_usuario.php").body,
              "is_test=0&id_usuario=7&token=b1e0c6a4-3f7d-5a2e-9c81-0d4f6e2a7b39");
    EXPECT_EQ(app.server().db().scalar("SELECT token FROM personas WHERE id = 7").toString(),
              "b1e0c6a4-3f7d-5a2e-9c81-0d4f6e2a7b39");
}

TEST_F(Push, AnOpenedNotificationBecomesOneDeepLinkAlsoAfterTheStartSceneIsLoadedAgain)
{
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil(homeUp));
    EXPECT_EQ(TestDevice::push()->permissionRequests, 1);

    TestDevice::push()->deliver(QStringLiteral("Nueva actividad"),
                                QStringLiteral("Charla de seguridad a las 07:45 en la sala de turno"),
                                QJsonObject{{"id_modulo", 12}, {"id_item", "340"}});
    ASSERT_TRUE(app.WaitFor("Nueva actividad", 1s));
    app.Snap("aviso-push", "core");
    app.Tap("Nueva actividad");
    ASSERT_EQ(LinkHome::links.size(), 1);
    // The link is parsed before it is compared, so the order of its keys does not matter, but the
    // types do: 12 has to stay a number and "340" a string.
    const QJsonObject link = QJsonDocument::fromJson(LinkHome::links[0].first.toUtf8()).object();
    EXPECT_EQ(link, (QJsonObject{{"id_modulo", 12}, {"id_item", "340"}}));
    EXPECT_TRUE(LinkHome::links[0].second) << "from a push: an open section asks before it is left";
    EXPECT_FALSE(app.Shows("Nueva actividad"));

    // Signing out loads the start scene alone again: its copy of the service removes itself.
    QPointer<MainManager> oldHome = MainManager::instance;
    // Both QPointers turn null when their object is destroyed. That lets the wait below tell the
    // new home screen from the old one, since homeUp alone would be true at once, and it proves
    // that the first service lived through the reload.
    QPointer<PushServiceManager> first = PushServiceManager::get;
    SceneLoader::SetNewScene(0, false);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !oldHome && homeUp(); }, 5s));
    app.Advance(0.5s);
    EXPECT_EQ(PushServiceManager::get, first);
    EXPECT_EQ(TestDevice::push()->permissionRequests, 1);
    // One more notification has to raise the count from 1 to exactly 2; a second service still
    // listening would add a link of its own.
    openNotification(app, QStringLiteral("Vuelve el bus"), QJsonObject{{"id_modulo", 9}, {"id_item", "-1"}});
    EXPECT_EQ(LinkHome::links.size(), 2);

    // Without data there is nothing to follow.
    openNotification(app, QStringLiteral("Aviso general"), QJsonObject{});
    EXPECT_EQ(LinkHome::links.size(), 2);
}

TEST_F(Push, ALinkOpenedWhileNoHomeScreenIsUpWaitsForTheNextOne)
{
    Driver::Options o = options();
    // The start scene is swapped for one without LinkHome, which sits in a scene that the test
    // loads later by hand.
    o.scenes = {{"Login", QUrl("qrc:/tests/Vacio.qml")}, {"Inicio", QUrl("qrc:/tests/LinkHome.qml")}};
    Driver app(o);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Login") != nullptr; }));
    openNotification(app, QStringLiteral("Nueva actividad"), QJsonObject{{"id_modulo", 12}, {"id_item", "340"}});
    EXPECT_TRUE(LinkHome::links.isEmpty());

    Scenes::Instance()->Load(QStringLiteral("Inicio"), true)->AllowActivation();
    ASSERT_TRUE(app.AdvanceUntil([] { return !LinkHome::links.isEmpty(); }, 2s));
    // The extra second gives a link delivered twice time to show up as a second entry.
    app.Advance(1s);
    ASSERT_EQ(LinkHome::links.size(), 1);
    EXPECT_TRUE(LinkHome::links[0].second);
}

TEST_F(Push, OnlyAllowedNotificationsGiveConsent)
{
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        SetUp();
        // The answer is set before the app is built, because the app asks for permission while it
        // starts.
        TestDevice::push()->grant = allowed;
        Driver app(options());
        ASSERT_TRUE(app.AdvanceUntil(homeUp));
        app.Advance(0.5s);
        EXPECT_EQ(TestDevice::push()->permissionRequests, 1);
        EXPECT_EQ(*TestDevice::push()->consentGiven, allowed);
        // Consent alone fills in no token: userToken stays empty as long as nobody signs in,
        // whatever the answer was.
        EXPECT_EQ(PushServiceManager::get->userToken, "");
    }
}

TEST(PushRelay, TheStandInStoresThePushIdAndItsNotificationsOpenIntoDeepLinks)
{
    qmlRegisterType<LinkHome>("Pruebas", 1, 0, "LinkHome");
    LinkHome::links.clear();
    // This test stands outside the Push fixture, whose SetUp would choose the test forms, so it
    // registers LinkHome and empties the links itself.
    Device::UseDesktopForms();
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/LinkHome.qml")}};
    Driver app(options);
    PushClient* push = Device::push();
    // The relay's socket answers in real time, not on the app's clock.
    const auto realTime = [&](const std::function<bool()>& condition) {
        // qWaitFor runs the Qt event loop in real time for up to 5000 ms, which lets the socket
        // deliver. Each check also moves the app's clock on by one frame, since otherwise the app
        // would stand still while the test waits.
        return QTest::qWaitFor(
            [&] {
                app.Advance(Clock::FrameTime);
                return condition();
            },
            5000);
    };
    // The id and the home screen arrive independently; the upload needs the first and the link at
    // the end needs the second.
    ASSERT_TRUE(realTime([&] { return !push->subscriptionId->isEmpty() && MainManager::instance; }));

    const Routine upload = PushServiceManager::get->SendUserToken(7);
    ASSERT_TRUE(app.AdvanceUntil([&] { return upload.IsDone(); }, 2s));
    EXPECT_EQ(app.server().db().scalar("SELECT token FROM personas WHERE id = 7").toString(), *push->subscriptionId);

    EXPECT_EQ(app.server().subscribers(), QStringList{*push->subscriptionId});
    const int sent = app.server().pushTo(*push->subscriptionId, QStringLiteral("Turno de noche"),
                                         QStringLiteral("Su bus de subida sale a las 19:30"),
                                         QJsonObject{{"id_modulo", 20}, {"id_item", "-1"}});
    EXPECT_EQ(sent, 1);
    // The notification first has to cross the socket in real time; after that its notice appears
    // on the app's clock, so the two waits differ.
    ASSERT_TRUE(realTime([&] { return *push->noticeShown; }));
    ASSERT_TRUE(app.WaitFor("Turno de noche", 1s));
    app.Tap("Turno de noche");
    ASSERT_EQ(LinkHome::links.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(LinkHome::links[0].first.toUtf8()).object(),
              (QJsonObject{{"id_modulo", 20}, {"id_item", "-1"}}));
}
