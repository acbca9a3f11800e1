#include "support/Driver.h"

#include "support/ItemWalk.h"

#include "app/App.h"
#include "device/Device.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "server/Server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <qpa/qplatformwindow.h>

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    const bool fromQml =
        category == "qml" || category == "js" || message.contains(u".qml:") || category == "velunda.scenes";
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && fromQml)
        warnings.append(message);
    if (previousHandler && (type != QtDebugMsg && type != QtInfoMsg))
        previousHandler(type, context, message);
}

QString accessibleName(const QQuickItem* item)
{
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child->property("name").toString();
    return {};
}

/// The item's text as shown: markup stripped.
QString shownText(const QQuickItem* item)
{
    const QVariant text = item->property("text");
    if (!text.isValid() || text.metaType().id() != QMetaType::QString)
        return {};
    QString shown = text.toString();
    if (shown.contains(u'<')) {
        shown.replace(QRegularExpression(QStringLiteral("<br\\s*/?>")), QStringLiteral("\n"));
        shown.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        shown.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        shown.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    return shown.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).trimmed();
}

struct Keystroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

/// The key that types one character: a letter's key with Shift for a capital, Return for a line break, and for
/// anything else the key of its code, as a keyboard layout that has it would send.
Keystroke KeystrokeFor(const QString& character)
{
    if (character == u"\n")
        return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    const char32_t code = character.toUcs4().value(0);
    const QString upper = character.toUpper();
    const bool capital = upper == character && character.toLower() != character;
    const char32_t key = upper.size() == character.size() ? upper.toUcs4().value(0) : code;
    return {static_cast<int>(key), capital ? Qt::ShiftModifier : Qt::NoModifier, character};
}

using ItemWalk::OnScreen;
using ItemWalk::Walk;

} // namespace

Driver::Driver()
    : Driver(Options{})
{
}

Driver::Driver(Options options)
    : m_clock(std::make_unique<VirtualClock>(QDateTime(QDate::currentDate(), QTime(8, 30))))
    , m_app(std::make_unique<App>())
{
    m_app->MakeStandInWith([this] {
        auto server = std::make_unique<StandIn::Server>();
        m_server = server.get();
        return server;
    });
    warnings.clear();
    previousHandler = qInstallMessageHandler(collect);
    SettingBase::ResetAll();
    // A test may have chosen the device's forms before the app starts; otherwise the app gets test forms.
    if (!Device::IsInstalled())
        Device::UseTestForms();
    Scenes::SetBuildBudget(100000);
    App::Options appOptions;
    appOptions.window = options.window;
    appOptions.settings = options.settings;
    appOptions.scenes = options.scenes;
    if (options.start) {
        const QString problem = m_app->Start(appOptions);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        Advance(0.1s);
    }
}

Driver::~Driver()
{
    ExpectNoWarnings();
    if (m_server) {
        EXPECT_TRUE(m_server->unknownRoutes().isEmpty())
            << "routes the stand-in does not know: " << m_server->unknownRoutes().join(u", ").toStdString();
    }
    // Replies held back for good are cut first, so that the client's own thread ends their requests while it still
    // runs: a request torn down half way with the program is reported as a leak at exit.
    // Faults go first, or the requests queued behind the cut ones would be held in their turn.
    if (m_server && m_server->heldCount() > 0) {
        m_server->clearFaults();
        m_server->faultServices(std::nullopt);
        m_server->cutHeld();
        QElapsedTimer waited;
        waited.start();
        while (Http::InFlight() > 0 && waited.elapsed() < 2000) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
        }
    }
    m_server = nullptr;
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Http::Network()->clearConnectionCache();
    Device::Uninstall();
    qInstallMessageHandler(previousHandler);
}

StandIn::Server& Driver::server() const
{
    return *m_server;
}

QQuickWindow* Driver::window() const
{
    return m_app->Window();
}

