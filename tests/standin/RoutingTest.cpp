#include "Client.h"

#include "server/Db.h"
#include "server/Pages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace StandIn;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Fields go out as arrays of [name, value] pairs because a JSON object would sort the names and
// keep one value for each, hiding both order and repeats. `handler` tells which of the two
// handlers on the same path ran.
QJsonObject echo(const QString& handler, const Request& request)
{
    QJsonArray form;
    for (const auto& [name, value] : request.form)
        form.append(QJsonArray{name, value});
    QJsonArray query;
    for (const auto& [name, value] : request.query)
        query.append(QJsonArray{name, value});
    return {{"handler", handler}, {"form", form}, {"query", query}, {"texto", request.value("texto")}};
}

// A body that is not a JSON object gives an empty object, so a failed request shows up as a
// missing value in the comparison.
QJsonObject json(const Answer& answer)
{
    return QJsonDocument::fromJson(answer.body).object();
}

} // namespace

// Routes that exist only in the tests.
STANDIN_AREA(pruebas)
{
    area.schema("CREATE TABLE pruebas_notas (id INTEGER PRIMARY KEY, texto TEXT NOT NULL);");
    // The reset test counts on exactly one seeded row, and the note test expects it ahead of the
    // one it adds.
    area.seed([](Db& db) { db.exec("INSERT INTO pruebas_notas (texto) VALUES (?)", {"primera nota"}); });
    area.get("pruebas/eco.php", [](const Request& request, Db&) { return Reply::Json(echo("get", request)); });
    area.post("pruebas/eco.php", [](const Request& request, Db&) { return Reply::Json(echo("post", request)); });
    area.any("pruebas/cualquiera.php", [](const Request& request, Db&) { return Reply::Text(request.method); });
    area.post("pruebas/nota.php", [](const Request& request, Db& db) {
        db.insert("INSERT INTO pruebas_notas (texto) VALUES (?)", {request.value("texto")});
        // The subquery sorts by id before the rows are gathered, so the array lists the notes in
        // the order they were inserted.
        return Reply::JsonText(db.json("SELECT json_group_array(texto) FROM (SELECT texto FROM pruebas_notas "
                                       "ORDER BY id)"));
    });
    // The table does not exist, so the statement fails before the reply is built; "no llega" in an
    // answer would mean the error was swallowed.
    area.get("pruebas/roto.php", [](const Request&, Db& db) {
        db.exec("SELECT * FROM no_existe");
        return Reply::Text("no llega");
    });
    // The leading slash gives a full path, whereas the other routes are relative to /qn/ws/.
    area.get("/externo/pronostico", [](const Request&, Db&) { return Reply::Json(QJsonObject{{"dias", 7}}); });
}

// A plus sign means a space, but %2B stays a plus, so pluses must be turned into spaces before the
// percent codes are decoded. A name without "=" gets an empty value, the empty piece in "&&" is
// dropped, and repeated names are all kept in order.
TEST(Forms, DecodeLikeABrowserSendsThem)
{
    struct Case {
        const char* encoded;
        Fields expected;
    };
    const Case cases[] = {
        {"id_usuario=7&id_aviso=3", {{"id_usuario", "7"}, {"id_aviso", "3"}}},
        {"texto=hola+mundo", {{"texto", "hola mundo"}}},
        {"clave=a%2Bb%3D%3D", {{"clave", "a+b=="}}},
        {"q=sal+%26+pimienta", {{"q", "sal & pimienta"}}},
        {"nombre=Mu%C3%B1oz", {{"nombre", QString::fromUtf8("Muñoz")}}},
        {"m=%F0%9F%91%B7%E2%80%8D%E2%99%80%EF%B8%8F", {{"m", QString::fromUtf8("👷‍♀️")}}},
        {"vacio=&solo&&b=2", {{"vacio", ""}, {"solo", ""}, {"b", "2"}}},
        {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Request::DecodeForm(c.encoded), c.expected) << c.encoded;
}

TEST_F(StandInTest, RoutesMatchMethodAndExactPath)
{
    EXPECT_EQ(json(client.get("pruebas/eco.php")).value("handler"), "get");
    EXPECT_EQ(json(client.post("pruebas/eco.php", "x=1")).value("handler"), "post");
    EXPECT_EQ(client.get("pruebas/cualquiera.php").body, "GET");
    EXPECT_EQ(client.post("pruebas/cualquiera.php", "").body, "POST");
    EXPECT_EQ(client.get("/externo/pronostico").body, R"({"dias":7})");

    EXPECT_EQ(client.get("pruebas/eco.php/otro").status, 404);
    EXPECT_EQ(client.get("PRUEBAS/eco.php").status, 404);
    // A known path with a method it has no handler for counts as an unknown route: 404, not 405.
    EXPECT_EQ(Client::finish(client.send("PUT", "pruebas/eco.php", "x=1")).status, 404);
    EXPECT_THAT(server.unknownRoutes(),
                ElementsAre("GET pruebas/eco.php/otro", "GET PRUEBAS/eco.php", "PUT pruebas/eco.php"));
}

TEST_F(StandInTest, DecodesTheFormAndTheQueryInOrder)
{
    // The %26 must not split the field, so pairs are separated before they are decoded. In the
    // query, b comes before a to show that the order sent is kept.
    const QByteArray body = "texto=sal+%26+pimienta%2C+%C3%B1and%C3%BA+%F0%9F%98%80&id=5";
    const QJsonObject reply = json(client.post("pruebas/eco.php?b=2&a=%C3%B1", body));

    EXPECT_EQ(reply.value("texto").toString(), QString::fromUtf8("sal & pimienta, ñandú 😀"));
    EXPECT_EQ(reply.value("form").toArray(),
              (QJsonArray{QJsonArray{"texto", QString::fromUtf8("sal & pimienta, ñandú 😀")}, QJsonArray{"id", "5"}}));
    EXPECT_EQ(reply.value("query").toArray(), (QJsonArray{QJsonArray{"b", "2"}, QJsonArray{"a", "ñ"}}));
}

TEST_F(StandInTest, ABodyThatIsNoFormIsKeptButNotDecoded)
{
    client.finish(client.send("POST", "pruebas/eco.php", "texto=no", "text/plain"));

    EXPECT_THAT(server.last("pruebas/eco.php").form, IsEmpty());
    EXPECT_EQ(server.last("pruebas/eco.php").body, "texto=no");
}

TEST_F(StandInTest, RecordsEveryRequestAsReceived)
{
    client.post("pruebas/eco.php?modo=1", "id_usuario=7&id_aviso=3");
    client.get("pruebas/eco.php?device=1/");
    // An unknown route is recorded too, with its 404, which makes three requests in all.
    client.get("no/existe.php");

    ASSERT_EQ(server.requests().size(), 3);
    const RecordedRequest first = server.all("pruebas/eco.php").first();
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.body, "id_usuario=7&id_aviso=3");
    EXPECT_EQ(first.rawQuery, "modo=1");
    EXPECT_EQ(first.value("id_aviso"), "3");
    EXPECT_EQ(first.status, 200);

    EXPECT_EQ(server.last("pruebas/eco.php").rawQuery, "device=1/");
    EXPECT_EQ(server.last("/qn/ws/pruebas/eco.php").method, "GET"); // the full path names the same route
    EXPECT_EQ(server.last("no/existe.php").status, 404);
    // Asking for a path that was never requested gives an invalid record.
    EXPECT_FALSE(server.last("nunca.php").isValid());
}

