#include "app/App.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SectionBase.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "logistics/pages/PaginaConToken.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/login/LoginManager.h"
#include "shell/login/SavedLogin.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Printers.h"
#include "support/Reveal.h"

#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Lines come from every thread that logs (the renderer's, the network's, the pictures'), so they are kept under
// a lock.
QMutex logLock;
QStringList logLines;
QtMessageHandler nextHandler = nullptr;

void keepLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        const QMutexLocker locker(&logLock);
        logLines.append(QString::fromUtf8(context.category ? context.category : "") + u": "_qs + message);
    }
    if (nextHandler)
        nextHandler(type, context, message);
}

/// Every form in which a secret could be written down: as it is, Base64-encoded up to three times (with and
/// without padding), and each of those as a URL query would carry it.
QList<QByteArray> FormsOf(const QString& secret)
{
    QList<QByteArray> forms{secret.toUtf8()};
    QByteArray encoded = secret.toUtf8();
    for (int i = 0; i < 3; ++i) {
        encoded = encoded.toBase64();
        forms << encoded << QByteArray(encoded).replace('=', "");
    }
    for (qsizetype i = 0, n = forms.size(); i < n; ++i) {
        const QByteArray escaped = QUrl::toPercentEncoding(QString::fromLatin1(forms[i]));
        if (escaped != forms[i])
            forms << escaped;
    }
    return forms;
}

/// Where each form of each secret shows up: "<secret name> in <place>".
QStringList FindLeaks(const QList<std::pair<QString, QString>>& secrets,
                      const QList<std::pair<QString, QByteArray>>& places)
{
    QStringList found;
    for (const auto& [name, secret] : secrets) {
        for (const QByteArray& form : FormsOf(secret)) {
            for (const auto& [place, content] : places) {
                if (content.contains(form))
                    found << name + u" (\""_qs + QString::fromUtf8(form) + u"\") in "_qs + place;
            }
        }
    }
    return found;
}

/// A home folder of its own for the app: its settings, data and cache all land there.
class Secrets : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        for (const auto& [name, folder] :
             {std::pair{"HOME", ""}, std::pair{"XDG_CONFIG_HOME", "/.config"},
              std::pair{"XDG_DATA_HOME", "/.local/share"}, std::pair{"XDG_CACHE_HOME", "/.cache"},
              std::pair{"XDG_STATE_HOME", "/.local/state"}}) {
            saved.append({name, qgetenv(name)});
            qputenv(name, (home.path() + QString::fromLatin1(folder)).toUtf8());
        }
        QLoggingCategory::setFilterRules(u"*=true"_qs);
        LoginManager::skipLoad = false;
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override
    {
        ProfileManager::Clear();
        QLoggingCategory::setFilterRules({});
        for (const auto& [name, value] : saved)
            qputenv(name, value);
    }

    QList<std::pair<QString, QByteArray>> WrittenFiles() const
    {
        QList<std::pair<QString, QByteArray>> files;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                files.append({file.fileName().mid(home.path().size()), file.readAll()});
        }
        return files;
    }

    QTemporaryDir home;
    QList<std::pair<const char*, QByteArray>> saved;
};

} // namespace

