#include "Probe.h"

#include "Measure.h"
#include "app/App.h"
#include "core/sections/SectionBase.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "shell/home/MainScreen.h"
#include "shell/home/popups/HomePopups.h"
#include "shell/login/LoginManager.h"
#include "support/ItemWalk.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTextStream>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>

namespace {

/// The demo administrator: every module is on their home screen.
const QString benchRut = QStringLiteral("165896696");
const QString benchPassword = QStringLiteral("admin123");

/// The module ids of the home screen's buttons; a user has a button for some of them.
constexpr int firstModule = 2;
constexpr int lastModule = 44;

/// The library that the web pages' engine brings in.
const QByteArray webEngine = QByteArrayLiteral("libQt6WebEngineCore");

struct List {
    const char* name;
    int module;
    bool openFirstRow; ///< the list to scroll is behind the first row (a chat's messages)
};
constexpr List lists[] = {{"news", 5, false}, {"wall", 8, false}, {"chat", 9, true}, {"catalogue", 19, false}};

using ItemWalk::OnScreen;
using ItemWalk::Walk;

double percentile(QList<double> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<qsizetype>(fraction * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double mean(const QList<double>& values)
{
    return values.isEmpty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

} // namespace

Probe::Probe(App& app, QString mode)
    : QObject(&app)
    , m_app(app)
    , m_mode(std::move(mode))
    , m_window(app.Window())
    , m_out(new QTextStream(stdout))
{
    m_clock.start();
    // Without a window manager no one gives the window the keyboard: it takes it, as a phone's only window has it.
    m_window->requestActivate();
    m_window->installEventFilter(this);
    connect(m_window, &QQuickWindow::frameSwapped, this, &Probe::OnFrame, Qt::DirectConnection);
    m_beat.setTimerType(Qt::PreciseTimer);
    m_beat.setInterval(2);
    connect(&m_beat, &QTimer::timeout, this, &Probe::OnBeat);
    Run();
}

Probe::~Probe()
{
    delete m_out;
}

bool Probe::eventFilter(QObject* watched, QEvent* event)
{
    // The software renderer draws a frame while the window handles its update request, on this thread.
    if (watched == m_window && event->type() == QEvent::UpdateRequest) {
        m_frameStartNs = m_clock.nsecsElapsed();
        m_frameStartCpuNs = Measure::ThreadCpuNs();
    }
    return QObject::eventFilter(watched, event);
}

void Probe::OnFrame()
{
    if (m_firstFrame) {
        m_firstFrame = false;
        Print(QStringLiteral("first_frame_ms"), Measure::SinceStart());
    }
    ++m_frames;
    if (m_recordFrames && m_frameStartNs >= 0) {
        const double cost = double(m_clock.nsecsElapsed() - m_frameStartNs) / 1e6;
        const double cpu = double(Measure::ThreadCpuNs() - m_frameStartCpuNs) / 1e6;
        m_frameCosts.append(cost);
        // A frame that drew the list somewhere else, not one at rest at an end.
        const double contentY = m_scrolled ? m_scrolled->property("contentY").toDouble() : 0;
        if (m_scrolled && contentY != m_lastContentY) {
            m_movingCosts.append(cost);
            m_movingCpuCosts.append(cpu);
        }
        m_lastContentY = contentY;
    }
    m_frameStartNs = -1;
}

void Probe::OnBeat()
{
    const qint64 now = m_clock.nsecsElapsed();
    if (m_lastBeatNs > 0) {
        const double stall = double(now - m_lastBeatNs) / 1e6 - m_beat.interval();
        m_longestStallMs = std::max(m_longestStallMs, stall);
        if (stall > 15 && qEnvironmentVariableIsSet("BENCH_DEBUG"))
            Note(QStringLiteral("stall %1 ms at %2 ms").arg(stall, 0, 'f', 1).arg(double(now) / 1e6, 0, 'f', 0));
    }
    m_lastBeatNs = now;
}

void Probe::Print(const QString& name, double value)
{
    *m_out << name << ' ' << QString::number(value, 'f', 2) << Qt::endl;
}

void Probe::Note(const QString& text)
{
    *m_out << "# " << text << Qt::endl;
}

void Probe::Finish(int code)
{
    m_out->flush();
    QCoreApplication::exit(code);
}

Routine Probe::Run()
{
    co_await Wait(0.1s);
    if (m_mode == u"failed-sign-in") {
        Routine failed = FailedSignIn();
        co_await failed;
        co_return;
    }
    Routine signIn = SignIn(benchPassword);
    co_await signIn;
    if (m_mode == u"sections") {
        Routine sections = Sections();
        co_await sections;
    } else if (m_mode == u"lists") {
        Routine run = Lists();
        co_await run;
    } else {
        Routine home = Home();
        co_await home;
    }
    Finish(0);
}

Routine Probe::Settle(std::function<bool()> condition, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    std::function<bool()> done = [condition, &waited, limitMs] { return condition() || waited.elapsed() > limitMs; };
    co_await Until(done);
}

Routine Probe::FailedSignIn()
{
    Routine signIn = SignIn(benchPassword + QStringLiteral("x"));
    co_await signIn;
    Note(QStringLiteral("after a wrong password: ") + Shown().join(u" | "));
    Finish(0);
}

Routine Probe::SignIn(QString password)
{
    // The fields are tapped on their placeholders, which lie over the text they take.
    const QString rutField = QStringLiteral("12.345.678-9");
    const QString passwordField = QStringLiteral("Tu contraseña");
    std::function<bool()> fields = [this, rutField] {
        return LoginManager::instance && *LoginManager::instance->splashAlpha == 0 && Find(rutField) != nullptr;
    };
    Routine showing = Settle(fields, 20000);
    co_await showing;
    if (!fields()) {
        Note(QStringLiteral("the sign-in never showed; shown: ") + Shown().join(u" | "));
        Finish(1);
        co_return;
    }
    // The form fades in as the splash goes.
    co_await Wait(1s);
    NoteRoundedRectangles(QStringLiteral("sign-in"));
    Tap(Find(rutField));
    co_await Wait(0.2s);
    co_await Type(benchRut);
    Tap(Find(passwordField));
    co_await Wait(0.2s);
    co_await Type(password);
    co_await Wait(0.2s);
    Tap(Find(QStringLiteral("Ingresar")));

    std::function<bool()> home = [] { return MainScreen::GetInstance() && *MainScreen::GetInstance()->isLaidOut; };
    if (password != benchPassword) {
        // The refusal comes from the server: the form stays. BENCH_QUIT_MS quits sooner, the reply on its way.
        const int quitMs =
            qEnvironmentVariableIsSet("BENCH_QUIT_MS") ? qEnvironmentVariableIntValue("BENCH_QUIT_MS") : 3000;
        co_await Wait(std::chrono::milliseconds(quitMs));
        co_return;
    }
    Routine arriving = Settle(home, 20000);
    co_await arriving;
    if (!home()) {
        Note(QStringLiteral("the home screen never showed; shown: ") + Shown().join(u" | "));
        Finish(1);
        co_return;
    }
    // The greeting and the announcement that the demo users get come a moment after the home screen.
    co_await Wait(3s);
    NoteRoundedRectangles(QStringLiteral("home with its pop-ups"));
    HomePopups* popups = MainScreen::GetInstance()->popups;
    if (popups && *popups->isBirthday) {
        if (QQuickItem* thanks = Find(QStringLiteral("¡Gracias!")))
            Tap(thanks);
        co_await Wait(1s);
    }
    if (popups && *popups->isPopup) {
        QMetaObject::invokeMethod(popups, "closeModalSpam");
        co_await Wait(1s);
    }
    co_await Wait(1s);
}

Routine Probe::Home()
{
    co_await Wait(2s);
    if (qEnvironmentVariableIsSet("BENCH_DEBUG")) {
        QFile maps(QStringLiteral("/proc/self/smaps"));
        QFile copy(QStringLiteral("/tmp/bench-smaps.txt"));
        if (maps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
            copy.write(maps.readAll());
    }
    NoteRoundedRectangles(QStringLiteral("home"));
    Print(QStringLiteral("peak_kb"), double(Measure::StatusKb("VmHWM")));
}

void Probe::NoteRoundedRectangles(const QString& where)
{
    if (!qEnvironmentVariableIsSet("BENCH_DEBUG"))
        return;
    int drawn = 0;
    int hidden = 0;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->inherits("QQuickRectangle") && item->property("radius").toDouble() > 0) {
            const bool shown = item->isVisible() && ItemWalk::EffectiveOpacity(item) > 0;
            ++(shown ? drawn : hidden);
            QStringList path;
            for (QQuickItem* up = item->parentItem(); up && path.size() < 6; up = up->parentItem()) {
                const QString name = QString::fromLatin1(up->metaObject()->className()).section(u'_', 0, 0);
                path.append(up->objectName().isEmpty() ? name : name + u'#' + up->objectName());
            }
            Note(QStringLiteral("%1: rounded Rectangle %2 x %3 radius %4, %5, in %6")
                     .arg(where)
                     .arg(item->width())
                     .arg(item->height())
                     .arg(item->property("radius").toDouble())
                     .arg(shown ? QStringLiteral("drawn") : QStringLiteral("hidden"))
                     .arg(path.join(u" < ")));
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(m_window->contentItem());
    Note(QStringLiteral("%1: %2 rounded Rectangles drawn, %3 hidden").arg(where).arg(drawn).arg(hidden));
}

SectionBase* Probe::TopSection() const
{
    SectionBase* section = nullptr;
    Walk(m_window->contentItem(), [&section](QQuickItem* item) {
        if (auto* found = qobject_cast<SectionBase*>(item))
            section = found;
    });
    return section;
}

QString Probe::TopScene() const
{
    const QStringList loaded = Scenes::Instance() ? Scenes::Instance()->Loaded() : QStringList();
    return loaded.isEmpty() ? QString() : loaded.last();
}

Routine Probe::OpenSection(int id, bool* opened)
{
    const QString home = TopScene();
    *opened = false;
    if (qEnvironmentVariableIsSet("BENCH_DEBUG"))
        Note(QStringLiteral("tap on module %1 at %2 ms").arg(id).arg(double(m_clock.nsecsElapsed()) / 1e6, 0, 'f', 0));
    if (!MainScreen::GetInstance()->OpenModule(id))
        co_return;
    std::function<bool()> changed = [this, home] { return TopScene() != home; };
    Routine showing = Settle(changed, 3000);
    co_await showing;
    *opened = changed();
    // The section's slide and its first requests.
    co_await Wait(1.5s);
}

Routine Probe::CloseSection(bool* closed)
{
    const QString home = QStringLiteral("Main");
    std::function<bool()> back = [this, home] { return TopScene() == home; };
    // The back key first; a section that leaves only by its header's arrow gets a tap on that.
    for (int press = 0; press < 4 && !back(); ++press) {
        QQuickItem* arrow = press % 2 == 1 ? Find(QStringLiteral("arrow_back")) : nullptr;
        if (arrow)
            Tap(arrow);
        else
            Input::Instance()->PressBack();
        Routine leaving = Settle(back, 1500);
        co_await leaving;
    }
    if (!back()) {
        // A section that holds the user until they act (a request to rate, say): it is left as its own code
        // leaves it, its panels closed at once, and the note says so.
        if (SectionBase* section = TopSection()) {
            Note(QStringLiteral("%1 kept the user: left by its own exit").arg(TopScene()));
            section->ExitSection(true, false);
            Routine leaving = Settle(back, 3000);
            co_await leaving;
        }
    }
    *closed = back();
    co_await Wait(0.4s);
}

Routine Probe::Sections()
{
    const int rounds = std::max(2, qEnvironmentVariableIntValue("BENCH_ROUNDS"));
    const int only = qEnvironmentVariableIntValue("BENCH_ONLY"); ///< one module, to look into it
    QList<qint64> resident;
    QSet<int> skipped;
    double worstStall = 0;
    QString worstWhere;
    m_beat.start();
    for (int round = 1; round <= rounds; ++round) {
        for (int id = firstModule; id <= lastModule; ++id) {
            if ((only > 0 && id != only) || skipped.contains(id))
                continue;
            m_lastBeatNs = 0;
            m_longestStallMs = 0;
            const bool engineBefore = Measure::Loaded(webEngine);
            bool opened = false;
            Routine open = OpenSection(id, &opened);
            co_await open;
            const QString scene = TopScene();
            // The web pages' engine loads once, with the first section that shows a page: that stall is set
            // aside and reported on its own.
            const bool engineLoaded = !engineBefore && Measure::Loaded(webEngine);
            if (!opened) {
                // A button that opens no scene here (a page in the browser, a module not built): passed over.
                Note(QStringLiteral("module %1 opened no scene").arg(id));
                skipped.insert(id);
                continue;
            }
            if (round == 1)
                Note(QStringLiteral("open %1 %2 stall_ms %3").arg(id).arg(scene).arg(m_longestStallMs, 0, 'f', 1));
            if (engineLoaded) {
                Note(QStringLiteral("the web engine first loaded with %1").arg(scene));
                Print(QStringLiteral("web_engine_load_stall_ms"), m_longestStallMs);
            } else if (m_longestStallMs > worstStall) {
                worstStall = m_longestStallMs;
                worstWhere = QStringLiteral("%1 (round %2)").arg(scene).arg(round);
            }
            bool closed = false;
            Routine close = CloseSection(&closed);
            co_await close;
            if (!closed) {
                Note(QStringLiteral("%1 did not go back home; scenes %2; shown: %3")
                         .arg(scene, Scenes::Instance()->Loaded().join(u", "), Shown().join(u" | ")));
                Finish(1);
                co_return;
            }
        }
        co_await Wait(1s);
        Measure::TrimHeap();
        resident.append(Measure::StatusKb("VmRSS"));
        Note(QStringLiteral("round %1 rss_kb %2").arg(round).arg(resident.last()));
    }
    m_beat.stop();
    Note(QStringLiteral("longest stall in ") + worstWhere);
    Print(QStringLiteral("open_stall_ms"), worstStall);
    Print(QStringLiteral("leak_percent"), 100.0 * double(resident.last() - resident[1]) / double(resident[1]));
}

Routine Probe::Lists()
{
    const QString only = QString::fromLocal8Bit(qgetenv("BENCH_LIST")); ///< one list, to look into it
    for (const List& list : lists) {
        if (!only.isEmpty() && only != QLatin1String(list.name))
            continue;
        bool opened = false;
        Routine open = OpenSection(list.module, &opened);
        co_await open;
        if (!opened) {
            Note(QStringLiteral("the %1 did not open").arg(QString::fromLatin1(list.name)));
            Finish(1);
            co_return;
        }
        // A still section is one that has come in: its first reply may take a while with many rows, and its
        // loading spinner turns until then.
        QElapsedTimer arriving;
        arriving.start();
        std::function<bool()> arrived = [this] {
            const SectionBase* section = TopSection();
            return section && !*section->isStarting;
        };
        Routine coming = Settle(arrived, 60000);
        co_await coming;
        Note(QStringLiteral("the %1 came in after %2 ms").arg(QString::fromLatin1(list.name)).arg(arriving.elapsed()));
        co_await Wait(2s);
        const int before = m_frames;
        co_await Wait(10s);
        Print(QStringLiteral("idle_frames.") + QString::fromLatin1(list.name), m_frames - before);

        if (list.openFirstRow) {
            QQuickItem* rows = LongestList(false);
            QQuickItem* first = nullptr;
            if (rows) {
                const auto items = rows->property("contentItem").value<QQuickItem*>();
                for (QQuickItem* row : items ? items->childItems() : QList<QQuickItem*>()) {
                    if (OnScreen(row, m_window) && (!first || row->y() < first->y()))
                        first = row;
                }
            }
            if (!first) {
                Note(QStringLiteral("the %1 has no row to open").arg(QString::fromLatin1(list.name)));
                Finish(1);
                co_return;
            }
            Tap(first);
            co_await Wait(3s);
        }
        Routine scroll = Scroll(QString::fromLatin1(list.name));
        co_await scroll;
        bool closed = false;
        Routine close = CloseSection(&closed);
        co_await close;
        if (!closed) {
            Note(QStringLiteral("the %1 did not go back home").arg(QString::fromLatin1(list.name)));
            Finish(1);
            co_return;
        }
    }
}

Routine Probe::Scroll(QString name)
{
    QQuickItem* list = LongestList();
    if (!list) {
        Note(QStringLiteral("%1: no list to scroll").arg(name));
        co_return;
    }
    Note(QStringLiteral("%1: scrolling %2 %3 (%4 rows)")
             .arg(name, QString::fromLatin1(list->metaObject()->className()), list->objectName(),
                  list->property("count").toString()));
    // BENCH_PREFLING=S flings down for S seconds first, unrecorded: a list that loads by pages then holds more.
    const int prefling = qEnvironmentVariableIntValue("BENCH_PREFLING");
    for (int fling = 0; fling < 2 * prefling && !list->property("atYEnd").toBool(); ++fling) {
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -2500.0));
        co_await Wait(0.5s);
    }
    if (prefling > 0) {
        co_await Wait(2s);
        Note(QStringLiteral("%1: %2 rows held before recording").arg(name, list->property("count").toString()));
    }
    m_frameCosts.clear();
    m_movingCosts.clear();
    m_movingCpuCosts.clear();
    m_scrolled = list;
    m_lastContentY = list->property("contentY").toDouble();
    m_recordFrames = true;
    // Flings down the list as a thumb would, twice a second, and back up once it stops at the end.
    double velocity = list->property("atYEnd").toBool() ? 2500 : -2500;
    for (int fling = 0; fling < 20; ++fling) {
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, velocity));
        co_await Wait(0.5s);
        if (qEnvironmentVariableIsSet("BENCH_DEBUG"))
            Note(QStringLiteral("fling %1 velocity %2: %3 rows, at %4 of %5, at the end %6")
                     .arg(fling)
                     .arg(velocity)
                     .arg(list->property("count").toInt())
                     .arg(list->property("contentY").toDouble(), 0, 'f', 0)
                     .arg(list->property("contentHeight").toDouble(), 0, 'f', 0)
                     .arg(list->property("atYEnd").toBool()));
        if ((velocity < 0 && list->property("atYEnd").toBool())
            || (velocity > 0 && list->property("atYBeginning").toBool()))
            velocity = -velocity;
    }
    co_await Wait(1s);
    m_recordFrames = false;
    m_scrolled = nullptr;
    Note(QStringLiteral("%1: %2 rows after scrolling").arg(name, list->property("count").toString()));
    Print(QStringLiteral("frames.") + name, double(m_frameCosts.size()));
    Print(QStringLiteral("frame_mean_ms.") + name, mean(m_frameCosts));
    Print(QStringLiteral("frame_p99_ms.") + name, percentile(m_frameCosts, 0.99));
    Print(QStringLiteral("moving_frames.") + name, double(m_movingCosts.size()));
    Print(QStringLiteral("moving_median_ms.") + name, percentile(m_movingCosts, 0.5));
    Print(QStringLiteral("moving_cpu_median_ms.") + name, percentile(m_movingCpuCosts, 0.5));
    Print(QStringLiteral("rows.") + name, list->property("count").toDouble());
    QString all;
    for (double cost : std::as_const(m_frameCosts))
        all += QString::number(cost, 'f', 2) + u' ';
    Note(QStringLiteral("%1 costs %2").arg(name, all));
}

