#include "Client.h"

#include "server/Db.h"
#include "server/Pages.h"
#include "server/Passwords.h"
#include "server/Rut.h"

#include "engine/Clock.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrlQuery>

using namespace StandIn;
using testing::HasSubstr;

TEST(Passwords, HashAndVerify)
{
    const QByteArray hash = Passwords::Hash(QString::fromUtf8("ñandú 2025"));

    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    // Hashing the same password twice gives two texts, so hashes can be checked through Verify but
    // not by comparing them.
    EXPECT_NE(hash, Passwords::Hash(QString::fromUtf8("ñandú 2025"))); // salted
    EXPECT_TRUE(Passwords::Verify(hash, QString::fromUtf8("ñandú 2025")));
    // One accent less is another password: ú and u are not folded together.
    EXPECT_FALSE(Passwords::Verify(hash, QString::fromUtf8("ñandu 2025")));
    EXPECT_FALSE(Passwords::Verify("", ""));
    // A text that starts like a hash but has no usable rest is answered with false.
    EXPECT_FALSE(Passwords::Verify("$argon2id$roto", "x"));
}

TEST(Passwords, DecodeWhatTheAppSends)
{
    // Mixes characters of one, two and four UTF-8 bytes, so a step that worked in another encoding
    // would be noticed.
    const QString password = QString::fromUtf8("clave ñ 😀");
    const QString sent = Passwords::EncodeLikeApp(password);

    // The app's form is the UTF-8 text put through Base64 three times.
    EXPECT_EQ(sent, QString(QByteArray("clave ñ 😀").toBase64().toBase64().toBase64()));
    EXPECT_EQ(Passwords::DecodeFromApp(sent), password);
    // Two rounds leave a text that is no Base64; so does a stray character in any round, or bytes that are no UTF-8.
    EXPECT_EQ(Passwords::DecodeFromApp(QByteArray("clave ñ").toBase64().toBase64()), std::nullopt);
    EXPECT_EQ(Passwords::DecodeFromApp(sent + "*"), std::nullopt);
    // The stray character sits inside the outer round: that one decodes well, and the failure
    // comes in the round below it.
    EXPECT_EQ(Passwords::DecodeFromApp((QByteArray("clave").toBase64().toBase64() + "!").toBase64()), std::nullopt);
    EXPECT_EQ(Passwords::DecodeFromApp(QByteArray("\xff\xfe").toBase64().toBase64().toBase64()), std::nullopt);
}

TEST(Ruts, CheckDigitsAndForms)
{
    struct Case {
        const char* text;
        const char* formatted; // empty: not a RUT
        bool valid;
    };
    // The last digit follows from the others by weights 2 to 7 from the right. For 16589669: 18 +
    // 18 + 24 + 45 + 48 + 35 + 12 + 3 = 203, which leaves 5 modulo 11, and 11 - 5 = 6, so -6 is
    // valid and -5 is not. A remainder of 1 gives 10, written K. Without a dash the last character
    // is taken as the check digit.
    const Case cases[] = {
        {"18.854.682-K", "18.854.682-K", true},
        {"18854682k", "18.854.682-K", true},
        {"16589669-6", "16.589.669-6", true},
        {"16589669-5", "16.589.669-5", false},
        {"9.251.670-2", "9.251.670-2", Rut::CheckDigit(9251670) == "2"},
        {"1-9", "1-9", true},
        {"12.345.678", "1.234.567-8", Rut::CheckDigit(1234567) == "8"},
        {"abc-1", "", false},
        {"", "", false},
        {"12345678-X", "", false},
    };
    for (const Case& c : cases) {
        const std::optional<Rut> rut = Rut::Parse(c.text);
        // Parsing and validity are separate: 16589669-5 is read and formatted, yet not valid. A
        // text that cannot be read gives no value, and both expressions then fall back to empty
        // and false.
        EXPECT_EQ(rut ? rut->formatted() : QString(), QString(c.formatted)) << c.text;
        EXPECT_EQ(rut && rut->isValid(), c.valid) << c.text;
    }
    // The sum is 0, and 11 - 0 = 11 is written as 0.
    EXPECT_EQ(Rut::CheckDigit(0), "0");
}

