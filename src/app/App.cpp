#include "app/App.h"

#include "app/Registry.h"
#include "core/net/PhpManager.h"
#include "device/Device.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "server/Embedded.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLibrary>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QThreadPool>

#include <malloc.h>

namespace {

const Setting<QString> pagesUrlSetting{
    QStringLiteral("web.pagesUrl"), QString(),
    QStringLiteral("Address of the second web server, which serves the token pages and the download page")};

/// Whether Qt Quick will draw in software, read from what it reads at its first window: the backend named in the
/// code, else in its environment.
bool DrawsInSoftware()
{
    QString backend = QQuickWindow::sceneGraphBackend();
    for (const char* variable : {"QMLSCENE_DEVICE", "QT_QUICK_BACKEND"}) {
        if (backend.isEmpty())
            backend = qEnvironmentVariable(variable);
    }
    return backend == u"software";
}

/// The stand-in from its module, which stays loaded for the rest of the run.
std::unique_ptr<StandIn::Embedded> LoadStandIn(QString* problem)
{
    const QString path = App::StandInModule();
    // Checked first, or the library loader would go on to try other names for it in that folder.
    if (!QFileInfo(path).isFile()) {
        *problem = u"the stand-in could not be loaded: there is no "_qs + path;
        return nullptr;
    }
    QLibrary module(path);
    // Every symbol that the module needs is looked up as it loads, so that a module that does not fit the program
    // fails here rather than later, at a call.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load()) {
        *problem = u"the stand-in could not be loaded: "_qs + module.errorString();
        return nullptr;
    }
    const auto make = reinterpret_cast<StandIn::MakeEmbedded>(module.resolve(StandIn::MakeEmbeddedSymbol));
    if (!make) {
        *problem = QStringLiteral("the stand-in could not be loaded: %1 has no %2")
                       .arg(path, QString::fromLatin1(StandIn::MakeEmbeddedSymbol));
        return nullptr;
    }
    return std::unique_ptr<StandIn::Embedded>(make());
}

} // namespace

QString App::StandInModule()
{
    // The program's folder as the system gives it (from /proc/self/exe), not as it was called.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(VELUNDA_STANDIN_MODULE));
}

App::App(QObject* parent)
    : QObject(parent)
{
    // Characters that the look's type face lacks, emoji above all, come from the colour emoji face (as on a phone)
    // before any other face on the system, some of which draw emoji in outline.
    QFont::insertSubstitution(QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji"));
}

App::~App()
{
    if (m_window)
        m_window->hide();
    if (m_scenes)
        m_scenes->Close();
    m_engine.reset();
    m_server.reset();
}

std::optional<App::Options> App::Parse(const QStringList& arguments, QString* message, int* exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Velunda, the app of Talvora's people. Without --base-url it starts a local stand-in for the company's "
        "web services and signs in its demo users."));
    const QCommandLineOption help(QStringList{u"h"_qs, u"help"_qs}, u"Shows this help and every setting."_qs);
    const QCommandLineOption version(u"version"_qs, u"Shows the version."_qs);
    const QCommandLineOption config(u"config"_qs, u"Reads settings from a JSON file."_qs, u"file"_qs);
    const QCommandLineOption baseUrl(u"base-url"_qs, u"The web services' base URL (…/qn/ws/)."_qs, u"url"_qs);
    const QCommandLineOption set(u"set"_qs, u"Sets one setting."_qs, u"key=value"_qs);
    const QCommandLineOption size(u"size"_qs, u"The window's size in pixels."_qs, u"WxH"_qs, u"540x960"_qs);
    parser.addOptions({help, version, config, baseUrl, set, size});
    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        *exitCode = 2;
        return std::nullopt;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText() + u"\nSettings (for --config and --set):\n"_qs;
        for (const SettingBase* setting : SettingBase::All())
            text += QStringLiteral("  %1 = %2\n      %3\n")
                        .arg(setting->key(), setting->defaultValue().toString(), setting->help());
        *message = text;
        *exitCode = 0;
        return std::nullopt;
    }
    if (parser.isSet(version)) {
        *message = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
        *exitCode = 0;
        return std::nullopt;
    }
    Options options;
    options.config = parser.value(config);
    options.baseUrl = parser.value(baseUrl);
    options.settings = parser.values(set);
    const QStringList wh = parser.value(size).split(u'x');
    if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0) {
        *message = u"--size takes WIDTHxHEIGHT, such as 540x960"_qs;
        *exitCode = 2;
        return std::nullopt;
    }
    options.window = QSize(wh[0].toInt(), wh[1].toInt());
    return options;
}

