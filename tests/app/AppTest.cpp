#include "app/App.h"
#include "core/net/PhpManager.h"
#include "engine/Settings.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

struct Line {
    QStringList arguments;
    int exitCode; ///< -1: the app starts
    const char* says;
};

} // namespace

TEST(CommandLine, AnswersHelpVersionAndBadLinesWithOneClearMessage)
{
    const std::vector<Line> lines{
        {{"velunda", "--help"}, 0, "web.baseUrl"},
        {{"velunda", "--version"}, 0, "Velunda"},
        {{"velunda", "--size", "grande"}, 2, "--size takes WIDTHxHEIGHT"},
        {{"velunda", "--nada"}, 2, "nada"},
        {{"velunda", "--base-url", "http://servicios.talvora.cl/qn/ws/"}, -1, ""},
    };
    QCoreApplication::setApplicationName("Velunda");
    for (const Line& line : lines) {
        SCOPED_TRACE(line.arguments.join(' ').toStdString());
        QString message;
        int exitCode = -1;
        const auto options = App::Parse(line.arguments, &message, &exitCode);
        EXPECT_EQ(options.has_value(), line.exitCode == -1);
        EXPECT_EQ(exitCode, line.exitCode);
        EXPECT_TRUE(message.contains(QString::fromUtf8(line.says))) << message.toStdString();
    }
}

// The help and the version are answered where there is no display at all, whatever else the line holds.
TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    const QString program = QCoreApplication::applicationDirPath() + u"/velunda"_qs;
    ASSERT_TRUE(QFileInfo::exists(program)) << program.toStdString();
    struct Case {
        QStringList arguments;
        const char* says;
    };
    for (const Case& c : {Case{{"--help"}, "web.baseUrl"}, Case{{"--version"}, "Velunda "},
                          Case{{"-platform", "xcb", "-h"}, "--base-url"}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"DISPLAY"_qs);
        env.remove(u"WAYLAND_DISPLAY"_qs);
        env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        run.setProcessEnvironment(env);
        run.start(program, c.arguments);
        ASSERT_TRUE(run.waitForFinished(20000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.readAllStandardOutput()).contains(QString::fromUtf8(c.says)));
    }
    EXPECT_EQ(App::Answer({"velunda", "--base-url", "http://a/"}), std::nullopt);
    EXPECT_EQ(App::Answer({"velunda", "--", "--help"}), std::nullopt) << "after -- nothing is an option";
}

