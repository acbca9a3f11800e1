// The photo gallery: galleries by date with their photos, and who has opened which.
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

/// The gallery module's id on the home screen, whose badge counts the galleries not yet opened.
constexpr int galleryModule = 17;

// `dibujo` is the stem of the file names under social/galeria and is read as Latin-1, so it has to
// stay plain ASCII; `titulo` is read as UTF-8 and may carry accents.
struct Foto {
    const char* dibujo;
    const char* titulo;
};

// `Galeria::primera` is a position in this table. Inserting or reordering entries changes which
// pictures the galleries show, and even an addition at the end moves the point where the longer
// ones wrap round to entry 0.
const Foto fotos[] = {
    {"rajo-atardecer", "Atardecer sobre Rajo Norte"},
    {"camion-mina", "El nuevo camión de extracción"},
    {"equipo-turno", "El turno B antes de subir"},
    {"campamento-noche", "Fogata en el campamento"},
    {"cancha-futbol", "Final del campeonato interturnos"},
    {"brigada", "La brigada de emergencia"},
    {"planta", "La planta concentradora"},
    {"familia", "Visita de las familias"},
    {"asado", "Asado de fin de faena"},
    {"reforestacion", "Algarrobos para Calama"},
    {"bus-turno", "Llegada del bus de cambio de turno"},
    {"aniversario", "La torta del aniversario"},
};

// `anios` decides how `meses` is read: {0, 2, 20} means the 20th of the month two months back,
// while {1, 12, 15} means 15 December of last year.
struct Galeria {
    const char* nombre;
    int anios; ///< years before this one
    int meses; ///< months before today's (this year), or the month itself (earlier years)
    int dia;
    int primera; ///< the first drawing
    int cuenta;
    bool vista;        ///< opened by everyone but the colleague who has seen nothing
    bool rota = false; ///< one of its thumbnails is damaged
};

// Three entries have `vista` false, so nobody has opened them after seeding: the badge starts at 3
// for everyone but the colleague of SinVistos, who starts at 9.
const Galeria galerias[] = {
    {"Aniversario de Rajo Norte", 0, 0, 3, 11, 8, false},
    {"Campeonato de fútbol interturnos", 0, 0, 1, 4, 6, false},
    {"Simulacro de emergencia en la planta", 0, 1, 12, 5, 5, true},
    {"Día de la familia en el campamento", 0, 2, 20, 7, 7, true, true},
    {"Bienvenida a los nuevos operadores", 0, 2, 6, 2, 4, true},
    {"Fiesta de fin de año", 1, 12, 15, 8, 9, true},
    {"Reforestación en Calama", 1, 9, 8, 9, 6, true},
    {"Nuevos buses de cambio de turno", 1, 7, 2, 10, 5, false},
    {"Brigada campeona regional", 1, 3, 25, 5, 6, true},
};

/// The day of a demo gallery: this year's never lie ahead of today.
QDate Fecha(const Galeria& g)
{
    // Read once, so that year, month and day below all come from the same date.
    const QDate today = Clock::Today();
    if (g.anios > 0)
        return QDate(today.year() - g.anios, g.meses, g.dia);
    // Early in the year the offset is cut at January instead of reaching into last year: in
    // February both 1 and 2 months back give January.
    const int month = std::max(1, today.month() - g.meses);
    const QDate first(today.year(), month, 1);
    // In the current month the day is capped at today, in an earlier one at the month's length. On
    // 2 March, day 3 of this month becomes 2 March, while day 20 two months back stays 20 January.
    const int day = std::min(g.dia, month == today.month() ? today.day() : first.daysInMonth());
    return QDate(today.year(), month, day);
}

/// The colleague who has opened no gallery: the maintenance worker of the demo sign-ins.
int SinVistos(Db& db)
{
    // Looked up in `personas`, so those rows have to exist before this area is seeded.
    return db.scalar("SELECT id FROM personas WHERE rut = ?", {"17588401"}).toInt();
}