QQuickItem* Probe::LongestList(bool scrollable) const
{
    QQuickItem* longest = nullptr;
    double longestContent = 0;
    Walk(m_window->contentItem(), [&](QQuickItem* item) {
        if (!item->inherits("QQuickFlickable") || !OnScreen(item, m_window))
            return;
        const double content = item->property("contentHeight").toDouble();
        if ((!scrollable || content > item->height()) && content > longestContent) {
            longest = item;
            longestContent = content;
        }
    });
    return longest;
}

QQuickItem* Probe::Find(const QString& text) const
{
    // The last one met is drawn over the others: the one a finger would reach.
    QQuickItem* found = nullptr;
    Walk(m_window->contentItem(), [&](QQuickItem* item) {
        if (!OnScreen(item, m_window))
            return;
        const QVariant value = item->property("text");
        if (value.metaType().id() == QMetaType::QString && value.toString().trimmed() == text)
            found = item;
    });
    return found;
}

QStringList Probe::Shown() const
{
    QStringList texts;
    Walk(m_window->contentItem(), [&](QQuickItem* item) {
        const QVariant value = item->property("text");
        if (OnScreen(item, m_window) && value.metaType().id() == QMetaType::QString && !value.toString().isEmpty())
            texts.append(value.toString());
    });
    return texts;
}