void Driver::Settle()
{
    // Lets the stand-in and the client talk until every request has an answer or is held back on purpose.
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer still;
    still.start();
    qsizetype lastRequests = -1;
    int lastInFlight = -1;
    bool quietBefore = false;
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const int held = m_server ? m_server->heldCount() : 0;
        const int building = Scenes::Instance() ? Scenes::Instance()->Building() : 0;
        // Pictures are decoded on the thread pool: their results are delivered once the work is done.
        const int decoding = QThreadPool::globalInstance()->activeThreadCount();
        // The client talks to one server over at most six connections: with six replies held back, the requests
        // behind them wait for a connection that only the clock can free.
        const bool saturated = held >= 6;
        const bool quiet = (Http::InFlight() <= held || saturated) && building == 0 && decoding == 0;
        // Work that a thread ended just before the check has posted its result: a second quiet look, after one
        // more turn of the loop, delivers it in this frame whatever the threads' timing.
        if (quiet && quietBefore)
            break;
        quietBefore = quiet;
        if (quiet)
            continue;
        // With replies held back, requests queued behind them in the client's connections make no progress
        // until the clock frees one: that is a wait on the network, not a busy app.
        // Found once, the same wait is not timed again on every frame.
        const qsizetype requests = m_server ? m_server->requests().size() : 0;
        const std::tuple parked{Http::InFlight(), held, requests};
        if (held > 0 && building == 0 && decoding == 0 && parked == m_parked)
            break;
        if (requests != lastRequests || Http::InFlight() != lastInFlight || building > 0 || decoding > 0) {
            lastRequests = requests;
            lastInFlight = Http::InFlight();
            still.restart();
        } else if (held > 0 && still.elapsed() > 1000) {
            m_parked = parked;
            break;
        }
        if (waited.elapsed() > 5000) {
            QStringList open;
            for (const QNetworkReply* reply : Http::Network()->findChildren<QNetworkReply*>())
                if (!reply->isFinished())
                    open.append(reply->url().path());
            ADD_FAILURE() << "the app did not settle: " << Http::InFlight() << " requests in flight, " << held
                          << " held, " << building << " scenes building, " << decoding << " pictures decoding"
                          << "\nunanswered: " << open.join(u", ").toStdString();
            break;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
    }
}

Driver& Driver::Advance(Seconds span)
{
    m_clock->Advance(span, [this] {
        Settle();
        DrawIfAsked();
    });
    return *this;
}

bool Driver::AdvanceUntil(const std::function<bool()>& condition, Seconds limit)
{
    for (Seconds waited = 0s; waited < limit; waited += Clock::FrameTime) {
        if (condition())
            return true;
        Advance(Clock::FrameTime);
    }
    const bool met = condition();
    EXPECT_TRUE(met) << "waited in vain for " << limit.count() << " s";
    return met;
}

bool Driver::WaitOutside(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (condition())
            return true;
        if (waited.elapsed() > limit.count()) {
            ADD_FAILURE() << "waited in vain for " << limit.count() << " ms of real time";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
    }
}

bool Driver::WaitFor(const QString& text, Seconds limit)
{
    const bool found = AdvanceUntil([&] { return Find(text) != nullptr; }, limit);
    if (!found)
        ADD_FAILURE() << "never shown: " << text.toStdString() << "\nshown: " << Texts().join(u" | ").toStdString();
    return found;
}

void Driver::Lay() const
{
    // Layouts and positioners settle when a frame is drawn, which offscreen happens on real time only: draw one
    // now, so that what is found and tapped stands where the user would see it.
    window()->grabWindow();
}

void Driver::DrawIfAsked() const
{
    if (QPlatformWindow* platform = window()->handle(); platform && platform->hasPendingUpdateRequest())
        platform->deliverUpdateRequest();
}

void Driver::Polish() const
{
    // A frame, as the phone draws one after every change: views lay out the rows their models gained or lost
    // only then. Drawing repaints just what changed, so this is cheap enough to do before every look.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window(), &request);
}

QQuickItem* Driver::Find(const QString& text, int nth) const
{
    Polish();
    QQuickItem* found = nullptr;
    int seen = 0;
    Walk(window()->contentItem(), [&](QQuickItem* item) {
        if (found || !OnScreen(item, window()))
            return;
        if (shownText(item) == text || accessibleName(item) == text) {
            if (seen++ == nth)
                found = item;
        }
    });
    return found;
}

QStringList Driver::Texts() const
{
    Polish();
    QStringList texts;
    Walk(window()->contentItem(), [&](QQuickItem* item) {
        if (!OnScreen(item, window()))
            return;
        if (const QString text = shownText(item); !text.isEmpty())
            texts.append(text);
    });
    return texts;
}