// A sign-in that is remembered, the device's push id going up, a page opened with a token and a new password set in
// the profile: none of the secrets that pass through is logged, with every category on (Qt's own too), or written
// to a file in any form.
TEST_F(Secrets, NoneIsLoggedOrWrittenThroughSignInPushATokenPageAndAPasswordChange)
{
    const QString password = u"admin123"_qs;
    const QString pushId = u"e3c1f4a2-77b9-4d0e-9a51-push-velunda"_qs;

    Driver::Options options;
    options.start = false;
    Driver app(options);
    logLines.clear();
    nextHandler = qInstallMessageHandler(keepLine);
    App::Options start;
    start.window = QSize(1080, 1920);
    ASSERT_TRUE(app.app().Start(start).isEmpty());

    ASSERT_TRUE(app.WaitFor(u"Ingresar"_qs));
    ASSERT_TRUE(app.AdvanceUntil([] { return LoginManager::instance && LoginManager::instance->splashXValue() > 0; }));
    // The push service has given the device its id by now: one that can be told from every other text.
    TestDevice::push()->subscriptionId = pushId;
    app.Tap(u"Recordar mis datos"_qs);
    ASSERT_TRUE(WaitForWarningClosed(app));
    app.TypeInto(u"RUT"_qs, u"165896696"_qs);
    app.TypeInto(u"Contraseña"_qs, password);
    app.Tap(u"Ingresar"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return SavedLogin::Exists(); }));
    ArriveHome(app);
    ASSERT_EQ(app.server().last(u"put_actualizar_token_usuario.php"_qs).value(u"token"_qs), pushId);

    // The breakfast page: its address carries the token that the server issued for this user.
    const qsizetype loads = TestDevice::webView()->loaded.size();
    ASSERT_TRUE(MainScreen::GetInstance()->OpenModule(34));
    ASSERT_TRUE(app.AdvanceUntil([&] { return TestDevice::webView()->loaded.size() > loads; }, 10s));
    const QString page = TestDevice::webView()->loaded.last().toString();
    const qsizetype path = page.indexOf(PaginaConToken::BreakfastPath);
    ASSERT_GE(path, 0) << page.toStdString();
    const QString pageToken = page.mid(path + PaginaConToken::BreakfastPath.size());
    ASSERT_GE(pageToken.size(), 16) << page.toStdString();
    app.Advance(1s);
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root(u"Desayunos"_qs) == nullptr; }, 5s));
    app.Advance(1s);

    // A new password set in the profile: typed twice, sent, and stored by the service.
    const QString newPassword = u"Cobre2027x"_qs;
    TapRevealed(app, u"Mi cuenta"_qs);
    app.Advance(0.4s);
    app.Tap(u"Mi perfil"_qs);
    ASSERT_TRUE(app.AdvanceUntil(
        [] {
            auto* section = qobject_cast<SectionBase*>(Scenes::Instance()->Root(u"Profile"_qs));
            return section && !*section->isStarting;
        },
        5s));
    app.Advance(0.5s);
    app.Tap(u"Editar"_qs);
    app.Advance(0.3s);
    for (const QString& row : {u"Nueva contraseña"_qs, u"Repite la contraseña"_qs}) {
        Reveal(app, row);
        app.TypeInto(row, newPassword);
    }
    app.Tap(u"Guardar"_qs);
    ASSERT_TRUE(app.AdvanceUntil(
        [&] { return !app.server().all(u"login/post_actualizar_pass_usuario.php"_qs).isEmpty(); }, 5s));
    ASSERT_TRUE(app.WaitFor(u"Los datos fueron cambiados con éxito"_qs));
    app.Advance(1s);

    qInstallMessageHandler(nextHandler);
    ASSERT_GT(logLines.size(), 100) << "every category logs";
    QList<std::pair<QString, QByteArray>> places = WrittenFiles();
    ASSERT_TRUE(std::any_of(places.begin(), places.end(), [](const auto& file) {
        return file.first.endsWith(u"login.qn");
    })) << "the remembered sign-in is among the files searched";
    places.append({u"the log"_qs, logLines.join(u'\n').toUtf8()});
    const QStringList leaks = FindLeaks({{u"the password"_qs, password},
                                         {u"the new password"_qs, newPassword},
                                         {u"the push id"_qs, pushId},
                                         {u"the page token"_qs, pageToken}},
                                        places);
    EXPECT_TRUE(leaks.isEmpty()) << leaks.join(u'\n').toStdString();
}

// The search itself finds each secret in the forms that it looks for.
TEST(SecretSearch, FindsASecretPlainBase64UpToThreeTimesAndEscaped)
{
    const QString secret = u"minero123"_qs;
    const QByteArray thrice = secret.toUtf8().toBase64().toBase64().toBase64();
    for (const QByteArray& text : {QByteArray("pass=minero123&x"), "{\"p\":\"" + secret.toUtf8().toBase64() + "\"}",
                                   "a " + thrice + " b", "q=" + QUrl::toPercentEncoding(QString::fromLatin1(thrice))}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(FindLeaks({{u"s"_qs, secret}}, {{u"t"_qs, text}}).isEmpty());
    }
    EXPECT_TRUE(FindLeaks({{u"s"_qs, secret}}, {{u"t"_qs, "minero12 bWluZXJv"}}).isEmpty());
}
