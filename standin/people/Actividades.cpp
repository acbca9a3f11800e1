/*
 * Keeps a small calendar of company activities and answers its three questions: which days of a
 * month have something, what happens on one day, and the detail of one activity. The seed counts
 * dates from the day it runs, so there is something today and in the coming weeks. Dates are
 * stored as ISO text, which both the date functions of SQLite and a plain comparison can work
 * with. The id in the day's list is what the detail handler expects as id_actividad.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

using namespace StandIn;

namespace {

struct Demo {
    // Added to today's date when the seed runs: on 30 March, 3 gives 2 April.
    int dias; // from today
    const char* titulo;
    const char* inicio;
    // Empty when no end time is known; it reaches the app as an empty horario_fin.
    const char* fin;
    const char* lugar;
    // A bare name in the news folder of the media, without '.png'; empty means no banner.
    const char* imagen;
    const char* descripcion;
};

const Demo demos[] = {
    {0, "Charla de seguridad en altura", "09:00", "10:30", "Sala de capacitación, campamento", "casco",
     "Repaso de arnés, líneas de vida y rescate, con práctica en la torre de entrenamiento."},
    {0, "Clase de pausa activa", "13:30", "", "Patio del casino", "",
     "Quince minutos de ejercicios para cuidar la espalda y los hombros."},
    {3, "Campeonato de baby fútbol", "19:00", "21:00", "Gimnasio del campamento", "campamento",
     "Inscriba a su cuadrilla con el encargado de deportes. Hay premios para los tres primeros."},
    {9, "Feria de salud", "10:00", "16:00", "Policlínico", "",
     "Control de presión, glicemia y vacunación contra la influenza."},
    {16, "Visita de las familias al mirador", "11:00", "", "Mirador del rajo", "fase4",
     "Las familias recorren el mirador y el museo de la faena con un guía."},
    {34, "Taller de manejo defensivo", "08:30", "12:30", "Sala 2, oficina central", "ruta",
     "Práctica en simulador y repaso del reglamento de tránsito interno."},
};

} // namespace

// The company's activities, dated from today: some without an end time or a banner, and some in the next year.
STANDIN_AREA(people_actividades)
{
    // The seed inserts without naming columns, so a column added or moved here has to be changed
    // in both inserts as well.
    area.schema(R"(
        CREATE TABLE actividades (
            id INTEGER PRIMARY KEY,
            titulo TEXT NOT NULL,
            fecha TEXT NOT NULL,
            inicio TEXT NOT NULL,
            fin TEXT NOT NULL,
            lugar TEXT NOT NULL,
            imagen TEXT NOT NULL,
            descripcion TEXT NOT NULL
        );
    )");
    area.seed([](Db& db) {
        // The six demos take 70 to 75, and the new year's greeting takes the value left in id, 76.
        int id = 70;
        for (const Demo& d : demos)
            db.exec("INSERT INTO actividades VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {id++, d.titulo, Clock::Today().addDays(d.dias).toString(Qt::ISODate), d.inicio, d.fin, d.lugar,
                     d.imagen, d.descripcion});
        // The first days of next year always have one.
        db.exec("INSERT INTO actividades VALUES (?, 'Saludo de año nuevo de la gerencia', ?, '12:00', '', "
                "'Casino central', 'noche', 'La gerencia saluda a los turnos que trabajan en año nuevo.')",
                {id, QDate(Clock::Today().year() + 1, 1, 2).toString(Qt::ISODate)});
    });
    // Gives each day number once, so the two activities of today make one entry. The month is
    // compared as text with the two digits of strftime, so March has to be sent as 03; the year is
    // compared as a number, and a missing one becomes 0 and matches nothing. The cast turns '05'
    // into 5 for the app.
    area.post("actividad/get_dias_actividad.php", [](const Request& request, Db& db) {
        return Reply::JsonText(
            db.json("SELECT json_object('status', 1, 'dias', json_group_array(d)) FROM (SELECT DISTINCT "
                    "CAST(strftime('%d', fecha) AS INTEGER) AS d FROM actividades WHERE strftime('%m', fecha) = ? AND "
                    "CAST(strftime('%Y', fecha) AS INTEGER) = ? ORDER BY d)",
                    {request.value("month"), request.number("year").value_or(0)}));
    });
    area.post("actividad/get_lista_actividad.php", [](const Request& request, Db& db) {
        // Here the three parts are read as numbers, so 3 and 03 are the same month. Parts that
        // make no real date, such as 31 February or missing values, give an invalid QDate whose
        // text is empty; no row matches it, and the reply is status 1 with an empty list.
        const QDate day(static_cast<int>(request.number("year").value_or(0)),
                        static_cast<int>(request.number("month").value_or(0)),
                        static_cast<int>(request.number("day").value_or(0)));
        // Start times are text with two-digit hours, so sorting them as text is sorting by time:
        // 09:00 comes before 13:30.
        return Reply::JsonText(db.json("SELECT json_object('status', 1, 'actividades', json_group_array("
                                       "json_object('id', id, 'titulo_actividad', titulo))) FROM (SELECT * FROM "
                                       "actividades WHERE fecha = ? ORDER BY inicio)",
                                       {day.toString(Qt::ISODate)}));
    });
    // A missing id_actividad becomes 0, which no seeded row has, so it ends in the same 404 as an
    // unknown id.
    area.post("actividad/get_actividad_detalle.php", [](const Request& request, Db& db) {
        const QByteArray detalle = db.json(
            "SELECT json_object('actividad', json_object('url_img_actividad', CASE imagen WHEN '' THEN '' ELSE ? || "
            "imagen || '.png' END, 'descripcion_actividad', descripcion, 'horario_inicio', inicio, 'horario_fin', "
            "fin, 'ubicacion_actividad', lugar)) FROM actividades WHERE id = ?",
            {request.mediaUrl("news/"), request.number("id_actividad").value_or(0)});
        if (detalle.isEmpty())
            return Reply::Status(404);
        return Reply::JsonText(detalle);
    });
}