void Probe::Tap(QQuickItem* item)
{
    if (!item)
        return;
    TapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void Probe::TapAt(QPointF point)
{
    if (qEnvironmentVariableIsSet("BENCH_DEBUG")) {
        Note(QStringLiteral("tap at %1,%2").arg(point.x()).arg(point.y()));
        m_window->grabWindow().save(QStringLiteral("/tmp/bench-tap.png"));
    }
    // Through the window system, as a real touch arrives. The probe sends its own events rather than link a test
    // library that the app's program does not have, whose pages would count in the figures.
    const auto send = [window = m_window, point](QEvent::Type type, Qt::MouseButtons buttons) {
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, point, window->mapToGlobal(point), buttons, Qt::LeftButton, type);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    // A finger rests a moment on the glass: controls that tell a tap from a press see one.
    QTimer::singleShot(60, m_window, [send] { send(QEvent::MouseButtonRelease, Qt::NoButton); });
}

Routine Probe::Type(QString text)
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus) {
        Note(QStringLiteral("no field takes \"%1\"").arg(text));
        co_return;
    }
    if (qEnvironmentVariableIsSet("BENCH_DEBUG"))
        Note(QStringLiteral("typing into %1, window focused %2 active %3")
                 .arg(QString::fromLatin1(focus->metaObject()->className()))
                 .arg(QGuiApplication::focusWindow() == m_window)
                 .arg(m_window->isActive()));
    // Key by key through the window system, a person's pace apart, as a keyboard's keys arrive: the field and what
    // reads it out take every key as it comes.
    for (const QChar character : text) {
        const QChar upper = character.toUpper();
        const int key = upper.isLetterOrNumber() && upper.unicode() < 128 ? upper.unicode() : 0;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                m_window, type, key, Qt::NoModifier, QString(character));
        co_await Wait(0.06s);
    }
}