TEST_F(StandInTest, ValuesNeverBecomePartOfTheStatement)
{
    // Pasted into the INSERT, this text would close the string and the parenthesis and start a
    // second statement. Bound to the placeholder, it comes back whole as a note and the table
    // keeps its 40 rows.
    const QString hostile = "x'); DROP TABLE personas; --";
    const Answer answer = client.post("pruebas/nota.php", "texto=" + QUrl::toPercentEncoding(hostile));

    EXPECT_EQ(QJsonDocument::fromJson(answer.body).array(), (QJsonArray{"primera nota", hostile}));
    EXPECT_EQ(server.db().scalar("SELECT count(*) FROM personas").toInt(), 40);
}

TEST_F(StandInTest, AFailingStatementAnswers500AndIsReported)
{
    EXPECT_EQ(client.get("pruebas/roto.php").status, 500);
    // Stops the test here if nothing was reported, since first() must not be called on an empty
    // list.
    ASSERT_EQ(server.errors().size(), 1);
    EXPECT_THAT(server.errors().first().toStdString(), testing::HasSubstr("no_existe"));
}

TEST_F(StandInTest, ResetBringsBackTheDemoDataAndForgetsTheRest)
{
    client.post("pruebas/nota.php", "texto=segunda");
    server.fault("pruebas/eco.php", Fault::ServerError());
    server.db().exec("UPDATE personas SET primer_nombre = ?", {"Nadie"});

    server.reset();

    EXPECT_EQ(server.db().scalar("SELECT count(*) FROM pruebas_notas").toInt(), 1);
    EXPECT_EQ(server.db().scalar("SELECT primer_nombre FROM personas WHERE id = ?", {1}).toString(), "Camila");
    // Must come before the next request, which would itself be recorded.
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(client.get("pruebas/eco.php").status, 200);
    EXPECT_THAT(server.errors(), IsEmpty());
}

TEST(Pages, LogTheirAddressesWithoutTheToken)
{
    // Only the segment after the service's name is masked, and a closing slash stays. With no such
    // segment, the path is logged unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"/velunda/servicios/inscripcion-desayuno/a1b2c3", "/velunda/servicios/inscripcion-desayuno/***"},
        {"/velunda/servicios/libro-digital/a1b2c3/", "/velunda/servicios/libro-digital/***/"},
        {"/velunda/servicios/libro-digital/", "/velunda/servicios/libro-digital/"},
        {"/WebBecasEscolares/", "/WebBecasEscolares/"},
        {"noticias/get_noticias.php", "noticias/get_noticias.php"},
    };
    for (const auto& [path, logged] : cases)
        EXPECT_EQ(Pages::LoggedPath(QString::fromUtf8(path)), QString::fromUtf8(logged)) << path;
}

TEST(Replies, JsonIsCompactForEveryKindOfValue)
{
    // QJsonObject keeps its keys sorted, so a comes out first although b was given first.
    EXPECT_EQ(Reply::Json(QJsonObject{{"b", 1}, {"a", "ñ"}}).body, QString::fromUtf8(R"({"a":"ñ","b":1})").toUtf8());
    EXPECT_EQ(Reply::Json(QJsonArray{1, true}).body, "[1,true]");
    EXPECT_EQ(Reply::Json(QJsonValue("texto")).body, R"("texto")");
    EXPECT_EQ(Reply::Json(QJsonValue(42)).body, "42");
    EXPECT_EQ(Reply::Json(QJsonValue(42)).contentType, "application/json; charset=utf-8");
}
