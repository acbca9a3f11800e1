/*
 * Runs coroutine routines on a virtual clock and checks when they resume, when they stop for good,
 * and what tweens and HTTP requests do as that clock moves. Each routine gets an `Owner`, which
 * notes in `reached` how far its coroutine came; deleting the owner in mid wait must leave the
 * rest of the coroutine unrun. The fixture's `Advance` moves virtual time and handles Qt events
 * along the way. Network traffic does not follow that clock, so the tests that need it on the wire
 * also poll against a real timer.
 */
#include "engine/Routine.h"
#include "engine/Http.h"
#include "engine/Tween.h"
#include "engine/VirtualClock.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace {

/// An owner whose routines record how far they got.
class Owner : public QObject {
    Q_OBJECT
public:
    Q_SIGNAL void poked();

    // `wait` is taken by value so that the coroutine frame holds the callable. A lambda coroutine
    // reads its captures through its closure, which must therefore outlive every suspension inside
    // it.
    Routine Steps(std::function<Routine(Owner*)> wait)
    {
        // This runs at once, on the caller's stack, before the first suspension; 2 is written only
        // if the awaited routine ends while the owner lives.
        reached = 1;
        co_await wait(this);
        reached = 2;
    }

    int reached = 0;
};

// The body does not use the owner: the parameter is there to tie the routine's life to that
// object, as the test that deletes the owner of an awaited routine relies on.
Routine WaitFor(Owner*, Seconds delay)
{
    co_await Wait(delay);
}

class Routines : public testing::Test {
protected:
    void Advance(Seconds span)
    {
        // Event processing is handed to the clock as a callback, so queued Qt events are dealt
        // with as virtual time moves and not left until the test ends.
        clock.Advance(span, [] { QCoreApplication::processEvents(); });
    }

    // GoogleTest builds a new fixture for each test, so each one starts from this same moment.
    VirtualClock clock{QDateTime(QDate(2026, 3, 5), QTime(8, 30))};
};

struct WaitKind {
    const char* name;
    std::function<Routine(Owner*)> wait;
};

} // namespace

TEST_F(Routines, EndWithTheirOwnerInEveryKindOfWait)
{
    QTcpServer silent; // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The sockets belong to the server and may be deleted while still listed; a QPointer then
    // turns null, which both checks below treat as no connection.
    QList<QPointer<QTcpSocket>> connections;
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        // One signal may stand for several waiting connections, so the queue is drained until it
        // gives null.
        while (QTcpSocket* socket = silent.nextPendingConnection())
            connections.append(socket);
    });
    // The client talks on a thread of its own: what it does on the wire is waited for on real time.
    const auto onTheWire = [](const std::function<bool()>& condition) {
        QElapsedTimer waited;
        waited.start();
        while (!condition() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // The condition is asked once more after the loop, so running out of the five seconds
        // comes back as false unless it has just come true.
        return condition();
    };
    const auto asked = [&] {
        return std::ranges::any_of(
            connections, [](const QPointer<QTcpSocket>& socket) { return socket && socket->bytesAvailable() > 0; });
    };
    const auto open = [&] {
        return std::ranges::count_if(connections, [](const QPointer<QTcpSocket>& socket) {
            return socket && socket->state() == QAbstractSocket::ConnectedState;
        });
    };
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
    bool flag = false;

    const std::vector<WaitKind> kinds{
        {"time", [](Owner*) -> Routine { co_await Wait(1s); }},
        {"frame", [](Owner*) -> Routine { co_await NextFrame(); }},
        {"condition", [&flag](Owner*) -> Routine { co_await Until([&flag] { return flag; }); }},
        {"signal", [](Owner* o) -> Routine { co_await Signal(o, &Owner::poked); }},
        {"request", [url](Owner*) -> Routine { co_await Http::Get(url); }},
        {"tween", [](Owner* o) -> Routine { co_await Tween::Move(o, 0, 1, 1s, Curve::OutSine, [](double) {}); }},
        {"routine", [](Owner* o) -> Routine { co_await WaitFor(o, 1s); }},
    };
    // Each kind gets a new owner, suspends, loses its owner and is then given everything that
    // would have ended its wait.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto* owner = new Owner;
        owner->Steps(kind.wait);
        EXPECT_EQ(owner->reached, 1);
        // The time, tween and routine waits last 1 s, so 0.1 s leaves them pending when the owner
        // is deleted.
        Advance(0.1s);
        const bool request = kind.name == std::string_view("request");
        if (request) {
            // The owner must not go before bytes have arrived; otherwise the check below could
            // pass on a request that was never sent.
            ASSERT_TRUE(onTheWire(asked)) << "the request reached the server";
        }
        delete owner;
        // A request dropped once it was sent cuts its connection, before the program can end with it half torn
        // down.
        if (request) {
            EXPECT_TRUE(onTheWire([&] { return open() == 0; })) << "the request was aborted";
        }
        // With the owner gone, the condition turns true and 2 s pass the 1 s waits. A routine
        // still alive would now resume and write to a deleted object. The flag drops again so that
        // the next kind starts with its condition unmet.
        flag = true;
        Advance(2s);
        flag = false;
        EXPECT_EQ(Http::InFlight(), 0);
    }
    // The client keeps the cut connection for reuse on its own thread; it goes now, while that thread runs.
    Http::Network()->clearConnectionCache();
}

