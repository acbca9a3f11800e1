/*
 * Shows the grant application form and takes what it sends. Serve matches the path, sends a POST
 * to Apply and answers other methods with a blank or prefilled Form. Apply checks the fields,
 * gathers the problems and either shows the form again with status 400 or stores one row and
 * answers with its number. Form, Choice and Apply share the two option lists, so what is offered
 * and what is accepted stay the same. The registrar at the end adds the table to the areas from
 * which the server builds its database.
 */
#include "server/SchoolGrants.h"

#include "server/Area.h"
#include "server/Db.h"
#include "server/Pages.h"
#include "server/Rut.h"

#include "engine/Clock.h"

#include <QStringList>

namespace StandIn {

namespace {

// UTF-8 text, as are the labels and options below; the helpers turn those into QString with
// fromUtf8.
constexpr auto Title = "Becas escolares";

// Apply compares the sent text with these entries and stores it as it is, so rewording one leaves
// the old wording in rows already stored.
const char* const Grants[] = {"Beca de excelencia académica", "Ayuda para útiles escolares"};
const char* const Levels[] = {"1° básico", "2° básico", "3° básico",         "4° básico", "5° básico",
                              "6° básico", "7° básico", "8° básico",         "1° medio",  "2° medio",
                              "3° medio",  "4° medio",  "Educación superior"};

// Escapes double quotes as well as angle brackets and ampersands, which matters because Field puts
// the result inside a quoted attribute.
QString Escaped(const Request& request, const char* name)
{
    return request.value(name).trimmed().toHtmlEscaped();
}

QString Field(const Request& request, const char* name, const char* label, const char* attributes)
{
    // One arg call fills all four places in a single pass, so a typed "%1" stays as typed. With
    // chained calls the next one would replace it.
    return QStringLiteral("<label for=\"%1\">%2</label><input id=\"%1\" name=\"%1\" value=\"%3\" %4 required>")
        .arg(QLatin1String(name), QString::fromUtf8(label), Escaped(request, name), QString::fromUtf8(attributes));
}

// What was sent is only compared with the options and never written into the page. When nothing
// matches, no option is marked and a browser shows the first.
QString Choice(const Request& request, const char* name, const char* label, const auto& options)
{
    QString html = QStringLiteral("<label for=\"%1\">%2</label><select id=\"%1\" name=\"%1\">")
                       .arg(QLatin1String(name), QString::fromUtf8(label));
    for (const char* option : options) {
        const QString text = QString::fromUtf8(option);
        html += QStringLiteral("<option%1>%2</option>")
                    .arg(request.value(name) == text ? QStringLiteral(" selected") : QString(), text);
    }
    return html + QStringLiteral("</select>");
}

/// The form, with what was sent kept and the problems with it above.
QString Form(const Request& request, const QStringList& problems)
{
    QString html = QStringLiteral("<p class=\"intro\">Postulación 2027 para hijas e hijos de trabajadores de Talvora. "
                                  "Plazo: 31 de marzo.</p>");
    // The problems are joined as HTML, so they must stay fixed texts; anything typed by the user
    // would need escaping first.
    if (!problems.isEmpty())
        html += "<div class=\"notice error\">" + problems.join("<br>") + "</div>";
    return html + "<form class=\"card\" method=\"post\">"
        + Field(request, "rut_trabajador", "Su RUT", "inputmode=\"text\" placeholder=\"12.345.678-9\"")
        + Field(request, "estudiante", "Nombre de la o el estudiante", "autocomplete=\"off\"")
        + Field(request, "rut_estudiante", "RUT de la o el estudiante", "placeholder=\"23.456.789-6\"")
        + Field(request, "establecimiento", "Colegio o institución", "")
        + Choice(request, "curso", "Curso en 2027", Levels)
        + Field(request, "promedio", "Promedio de notas de 2026", "inputmode=\"decimal\" placeholder=\"6,2\"")
        + Choice(request, "beca", "Beca", Grants) + "<button type=\"submit\">Enviar postulación</button></form>";
}

// Compares exactly, with case and accents: "1° Básico" does not match "1° básico".
bool Listed(const QString& value, const auto& options)
{
    for (const char* option : options)
        if (value == QString::fromUtf8(option))
            return true;
    return false;
}

// Runs through every check before answering, so one reply lists all the problems together.
Reply Apply(const Request& request, Db& db)
{
    QStringList problems;
    const std::optional<Rut> worker = Rut::Parse(request.value("rut_trabajador"));
    QVariant workerId;
    // The lookup runs only for a RUT that can be read and has the right check digit, so a mistyped
    // one gets the first message and an unknown one the second. A null id means that no colleague
    // was found.
    if (!worker || !worker->isValid())
        problems << "Revise su RUT.";
    else if (workerId =
                 db.scalar("SELECT id FROM personas WHERE rut = ? AND dv = ?", {worker->number, worker->checkDigit});
             workerId.isNull())
        problems << "El RUT no corresponde a un trabajador de Talvora.";
    const QString student = request.value("estudiante").trimmed();
    if (student.isEmpty())
        problems << "Escriba el nombre de la o el estudiante.";
    const std::optional<Rut> studentRut = Rut::Parse(request.value("rut_estudiante"));
    if (!studentRut || !studentRut->isValid())
        problems << "Revise el RUT de la o el estudiante.";
    const QString school = request.value("establecimiento").trimmed();
    if (school.isEmpty())
        problems << "Escriba el colegio o la institución.";
    const QString level = request.value("curso");
    const QString grant = request.value("beca");
    // A post need not come from the form, so both choices are checked against the lists again.
    if (!Listed(level, Levels) || !Listed(grant, Grants))
        problems << "Elija el curso y la beca de la lista.";
    // Grades go from 1,0 to 7,0, written with a comma as in Chile; a point is read too.
    bool number = false;
    // "6,2" becomes "6.2" and is read as 6.2. "1.234,5" ends up with two points, and like an empty
    // text leaves number false.
    const double average = request.value("promedio").trimmed().replace(',', '.').toDouble(&number);
    if (!number || average < 1.0 || average > 7.0)
        problems << "El promedio va de 1,0 a 7,0.";
    if (!problems.isEmpty())
        return Reply::Html(Pages::Html(Title, Form(request, problems)), 400);

    // studentRut holds a value here, since an unreadable one has already added a problem. It is
    // stored with points and dash, unlike the separate rut and dv columns of personas. Sending the
    // same application twice makes two rows.
    const qint64 id = db.insert(
        "INSERT INTO postulaciones_becas (id_usuario, estudiante, rut_estudiante, establecimiento, curso, promedio, "
        "beca, creado) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {workerId, student, studentRut->formatted(), school, level, average, grant,
         Clock::Now().toString(Qt::ISODate)});
    return Reply::Html(Pages::Html(
        Title,
        "<div class=\"notice ok\">Recibimos la postulación.</div><div class=\"card\"><h2>" + student.toHtmlEscaped()
            + "</h2><p class=\"muted\">" + grant.toHtmlEscaped() + " · " + level.toHtmlEscaped()
            + "</p><p>Número de postulación: <b>" + QString::number(id)
            + "</b></p><p class=\"muted\">Bienestar revisará los antecedentes y le escribirá a su correo antes "
              "del 30 de abril.</p></div>"));
}

} // namespace

std::optional<Reply> SchoolGrants::Serve(const Request& request, Db& db)
{
    // Accepts the address without its last slash too: "/WebBecasEscolares" plus "/" equals Path.
    if (request.path != QLatin1String(Path) && request.path + '/' != QLatin1String(Path))
        return std::nullopt;
    if (request.method == "POST")
        return Apply(request, db);
    return Reply::Html(Pages::Html(Title, Form(request, {})));
}

} // namespace StandIn

namespace {
// Declares only a table and no route, because the page is reached through Serve.
void schoolGrantsArea(StandIn::Area& area)
{
    // The server hashes this text to decide whether a kept data file still fits, so any edit here,
    // even of spaces, makes that file start afresh.
    area.schema(R"(
        CREATE TABLE postulaciones_becas (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            estudiante TEXT NOT NULL,
            rut_estudiante TEXT NOT NULL,
            establecimiento TEXT NOT NULL,
            curso TEXT NOT NULL,
            promedio REAL NOT NULL,
            beca TEXT NOT NULL,
            creado TEXT NOT NULL
        );
    )");
}
// Registers as the program starts, before any Server is made: its constructor goes through the
// registry once.
const StandIn::AreaRegistrar registrar("becas", &schoolGrantsArea);
} // namespace