bool Driver::Shows(const QString& text) const
{
    return Texts().contains(text) || Find(text);
}

QString Driver::TopScene() const
{
    const QStringList loaded = Scenes::Instance() ? Scenes::Instance()->Loaded() : QStringList();
    return loaded.isEmpty() ? QString() : loaded.last();
}

QPointF Driver::WindowPoint(QPointF canvasPoint) const
{
    const double unit = std::min(window()->width(), window()->height()) / 1080.0;
    return canvasPoint * unit;
}

Driver& Driver::TapItem(QQuickItem* item)
{
    Lay();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!item->isEnabled())
        ADD_FAILURE() << "tapped a disabled item";
    QTest::mousePress(window(), Qt::LeftButton, {}, centre.toPoint());
    Advance(0.05s);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, centre.toPoint());
    Advance(Clock::FrameTime);
    return *this;
}

Driver& Driver::Tap(const QString& text, int nth)
{
    Lay();
    QQuickItem* item = Find(text, nth);
    if (!item) {
        ADD_FAILURE() << "nothing to tap named " << text.toStdString()
                      << "\nshown: " << Texts().join(u" | ").toStdString();
        return *this;
    }
    return TapItem(item);
}

Driver& Driver::TapAt(QPointF canvasPoint)
{
    Lay();
    const QPoint point = WindowPoint(canvasPoint).toPoint();
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
    Advance(0.05s);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
    Advance(Clock::FrameTime);
    return *this;
}

Driver& Driver::Swipe(QPointF from, QPointF to, Seconds duration)
{
    return Hold(from, to, duration).Lift();
}

Driver& Driver::Hold(QPointF from, QPointF to, Seconds duration)
{
    Lay();
    const QPointF start = WindowPoint(from);
    const QPointF end = WindowPoint(to);
    const int steps = std::max(2, static_cast<int>(duration / Clock::FrameTime));
    QTest::mousePress(window(), Qt::LeftButton, {}, start.toPoint());
    for (int i = 1; i <= steps; ++i) {
        Advance(Clock::FrameTime);
        QTest::mouseMove(window(), (start + (end - start) * (double(i) / steps)).toPoint());
    }
    m_fingerAt = end.toPoint();
    return *this;
}

Driver& Driver::Lift()
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, m_fingerAt);
    Advance(Clock::FrameTime);
    return *this;
}

Driver& Driver::Type(const QString& text)
{
    // One press and release for each character, with a frame between them, as a keyboard sends them: a screen
    // that changes while it is typed into (a search, a counter, a row written back) meets every key.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0; from < text.size();) {
        if (!QGuiApplication::focusObject()) {
            ADD_FAILURE() << "no field has the focus to type " << text.mid(from).toStdString();
            return *this;
        }
        qsizetype to = characters.toNextBoundary();
        if (to < 0)
            to = text.size();
        const Keystroke stroke = KeystrokeFor(text.mid(from, to - from));
        QTest::simulateEvent(window(), true, stroke.key, stroke.modifiers, stroke.text, false);
        QTest::simulateEvent(window(), false, stroke.key, stroke.modifiers, stroke.text, false);
        Advance(Clock::FrameTime);
        from = to;
    }
    return *this;
}

Driver& Driver::TypeInto(const QString& field, const QString& text)
{
    Tap(field);
    return Type(text);
}

Driver& Driver::PressKey(int key)
{
    QTest::keyClick(window(), static_cast<Qt::Key>(key));
    Advance(Clock::FrameTime);
    return *this;
}

Driver& Driver::Back()
{
    return PressKey(Qt::Key_Escape);
}

QImage Driver::Snap(const QString& name, const QString& scene)
{
    Advance(Clock::FrameTime);
    const QImage picture = window()->grabWindow();
    const QString folder = QStringLiteral(VELUNDA_SCREENS_DIR "/") + (scene.isEmpty() ? TopScene() : scene);
    QDir().mkpath(folder);
    picture.save(folder + u'/' + name + u".png"_qs);
    return picture;
}

const QStringList& Driver::Warnings() const
{
    return warnings;
}

void Driver::ExpectNoWarnings()
{
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    warnings.clear();
}