TEST_F(StandInTest, TheColleaguesAreAVariedCompany)
{
    Db& db = server.db();
    const QList<QVariantMap> people = db.query("SELECT * FROM personas_detalle ORDER BY id");
    ASSERT_EQ(people.size(), 40);

    // Running counts over the people; each comparison below adds 1 or 0.
    int endingInK = 0, birthdaysToday = 0, withoutPhoto = 0, withoutSecondName = 0, women = 0;
    // Taken from the same clock as the app and not from the system, so the birthday check follows
    // a clock that has been set.
    const QDate today = Clock::Today();
    for (const QVariantMap& person : people) {
        const Rut rut{person.value("rut").toString(), person.value("dv").toString()};
        EXPECT_TRUE(rut.isValid()) << rut.formatted().toStdString();
        EXPECT_TRUE(person.value("correo").toString().endsWith("@talvora.cl"));
        EXPECT_THAT(person.value("telefono").toString().toStdString(), testing::MatchesRegex("\\+569[0-9]{8}"));
        const QDate born = QDate::fromString(person.value("fecha_nacimiento").toString(), Qt::ISODate);
        EXPECT_TRUE(born.isValid());
        endingInK += rut.checkDigit == "K";
        // Month and day only, because the year of birth differs. At least one person must match on
        // whatever day the test runs.
        birthdaysToday += born.month() == today.month() && born.day() == today.day();
        // A missing photo is NULL in the database, while a missing second name is found by its
        // empty text, which covers NULL too.
        withoutPhoto += person.value("foto").isNull();
        withoutSecondName += person.value("segundo_nombre").toString().isEmpty();
        women += person.value("genero") == "F";
    }
    // Exactly one, so the rare check digit K occurs in the data without being common.
    EXPECT_EQ(endingInK, 1);
    EXPECT_GE(birthdaysToday, 1);
    EXPECT_GT(withoutPhoto, 0);
    EXPECT_GT(withoutSecondName, 0);
    EXPECT_GT(women, 10);
    EXPECT_EQ(db.scalar("SELECT count(DISTINCT id_vice) FROM personas_detalle").toInt(), 3);
}

// The demo tells one story: whoever the home screen tells of team requests waiting opens the protective equipment
// as a supervisor and finds them there; a worker is told of none.
TEST_F(StandInTest, TheHomesEquipmentCountAgreesWithTheEquipmentSection)
{
    Client client{server};
    // One person signed in: a label for failure messages, the id sent in the form, and 1 or 0 for
    // being a supervisor.
    struct Case {
        const char* who;
        int id;
        int supervisor;
    };
    for (const Case& c :
         {Case{"Camila, administration", 1, 1}, Case{"Matías, supervisor", 2, 1}, Case{"Juan Pablo, worker", 6, 0}}) {
        SCOPED_TRACE(c.who);
        const QByteArray form = "id_usuario=" + QByteArray::number(c.id);
        const QJsonObject check = QJsonDocument::fromJson(client.post("EPP/general/get_verifica_jefe.php", form).body)
                                      .object()["usuario"]
                                      .toObject();
        EXPECT_EQ(check["tipo_modalidad"].toInt(), c.supervisor);
        // The number the home screen is told, read through the service as the app would.
        const int told =
            QJsonDocument::fromJson(client.post("EPP/jefe/get_contador_solicitudes_espera_jefe.php", form).body)
                .object()["epp_espera"]
                .toInt();
        // The same number straight from the table. A request can take several rows with one code,
        // so DISTINCT counts requests and not rows.
        const int waiting = server.db()
                                .scalar("SELECT count(DISTINCT codigo) FROM epp_solicitudes WHERE equipo = 1 "
                                        "AND id_solicitante = ? AND id_estado = 4",
                                        {c.id})
                                .toInt();
        EXPECT_EQ(told, waiting);
        // Equal numbers could both be 0, so this also requires some waiting for a supervisor and
        // none for a worker.
        EXPECT_EQ(told > 0, c.supervisor == 1);
    }
}