std::optional<QString> App::Answer(const QStringList& arguments)
{
    // Only the words before a "--" are options.
    const QStringList options = arguments.mid(0, arguments.indexOf(u"--"_qs));
    for (const QString& flag : {u"--help"_qs, u"-h"_qs, u"--version"_qs}) {
        if (options.indexOf(flag, 1) < 1)
            continue;
        QString message;
        int exitCode = -1;
        Parse({arguments.value(0), flag}, &message, &exitCode);
        return message;
    }
    return std::nullopt;
}

QString App::Start(const Options& options)
{
    if (!options.config.isEmpty()) {
        if (QString problem = SettingBase::LoadFile(options.config); !problem.isEmpty())
            return problem;
    }
    for (const QString& pair : options.settings) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals <= 0)
            return QStringLiteral("--set takes key=value, not \"%1\"").arg(pair);
        if (QString problem = SettingBase::Set(pair.left(equals), pair.mid(equals + 1)); !problem.isEmpty())
            return problem;
    }
    if (!options.baseUrl.isEmpty()) {
        if (QString problem = SettingBase::Set(PhpManager::webservices.key(), options.baseUrl); !problem.isEmpty())
            return problem;
    }
    QString base = *PhpManager::webservices;
    if (base == PhpManager::webservices.defaultValue().toString()) {
        // No company services named: the app brings its own stand-in and talks to it.
        QString problem = u"the stand-in could not be made"_qs;
        m_server = m_makeStandIn ? m_makeStandIn() : LoadStandIn(&problem);
        if (!m_server)
            return problem;
        if (!m_server->start(0, 0))
            return QStringLiteral("the stand-in could not listen on 127.0.0.1");
        base = m_server->baseUrl().toString();
        PhpManager::webservices.set(base);
        if ((*pagesUrlSetting).isEmpty())
            pagesUrlSetting.set(m_server->pagesUrl().toString());
        SettingBase::Set(u"push.address", m_server->pushUrl().toString());
        QString analytics = m_server->analyticsUrl().toString();
        analytics.chop(QStringLiteral("/analytics/").size());
        SettingBase::Set(u"analytics.address", analytics);
        // Unless another is named, the stand-in also plays the weather service, which takes any key.
        for (const auto& [key, value] : {std::pair{u"weather.baseUrl"_qs, m_server->forecastUrl().toString()},
                                         std::pair{u"weather.key"_qs, u"stand-in"_qs}}) {
            if (const SettingBase* setting = SettingBase::Find(key); setting && setting->value().toString().isEmpty())
                SettingBase::Set(key, value);
        }
        // Pages out of reach without the company's network are played by the stand-in's samples of them: the
        // intranet of the web-page module, the activities' map and the site presence map, which marks the site's
        // point given after its "#".
        for (const auto& [key, page] : {std::pair{u"home.intranetUrl"_qs, u"comun/intranet.html"_qs},
                                        std::pair{u"actividades.mapUrl"_qs, u"people/mapa-campamento.html"_qs},
                                        std::pair{u"presencia.webMapUrl"_qs, u"corporate/presencia/mapa.html#"_qs}}) {
            if (const SettingBase* setting = SettingBase::Find(key);
                setting && setting->value() == setting->defaultValue())
                SettingBase::Set(key, m_server->mediaUrl(page));
        }
    }
    const QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || !(url.scheme() == u"http" || url.scheme() == u"https") || !base.endsWith(u'/'))
        return QStringLiteral("web.baseUrl must be an http(s) address that ends in \"/\", not \"%1\"").arg(base);

    QQuickWindow::setDefaultAlphaBuffer(false);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(u"qrc:/"_qs);
    m_scenes = new Scenes(m_engine.get(), this);
    Registry::RegisterScenes(*m_scenes);
    for (const auto& [name, url] : options.scenes)
        m_scenes->Register(name, url);
    m_engine->load(QUrl(u"qrc:/Velunda/App/Main.qml"_qs));
    if (m_engine->rootObjects().isEmpty())
        return u"the window could not be made"_qs;
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    if (!m_window)
        return u"the window could not be made"_qs;
    m_window->resize(options.window);
    Input::Instance()->Watch(m_window);
    m_scenes->Load(0, false)->AllowActivation();
    return {};
}

