#include "Client.h"

#include "server/Db.h"
#include "server/PushRelay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

using namespace StandIn;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// An app window's push client.
class Device {
public:
    Device(const Server& server, const QString& name)
    {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& message) {
            m_messages.append(QJsonDocument::fromJson(message.toUtf8()).object());
        });
        m_socket.open(server.pushUrl());
        Client::Pump([this] { return m_socket.state() == QAbstractSocket::ConnectedState; });
        m_socket.sendTextMessage(QString(R"({"subscribe":"%1","device":"%2"})").arg(AppId, name));
        Client::Pump([this] { return !m_messages.isEmpty(); });
        subscription = m_messages.isEmpty() ? QString() : m_messages.takeFirst().value("subscription").toString();
    }

    /// The next notification, or an empty object when none comes.
    QJsonObject next(std::chrono::milliseconds limit = 5s)
    {
        Client::Pump([this] { return !m_messages.isEmpty(); }, limit);
        return m_messages.isEmpty() ? QJsonObject() : m_messages.takeFirst().value("notification").toObject();
    }

    void leave()
    {
        m_socket.close();
        Client::Pump([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; });
    }

    static constexpr auto AppId = "3f2b8c1e-7d4a-4e59-9b61-0c5d2a7e8f13";
    QString subscription;

private:
    QWebSocket m_socket;
    QList<QJsonObject> m_messages;
};

QByteArray pushForm(const QString& tokens, const QByteArray& modulo = "12")
{
    return "is_test=1&token=" + QUrl::toPercentEncoding(tokens) + "&titulo=Nuevo+video&mensaje=Mira+el+"
        + "resumen+del+turno+%F0%9F%9A%9A&id_modulo=" + modulo;
}

} // namespace

TEST_F(StandInTest, ASubscriptionIsStableForItsPair)
{
    Device first(server, "ventana-1");
    Device again(server, "ventana-1");
    Device other(server, "ventana-2");

    EXPECT_EQ(first.subscription.size(), 36);
    EXPECT_EQ(first.subscription, again.subscription);
    EXPECT_NE(first.subscription, other.subscription);
    EXPECT_EQ(first.subscription, PushRelay::SubscriptionId(Device::AppId, "ventana-1"));
    EXPECT_EQ(server.subscribers().size(), 2);
}

TEST_F(StandInTest, APostedPushReachesEveryNamedDevice)
{
    Device camila(server, "ventana-1");
    Device matias(server, "ventana-2");
    Device juan(server, "ventana-3");

    const Answer answer =
        client.post("post_push_generico.php", pushForm(camila.subscription + "," + matias.subscription));

    EXPECT_TRUE(answer.body.contains("true"));
    const QJsonObject expected{{"title", "Nuevo video"},
                               {"message", QString::fromUtf8("Mira el resumen del turno 🚚")},
                               {"data", QJsonObject{{"id_modulo", 12}, {"id_item", "-1"}}}};
    EXPECT_EQ(camila.next(), expected);
    EXPECT_EQ(matias.next(), expected);
    EXPECT_EQ(juan.next(200ms), QJsonObject());
}

TEST_F(StandInTest, AMalformedPushIsRefusedAndSendsNothing)
{
    Device camila(server, "ventana-1");
    const QByteArray malformed[] = {
        pushForm(""),
        pushForm(camila.subscription, "doce"),
        "is_test=1&token=" + camila.subscription.toUtf8() + "&id_modulo=5",
    };
    for (const QByteArray& body : malformed) {
        const Answer answer = client.post("post_push_generico.php", body);
        EXPECT_EQ(answer.status, 200) << body.constData();
        EXPECT_FALSE(answer.body.isEmpty()) << body.constData();
        EXPECT_FALSE(answer.body.contains("true")) << body.constData();
    }
    EXPECT_EQ(camila.next(200ms), QJsonObject());
}

TEST_F(StandInTest, TestsCanPushAndSeeWhoIsListening)
{
    Device camila(server, "ventana-1");
    ASSERT_THAT(server.subscribers(), ElementsAre(camila.subscription));

    EXPECT_EQ(server.pushTo(camila.subscription, "Turno", "Cambio de bus", {{"id_modulo", 4}, {"id_item", "9"}}), 1);
    EXPECT_EQ(camila.next().value("data").toObject().value("id_item"), "9");

    camila.leave();
    Client::Pump([this] { return server.subscribers().isEmpty(); });
    EXPECT_THAT(server.subscribers(), IsEmpty());
    EXPECT_EQ(server.pushTo(camila.subscription, "Turno", "Nadie escucha"), 0);
}