TEST_F(StandInTest, DemoSignInsVerifyAgainstTheirStoredHash)
{
    ASSERT_FALSE(server.demoUsers().isEmpty());
    for (const DemoUser& user : server.demoUsers()) {
        const std::optional<Rut> rut = Rut::Parse(user.rut);
        ASSERT_TRUE(rut && rut->isValid()) << user.rut.toStdString();
        // The table keeps the number without its check digit, hence the lookup by rut->number.
        const QByteArray hash =
            server.db().scalar("SELECT clave_hash FROM personas WHERE rut = ?", {rut->number}).toByteArray();
        // Sends the password through the app's encoding and back before verifying, so a sign-in
        // that fails in any of the three steps shows up here.
        EXPECT_TRUE(Passwords::Verify(hash, *Passwords::DecodeFromApp(Passwords::EncodeLikeApp(user.password))));
        EXPECT_FALSE(Passwords::Verify(hash, user.password + "x"));
    }
    // As many stored hashes as demo users: the other people in the data have none.
    EXPECT_EQ(server.db().scalar("SELECT count(*) FROM personas WHERE clave_hash IS NOT NULL").toInt(),
              server.demoUsers().size());
}

TEST_F(StandInTest, PortraitsAreServedAsSquarePictures)
{
    const int withPhoto = server.db().scalar("SELECT id FROM personas WHERE foto IS NOT NULL").toInt();
    const int withoutPhoto = server.db().scalar("SELECT id FROM personas WHERE foto IS NULL").toInt();
    const QString path = server.db().scalar("SELECT foto FROM personas WHERE id = ?", {withPhoto}).toString();

    // The address handed to the app is a full one; its path is enough here, since the client puts
    // host and port in front of a path that begins with "/".
    const Answer png = client.get(QUrl(server.mediaUrl(path)).path());
    EXPECT_EQ(png.status, 200);
    EXPECT_EQ(png.contentType, "image/png");
    EXPECT_EQ(QImage::fromData(png.body, "PNG").size(), QSize(256, 256));
    // The id of someone without a portrait gives 404 and no default picture.
    EXPECT_EQ(client.get(QString("/media/personas/%1.png").arg(withoutPhoto)).status, 404);
    // The same portrait asked for as .jpg: the ending chooses the format of the answer.
    EXPECT_EQ(client.get(QString("/media/personas/%1.jpg").arg(withPhoto)).contentType, "image/jpeg");
}

TEST_F(StandInTest, AreaMediaKeepTheirTypesAndDrawingsBecomePictures)
{
    struct Case {
        const char* path;
        int status;
        const char* type;
    };
    // The three faena rows ask for one drawing under three endings and must get three types. A
    // missing file, a path leading out of the folder and the folder itself are answered with 404.
    const Case cases[] = {
        {"/media/comun/intranet.html", 200, "text/html; charset=utf-8"},
        {"/media/comun/faena.svg", 200, "image/svg+xml"},
        {"/media/comun/faena.png", 200, "image/png"},
        {"/media/comun/faena.jpg", 200, "image/jpeg"},
        {"/media/comun/no-existe.png", 404, ""},
        {"/media/comun/../server/Server.cpp", 404, ""},
        {"/media/comun", 404, ""},
    };
    for (const Case& c : cases) {
        const Answer answer = client.get(c.path);
        EXPECT_EQ(answer.status, c.status) << c.path;
        // The 404 rows carry no expected type, so it is compared for found files alone.
        if (c.status == 200) {
            EXPECT_EQ(answer.contentType, c.type) << c.path;
        }
    }
    EXPECT_EQ(QImage::fromData(client.get("/media/comun/faena.png").body).width(), 1080);
}