int App::Main(int argc, char** argv, const std::function<void(App&)>& started)
{
    // Blocks of 128 kB and more (decoded pictures, the painted pictures of rounded images, downloads) are mapped
    // on their own and given back to the system when freed. By default the C library raises that bound to the size
    // of each such block that is freed, after which every later picture of that size is carved from the heap, and
    // what it leaves when dropped stays resident for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QCoreApplication::setApplicationName(QStringLiteral("Velunda"));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELUNDA_VERSION));
    QString message;
    int exitCode = 0;
    // The help and the version need no display: answered before the application object, which opens one.
    QStringList line;
    for (int i = 0; i < argc; ++i)
        line << QString::fromLocal8Bit(argv[i]);
    if (Answer(line)) {
        // A bare core application gives the help its program name.
        const QCoreApplication core(argc, argv);
        QTextStream(stdout) << *Answer(line) << Qt::endl;
        return 0;
    }

    // The web pages' engine shares its drawing context with windows that draw with OpenGL, and the sharing must be
    // asked for before the application object, which then makes a context at once and so loads the GL driver (tens
    // of megabytes, and a tenth of a second before the first frame). Windows drawn in software share nothing with
    // the engine, which then composes its pages in software: there the web view makes the context the engine
    // expects only when the first page is about to show.
    if (!DrawsInSoftware())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    // Qt splits the scaling and converting of a large picture over the threads of its shared pool, as many as the
    // machine has cores; the pictures' decoding runs there too. Each thread keeps a stack and a heap of its own
    // for the rest of the run, and two serve a phone's screen as well.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    const auto options = Parse(QGuiApplication::arguments(), &message, &exitCode);
    if (!options) {
        QTextStream(exitCode == 0 ? stdout : stderr) << message << Qt::endl;
        return exitCode;
    }
    Device::UseDesktopForms();
    App app;
    if (const QString problem = app.Start(*options); !problem.isEmpty()) {
        const QString program = QFileInfo(QGuiApplication::arguments().value(0)).fileName();
        QTextStream(stderr) << program << ": " << problem << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << app.Banner().join(u'\n') << Qt::endl;
    if (started)
        started(app);
    return QGuiApplication::exec();
}

QStringList App::Banner() const
{
    QStringList lines{u"Velunda "_qs + QCoreApplication::applicationVersion()};
    lines.append(u"Web services: "_qs + *PhpManager::webservices);
    if (m_server) {
        lines.append(u"Stand-in pages: "_qs + m_server->pagesUrl().toString());
        lines.append(u"Demo sign-ins (RUT / password):"_qs);
        for (const auto& user : m_server->demoUsers())
            lines.append(QStringLiteral("  %1 / %2  %3").arg(user.rut, user.password, user.description));
    }
    return lines;
}
