#include "server/Pages.h"

#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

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

constexpr auto Style = R"(
body { margin: 0; background: #F1F5F5; color: #10262A; font: 16px/1.45 Inter, sans-serif; }
header { background: #07434C; color: #FFFFFF; padding: 20px 16px; border-bottom: 4px solid #F2AC74; }
header h1 { margin: 0; font-size: 20px; font-weight: 600; }
main { padding: 16px; }
.card { background: #FFFFFF; border-radius: 12px; padding: 16px; margin-bottom: 12px; }
.muted { color: #475E63; }
.notice { background: #FCEBDD; color: #A64A17; border-radius: 12px; padding: 16px; }
label { display: block; padding: 8px 0; }
textarea { width: 100%; box-sizing: border-box; min-height: 120px; border: 1px solid #6C858A; border-radius: 10px;
           padding: 10px; font: inherit; }
button { background: #07434C; color: #FFFFFF; border: 0; border-radius: 10px; min-height: 48px; width: 100%;
         font: 600 16px Inter, sans-serif; margin-top: 12px; }
)";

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
                Pages::Html("Inscripción de desayunos", "<div class=\"notice\">Elige al menos un día.</div>"), 400);
        db.insert("INSERT INTO envios_paginas (pagina, id_usuario, contenido, creado) VALUES (?, ?, ?, ?)",
                  {Pages::Breakfast, person.value("id"), chosen.join(", "), Clock::Now().toString(Qt::ISODate)});
        return Reply::Html(Pages::Html("Inscripción de desayunos",
                                       "<div class=\"card\"><p>¡Listo, " + fullName(person)
                                           + "!</p><p class=\"muted\">Quedaste inscrito para: "
                                           + chosen.join(", ").toHtmlEscaped() + ".</p></div>"));
    }
    QString days;
    for (const char* day : Days) {
        const QString name = QString::fromUtf8(day);
        days += "<label><input type=\"checkbox\" name=\"dia\" value=\"" + name + "\"> " + name + "</label>";
    }
    return Reply::Html(Pages::Html(
        "Inscripción de desayunos",
        "<div class=\"card\"><p>Hola, " + fullName(person)
            + ".</p><p class=\"muted\">Elige los días de la próxima semana en que tomarás desayuno en el "
              "casino.</p><form method=\"post\" action=\""
            + token.toHtmlEscaped() + "\">" + days + "<button type=\"submit\">Inscribirme</button></form></div>"));
}

Reply complaints(const Request& request, Db& db, const QVariantMap& person, const QString& token)
{
    if (request.method == "POST") {
        const QString text = request.value("reclamo").trimmed();
        if (text.isEmpty())
            return Reply::Html(
                Pages::Html("Libro de reclamos", "<div class=\"notice\">Escribe tu reclamo o sugerencia.</div>"), 400);
        const qint64 number =
            db.insert("INSERT INTO envios_paginas (pagina, id_usuario, contenido, creado) VALUES (?, ?, ?, ?)",
                      {Pages::Complaints, person.value("id"), text, Clock::Now().toString(Qt::ISODate)});
        return Reply::Html(Pages::Html("Libro de reclamos",
                                       "<div class=\"card\"><p>Gracias, " + fullName(person)
                                           + ". Recibimos tu mensaje.</p><p class=\"muted\">Número de seguimiento: "
                                           + QString::number(number) + "</p></div>"));
    }
    return Reply::Html(
        Pages::Html("Libro de reclamos",
                    "<div class=\"card\"><p>Hola, " + fullName(person)
                        + ".</p><p class=\"muted\">Cuéntanos qué pasó con el servicio de hotelería. Responderemos a tu "
                          "correo.</p><form method=\"post\" action=\""
                        + token.toHtmlEscaped()
                        + "\"><textarea name=\"reclamo\" aria-label=\"Reclamo o sugerencia\"></textarea>"
                          "<button type=\"submit\">Enviar</button></form></div>"));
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
    QString token = QString::fromLatin1(bytes.toHex());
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
    if (request.path == "/WebBecasEscolares/" || request.path == "/WebBecasEscolares") {
        return Reply::Html(
            Html("Becas escolares",
                 "<div class=\"card\"><p>Postulación a las becas escolares 2027 para hijas e hijos de trabajadores.</p>"
                 "<p class=\"muted\">Adjunte el certificado de notas y el de alumno regular. Plazo: 31 de marzo.</p>"
                 "</div>"));
    }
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
        + title + "</title><style>" + Style + "</style></head><body><header><h1>" + title + "</h1></header><main>"
        + body + "</main></body></html>";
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