TEST_F(StandInTest, TheDeviceTokenIsStoredForItsColleague)
{
    EXPECT_EQ(client.post("put_actualizar_token_usuario.php", "is_test=0&id_usuario=6&token=abc-123").body, "true");
    EXPECT_EQ(server.db().scalar("SELECT token FROM personas WHERE id = ?", {6}).toString(), "abc-123");

    EXPECT_EQ(client.post("put_actualizar_token_usuario.php", "is_test=0&id_usuario=999&token=x").body, "false");
    EXPECT_EQ(client.post("put_actualizar_token_usuario.php", "is_test=0&token=x").body, "false");
    EXPECT_EQ(server.last("put_actualizar_token_usuario.php").body, "is_test=0&token=x");
}

TEST_F(StandInTest, AnalyticsKeepsEventsAndScreenViews)
{
    const auto post = [this](const QString& path, const QByteArray& json) {
        return Client::finish(client.send("POST", path, json, "application/json")).status;
    };
    EXPECT_EQ(post("/analytics/events", R"({"name":"menu","parameter":{"name":"login","value":0}})"), 204);
    EXPECT_EQ(post("/analytics/events", R"({"name":"Indice UV"})"), 204);
    EXPECT_EQ(post("/analytics/screens", R"({"name":"Inicio Sesión"})"), 204);
    EXPECT_EQ(post("/analytics/events", R"({"nombre":"sin name"})"), 400);
    EXPECT_EQ(post("/analytics/screens", "no es json"), 400);

    const QList<AnalyticsRecord> records = server.analytics();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].name, "menu");
    EXPECT_TRUE(records[0].hasParameter);
    EXPECT_EQ(records[0].parameterName, "login");
    EXPECT_EQ(records[0].parameterValue, QJsonValue(0));
    EXPECT_FALSE(records[1].hasParameter);
    EXPECT_EQ(records[2].kind, AnalyticsRecord::Kind::Screen);
    EXPECT_EQ(records[2].name, QString::fromUtf8("Inicio Sesión"));
}

TEST_F(StandInTest, OnlyThePushPathTakesWebSockets)
{
    QWebSocket stranger;
    bool closed = false;
    QObject::connect(&stranger, &QWebSocket::disconnected, [&] { closed = true; });
    stranger.open(QUrl(QString("ws://127.0.0.1:%1/otro").arg(server.port())));
    EXPECT_TRUE(Client::Pump([&] { return closed; }));
    EXPECT_THAT(server.subscribers(), IsEmpty());
}

// An alert from the composer reaches the phones of the colleagues in its audience, and only theirs.
TEST_F(StandInTest, AComposedAlertIsPushedToItsAudiencesPhones)
{
    Device inside(server, "ventana-1");
    Device outside(server, "ventana-2");
    Db& db = server.db();
    const QJsonArray two = db.rows("SELECT id, id_gerencia FROM personas ORDER BY id LIMIT 2");
    const QJsonObject first = two.at(0).toObject();
    const int gerencia = first.value("id_gerencia").toInt();
    const QJsonArray other = db.rows("SELECT id FROM personas WHERE id_gerencia <> ? LIMIT 1", {gerencia});
    ASSERT_EQ(other.size(), 1);
    db.exec("UPDATE personas SET token = ? WHERE id = ?", {inside.subscription, first.value("id").toInt()});
    db.exec("UPDATE personas SET token = ? WHERE id = ?",
            {outside.subscription, other.at(0).toObject().value("id").toInt()});

    const Answer answer = client.post("notificationPush/post_generic_push.php",
                                      "id_modulo=15&id_gerencia=" + QByteArray::number(gerencia)
                                          + "&id_lugar_trabajo=0&titulo=Seguridad&texto=Simulacro+a+las+10%3A00");

    EXPECT_EQ(answer.body, "true");
    const QJsonObject expected{{"title", "Seguridad"},
                               {"message", "Simulacro a las 10:00"},
                               {"data", QJsonObject{{"id_modulo", 15}, {"id_item", "-1"}}}};
    EXPECT_EQ(inside.next(), expected);
    EXPECT_EQ(outside.next(200ms), QJsonObject()) << "outside the audience";
}
