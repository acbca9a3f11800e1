#include "Client.h"

#include "engine/VirtualClock.h"

#include <QJsonDocument>

using namespace StandIn;

namespace {

struct Expected {
    const char* name;
    Fault fault;
    int status;
    bool emptyBody;
    bool json;
};

} // namespace

TEST_F(StandInTest, EachFaultAnswersItsWayWithoutRunningTheRoute)
{
    const Expected cases[] = {
        {"server error", Fault::ServerError(), 500, false, false},
        {"empty", Fault::Empty(), 200, true, false},
        {"garbage", Fault::Garbage(), 200, false, false},
        {"html error", Fault::HtmlError(), 200, false, false},
    };
    for (const Expected& c : cases) {
        server.reset();
        server.fault("pruebas/nota.php", c.fault);

        const Answer answer = client.post("pruebas/nota.php", "texto=otra");

        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.body.isEmpty(), c.emptyBody) << c.name;
        EXPECT_TRUE(QJsonDocument::fromJson(answer.body).isNull()) << c.name;
        EXPECT_FALSE(answer.body.contains("true")) << c.name;
        EXPECT_EQ(server.db().scalar("SELECT count(*) FROM pruebas_notas").toInt(), 1) << c.name;
        EXPECT_EQ(server.last("pruebas/nota.php").status, c.status) << c.name;
        EXPECT_EQ(server.last("pruebas/nota.php").body, "texto=otra") << c.name;
    }
}

TEST_F(StandInTest, AFaultLastsUntilClearedOrForOneRequest)
{
    server.fault("pruebas/eco.php", Fault::ServerError());
    server.fault("pruebas/cualquiera.php", Fault::Empty().once());

    EXPECT_EQ(client.get("pruebas/eco.php").status, 500);
    EXPECT_EQ(client.post("pruebas/eco.php", "a=1").status, 500);
    EXPECT_EQ(client.get("pruebas/cualquiera.php").body, "");
    EXPECT_EQ(client.get("pruebas/cualquiera.php").body, "GET");

    server.clearFaults();
    EXPECT_EQ(client.get("pruebas/eco.php").status, 200);
}

TEST_F(StandInTest, AFaultOnAPathWithoutRouteStillAnswers)
{
    server.fault("/media/nada.png", Fault::ServerError());
    EXPECT_EQ(client.get("/media/nada.png").status, 500);
    EXPECT_TRUE(server.unknownRoutes().isEmpty());
}

class LateReplies : public StandInTest {
protected:
    void Advance(Seconds span)
    {
        clock.Advance(span, [] { QCoreApplication::processEvents(); });
    }

    /// Sends a request and waits until the server has it.
    QNetworkReply* sendAndWait(const QString& path, const QByteArray& body)
    {
        const qsizetype before = server.requests().size();
        QNetworkReply* reply = client.send("POST", path, body);
        EXPECT_TRUE(Client::Pump([&] { return server.requests().size() > before; }));
        return reply;
    }

    VirtualClock clock{QDateTime(QDate(2026, 3, 5), QTime(8, 30))};
};

TEST_F(LateReplies, ALateReplyLeavesWhenTheClockHasMovedOn)
{
    server.fault("pruebas/nota.php", Fault::Late(3s));
    const std::unique_ptr<QNetworkReply> reply(sendAndWait("pruebas/nota.php", "texto=tarde"));

    // The route ran at once: its change is there before the reply.
    EXPECT_EQ(server.db().scalar("SELECT count(*) FROM pruebas_notas").toInt(), 2);
    Advance(2.9s);
    EXPECT_FALSE(reply->isFinished());

    Advance(0.1s);
    Client::Pump([&] { return reply->isFinished(); });
    const Answer answer = Client::Read(*reply);
    EXPECT_TRUE(answer.finished);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, R"(["primera nota","tarde"])");
}

TEST_F(LateReplies, AClientThatLeavesBeforeALateReplyTakesItWithIt)
{
    server.fault("pruebas/eco.php", Fault::Late(2s));
    QNetworkReply* reply = sendAndWait("pruebas/eco.php", "a=1");
    reply->abort();
    delete reply;

    Advance(3s);
    server.clearFaults();
    EXPECT_EQ(client.get("pruebas/eco.php").status, 200);
}

TEST_F(LateReplies, NeverKeepsTheConnectionOpenUntilTheClientGoes)
{
    server.fault("pruebas/nota.php", Fault::Never());
    QNetworkReply* reply = sendAndWait("pruebas/nota.php", "texto=nunca");

    Advance(60s);
    EXPECT_FALSE(reply->isFinished());
    EXPECT_EQ(server.last("pruebas/nota.php").status, 0);
    EXPECT_EQ(server.db().scalar("SELECT count(*) FROM pruebas_notas").toInt(), 1);

    reply->abort();
    delete reply;
    server.clearFaults();
    EXPECT_EQ(client.post("pruebas/nota.php", "texto=ahora").status, 200);
}

TEST_F(StandInTest, ADroppedConnectionAnswersNothingAndServicesCanFailAllAtOnce)
{
    server.fault("pruebas/nota.php", Fault::Drop());
    const Answer dropped = client.post("pruebas/nota.php", "texto=otra");
    EXPECT_EQ(dropped.status, 0) << "no status line came";
    EXPECT_TRUE(dropped.body.isEmpty());
    EXPECT_EQ(server.db().scalar("SELECT count(*) FROM pruebas_notas").toInt(), 1) << "the route did not run";

    server.clearFaults();
    server.faultServices(Fault::Says("false"));
    server.fault("pruebas/eco.php", Fault::ServerError());
    EXPECT_EQ(client.get("pruebas/cualquiera.php").body, "false");
    EXPECT_EQ(client.get("pruebas/eco.php").status, 500) << "a route's own fault comes first";
    server.faultServices(std::nullopt);
    EXPECT_EQ(client.get("pruebas/cualquiera.php").body, "GET");
}