TEST_F(StandInTest, EveryVideoPageHasAClipThatTheWebEnginePlays)
{
    QStringList pages;
    for (const char* route : {"videos/get_dest_videos.php", "videos/get_mas_vistos.php"})
        for (const QJsonValue& video : QJsonDocument::fromJson(client.get(route).body)["lista_videos"].toArray())
            pages << QUrl(video["url_video"].toString()).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    ASSERT_GE(pages.size(), 3);
    pages << "/media/news/video-rajo.html"
          << "/media/corporate/bienestar/video.html"; // the news item's, wellbeing's
    QSet<QString> clips;
    for (const QString& page : pages) {
        const Answer answer = client.get(page);
        ASSERT_EQ(answer.status, 200) << page.toStdString();
        EXPECT_THAT(answer.body.toStdString(), HasSubstr("reproductor.js")) << page.toStdString();
        const QRegularExpression named(R"re(data-video="([a-z0-9-]+)")re");
        // A page names its clip either in the query or in a data-video attribute. The one that is
        // absent gives an empty text, so joining them gives the name; a page with both would give
        // a joined name that is not found below.
        const QString clip = QUrlQuery(QUrl(page)).queryItemValue("v") + named.match(answer.body).captured(1);
        ASSERT_FALSE(clip.isEmpty()) << page.toStdString();
        // A set, so that a clip shared by several pages is fetched once and the count below is of
        // different clips.
        clips << clip;
    }
    EXPECT_GE(clips.size(), 4) << "the videos do not all play the same clip";
    for (const QString& clip : clips) {
        const Answer webm = client.get("/media/news/videos/" + clip + ".webm");
        ASSERT_EQ(webm.status, 200) << clip.toStdString();
        EXPECT_EQ(webm.contentType, "video/webm");
        // The four bytes that open an EBML file, the container format under Matroska and WebM.
        // They are checked in the body because the content type alone proves nothing about it.
        EXPECT_TRUE(webm.body.startsWith("\x1A\x45\xDF\xA3")) << "a Matroska file";
        EXPECT_TRUE(webm.body.contains("V_VP9")) << "a codec free of patents";
        // Less than 1 MiB for each clip.
        EXPECT_LT(webm.body.size(), 1024 * 1024);
    }
    EXPECT_EQ(client.get("/media/news/reproductor.js").contentType, "text/javascript; charset=utf-8");
}

TEST_F(StandInTest, TheFormsOfTheCompanyPagesAreKeptAndAnsweredWithTheirNumber)
{
    // Each form has to post to the one shared address and name itself in a formulario field, by
    // which the service tells the forms apart.
    for (const char* page :
         {"/media/corporate/club/reserva.html", "/media/news/formulario.html", "/media/people/encuesta-casino.html"}) {
        const std::string html = client.get(page).body.toStdString();
        EXPECT_THAT(html, HasSubstr("method=\"post\" action=\"/qn/ws/formularios/post_envio.php\"")) << page;
        EXPECT_THAT(html, HasSubstr("name=\"formulario\"")) << page;
    }
    const Answer sent = client.post("formularios/post_envio.php",
                                    "formulario=reserva-club&nombre=Ana+Soto&rut="
                                    "16.589.669-6&club=Yoga&horario=");
    EXPECT_EQ(sent.status, 200);
    const QVariantMap stored = server.db().row("SELECT * FROM envios_formularios");
    EXPECT_EQ(stored.value("formulario").toString(), "reserva-club");
    // The name of the form goes into its own column and out of the content. The empty horario is
    // dropped, the plus signs are spaces again, and the keys stand in alphabetical order.
    EXPECT_EQ(stored.value("contenido").toString(), R"({"club":"Yoga","nombre":"Ana Soto","rut":"16.589.669-6"})");
    // The number shown to the sender is the id of the stored row.
    EXPECT_THAT(sent.body.toStdString(),
                HasSubstr("Número de seguimiento: <b>" + stored.value("id").toString().toStdString()));

    // The plus is a space, so a name made of blanks counts as missing and gives 400, whereas a
    // form nobody knows gives 404.
    EXPECT_EQ(client.post("formularios/post_envio.php", "formulario=reserva-club&nombre=+").status, 400);
    EXPECT_EQ(client.post("formularios/post_envio.php", "formulario=otro&nombre=Ana").status, 404);
    // Still the one row from the accepted form: the two refusals stored nothing.
    EXPECT_EQ(server.db().scalar("SELECT count(*) FROM envios_formularios").toInt(), 1);
}