// With no services named, the program starts its stand-in from the module beside it, and prints the demo sign-ins.
// Where no module loads from that place, it says so in one line and ends with an error, without crashing.
TEST(CommandLine, TheProgramStartsItsStandInFromItsModuleOrSaysWhyNot)
{
    const QString program = QCoreApplication::applicationDirPath() + u"/velunda"_qs;
    ASSERT_TRUE(QFileInfo::exists(App::StandInModule())) << App::StandInModule().toStdString();
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_qs, home.path());
    env.insert(u"XDG_RUNTIME_DIR"_qs, home.path());
    {
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(program, {});
        QElapsedTimer waited;
        waited.start();
        QByteArray out;
        // The lines may come in several reads: read on until the one looked for, or until the program has gone.
        while (!out.contains("16.589.669-6 / admin123") && run.state() != QProcess::NotRunning
               && waited.elapsed() < 20000) {
            run.waitForReadyRead(200);
            out += run.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("16.589.669-6 / admin123")) << (out + run.readAllStandardError()).toStdString();
        run.kill();
        run.waitForFinished();
    }

    // A copy of the program in a folder of its own (a hard link, which the system names by the path it was started
    // from), with the module's place as the build folder has it.
    const QString moduleFromProgram =
        QDir(QCoreApplication::applicationDirPath()).relativeFilePath(App::StandInModule());
    QTemporaryDir folder(QCoreApplication::applicationDirPath() + u"/../module-test-XXXXXX"_qs);
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"bin"_qs));
    const QString copy = folder.filePath(u"bin/velunda"_qs);
    ASSERT_TRUE(::link(program.toLocal8Bit().constData(), copy.toLocal8Bit().constData()) == 0
                || QFile::copy(program, copy));
    const QString module = QDir::cleanPath(folder.filePath(u"bin/"_qs + moduleFromProgram));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(module).path()));
    for (const char* content : {static_cast<const char*>(nullptr), "not a library"}) {
        SCOPED_TRACE(content ? content : "no module");
        if (content) {
            QFile file(module);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(copy, {});
        ASSERT_TRUE(run.waitForFinished(20000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 1);
        const QString said = QString::fromUtf8(run.readAllStandardError()).trimmed();
        EXPECT_TRUE(said.startsWith(u"velunda: the stand-in could not be loaded: "_qs)) << said.toStdString();
        EXPECT_TRUE(said.contains(module)) << said.toStdString();
        EXPECT_FALSE(said.contains(u'\n')) << said.toStdString();
    }
}

TEST(CommandLine, ABadSettingEndsStartUpWithOneLine)
{
    QTemporaryDir folder;
    const QString config = folder.filePath("velunda.json");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"web.testMode": "tal vez"})");
    file.close();

    struct Case {
        App::Options options;
        const char* says;
    };
    App::Options badFile;
    badFile.config = config;
    App::Options unknown;
    unknown.settings = {"web.nada=1"};
    App::Options badUrl;
    badUrl.baseUrl = "ftp://servicios.talvora.cl/qn/ws";
    App::Options missing;
    missing.config = folder.filePath("no-existe.json");
    for (const Case& c : {Case{badFile, "web.testMode"}, Case{unknown, "web.nada"}, Case{badUrl, "web.baseUrl"},
                          Case{missing, "no-existe.json"}}) {
        SettingBase::ResetAll();
        App app;
        const QString problem = app.Start(c.options);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.says))) << problem.toStdString();
        EXPECT_FALSE(problem.contains('\n')) << problem.toStdString();
        EXPECT_EQ(app.Window(), nullptr);
    }
    SettingBase::ResetAll();
}

TEST(CommandLine, WithABaseUrlTheAppNeedsNoStandIn)
{
    SettingBase::ResetAll();
    App::Options options;
    options.baseUrl = "https://servicios.talvora.cl/qn/ws/";
    App app;
    EXPECT_EQ(app.Start(options), QString());
    EXPECT_EQ(app.Server(), nullptr);
    EXPECT_EQ(*PhpManager::webservices, "https://servicios.talvora.cl/qn/ws/");
    SettingBase::ResetAll();
}

namespace {

/// Counts the window's requests to draw a frame.
class FrameCounter : public QObject {
public:
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++frames;
        return QObject::eventFilter(watched, event);
    }
};

/// Lets app time pass with the platform's frame timer, which runs on real time, given a chance at each frame.
void AdvanceDrawing(Driver& app, Seconds span)
{
    for (Seconds passed = 0s; passed < span; passed += Clock::FrameTime) {
        app.Advance(Clock::FrameTime);
        QElapsedTimer real;
        real.start();
        while (real.elapsed() < 6)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
}

} // namespace

TEST(Window, AStillScreenDrawsNoFrames)
{
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Still.qml")}};
    Driver app(options);
    ASSERT_TRUE(app.WaitFor("Turno de noche"));
    // Found before the count starts: looking draws a frame of its own.
    QQuickItem* const shift = app.Find("Turno de noche");
    AdvanceDrawing(app, 1s);
    FrameCounter counter;
    app.window()->installEventFilter(&counter);
    AdvanceDrawing(app, 10s);
    EXPECT_EQ(counter.frames, 0);

    // The count does see a change on the screen.
    shift->setProperty("text", "Turno de día");
    AdvanceDrawing(app, 0.1s);
    EXPECT_GT(counter.frames, 0);
}

TEST(Window, StartingLoadsNeitherTheWebEngineNorMultimedia)
{
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Still.qml")}};
    Driver app(options);
    app.Advance(2s);
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    for (const char* library : {"libQt6WebEngine", "libQt6WebView", "libQt6Multimedia"})
        EXPECT_FALSE(loaded.contains(library)) << library;
}
