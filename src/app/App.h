#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QQmlApplicationEngine;
class Scenes;

namespace StandIn {
class Embedded;
}

/// The whole app: its settings, the stand-in when no address is given, its scenes and its window.
class App : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString config;
        QString baseUrl;
        QStringList settings; ///< key=value overrides
        QSize window{540, 960};
        QList<std::pair<QString, QUrl>> scenes; ///< scenes added or replaced after the app's own (tests)
    };

    /// Reads the command line. Without options, gives nothing and sets `exitCode`/`message`: for --help and
    /// --version (code 0) and for a bad line (code 2).
    static std::optional<Options> Parse(const QStringList& arguments, QString* message, int* exitCode);
    /// The text for a line that asks for the help or the version, whatever else it holds; nothing for any other
    /// line. It needs no application object, so it can answer where there is no display.
    static std::optional<QString> Answer(const QStringList& arguments);

    /// The program's whole start: the application object, the command line, the window and the event loop.
    /// `started` runs once the window is open, before the loop (a benchmark hangs its probe there). Gives the
    /// exit code.
    static int Main(int argc, char** argv, const std::function<void(App&)>& started = {});

    explicit App(QObject* parent = nullptr);
    ~App() override;

    /// Makes the stand-in that the app starts when no services are named. Without one, the app loads the stand-in
    /// from its module, in a fixed place beside the program; a program that links the stand-in (a test's) may give
    /// its own. Called before Start.
    using StandInMaker = std::function<std::unique_ptr<StandIn::Embedded>()>;
    void MakeStandInWith(StandInMaker maker) { m_makeStandIn = std::move(maker); }
    /// The stand-in's module: a fixed place from the program's own folder, never one that the command line, the
    /// environment or the current folder names.
    static QString StandInModule();

    /// Applies the settings, starts the stand-in if the app has no address of its own, and opens the window at
    /// the start scene. Gives the reason when a setting is bad.
    QString Start(const Options& options);

    QQuickWindow* Window() const { return m_window; }
    QQmlApplicationEngine* Engine() const { return m_engine.get(); }
    /// The stand-in that the app started, if it started one.
    StandIn::Embedded* Server() const { return m_server.get(); }

    /// Lines for the terminal: where the app talks to and who can sign in.
    QStringList Banner() const;

private:
    StandInMaker m_makeStandIn;
    std::unique_ptr<StandIn::Embedded> m_server;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    Scenes* m_scenes = nullptr;
    QPointer<QQuickWindow> m_window;
};