// Adds access to the company's pages, which have another base address than the services that
// Client reaches.
class PagesTest : public StandInTest {
protected:
    Answer page(const QString& path, const QByteArray& form = {})
    {
        QNetworkRequest request(QUrl(server.pagesUrl().resolved(QUrl(path))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // An empty form means GET, so a test that wants to post without a useful field has to send
        // some filler. finish takes ownership of the reply and deletes it.
        return Client::finish(form.isEmpty() ? network.get(request) : network.post(request, form));
    }
    QNetworkAccessManager network;
};

TEST_F(PagesTest, ATokenOpensItsPageForItsColleague)
{
    // The token stands for person 6, so the pages can greet and record that person without a
    // sign-in.
    const QString token = Pages::IssueToken(server.db(), Pages::Breakfast, 6);

    const Answer open = page("velunda/servicios/inscripcion-desayuno/" + token);
    EXPECT_EQ(open.status, 200);
    EXPECT_THAT(open.body.toStdString(), HasSubstr("Hola, Juan Pérez"));

    // With no day chosen the form comes back, with what is missing above it.
    const Answer none = page("velunda/servicios/inscripcion-desayuno/" + token, "nada=1");
    EXPECT_EQ(none.status, 400);
    EXPECT_THAT(none.body.toStdString(), HasSubstr("Elige al menos un día"));
    EXPECT_THAT(none.body.toStdString(), HasSubstr("name=\"dia\""));

    // The same field twice, once for each day; both are stored as one text joined by a comma.
    const Answer sent = page("velunda/servicios/inscripcion-desayuno/" + token, "dia=Lunes&dia=Mi%C3%A9rcoles");
    EXPECT_THAT(sent.body.toStdString(), HasSubstr("Lunes, Miércoles"));
    EXPECT_EQ(server.db().scalar("SELECT contenido FROM envios_paginas WHERE id_usuario = ?", {6}).toString(),
              QString::fromUtf8("Lunes, Miércoles"));
}

TEST_F(PagesTest, AWrongTokenOrPageIsRefused)
{
    const QString token = Pages::IssueToken(server.db(), Pages::Complaints, 6);

    // The services give one kind of token for both pages.
    EXPECT_EQ(page("velunda/servicios/libro-digital/" + token).status, 200);
    EXPECT_EQ(page("velunda/servicios/inscripcion-desayuno/" + token).status, 200);
    // An unknown token and a missing one are answered alike.
    EXPECT_EQ(page("velunda/servicios/libro-digital/otro").status, 404);
    EXPECT_EQ(page("velunda/servicios/libro-digital/").status, 404);
    EXPECT_EQ(page("velunda/android/").status, 200);
    EXPECT_EQ(page("velunda/otra/").status, 404);
    // The pages go through the same request log as the services, found by the path.
    EXPECT_EQ(server.last("/velunda/android/").status, 200);
}

TEST_F(PagesTest, ASchoolGrantApplicationIsStoredAndAnsweredWithItsNumber)
{
    const Answer form = page("WebBecasEscolares/");
    EXPECT_EQ(form.status, 200);
    EXPECT_THAT(form.body.toStdString(), HasSubstr("name=\"rut_estudiante\""));

    // Juan Pablo Pérez applies for his daughter, with the average written as in Chile.
    const QByteArray application = "rut_trabajador=18.854.682-K&estudiante=Sof%C3%ADa+P%C3%A9rez&rut_estudiante="
                                   "23456789-6&establecimiento=Liceo+de+Calama&curso=8%C2%B0+b%C3%A1sico&promedio=6%2C4"
                                   "&beca=Beca+de+excelencia+acad%C3%A9mica";
    const Answer sent = page("WebBecasEscolares/", application);
    EXPECT_EQ(sent.status, 200);
    const QVariantMap stored = server.db().row("SELECT * FROM postulaciones_becas");
    ASSERT_FALSE(stored.isEmpty());
    // This page has no token; the worker's RUT in the form leads to person 6.
    EXPECT_EQ(stored.value("id_usuario").toInt(), 6);
    EXPECT_EQ(stored.value("estudiante").toString(), QString::fromUtf8("Sofía Pérez"));
    // Typed without dots and stored in the formatted shape.
    EXPECT_EQ(stored.value("rut_estudiante").toString(), "23.456.789-6");
    // The decimal comma is read, so 6,4 is stored as the number 6.4.
    EXPECT_DOUBLE_EQ(stored.value("promedio").toDouble(), 6.4);
    EXPECT_THAT(sent.body.toStdString(),
                HasSubstr("Número de postulación: <b>" + stored.value("id").toString().toStdString() + "</b>"));

    // What is wrong is said above the form, which keeps what was typed; nothing more is stored.
    struct Case {
        const char* what;
        // Both texts are in encoded form, because they are exchanged in the raw body: "6%2C4" for
        // "8" gives an average of 8.
        QByteArray replace;
        QByteArray with;
        const char* says;
    };
    for (const Case& c :
         {Case{"a wrong check digit", "23456789-6", "23456789-1", "Revise el RUT de la o el estudiante"},
          Case{"no colleague", "18.854.682-K", "11.111.111-1", "no corresponde a un trabajador"},
          Case{"an average above 7", "6%2C4", "8", "El promedio va de 1,0 a 7,0"},
          Case{"a grant not offered", "Beca+de+excelencia+acad%C3%A9mica", "Otra", "de la lista"}}) {
        // A fresh copy for each case, so exactly one field is wrong and the message can be tied to
        // it.
        QByteArray body = application;
        body.replace(c.replace, c.with);
        const Answer refused = page("WebBecasEscolares/", body);
        EXPECT_EQ(refused.status, 400) << c.what;
        EXPECT_THAT(refused.body.toStdString(), HasSubstr(c.says)) << c.what;
        EXPECT_THAT(refused.body.toStdString(), HasSubstr("value=\"Liceo de Calama\"")) << c.what;
    }
    // One row, from the first application: the four refusals added none.
    EXPECT_EQ(server.db().scalar("SELECT count(*) FROM postulaciones_becas").toInt(), 1);
    // A name is shown as text.
    QByteArray marked = application;
    // Sends <b>Sofía</b> as the name. The page has to escape the angle brackets, so the tags
    // appear as characters and do not act as markup.
    marked.replace("Sof%C3%ADa+P%C3%A9rez", "%3Cb%3ESof%C3%ADa%3C%2Fb%3E");
    EXPECT_THAT(page("WebBecasEscolares/", marked).body.toStdString(), HasSubstr("<h2>&lt;b&gt;Sofía&lt;/b&gt;</h2>"));
}

TEST(DataFile, KeepsItsDataFromOneRunToTheNext)
{
    // Declared first and so destroyed last, after the servers have let go of the file inside it;
    // the folder is then removed.
    const QTemporaryDir folder;
    const QString file = folder.filePath("standin.sqlite");
    {
        // The inner block ends the first server before the second opens the same file, as between
        // two runs. Neither is started, since the test uses only the database.
        Server first(file);
        first.db().exec("UPDATE personas SET telefono = ? WHERE id = ?", {"+56900000000", 3});
    }
    Server second(file);
    EXPECT_EQ(second.db().scalar("SELECT telefono FROM personas WHERE id = ?", {3}).toString(), "+56900000000");
    // Reset puts the starting data back, so the changed number must be gone.
    second.reset();
    EXPECT_NE(second.db().scalar("SELECT telefono FROM personas WHERE id = ?", {3}).toString(), "+56900000000");
}

TEST_F(StandInTest, TheForecastGivesAWeekFromTodayForAPosition)
{
    // The path alone, because the client adds host and port itself.
    const QString forecast = QUrl(server.forecastUrl()).path() + "v1/forecast.json";
    const Answer week = client.get(forecast + "?key=clave-de-prueba&q=-23.65,-70.40&days=7&aqi=no&alerts=no");

    ASSERT_EQ(week.status, 200);
    const QJsonObject reply = QJsonDocument::fromJson(week.body).object();
    const QJsonArray days = reply.value("forecast").toObject().value("forecastday").toArray();
    ASSERT_EQ(days.size(), 7);
    const QJsonObject first = days.first().toObject();
    EXPECT_EQ(first.value("date").toString(), Clock::Today().toString(Qt::ISODate));
    // The epoch comes as text and marks midnight in UTC, not in local time, so the expectation is
    // built the same way.
    EXPECT_EQ(first.value("date_epoch").toString().toLongLong(), Clock::Today().startOfDay(Qt::UTC).toSecsSinceEpoch());
    EXPECT_TRUE(first.value("day").toObject().value("uv").isDouble());
    // The current value is that of the first day, so the two places in the reply cannot disagree.
    EXPECT_EQ(reply.value("current").toObject().value("uv"), first.value("day").toObject().value("uv"));

    // A request without a key gives 401; one with a key but with a word in place of the two
    // coordinates gives 400.
    EXPECT_EQ(client.get(forecast + "?q=-23.65,-70.40&days=7").status, 401);
    EXPECT_EQ(client.get(forecast + "?key=x&q=aqui&days=7").status, 400);
}