TEST_F(Routines, ResumeWhenTheirWaitEnds)
{
    Owner owner;
    // 0.48 s falls short of the 0.5 s wait; the further 0.02 s brings the clock exactly to its
    // end, which is enough to resume.
    owner.Steps([](Owner*) -> Routine { co_await Wait(0.5s); });
    Advance(0.48s);
    EXPECT_EQ(owner.reached, 1);
    Advance(0.02s);
    EXPECT_EQ(owner.reached, 2);

    // The second run sets `reached` back to 1. No time passes between the signal and the check, so
    // the routine must resume within the emit itself.
    owner.Steps([](Owner* o) -> Routine { co_await Signal(o, &Owner::poked); });
    Q_EMIT owner.poked();
    EXPECT_EQ(owner.reached, 2);
}

TEST_F(Routines, AwaitingARoutineWhoseOwnerDiesNeverResumes)
{
    Owner waiter;
    auto* other = new Owner;
    // The handle is kept here and also captured by the lambda, so it can still be asked for its
    // state after its owner has died.
    Routine inner = WaitFor(other, 1s);
    waiter.Steps([inner](Owner*) -> Routine { co_await inner; });
    delete other;
    Advance(2s);
    // The waiter itself is alive, but what it awaits can no longer finish: it stays suspended, and
    // the inner routine does not count as done.
    EXPECT_EQ(waiter.reached, 1);
    EXPECT_FALSE(inner.IsDone());
}

TEST_F(Routines, ATweenFollowsTheClockAndItsCurve)
{
    Owner owner;
    double value = -1;
    bool ended = false;
    Tween::Run(
        &owner, 1080, 0, 0.5s, Curve::OutSine, [&](double v) { value = v; }, [&] { ended = true; });
    // The start value is delivered by `Run` itself, before the clock has moved.
    EXPECT_EQ(value, 1080);
    Advance(0.25s);
    // A tween takes its first step at the next frame, so it may lag the clock by one frame.
    const auto at = [](double t) { return 1080 - 1080 * std::sin(t / 0.5 * M_PI / 2); };
    // The value falls with time, so the earlier moment gives the upper bound: about 358.2 at 0.233
    // s and 316.3 at 0.25 s.
    EXPECT_LE(value, at(0.25 - 0.017) + 0.01);
    EXPECT_GE(value, at(0.25) - 0.01);
    // This brings the total to 0.55 s, past the 0.5 s length even with a frame of lag, so the end
    // value must be exact.
    Advance(0.3s);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(SpringCurve(1), 1, 1e-9);
    // The spring passes its target on the way and is back at 1 by the end.
    EXPECT_GT(SpringCurve(0.5), 1);
}

TEST_F(Routines, ARequestTimesOutOnTheClock)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
    Owner owner;
    Reply reply;
    // `url` is copied into the coroutine frame, while `out` refers to the test's own `reply`,
    // which has to outlive the routine.
    [](Owner*, QString url, Reply& out) -> Routine { out = co_await Http::Get(url, 10s); }(&owner, url, reply);
    // 9.9 s is just inside the 10 s limit and the next 0.2 s makes 10.1 s, so the timeout must
    // fall between the two checks.
    Advance(9.9s);
    EXPECT_EQ(reply.error, Reply::Error::None);
    Advance(0.2s);
    EXPECT_EQ(reply.error, Reply::Error::Timeout);

    // Listening and closing again yields a port number on which nothing answers, so the connection
    // is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    Reply second;
    [](Owner*, QString url, Reply& out) -> Routine { out = co_await Http::Get(url); }(&owner, refused, second);
    // The refusal comes on real time: give it up to five seconds.
    QElapsedTimer real;
    real.start();
    while (second.errorText.isEmpty() && real.elapsed() < 5000)
        Advance(Clock::FrameTime);
    EXPECT_EQ(second.error, Reply::Error::CannotConnect);
    EXPECT_EQ(second.errorText, "Cannot connect to destination host");
}

#include "RoutineTest.moc"
