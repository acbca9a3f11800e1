/*
 * Takes form posts from web pages, checks the form's name against a fixed table and stores the
 * filled fields as one JSON object per row, so forms with different fields share one table. A post
 * must have a known name and at least one filled field before anything is written. The answers are
 * HTML pages, since the sender is a page and not a program that reads JSON.
 */
#include "server/Area.h"
#include "server/Db.h"
#include "server/Pages.h"

#include "engine/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace StandIn;

namespace {

// The forms of the company's pages that post here, by the name each sends, with the title of its answer.
const std::pair<const char*, const char*> Forms[] = {
    {"reserva-club", "Reserva de clubes"},
    {"reporte-zor", "Formulario ZOR"},
    {"encuesta-casino", "Casino y alimentación"},
};

} // namespace

// What the company's own pages send: each form is kept with its fields and answered with its number.
STANDIN_AREA(formularios)
{
    area.schema(R"(
        CREATE TABLE envios_formularios (
            id INTEGER PRIMARY KEY,
            formulario TEXT NOT NULL,
            contenido TEXT NOT NULL,
            creado TEXT NOT NULL
        );
    )");
    area.post("formularios/post_envio.php", [](const Request& request, Db& db) {
        const QString form = request.value("formulario");
        const char* title = nullptr;
        for (const auto& [name, heading] : Forms)
            if (form == QLatin1String(name))
                title = heading;
        // The title stays null unless the name equals an entry of the table exactly, case
        // included: "reserva-club" matches, "Reserva-Club" gets the 404.
        if (!title)
            return Reply::Html(
                Pages::Html("Formulario", "<div class=\"notice error\">Este formulario no existe.</div>"), 404);
        // The form's name has its own column, so it stays out of the JSON. Values are trimmed and
        // blank ones dropped: " Ana " is kept as "Ana", while "   " leaves no key at all.
        QJsonObject fields;
        for (const auto& [name, value] : request.form)
            if (name != "formulario" && !value.trimmed().isEmpty())
                fields.insert(name, value.trimmed());
        // Tested after the filter, so a post whose fields are all blank counts as empty too.
        if (fields.isEmpty())
            return Reply::Html(Pages::Html(title,
                                           "<div class=\"notice error\">El formulario llegó vacío. Vuelve "
                                           "atrás y complétalo.</div>"),
                               400);
        // The new row's id doubles as the tracking number in the answer.
        const qint64 id = db.insert("INSERT INTO envios_formularios (formulario, contenido, creado) VALUES (?, ?, ?)",
                                    {form, QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact)),
                                     Clock::Now().toString(Qt::ISODate)});
        return Reply::Html(Pages::Html(title,
                                       "<div class=\"notice ok\">Recibimos tu envío.</div><div "
                                       "class=\"card\"><p>Número de seguimiento: <b>"
                                           + QString::number(id) + "</b></p></div>"));
    });
}
