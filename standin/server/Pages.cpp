#include "server/Pages.h"

#include "server/Area.h"
#include "server/Db.h"
#include "server/SchoolGrants.h"

#include "engine/Clock.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace StandIn {

namespace {

constexpr auto Schema = R"(
CREATE TABLE tokens_paginas (
    token TEXT PRIMARY KEY,
    pagina TEXT NOT NULL,
    id_usuario INTEGER NOT NULL REFERENCES personas(id),
    creado TEXT NOT NULL
);
CREATE TABLE envios_paginas (
    id INTEGER PRIMARY KEY,
    pagina TEXT NOT NULL,
    id_usuario INTEGER NOT NULL REFERENCES personas(id),
    contenido TEXT NOT NULL,
    creado TEXT NOT NULL
);
)";

// The pages share the look of the company's other pages.
const QByteArray& Style()
{
    static const QByteArray style = [] {
        QFile file(QStringLiteral(":/standin/comun/media/estilo.css"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return style;
}

const char* const Days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};

QString fullName(const QVariantMap& person)
{
    return (person.value("primer_nombre").toString() + ' ' + person.value("apellido_paterno").toString())
        .toHtmlEscaped();
}

Reply invalidToken()
{
    return Reply::Html(
        Pages::Html("Enlace no válido",
                    "<div class=\"notice\">Este enlace no es válido o ya no está vigente. Vuelve a abrirlo "
                    "desde la aplicación.</div>"),
        404);
}

// The breakfast sign-up's form, under `notice` when there is one.
QString breakfastForm(const QVariantMap& person, const QString& token, const QString& notice)
{
    QString days;
    for (const char* day : Days) {
        const QString name = QString::fromUtf8(day);
        days += "<label class=\"choice\"><input type=\"checkbox\" name=\"dia\" value=\"" + name + "\"> " + name
            + "</label>";
    }
    return notice + "<p class=\"intro\">Hola, " + fullName(person)
        + ". Elige los días de la próxima semana en que tomarás desayuno en el casino.</p>"
          "<form class=\"card\" method=\"post\" action=\""
        + token.toHtmlEscaped() + "\">" + days + "<button type=\"submit\">Inscribirme</button></form>";
}

// The complaints book's form, under `notice` when there is one.
QString complaintsForm(const QVariantMap& person, const QString& token, const QString& notice)
{
    return notice + "<p class=\"intro\">Hola, " + fullName(person)
        + ". Cuéntanos qué pasó con el servicio de hotelería. Responderemos a tu correo.</p>"
          "<form class=\"card\" method=\"post\" action=\""
        + token.toHtmlEscaped()
        + "\"><label for=\"reclamo\">Reclamo o sugerencia</label><textarea id=\"reclamo\" name=\"reclamo\">"
          "</textarea><button type=\"submit\">Enviar</button></form>";
}

Reply breakfast(const Request& request, Db& db, const QVariantMap& person, const QString& token)
{
    if (request.method == "POST") {
        QStringList chosen;
        for (const auto& [name, value] : request.form) {
            if (name == "dia")
                chosen.append(value);
        }
        if (chosen.isEmpty())
            return Reply::Html(
                Pages::Html("Inscripción de desayunos",
                            breakfastForm(person, token, "<div class=\"notice error\">Elige al menos un día.</div>")),
                400);
        db.insert("INSERT INTO envios_paginas (pagina, id_usuario, contenido, creado) VALUES (?, ?, ?, ?)",
                  {Pages::Breakfast, person.value("id"), chosen.join(", "), Clock::Now().toString(Qt::ISODate)});
        return Reply::Html(Pages::Html("Inscripción de desayunos",
                                       "<div class=\"notice ok\">¡Listo, " + fullName(person)
                                           + "!</div><div class=\"card\"><h2>Quedaste inscrito para</h2><p "
                                             "class=\"muted\">"
                                           + chosen.join(", ").toHtmlEscaped() + ".</p></div>"));
    }
    return Reply::Html(Pages::Html("Inscripción de desayunos", breakfastForm(person, token, {})));
}

Reply complaints(const Request& request, Db& db, const QVariantMap& person, const QString& token)
{
    if (request.method == "POST") {
        const QString text = request.value("reclamo").trimmed();
        if (text.isEmpty())
            return Reply::Html(
                Pages::Html("Libro de reclamos",
                            complaintsForm(person, token,
                                           "<div class=\"notice error\">Escribe tu reclamo o sugerencia.</div>")),
                400);
        const qint64 number =
            db.insert("INSERT INTO envios_paginas (pagina, id_usuario, contenido, creado) VALUES (?, ?, ?, ?)",
                      {Pages::Complaints, person.value("id"), text, Clock::Now().toString(Qt::ISODate)});
        return Reply::Html(Pages::Html("Libro de reclamos",
                                       "<div class=\"notice ok\">Gracias, " + fullName(person)
                                           + ". Recibimos tu mensaje.</div><div class=\"card\"><p>Número de "
                                             "seguimiento: <b>"
                                           + QString::number(number)
                                           + "</b></p><p class=\"muted\">Responderemos a tu correo.</p></div>"));
    }
    return Reply::Html(Pages::Html("Libro de reclamos", complaintsForm(person, token, {})));
}

// A page's address: the page's name, then its token.
const QRegularExpression& TokenPath()
{
    static const QRegularExpression shape("^/velunda/servicios/(inscripcion-desayuno|libro-digital)/([^/]*)/?$");
    return shape;
}

} // namespace

QString Pages::IssueToken(Db& db, const QString& page, qint64 userId)
{
    QByteArray bytes(16, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    const QString token = QString::fromLatin1(bytes.toHex());
    db.exec("INSERT INTO tokens_paginas (token, pagina, id_usuario, creado) VALUES (?, ?, ?, ?)",
            {token, page, userId, Clock::Now().toString(Qt::ISODate)});
    return token;
}

std::optional<Reply> Pages::Serve(const Request& request, Db& db)
{
    if (request.path == "/velunda/android/" || request.path == "/velunda/android") {
        return Reply::Html(Html(
            "Velunda para Android",
            "<div class=\"card\"><p>Aquí se descarga la versión más reciente de Velunda.</p><p class=\"muted\">Este "
            "servidor de demostración no ofrece el paquete de instalación.</p></div>"));
    }
    if (auto grants = SchoolGrants::Serve(request, db))
        return grants;
    const QRegularExpressionMatch match = TokenPath().match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    const QString page = match.captured(1);
    const QString token = match.captured(2);
    // The services issue one kind of token for both pages, so a token opens either.
    const QVariantMap person = db.row("SELECT p.id, p.primer_nombre, p.apellido_paterno FROM tokens_paginas t "
                                      "JOIN personas p ON p.id = t.id_usuario WHERE t.token = ?",
                                      {token});
    if (token.isEmpty() || person.isEmpty())
        return invalidToken();
    return page == Breakfast ? breakfast(request, db, person, token) : complaints(request, db, person, token);
}

QString Pages::LoggedPath(const QString& path)
{
    const QRegularExpressionMatch match = TokenPath().match(path);
    if (!match.hasMatch() || match.capturedLength(2) == 0)
        return path;
    return path.left(match.capturedStart(2)) + QStringLiteral("***") + path.mid(match.capturedEnd(2));
}

QString Pages::Html(const QString& title, const QString& body)
{
    return "<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width, initial-scale=1\"><title>"
        + title + "</title><style>" + QString::fromUtf8(Style()) + "</style></head><body><main>" + body
        + "</main></body></html>";
}

} // namespace StandIn

namespace {
void pagesArea(StandIn::Area& area)
{
    area.schema(StandIn::Schema);
}
// A shared table: the areas that give out tokens write to it.
const StandIn::AreaRegistrar registrar("paginas", &pagesArea, 0);
} // namespace