// Recounts from `galerias_vistos` instead of subtracting one, so calling it again for the same
// colleague gives the same number. Call it after the seen rows are written.
void ActualizarInsignia(Db& db, int usuario)
{
    const int pendientes = db.scalar("SELECT count(*) FROM galerias g WHERE NOT EXISTS (SELECT 1 FROM "
                                     "galerias_vistos v WHERE v.id_galeria = g.id AND v.id_usuario = ?)",
                                     {usuario})
                               .toInt();
    // The upsert needs a unique key on (id_usuario, id_modulo) in `vistos_modulos`. When nothing
    // is pending the row stays, with a count of 0.
    db.exec("INSERT INTO vistos_modulos (id_usuario, id_modulo, cantidad) VALUES (?, ?, ?) "
            "ON CONFLICT (id_usuario, id_modulo) DO UPDATE SET cantidad = excluded.cantidad",
            {usuario, galleryModule, pendientes});
}

} // namespace

STANDIN_AREA(galeria)
{
    // Dates are ISO text, so a "YYYY-MM-" prefix selects a month and text order is date order. The
    // key of `galerias_vistos` allows one row per gallery and colleague, which the INSERT OR
    // IGNORE further down relies on.
    area.schema(R"(
        CREATE TABLE galerias (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL,
            fecha TEXT NOT NULL,              -- YYYY-MM-DD
            video_url TEXT NOT NULL DEFAULT ''
        );
        CREATE TABLE galerias_imagenes (
            id INTEGER PRIMARY KEY,
            id_galeria INTEGER NOT NULL REFERENCES galerias(id),
            titulo TEXT NOT NULL,
            original TEXT NOT NULL,           -- media paths
            miniatura TEXT NOT NULL
        );
        CREATE TABLE galerias_vistos (
            id_galeria INTEGER NOT NULL REFERENCES galerias(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_galeria, id_usuario)
        );
    )");
    area.seed([](Db& db) {
        const int nadie = SinVistos(db);
        // Galleries get ids 40 to 48 in table order. Image ids run on from 7 across all galleries,
        // so sorting by id keeps the photos of a gallery in the order they are inserted here.
        int id = 40;
        int imagen = 7;
        for (const Galeria& g : galerias) {
            db.exec("INSERT INTO galerias (id, nombre, fecha) VALUES (?, ?, ?)",
                    {id, QString::fromUtf8(g.nombre), Fecha(g).toString(Qt::ISODate)});
            for (int i = 0; i < g.cuenta; ++i) {
                // Wraps past the last photo: the first gallery starts at 11 and holds 8, so it
                // shows entries 11, 0, 1 and on to 6.
                const Foto& foto = fotos[(g.primera + i) % std::size(fotos)];
                const QString base = QStringLiteral("social/galeria/%1").arg(QString::fromLatin1(foto.dibujo));
                // Just the third thumbnail of a gallery marked `rota` is swapped; its original
                // still points to the proper picture.
                const bool rota = g.rota && i == 2;
                db.exec("INSERT INTO galerias_imagenes (id, id_galeria, titulo, original, miniatura) "
                        "VALUES (?, ?, ?, ?, ?)",
                        {imagen++, id, QString::fromUtf8(foto.titulo), base + u".jpg"_qs,
                         rota ? u"social/galeria/rota.jpg"_qs : base + u".png"_qs});
            }
            if (g.vista)
                db.exec("INSERT INTO galerias_vistos (id_galeria, id_usuario) SELECT ?, id FROM personas WHERE id <> ?",
                        {id, nadie});
            ++id;
        }
        // Runs after the loop because each badge compares the complete list of galleries with the
        // complete list of seen rows.
        for (const QVariantMap& persona : db.query("SELECT id FROM personas"))
            ActualizarInsignia(db, persona.value("id").toInt());
    });

    // Each month of a year: how many galleries it holds, and whether the colleague has opened them all.
    area.post("galeria/get_galeria_meses.php", [](const Request& request, Db& db) {
        const int year = request.value("year").toInt();
        const int usuario = request.value("id_usuario").toInt();
        QJsonArray meses;
        for (int month = 1; month <= 12; ++month) {
            // Zero padding has to match the stored dates: year 2024 and month 3 give "2024-03-".
            const QString prefix =
                QStringLiteral("%1-%2-").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
            const QVariantMap row = db.row(
                "SELECT count(*) AS total, sum(CASE WHEN EXISTS (SELECT 1 FROM galerias_vistos v WHERE v.id_galeria "
                "= g.id AND v.id_usuario = ?) THEN 0 ELSE 1 END) AS nuevas FROM galerias g WHERE g.fecha LIKE ?",
                {usuario, prefix + u"%"_qs});
            // An empty month yields NULL for `nuevas`, which reads as 0; the test on `total` keeps
            // such a month from being reported as seen.
            const int total = row.value("total").toInt();
            meses.append(QJsonObject{{"galeria_mes", total}, {"visto", total > 0 && row.value("nuevas").toInt() == 0}});
        }
        return Reply::Json(QJsonObject{{"status", 1}, {"meses", meses}});
    });

    area.get("galeria/get_lista_galerias.php", [](const Request& request, Db& db) {
        const QString prefix = QStringLiteral("%1-%2-")
                                   .arg(request.value("year").toInt(), 4, 10, QLatin1Char('0'))
                                   .arg(request.value("month").toInt(), 2, 10, QLatin1Char('0'));
        // SQLite builds the whole reply. `visto` is made as the text 'true' or 'false' and passed
        // through json() to become a real boolean, and the outer json() nests the list as an array
        // instead of a quoted string. The newest gallery comes first, ties by id.
        return Reply::JsonText(db.json(
            "SELECT json_object('status', 1, 'galerias', json(coalesce((SELECT json_group_array(json_object("
            "'id', id, 'nombre', nombre, 'cuenta', cuenta, 'videoUrl', video_url, 'visto', json(visto))) FROM ("
            "SELECT g.id, g.nombre, g.video_url, (SELECT count(*) FROM galerias_imagenes i WHERE i.id_galeria = g.id) "
            "AS cuenta, CASE WHEN EXISTS (SELECT 1 FROM galerias_vistos v WHERE v.id_galeria = g.id AND v.id_usuario "
            "= ?) THEN 'true' ELSE 'false' END AS visto FROM galerias g WHERE g.fecha LIKE ? ORDER BY g.fecha DESC, "
            "g.id)), '[]')))",
            {request.value("id_usuario").toInt(), prefix + u"%"_qs}));
    });

    area.post("galeria/get_imagenes_galeria.php", [](const Request& request, Db& db) {
        QJsonArray imagenes;
        // An id without images, known or not, gives status 1 with an empty list.
        for (const QVariantMap& row :
             db.query("SELECT id, titulo, original, miniatura FROM galerias_imagenes WHERE id_galeria = ? ORDER BY id",
                      {request.value("id_galeria").toInt()})) {
            imagenes.append(QJsonObject{{"id_imagen", row.value("id").toInt()},
                                        {"title", row.value("titulo").toString()},
                                        {"urloriginal", request.mediaUrl(row.value("original").toString())},
                                        {"urlminiatura", request.mediaUrl(row.value("miniatura").toString())}});
        }
        return Reply::Json(QJsonObject{{"status", 1}, {"imagenes", imagenes}});
    });

    area.post("galeria/post_visto_galeria.php", [](const Request& request, Db& db) {
        const int usuario = request.value("id_usuario").toInt();
        const int galeria = request.value("id_galeria").toInt();
        // An unknown gallery is turned away before anything is written. The reply is the bare
        // word, not JSON.
        if (db.scalar("SELECT count(*) FROM galerias WHERE id = ?", {galeria}).toInt() == 0)
            return Reply::Text("false");
        // Opening a gallery again changes nothing and still answers "true". The badge is recounted
        // after this insert, otherwise it would still include the gallery just opened.
        db.exec("INSERT OR IGNORE INTO galerias_vistos (id_galeria, id_usuario) VALUES (?, ?)", {galeria, usuario});
        ActualizarInsignia(db, usuario);
        return Reply::Text("true");
    });
}
