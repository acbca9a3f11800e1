/*
 * Defines the tables, sample data and HTTP handlers for recognitions that people give to
 * colleagues or contractors. The seed derives most of its recognitions from a running index, and
 * the handlers read and change the same tables. Lists go through Recognitions, which joins a
 * recognition with its likes, giver and recipients into one JSON object. The leader handlers work
 * by period: a start date names it, selections are stored under that date, and PeriodEnd gives its
 * far edge. Selections are built up person by person in reco_seleccion, while sending stores a
 * separate list in reco_envios.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

using namespace StandIn;

// The recognition programme: who may give, teams, values and behaviours, contractors and their bosses,
// recognitions with likes, medals and the leaders' team selection by period.

namespace {

// The seed picks from these texts with an index modulo 10, so the number 10 there has to follow
// the length of this array. They are UTF-8 bytes, hence the fromUtf8 calls where they are used.
const char* const comentarios[] = {
    "Gracias por quedarte después del turno para dejar la pala operativa.",
    "Detuvo la tronadura a tiempo al ver a una camioneta en el sector. ¡Un ejemplo!",
    "Siempre dispuesta a enseñar a los nuevos del turno B.",
    "Propuso el cambio de ruta que nos ahorró una hora de acarreo.",
    "Por su paciencia y buena disposición durante la mantención mayor.",
    "Ordenó la bodega de repuestos y ahora encontramos todo al tiro.",
    "Reportó la falla del freno antes de salir a la ruta. Gracias por cuidarnos.",
    "Lideró la charla de seguridad con mucha energía.",
    "Apoyó al equipo de planta en plena contingencia de agua.",
    "Por su honestidad al informar el incidente y ayudar a resolverlo.",
};

// Dates are stored as text with the largest unit first and fixed widths, so comparing the strings
// compares the times. The period queries depend on this: '2027-03-01 08:00:00' sorts after the
// bare date '2027-03-01' and before '2027-04-01'.
QString Stamp(const QDateTime& when)
{
    return when.toString(u"yyyy-MM-dd HH:mm:ss"_qs);
}

/// How long ago recognition `i` of a series of `n` was given: minutes for the newest, years for the oldest.
qint64 AgeSeconds(int i)
{
    // The four branches join without going backwards, so a higher index is older. Indexes 0 to 2
    // give 5, 22 and 39 minutes, and 3 to 9 give 11 to 29 hours.
    if (i < 3)
        return 60LL * (5 + 17 * i);
    if (i < 10)
        return 3600LL * (2 + 3 * i);
    // Index 10 is 2 days old and index 39 is 31 days old.
    if (i < 40)
        return 86400LL * (i - 8);
    // From here the steps are 30 days long: index 40 gives 60 days and index 69 gives 930 days,
    // about two and a half years.
    return 86400LL * 30 * (i - 38);
}

// Expects a row selected with personaCols, since it reads the cantidad count as well as the
// personal data. An empty photo stays an empty string instead of being turned into a media
// address. The check digit goes out as a number here, while TeamMember sends it as text.
QJsonObject Recipient(const QVariantMap& p, const Request& request)
{
    const QString foto = p.value("foto").toString();
    return QJsonObject{{"fecha_nacimiento_usuario", p.value("fecha_nacimiento").toString()},
                       {"token", p.value("token").toString()},
                       {"cantidad_recon", p.value("cantidad").toInt()},
                       {"id_usuario", p.value("id").toInt()},
                       {"rut_usuario", p.value("rut").toString()},
                       {"dv_usuario", p.value("dv").toString().toInt()},
                       {"primer_nombre_usuario", p.value("primer_nombre").toString()},
                       {"segundo_nombre_usuario", p.value("segundo_nombre").toString()},
                       {"tercer_nombre_usuario", p.value("tercer_nombre").toString()},
                       {"apellido_pat_usuario", p.value("apellido_paterno").toString()},
                       {"apellido_mat_usuario", p.value("apellido_materno").toString()},
                       {"correo_usuario", p.value("correo").toString()},
                       {"telefono_usuario", p.value("telefono").toString()},
                       {"img_perfil_usuario", foto.isEmpty() ? QString() : request.mediaUrl(foto)},
                       {"id_estado_usuario_fk", 1},
                       {"nombre_cargo", p.value("cargo").toString()},
                       {"nombre_lugar_trabajo", p.value("lugar").toString()},
                       {"nombre_gerencia", p.value("gerencia").toString()},
                       {"nombre_superintendencia", p.value("superintendencia").toString()},
                       {"id_priv", p.value("id_priv").toInt()}};
}

// Takes a row of reco_externos. The zero in id_usuario marks someone who is not in personas, and
// the recognition count is a fixed 0 rather than a query result. The id is sent as text, unlike
// the numeric id in Recipient.
QJsonObject ExternalRecipient(const QVariantMap& e)
{
    return QJsonObject{{"id_externo", e.value("id").toString()},
                       {"rut_usuario", e.value("rut").toString()},
                       {"nombres", e.value("nombres").toString()},
                       {"apellidos", e.value("apellidos").toString()},
                       {"superintendencia", e.value("superintendencia").toString()},
                       {"acronimo", e.value("acronimo").toString()},
                       {"cantidad_recon", 0},
                       {"id_usuario", 0}};
}

// The common start of the person queries. Callers append their own JOIN or WHERE text directly, so
// the trailing space and the alias d are part of the contract. The cantidad column counts rows by
// id_usuario, so it covers recognitions received as an internal person; the seeded and sent rows
// for contractors leave that column empty.
const char* const personaCols = "SELECT d.id, d.rut, d.dv, d.primer_nombre, d.segundo_nombre, d.tercer_nombre, "
                                "d.apellido_paterno, d.apellido_materno, d.fecha_nacimiento, d.correo, d.telefono, "
                                "d.foto, d.token, d.cargo, d.lugar, d.gerencia, d.superintendencia, d.id_priv, "
                                "d.nivel, d.lider, d.id_gerencia, d.id_super, d.id_vice, "
                                "(SELECT count(*) FROM reco_reconocidos r WHERE r.id_usuario = d.id) AS cantidad "
                                "FROM personas_detalle d ";

/// The recognitions of one list, newest first, as the service answers them.
QJsonArray Recognitions(Db& db, const Request& request, const QString& where, const QVariantList& args, int viewer,
                        int limit)
{
    // The bound values must follow the order of the question marks in the SQL text. The viewer
    // comes first because its mark sits in the select list, then the caller's values for the WHERE
    // part, and the limit last.
    QVariantList all = args;
    all.append(limit);
    QJsonArray list;
    // The where text becomes part of the statement itself, so callers build it from fixed text and
    // pass values through args. The like count covers everybody, while megusta tells whether this
    // viewer is among them. Both joins are inner, so a recognition whose value or behaviour row is
    // missing does not appear.
    for (const QVariantMap& r : db.query(
             "SELECT r.*, v.nombre AS nombre_valor, c.nombre AS nombre_comportamiento, "
             "(SELECT count(*) FROM reco_likes l WHERE l.id_reconocimiento = r.id) AS likes, "
             "EXISTS (SELECT 1 FROM reco_likes l WHERE l.id_reconocimiento = r.id AND l.id_usuario = ?) AS megusta "
             "FROM reco_reconocimientos r JOIN reco_valores v ON v.id = r.id_valor "
             "JOIN reco_comportamientos c ON c.id = r.id_comportamiento WHERE "
                 + where + " ORDER BY r.id DESC LIMIT ?",
             QVariantList{viewer} + all)) {
        const int id = r.value("id").toInt();
        const bool interno = r.value("interno_externo").toInt() == 1;
        QJsonArray reconocidos;
        // Recipients come from two tables, and the kind of recognition decides which id column of
        // reco_reconocidos is filled. Ordering by rowid returns them in the order in which they
        // were inserted, as that table has no position column.
        if (interno) {
            for (const QVariantMap& p :
                 db.query(QString::fromLatin1(personaCols)
                              + "JOIN reco_reconocidos x ON x.id_usuario = d.id WHERE x.id_reconocimiento = ? "
                                "ORDER BY x.rowid",
                          {id}))
                reconocidos.append(Recipient(p, request));
        } else {
            for (const QVariantMap& e :
                 db.query("SELECT e.* FROM reco_externos e JOIN reco_reconocidos x ON x.id_externo = e.id "
                          "WHERE x.id_reconocimiento = ? ORDER BY x.rowid",
                          {id}))
                reconocidos.append(ExternalRecipient(e));
        }
        // The giver is read with a separate query for each recognition, as are the recipients, so
        // the cost of a list grows with its limit. The list handler caps that limit at 50.
        const QVariantMap giver =
            db.row(QString::fromLatin1(personaCols) + "WHERE d.id = ?", {r.value("id_reconocedor")});
        const QString foto = giver.value("foto").toString();
        // The text 'sin imagen' is a stored marker and not a path, so it passes through unchanged,
        // as an empty value does. Other values become media addresses.
        const auto media = [&request](const QString& path) {
            return path.isEmpty() || path == u"sin imagen" ? path : request.mediaUrl(path);
        };
        // These keys and their types are what the client reads. The giver's id is sent both as a
        // number in id_reconocedor and as text inside reconocedor.
        list.append(QJsonObject{{"id", id},
                                {"id_reconocedor", r.value("id_reconocedor").toInt()},
                                {"url_img", media(r.value("url_img").toString())},
                                {"comentario", r.value("comentario").toString()},
                                {"valor_comportamiento", r.value("id_comportamiento").toInt()},
                                {"fecha", r.value("fecha").toString()},
                                {"megusta", r.value("megusta").toInt() != 0},
                                {"nombre_valor", r.value("nombre_valor").toString()},
                                {"nombre_comportamiento", r.value("nombre_comportamiento").toString()},
                                {"img_grupo", media(r.value("img_grupo").toString())},
                                {"tipo_rec", r.value("tipo_rec").toInt()},
                                {"id_valor", r.value("id_valor").toInt()},
                                {"zelta_vovev", r.value("zelta_vovev").toInt()},
                                {"interno_externo", r.value("interno_externo").toInt()},
                                {"cantidad_likes", r.value("likes").toInt()},
                                {"reconocedor",
                                 QJsonObject{{"id", giver.value("id").toString()},
                                             {"primer_nombre", giver.value("primer_nombre").toString()},
                                             {"apellido_paterno", giver.value("apellido_paterno").toString()},
                                             {"lugar_trabajo", giver.value("lugar").toString()},
                                             {"cargo", giver.value("cargo").toString()},
                                             {"url_img", foto.isEmpty() ? QString() : request.mediaUrl(foto)}}},
                                {"reconocido", reconocidos}});
    }
    return list;
}

/// The first day after a period that starts on `date`, for a leader's kind of period.
QString PeriodEnd(const QString& date, int typeSelection)
{
    // Cutting to ten characters lets a full timestamp serve as the start as well as a plain date.
    // Text that is no ISO date gives an invalid date and an empty result, and a range ending there
    // contains no recognitions.
    const QDate start = QDate::fromString(date.left(10), Qt::ISODate);
    // Kind 2 lasts 3 months, kind 3 lasts 6, kind 4 lasts 12, and other values, 1 included, last
    // one month. A start of 2027-01-01 with kind 2 gives 2027-04-01, which the queries exclude by
    // comparing with less-than.
    const int months = typeSelection == 2 ? 3 : typeSelection == 3 ? 6 : typeSelection == 4 ? 12 : 1;
    return start.addMonths(months).toString(Qt::ISODate);
}

// Shapes the same personaCols row as Recipient, but with the field names of the leader's screens.
// The recognition count is the overall one sent as text, not the count within the period being
// viewed.
QJsonObject TeamMember(const QVariantMap& p, const Request& request)
{
    const QString foto = p.value("foto").toString();
    return QJsonObject{{"id_user", p.value("id").toInt()},
                       {"rut_user", p.value("rut").toString()},
                       {"dv_user", p.value("dv").toString()},
                       {"first_name", p.value("primer_nombre").toString()},
                       {"last_name_one", p.value("apellido_paterno").toString()},
                       {"image_profile", foto.isEmpty() ? QString() : request.mediaUrl(foto)},
                       {"name_job", p.value("cargo").toString()},
                       {"management", p.value("gerencia").toString()},
                       {"superintendence", p.value("superintendencia").toString()},
                       {"quantity_recognitions", p.value("cantidad").toString()}};
}

// Falls back to 0 when the request yields no number. The seed has no leader with that id, so the
// queries that use it then find nothing.
int LeaderId(const Request& request)
{
    return int(request.number("id_user").value_or(0));
}

} // namespace

STANDIN_AREA(recognition)
{
    // A row of reco_reconocidos fills either id_usuario or id_externo, which is why both may be
    // null. The keys of reco_likes and reco_seleccion keep a like or a selection from being stored
    // twice. In reco_seleccion and reco_envios the date belongs to the key, so a leader has
    // separate rows for each period start.
    area.schema(R"(
        CREATE TABLE reco_permisos (
            id_usuario INTEGER PRIMARY KEY REFERENCES personas(id),
            puede_reconocer INTEGER NOT NULL,
            puede_externos INTEGER NOT NULL
        );
        CREATE TABLE reco_equipos (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL);
        CREATE TABLE reco_valores (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL,
            familia INTEGER NOT NULL
        );
        CREATE TABLE reco_comportamientos (
            id INTEGER PRIMARY KEY,
            id_valor INTEGER NOT NULL REFERENCES reco_valores(id),
            nombre TEXT NOT NULL
        );
        CREATE TABLE reco_empresas (id INTEGER PRIMARY KEY, empresa TEXT NOT NULL, acronimo TEXT NOT NULL);
        CREATE TABLE reco_externos (
            id INTEGER PRIMARY KEY,
            rut TEXT NOT NULL,
            nombres TEXT NOT NULL,
            apellidos TEXT NOT NULL,
            email TEXT NOT NULL,
            celular TEXT NOT NULL,
            id_empresa INTEGER NOT NULL REFERENCES reco_empresas(id),
            empresa TEXT NOT NULL,
            acronimo TEXT NOT NULL,
            superintendencia TEXT NOT NULL,
            id_jefe INTEGER REFERENCES personas(id)
        );
        CREATE TABLE reco_reconocimientos (
            id INTEGER PRIMARY KEY,
            id_reconocedor INTEGER NOT NULL REFERENCES personas(id),
            tipo_rec INTEGER NOT NULL,
            interno_externo INTEGER NOT NULL,
            id_valor INTEGER NOT NULL REFERENCES reco_valores(id),
            id_comportamiento INTEGER NOT NULL REFERENCES reco_comportamientos(id),
            zelta_vovev INTEGER NOT NULL,
            comentario TEXT NOT NULL,
            url_img TEXT,
            img_grupo TEXT,
            nombre_grupo TEXT,
            jefe TEXT,
            fecha TEXT NOT NULL
        );
        CREATE TABLE reco_reconocidos (
            id_reconocimiento INTEGER NOT NULL REFERENCES reco_reconocimientos(id),
            id_usuario INTEGER REFERENCES personas(id),
            id_externo INTEGER REFERENCES reco_externos(id)
        );
        CREATE TABLE reco_likes (
            id_reconocimiento INTEGER NOT NULL REFERENCES reco_reconocimientos(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_reconocimiento, id_usuario)
        );
        CREATE TABLE reco_medallas (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            tipo INTEGER NOT NULL,
            visto INTEGER NOT NULL DEFAULT 0
        );
        CREATE TABLE reco_lideres (
            id_usuario INTEGER PRIMARY KEY REFERENCES personas(id),
            type_selection INTEGER NOT NULL,
            max_users INTEGER NOT NULL,
            cicle TEXT NOT NULL,
            level_action INTEGER NOT NULL
        );
        CREATE TABLE reco_equipos_lider (
            id_lider INTEGER NOT NULL REFERENCES personas(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_lider, id_usuario)
        );
        CREATE TABLE reco_seleccion (
            id_lider INTEGER NOT NULL REFERENCES personas(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            fecha TEXT NOT NULL,
            PRIMARY KEY (id_lider, id_usuario, fecha)
        );
        CREATE TABLE reco_envios (
            id_lider INTEGER NOT NULL REFERENCES personas(id),
            fecha TEXT NOT NULL,
            usuarios TEXT NOT NULL,
            PRIMARY KEY (id_lider, fecha)
        );
    )");

    area.seed([](Db& db) {
        // Levels of the programme's rules: Camila 14 (sees the senior give button), Matías 13, two senior
        // managers above both.
        for (const auto& [id, nivel] : std::initializer_list<std::pair<int, int>>{{1, 14}, {2, 13}, {7, 16}, {8, 15}})
            db.exec("UPDATE personas SET nivel = ? WHERE id = ?", {nivel, id});

        // Who may give: everyone, except Juan Pablo (6) who may not give to groups; externals for some.
        for (int id = 1; id <= 40; ++id) {
            // Person 6 gets puede_reconocer 0, and the start-up check answers false for that user.
            // The flag covers giving as a whole; this table has no separate one for groups.
            const bool puede = id != 6;
            // The flag for contractors is independent of the one above and goes to persons 1, 7, 8
            // and 12.
            const bool externos = id == 1 || id == 7 || id == 8 || id == 12;
            db.exec("INSERT INTO reco_permisos VALUES (?, ?, ?)", {id, puede ? 1 : 0, externos ? 1 : 0});
        }

        // The behaviour ids follow a pattern that the loops below calculate with. Values 1 to 5
        // own two behaviours each, 2v-1 and 2v, and values 6 to 9 own one each, v+5. Renumbering
        // them here would pair recognitions with behaviours of another value. Contractor 503 has
        // no supervisor, which exercises the empty answer of the supervisor lookup.
        db.script(R"(
            INSERT INTO reco_equipos VALUES (1, 'Dotación Talvora'), (2, 'Equipos de turno'),
                (3, 'Empresas contratistas'), (4, 'Visitas y practicantes');
            INSERT INTO reco_valores VALUES (1, 'Austeridad', 1), (2, 'Enfoque', 1), (3, 'Rectitud', 1),
                (4, 'Seguridad', 1), (5, 'Trabajo en equipo', 1),
                (6, 'Visión', 2), (7, 'Orientación al logro', 2), (8, 'Valentía', 2), (9, 'Empatía', 2);
            INSERT INTO reco_comportamientos (id, id_valor, nombre) VALUES
                (1, 1, 'Cuida los recursos de la faena como si fueran propios'),
                (2, 1, 'Propone mejoras que reducen costos sin afectar la seguridad'),
                (3, 2, 'Cumple sus compromisos en el plazo acordado'),
                (4, 2, 'Prioriza lo importante para el resultado del turno'),
                (5, 3, 'Actúa con honestidad aunque nadie lo vea'),
                (6, 3, 'Reconoce sus errores y aprende de ellos'),
                (7, 4, 'Detiene una tarea cuando detecta un riesgo'),
                (8, 4, 'Cuida a sus compañeros y les recuerda las reglas que salvan vidas'),
                (9, 5, 'Comparte lo que sabe con su equipo'),
                (10, 5, 'Apoya a otras áreas cuando lo necesitan'),
                (11, 6, 'Anticipa los cambios y prepara a su equipo para ellos'),
                (12, 7, 'Se fija metas exigentes y las alcanza'),
                (13, 8, 'Dice lo que piensa con respeto, también a sus jefes'),
                (14, 9, 'Escucha a cada persona de su equipo');
            INSERT INTO reco_empresas VALUES (1, 'Montajes del Norte Limitada', 'MDN'),
                (2, 'Transportes Atacama S.A.', 'TRASA');
            INSERT INTO reco_externos VALUES
                (501, '15.221.334-2', 'Juan Pablo', 'Pérez Rojas', 'jpperez@mdn.cl', '+56991112233', 1,
                 'Montajes del Norte Limitada', 'MDN', 'Mantención Mina', 2),
                (502, '16.332.445-5', 'Rosa', 'Cáceres Villalobos', 'rcaceres@mdn.cl', '+56992223344', 1,
                 'Montajes del Norte Limitada', 'MDN', 'Mantención Mina', 2),
                (503, '17.443.556-8', 'Luis', 'Arancibia Soto', 'larancibia@trasa.cl', '+56993334455', 2,
                 'Transportes Atacama S.A.', 'TRASA', 'Servicios y Logística', NULL),
                (504, '18.554.667-1', 'Mirta', 'González Lagos', 'mgonzalez@trasa.cl', '+56994445566', 2,
                 'Transportes Atacama S.A.', 'TRASA', 'Servicios y Logística', 12);
        )");
        // Leaders of each kind of period (month, quarter, half-year, year), in this year's cycle.
        const QString ciclo = QString::number(Clock::Today().year());
        // Each triple holds the person, the kind of period and the maximum number of selections.
        // Person 8, the one with kind 3, gets level_action 3, and the others get 1.
        for (const auto& [id, tipo, max] :
             std::initializer_list<std::tuple<int, int, int>>{{1, 1, 3}, {2, 2, 4}, {8, 3, 5}, {12, 4, 6}})
            db.exec("INSERT INTO reco_lideres VALUES (?, ?, ?, ?, ?)", {id, tipo, max, ciclo, tipo == 3 ? 3 : 1});

        // The clock is read once, so the ages of the seeded recognitions are measured from the
        // same moment and keep their spacing.
        const QDateTime now = Clock::Now();
        // Camila also leads the communications team of the sites, recognised in the period under way.
        db.script("INSERT INTO reco_equipos_lider VALUES (1, 10), (1, 15), (1, 22), (1, 24), (1, 28), (1, 36);");
        int extra = 0;
        // The limit takes five of the six members just inserted, in order of id: 10, 15, 22, 24
        // and 28. Person 36 gets no recognition from this loop.
        for (const QVariantMap& member : db.query("SELECT id_usuario AS id FROM reco_equipos_lider WHERE id_lider = 1 "
                                                  "ORDER BY id_usuario LIMIT 5")) {
            // The value runs from 1 to 5 and the behaviour is the first one of that value: extra 2
            // gives value 3 and behaviour 5. The times lie one to five hours back, so whether they
            // fall in the current period depends on when the seed runs.
            const qint64 id = db.insert("INSERT INTO reco_reconocimientos (id_reconocedor, tipo_rec, interno_externo, "
                                        "id_valor, id_comportamiento, zelta_vovev, comentario, fecha) VALUES "
                                        "(7, 1, 1, ?, ?, 1, ?, ?)",
                                        {1 + extra % 5, 1 + 2 * (extra % 5), QString::fromUtf8(comentarios[extra % 10]),
                                         Stamp(now.addSecs(-3600LL * (1 + extra)))});
            db.exec("INSERT INTO reco_reconocidos (id_reconocimiento, id_usuario) VALUES (?, ?)",
                    {id, member.value("id")});
            ++extra;
        }
        // Over 60 internal recognitions, newest first by id; Felipe (9) neither gives nor receives any.
        const auto person = [](int n) {
            // Maps a non-negative number onto the person ids 1 to 40, with 9 replaced by 10. So
            // person(40) is 1, and both person(8) and person(9) are 10.
            const int id = n % 40 + 1;
            return id == 9 ? 10 : id;
        };
        int serie = 0;
        // Counting down inserts the oldest recognition first, so index 0, the most recent of the
        // series, gets its highest id. Lists sort by id and rely on that.
        for (int i = 69; i >= 0; --i, ++serie) {
            // Every fifth recognition comes from person 1, which gives that user a well-filled
            // list of given ones. The others are spread out by the multiplier: index 1 gives
            // person(9), which is 10.
            const int giver = i % 5 == 0 ? 1 : person(i * 7 + 2);
            const bool grupo = i % 6 == 0;
            const bool vovev = i % 7 == 3;
            // The second family takes values 6 to 9 and the first takes 1 to 5, matching the
            // familia column seeded above.
            const int valor = vovev ? 6 + i % 4 : 1 + i % 5;
            // Follows the numbering of the behaviours. Index 3 is of the second family with value
            // 9 and behaviour 14; index 4 has value 5 and behaviour 10; index 1 has value 2 and
            // behaviour 3. An odd index picks the first behaviour of a value in the first family
            // and an even one the second.
            const int comportamiento = vovev ? 5 + valor : 2 * valor - (i % 2);
            // Produces the three cases a reader of url_img has to handle: a picture, the marker
            // text and no value. The first condition wins where both hold, as at index 29, which
            // gets the picture.
            const QString foto = i % 4 == 1 ? u"recognition/faena-equipo.jpg"_qs
                : i % 9 == 2                ? u"sin imagen"_qs
                                            : QString();
            // Groups fall on multiples of 6 and this picture on multiples of 12, so every second
            // group has one.
            const QString imgGrupo = grupo && i % 12 == 0 ? u"recognition/turno-noche.jpg"_qs : QString();
            const qint64 id =
                db.insert("INSERT INTO reco_reconocimientos (id_reconocedor, tipo_rec, interno_externo, id_valor, "
                          "id_comportamiento, zelta_vovev, comentario, url_img, img_grupo, fecha) VALUES (?, ?, 1, ?, "
                          "?, ?, ?, ?, ?, ?)",
                          {giver, grupo ? 2 : 1, valor, comportamiento, vovev ? 2 : 1,
                           QString::fromUtf8(comentarios[i % 10]), foto, imgGrupo, Stamp(now.addSecs(-AgeSeconds(i)))});
            QList<int> recipients;
            // A group has three neighbouring people: index 6 gives persons 11, 12 and 13. Of the
            // single recognitions, those at multiples of 3 go to person 1, so that user's received
            // list is filled as well.
            if (grupo)
                recipients = {person(i + 4), person(i + 5), person(i + 6)};
            else
                recipients = {i % 3 == 0 ? 1 : person(i * 11 + 3)};
            for (int r : recipients) {
                // Keeps people from recognising themselves. At index 15 both giver and recipient
                // come out as person 1, and the recipient moves to person(2), which is 3. The
                // shift cannot land on the same id again, because it moves ahead by two or three
                // places around the 40.
                if (r == giver)
                    r = person(r + 1);
                db.exec("INSERT INTO reco_reconocidos (id_reconocimiento, id_usuario) VALUES (?, ?)", {id, r});
            }
            // The number of attempts is the index modulo 6, so group recognitions, which sit at
            // multiples of 6, start without likes. The same person can come up twice, since 9 is
            // replaced by 10: at index 29 the first and fourth attempts both give person 10. OR
            // IGNORE lets the second one pass without breaking the key.
            for (int l = 0; l < i % 6; ++l)
                db.exec("INSERT OR IGNORE INTO reco_likes VALUES (?, ?)", {id, person(i + 13 * l + 20)});
        }
        // Over 30 recognitions of contractors.
        for (int i = 33; i >= 0; --i) {
            const int giver = i % 4 == 0 ? 1 : person(i * 5 + 6);
            const bool grupo = i % 5 == 0;
            const int valor = 1 + i % 5;
            // The behaviour is the second one of the value, 2v, which always belongs to it. The
            // age index is shifted by 2, so the most recent of these is 39 minutes old and the
            // oldest, at index 33, is 27 days old.
            const qint64 id = db.insert(
                "INSERT INTO reco_reconocimientos (id_reconocedor, tipo_rec, interno_externo, id_valor, "
                "id_comportamiento, zelta_vovev, comentario, url_img, fecha) VALUES (?, ?, 2, ?, ?, 1, ?, ?, ?)",
                {giver, grupo ? 2 : 1, valor, 2 * valor, QString::fromUtf8(comentarios[(i + 3) % 10]),
                 i % 7 == 1 ? u"recognition/faena-equipo.jpg"_qs : QString(), Stamp(now.addSecs(-AgeSeconds(i + 2)))});
            // A group is contractors 501 and 502, who work for the same company. Single
            // recognitions rotate through 501 to 504.
            const QList<int> recipients = grupo ? QList<int>{501, 502} : QList<int>{501 + i % 4};
            for (int r : recipients)
                db.exec("INSERT INTO reco_reconocidos (id_reconocimiento, id_externo) VALUES (?, ?)", {id, r});
        }
        // Camila has medals of three kinds, one of them not yet seen.
        db.script(R"(
            INSERT INTO reco_medallas (id_usuario, tipo, visto) VALUES (1, 1, 1), (1, 1, 1), (1, 2, 1), (1, 3, 0),
                (2, 1, 1), (12, 2, 0);
        )");
    });

    // Start-up checks.
    area.get("reconocimiento/get_canReconocer.php", [](const Request& request, Db& db) {
        // A user without a row in reco_permisos gives an invalid value, which converts to 0, so
        // the answer is false rather than an error.
        const QVariant puede =
            db.scalar("SELECT puede_reconocer FROM reco_permisos WHERE id_usuario = ?", {request.value("id_usuario")});
        return Reply::Json(QJsonObject{{"reconocimientos", puede.toInt() == 1}});
    });
    area.post("reconocimiento/checkUsuarioExterno.php", [](const Request& request, Db& db) {
        // Reads the second flag of the same row, under a different key in the reply. Here too a
        // missing row means no.
        const QVariant puede =
            db.scalar("SELECT puede_externos FROM reco_permisos WHERE id_usuario = ?", {request.value("id_usuario")});
        return Reply::Json(QJsonObject{{"reconocer", puede.toInt() == 1}});
    });

    // Teams, management units and leaders.
    area.get("reconocimiento/get_equipo_reconocimiento.php", [](const Request&, Db& db) {
        // The inner SELECT does the sorting, because json_group_array collects rows in the order
        // they reach it. With no rows it yields an empty array, so the key is still there.
        return Reply::JsonText(
            db.json("SELECT json_object('Equipo', json_group_array(json_object("
                    "'id_equipo', id, 'nombre_equipo', nombre))) FROM (SELECT * FROM reco_equipos ORDER BY id)"));
    });
    area.get("reconocimiento/get_gerencias_reco.php", [](const Request&, Db& db) {
        return Reply::JsonText(db.json("SELECT json_object('gerencias', json_group_array(json_object("
                                       "'nombre', nombre, 'id', id))) FROM (SELECT * FROM gerencias ORDER BY nombre)"));
    });
    area.get("reconocimiento/get_jefes_reconocimiento.php", [](const Request& request, Db& db) {
        // The percent signs turn the text into a contains search. An empty name becomes '%%',
        // which matches everyone, so leaving the field blank lists all the leaders.
        const QString pattern = u'%' + request.value("nombre_jefe").toLower() + u'%';
        QJsonArray lideres;
        // First name and both surnames are joined with single spaces before matching, so a search
        // may run across them, such as the end of a first name followed by the start of a surname.
        // The lider flag keeps other staff out.
        for (const QVariantMap& p :
             db.query("SELECT id, rut, dv, primer_nombre, segundo_nombre, apellido_paterno, apellido_materno, nivel "
                      "FROM personas WHERE lider = 1 AND lower(primer_nombre || ' ' || apellido_paterno || ' ' || "
                      "apellido_materno) LIKE ? ORDER BY primer_nombre",
                      {pattern}))
            lideres.append(QJsonObject{{"id", p.value("id").toInt()},
                                       {"rut", p.value("rut").toString() + u'-' + p.value("dv").toString()},
                                       {"nombre", p.value("primer_nombre").toString()},
                                       {"primer_nombre_usuario", p.value("primer_nombre").toString()},
                                       {"segundo_nombre_usuario", p.value("segundo_nombre").toString()},
                                       {"apellido_pat_usuario", p.value("apellido_paterno").toString()},
                                       {"apellido_mat_usuario", p.value("apellido_materno").toString()},
                                       {"nivel", p.value("nivel").toInt()}});
        return Reply::Json(QJsonObject{{"Lider", lideres}});
    });

    // People.
    area.get("reconocimiento/get_usuarios_nuevoreco.php", [](const Request& request, Db& db) {
        // Built like the pattern for leaders, so a blank name lists everybody.
        const QString pattern = u'%' + request.value("nombre_reconocido").toLower() + u'%';
        QJsonArray usuarios;
        for (const QVariantMap& p : db.query(
                 QString::fromLatin1(personaCols)
                     + "WHERE lower(d.primer_nombre || ' ' || d.segundo_nombre || ' ' || d.apellido_paterno || ' ' "
                       "|| d.apellido_materno) LIKE ? ORDER BY d.primer_nombre, d.apellido_paterno",
                 {pattern})) {
            const QString foto = p.value("foto").toString();
            usuarios.append(QJsonObject{{"id", p.value("id").toInt()},
                                        {"rut", p.value("rut").toString() + u'-' + p.value("dv").toString()},
                                        {"primer_nombre", p.value("primer_nombre").toString()},
                                        {"segundo_nombre", p.value("segundo_nombre").toString()},
                                        {"apellido_paterno", p.value("apellido_paterno").toString()},
                                        {"apellido_materno", p.value("apellido_materno").toString()},
                                        {"cargo", p.value("cargo").toString()},
                                        {"url_img", foto.isEmpty() ? QString() : request.mediaUrl(foto)},
                                        {"gerencia", p.value("gerencia").toString()},
                                        {"lugar", p.value("lugar").toString()},
                                        {"total_recon", p.value("cantidad").toInt()},
                                        {"token", p.value("token").toString()},
                                        {"nivel", p.value("nivel").toInt()}});
        }
        // An empty result is answered with this plain text and not with an empty JSON array, so
        // the client has to look at the body before parsing it. The contractor search below does
        // the same.
        if (usuarios.isEmpty())
            return Reply::Text(u"no encontrado"_qs);
        return Reply::Json(QJsonObject{{"usuario", usuarios}});
    });
    area.post("reconocimiento/get_usuario_externo.php", [](const Request& request, Db& db) {
        const QString pattern = u'%' + request.value("nombre_usuario").toLower() + u'%';
        QJsonArray externos;
        // The company has to match exactly, while the name may match in part. The company is
        // compared with the copy of its name kept in reco_externos, so that copy and reco_empresas
        // must agree for a company picked from the search to find its people.
        for (const QVariantMap& e : db.query("SELECT * FROM reco_externos WHERE empresa = ? AND "
                                             "lower(nombres || ' ' || apellidos) LIKE ? ORDER BY nombres",
                                             {request.value("empresa"), pattern}))
            externos.append(QJsonObject{{"rut", e.value("rut").toString()},
                                        {"email", e.value("email").toString()},
                                        {"id_externo", e.value("id").toInt()},
                                        {"nombres", e.value("nombres").toString()},
                                        {"apellidos", e.value("apellidos").toString()},
                                        {"celular", e.value("celular").toString()},
                                        {"fecha_nacimiento", "1988-05-14"},
                                        {"inicio_pase", "2027-01-02"},
                                        {"fin_pase", "2027-12-31"},
                                        {"superintendencia", e.value("superintendencia").toString()},
                                        {"tipo_contrato", "Servicio"},
                                        {"empresa", e.value("empresa").toString()},
                                        {"acronimo", e.value("acronimo").toString()},
                                        {"admin_contrato", "Contrato 4600-2027"},
                                        {"adm_rut", "12.345.678-5"},
                                        {"admin_email", "contratos@talvora.cl"},
                                        {"nombre_admin", "Patricia Reyes"},
                                        {"id_estado_fk", 1}});
        if (externos.isEmpty())
            return Reply::Text(u"no encontrado"_qs);
        return Reply::Json(QJsonObject{{"externos", externos}});
    });
    area.post("reconocimiento/post_search_empresa.php", [](const Request& request, Db& db) {
        // Name and acronym are searched as one text, so 'trasa' finds the second company by its
        // acronym although its name does not contain it.
        return Reply::JsonText(db.json("SELECT json_object('empresas', json_group_array(json_object("
                                       "'empresa', empresa, 'acronimo', acronimo))) FROM (SELECT * FROM reco_empresas "
                                       "WHERE lower(empresa || ' ' || acronimo) LIKE ? ORDER BY acronimo)",
                                       {u'%' + request.value("name").toLower() + u'%'}));
    });
    area.post("reconocimiento/get_jefe_usuario_externo.php", [](const Request& request, Db& db) {
        // The inner join gives no row both for an unknown contractor and for one whose id_jefe is
        // null, such as 503.
        const QVariantMap jefe =
            db.row("SELECT p.* FROM reco_externos e JOIN personas_detalle p ON p.id = e.id_jefe WHERE e.id = ?",
                   {request.value("id_externo")});
        // Answers with the same outer key as the normal reply, and the id 0 tells the client that
        // there is no supervisor to notify.
        if (jefe.isEmpty())
            return Reply::Json(QJsonObject{{"jefes", QJsonObject{{"id_usuario", 0}, {"token", ""}}}});
        const QString foto = jefe.value("foto").toString();
        // A supervisor without a stored token gets one made from the id, for example 'push-2' for
        // person 2. An empty token therefore appears only in the reply for a contractor without a
        // supervisor.
        return Reply::Json(QJsonObject{
            {"jefes",
             QJsonObject{{"id_usuario", jefe.value("id").toInt()},
                         {"rut_usuario", jefe.value("rut").toString()},
                         {"dv_usuario", jefe.value("dv").toString()},
                         {"primer_nombre_usuario", jefe.value("primer_nombre").toString()},
                         {"segundo_nombre_usuario", jefe.value("segundo_nombre").toString()},
                         {"apellido_pat_usuario", jefe.value("apellido_paterno").toString()},
                         {"apellido_mat_usuario", jefe.value("apellido_materno").toString()},
                         {"correo_usuario", jefe.value("correo").toString()},
                         {"img_perfil_usuario", foto.isEmpty() ? QString() : request.mediaUrl(foto)},
                         {"nombre_cargo", jefe.value("cargo").toString()},
                         {"nombre_gerencia", jefe.value("gerencia").toString()},
                         {"token",
                          jefe.value("token").toString().isEmpty() ? u"push-"_qs + jefe.value("id").toString()
                                                                   : jefe.value("token").toString()},
                         {"id_priv", jefe.value("id_priv").toInt()}}}});
    });

    // Values and behaviours of a family.
    const auto valores = [](const Request& request, Db& db) {
        // Only the exact text '2' selects the second family; a missing or different value falls
        // back to the first.
        const int familia = request.value("zelta_vovev") == u"2" ? 2 : 1;
        QJsonArray list;
        for (const QVariantMap& v : db.query("SELECT * FROM reco_valores WHERE familia = ? ORDER BY id", {familia})) {
            // The aliases name the JSON keys. The id sent as id_valor_comportamiento is the one
            // the sending handler expects back in valor_comportamiento.
            const QJsonArray comportamientos = db.rows(
                "SELECT id AS id_valor_comportamiento, nombre AS nombre_comportamiento FROM reco_comportamientos "
                "WHERE id_valor = ? ORDER BY id",
                {v.value("id")});
            list.append(QJsonObject{{"id", v.value("id").toInt()},
                                    {"nombre", v.value("nombre").toString()},
                                    {"estado_staff", 1},
                                    {"estado_gru", 1},
                                    {"comportamientos", comportamientos}});
        }
        return Reply::Json(QJsonObject{{"valores", list}});
    };
    // Both paths share one handler, so a change to it changes both replies. It does not look at
    // which path was called, only at zelta_vovev.
    area.post("reconocimiento/post_valores_comportamiento_interno_externo.php", valores);
    area.post("reconocimiento/post_valores_comportamiento_filtrado_nuevos.php", valores);

    // Sending.
    area.post("reconocimiento/post_reconocer_usuario_interno_externo.php", [](const Request& request, Db& db) {
        // Skipping empty parts means that a trailing comma does no harm: '12,18,' gives two
        // recipients, and an empty field gives none and is refused below.
        const QStringList ids = request.value("reconocido").split(u',', Qt::SkipEmptyParts);
        // The request marks contractors with '3', but the table stores 2 for them. The list and
        // total handlers use '2' in the same parameter, so the codes for sending and reading
        // differ.
        const int interno = request.value("interno_externo") == u"3" ? 2 : 1;
        // Despite its name this holds the id of the value that the behaviour belongs to. Looking
        // it up serves two ends: an unknown behaviour is caught by the check below, and the stored
        // value cannot disagree with the behaviour.
        const QVariant comportamiento = db.scalar("SELECT id_valor FROM reco_comportamientos WHERE id = ?",
                                                  {request.value("valor_comportamiento")});
        // A refusal is the text 'false', not an HTTP error. A comment made of spaces alone counts
        // as empty.
        if (ids.isEmpty() || !comportamiento.isValid() || request.value("comentario").trimmed().isEmpty())
            return Reply::Text(u"false"_qs);
        const bool grupo = request.value("tipo_r") == u"2";
        // A sent photo is stored as received; the wall shows the packaged picture for it.
        const QString foto = request.value("url_img").isEmpty() ? QString() : u"recognition/faena-equipo.jpg"_qs;
        // What counts for both pictures is whether the field has content; that content itself is
        // not written to the table.
        const QString fotoGrupo = request.value("img_grupo").isEmpty() ? QString() : u"recognition/turno-noche.jpg"_qs;
        // The recognition and its recipients are written in one transaction, so that a failure
        // part of the way does not leave a recognition with some of its recipients missing. The id
        // from the first insert links the rows that follow.
        db.transaction([&] {
            const qint64 id = db.insert(
                "INSERT INTO reco_reconocimientos (id_reconocedor, tipo_rec, interno_externo, id_valor, "
                "id_comportamiento, zelta_vovev, comentario, url_img, img_grupo, nombre_grupo, jefe, fecha) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {request.value("reconocedor"), grupo ? 2 : 1, interno, comportamiento,
                 request.value("valor_comportamiento"), request.value("zelta_vovev"), request.value("comentario"), foto,
                 fotoGrupo, request.value("nombre_grupo"), request.value("jefe"), Stamp(Clock::Now())});
            // The same list of ids means persons or contractors depending on interno, so the
            // column has to follow it. Recognitions makes the matching choice when it reads the
            // rows back.
            for (const QString& r : ids)
                db.exec(interno == 1 ? "INSERT INTO reco_reconocidos (id_reconocimiento, id_usuario) VALUES (?, ?)"
                                     : "INSERT INTO reco_reconocidos (id_reconocimiento, id_externo) VALUES (?, ?)",
                        {id, r.trimmed().toInt()});
        });
        return Reply::Text(u"true"_qs);
    });

    // Lists.
    area.get("reconocimiento/get_reconocimientos_update_externo.php", [](const Request& request, Db& db) {
        const int tipo = int(request.number("tipo").value_or(0));
        const int usuario = int(request.number("id_usuario").value_or(0));
        const qint64 uid = request.number("uid").value_or(0);
        // A missing limit gives 30, and the clamp keeps the result between 1 and 50: a request for
        // 0 returns one row and a request for 200 returns 50.
        const int limite = int(std::clamp<qint64>(request.number("limite").value_or(30), 1, 50));
        const bool internos = request.value("interno_externo") != u"2";
        // Starting with a condition that is always present lets the later parts be added with a
        // plain AND.
        QString where = internos ? u"r.interno_externo = 1"_qs : u"r.interno_externo <> 1"_qs;
        QVariantList args;
        // Pages through the list by id. The client passes the lowest id it has and gets the ones
        // below it, so recognitions added in the meantime do not shift the pages. Without uid the
        // list starts at the top.
        if (uid > 0) {
            where += u" AND r.id < ?"_qs;
            args.append(uid);
        }
        // Kind 1 is what the user received, kind 2 what the user gave, and other kinds add no
        // filter. Values are appended in step with the text: uid 40, kind 2, user 7 and limit 30
        // reach the statement as 7, 40, 7, 30, the first 7 being the viewer.
        if (tipo == 1) {
            where +=
                u" AND EXISTS (SELECT 1 FROM reco_reconocidos x WHERE x.id_reconocimiento = r.id AND x.id_usuario = ?)"_qs;
            // Matches on id_usuario, which contractor rows leave empty, so asking for received
            // recognitions together with contractors finds none of the seeded or sent ones.
            args.append(usuario);
        } else if (tipo == 2) {
            where += u" AND r.id_reconocedor = ?"_qs;
            args.append(usuario);
        }
        const QJsonArray list = Recognitions(db, request, where, args, usuario, limite);
        // An empty list of kind 0 is still sent as JSON, while the other kinds answer with the
        // word 'error'. That also happens past the last page, so the client meets it as the normal
        // end of paging.
        if (list.isEmpty() && tipo != 0)
            return Reply::Text(u"error"_qs);
        return Reply::Json(QJsonObject{{"reconocimientos", list}});
    });
    area.get("reconocimiento/get_total.php", [](const Request& request, Db& db) {
        const bool recibidos = request.value("tipo") == u"1";
        const bool internos = request.value("interno_externo") != u"2";
        // The three statements each take one value, the user, which is why they can share the
        // argument list. Received ones are counted among the internal recognitions whatever
        // interno_externo says; for given ones it picks internal or contractor recognitions.
        const QVariant total = db.scalar(
            recibidos ? "SELECT count(*) FROM reco_reconocimientos r WHERE r.interno_externo = 1 AND EXISTS "
                        "(SELECT 1 FROM reco_reconocidos x WHERE x.id_reconocimiento = r.id AND x.id_usuario = ?)"
                : internos
                ? "SELECT count(*) FROM reco_reconocimientos WHERE id_reconocedor = ? AND interno_externo = 1"
                : "SELECT count(*) FROM reco_reconocimientos WHERE id_reconocedor = ? AND interno_externo <> 1",
            {request.value("id_usuario")});
        return Reply::Json(QJsonObject{{"reconocimientos", total.toInt()}});
    });
    area.post("reconocimiento/post_like_reco.php", [](const Request& request, Db& db) {
        const QVariant giver = db.scalar("SELECT id_reconocedor FROM reco_reconocimientos WHERE id = ?",
                                         {request.value("id_reconocimiento")});
        // Refuses a like for a recognition that does not exist and one from the person who gave
        // it.
        if (!giver.isValid() || giver.toString() == request.value("id_usuario"))
            return Reply::Text(u"false"_qs);
        // A repeated like hits the table's key and is ignored, so the answer stays 'true' and the
        // count does not grow.
        db.exec("INSERT OR IGNORE INTO reco_likes VALUES (?, ?)",
                {request.value("id_reconocimiento"), request.value("id_usuario")});
        return Reply::Text(u"true"_qs);
    });

    // Medals.
    area.post("reconocimiento/is_medal.php", [](const Request& request, Db& db) {
        // Returns the id of the medal row, not its kind, and takes the lowest unseen id first. The
        // client passes that id to the handler below, and calling this one again then brings up
        // the next, until the answer is 'false'.
        const QVariant medalla =
            db.scalar("SELECT id FROM reco_medallas WHERE id_usuario = ? AND visto = 0 ORDER BY id",
                      {request.value("id_usuario")});
        if (!medalla.isValid())
            return Reply::Text(u"false"_qs);
        return Reply::Json(QJsonObject{{"id_medalla", medalla.toInt()}});
    });
    area.get("reconocimiento/update_visto_medalla.php", [](const Request& request, Db& db) {
        // The id is that of a single medal row, so other medals of the same kind stay unseen. An
        // id without a row changes nothing and still gets 'true'.
        db.exec("UPDATE reco_medallas SET visto = 1 WHERE id = ?", {request.value("id_medalla_usuario")});
        return Reply::Text(u"true"_qs);
    });
    area.get("reconocimiento/get_medallas_reco.php", [](const Request& request, Db& db) {
        // Here id is the kind of medal, unlike the row id used by the two handlers above. Seen and
        // unseen medals count alike: person 1 gets two of kind 1 and one each of kinds 2 and 3.
        const QJsonArray medals = db.rows("SELECT tipo AS id, count(*) AS cantidad FROM reco_medallas "
                                          "WHERE id_usuario = ? GROUP BY tipo ORDER BY tipo",
                                          {request.value("id_usuario")});
        if (medals.isEmpty())
            return Reply::Text(u"error"_qs);
        return Reply::Json(QJsonObject{{"medals", medals}});
    });

    // The leader's team selection. A leader's team are the colleagues whose direct supervisor he is, those of
    // his management unit and those he leads on a cross-site team.
    const QString equipo =
        u"(d.id_jefe = ? OR d.id_gerencia = (SELECT id_gerencia FROM personas WHERE id = ?) "
        "OR d.id IN (SELECT id_usuario FROM reco_equipos_lider WHERE id_lider = ?)) AND d.id <> ?"_qs;
    area.post("reconocimiento/miequipo/post_get_info_leader.php", [](const Request& request, Db& db) {
        // The joins add the management unit, the superintendence and the vice-presidency id to the
        // leader's settings. Users without a row in reco_lideres get the reply below, with err set
        // to 404 inside an ordinary JSON body.
        const QVariantMap l = db.row("SELECT l.*, p.id_gerencia, d.id_super, d.id_vice FROM reco_lideres l "
                                     "JOIN personas p ON p.id = l.id_usuario JOIN personas_detalle d ON d.id = p.id "
                                     "WHERE l.id_usuario = ?",
                                     {request.value("id_user")});
        if (l.isEmpty())
            return Reply::Json(QJsonObject{
                {"err", "404"}, {"message", "No tienes un equipo para seleccionar"}, {"user", QJsonObject{}}});
        return Reply::Json(QJsonObject{{"err", ""},
                                       {"message", ""},
                                       {"user",
                                        QJsonObject{{"id_user", l.value("id_usuario").toString()},
                                                    {"id_vp", l.value("id_vice").toInt()},
                                                    {"id_management", l.value("id_gerencia").toInt()},
                                                    {"id_superintendence", l.value("id_super").toInt()},
                                                    {"level_action", l.value("level_action").toInt()},
                                                    {"type_selection", l.value("type_selection").toInt()},
                                                    {"max_users", l.value("max_users").toInt()},
                                                    {"cicle", l.value("cicle").toString()}}}});
    });
    area.post("reconocimiento/miequipo/post_get_info_maxusers_leader.php", [](const Request& request, Db& db) {
        // Someone who is not a leader gets a maximum of 0, the same value that blocks selecting
        // further down.
        const QVariant max = db.scalar("SELECT max_users FROM reco_lideres WHERE id_usuario = ?", {LeaderId(request)});
        return Reply::Json(QJsonObject{
            {"err", ""}, {"message", ""}, {"max_user", QJsonObject{{"id", 1}, {"max_users", max.toInt()}}}});
    });
    area.post("reconocimiento/miequipo/post_get_quantity_users_selected.php", [](const Request& request, Db& db) {
        // The date is compared as exact text, so the client has to send it in the form used when
        // the selection was saved. A timestamp for the same day would count as another period.
        const QVariant n = db.scalar("SELECT count(*) FROM reco_seleccion WHERE id_lider = ? AND fecha = ?",
                                     {LeaderId(request), request.value("date")});
        return Reply::Json(QJsonObject{{"err", ""}, {"message", ""}, {"quant_user", n.toInt()}});
    });
    area.post("reconocimiento/miequipo/post_get_users_selected.php", [](const Request& request, Db& db) {
        QJsonArray users;
        // Sorting by the rowid of reco_seleccion shows people in the order they were selected.
        // Someone removed and selected again is inserted anew and normally moves to the end.
        for (const QVariantMap& p :
             db.query(QString::fromLatin1(personaCols)
                          + "JOIN reco_seleccion s ON s.id_usuario = d.id WHERE s.id_lider = ? AND s.fecha = ? "
                            "ORDER BY s.rowid",
                      {LeaderId(request), request.value("date")}))
            users.append(TeamMember(p, request));
        return Reply::Json(QJsonObject{{"err", ""}, {"message", ""}, {"users", users}});
    });
    // Lists the candidates still open to the leader: team members recognised in the period and not
    // yet selected for it. The lambda copies equipo because that string is local to the set-up
    // code, while the handler runs later.
    area.post(
        "reconocimiento/miequipo/post_get_users_recognized_inrange.php", [equipo](const Request& request, Db& db) {
            const int lider = LeaderId(request);
            const int type = int(request.number("type_selection").value_or(1));
            const QString desde = request.value("date");
            // The range includes the start date and excludes the end, so neighbouring periods
            // neither overlap nor leave a gap.
            const QString hasta = PeriodEnd(desde, type);
            QJsonArray users;
            // Eight values for eight marks: the first four fill the equipo condition, the fifth
            // and sixth are leader and date of the selections to leave out, and the last two are
            // the range. Adding a condition to equipo means adding a value here. NOT IN is
            // reliable because id_usuario in reco_seleccion cannot be null.
            for (const QVariantMap& p : db.query(
                     QString::fromLatin1(personaCols) + "WHERE " + equipo
                         + " AND d.id NOT IN (SELECT id_usuario FROM reco_seleccion WHERE id_lider = ? AND fecha = ?) "
                           "AND EXISTS (SELECT 1 FROM reco_reconocidos x JOIN reco_reconocimientos r ON r.id = "
                           "x.id_reconocimiento WHERE x.id_usuario = d.id AND r.fecha >= ? AND r.fecha < ?) "
                           "ORDER BY d.primer_nombre",
                     {lider, lider, lider, lider, lider, desde, desde, hasta}))
                users.append(TeamMember(p, request));
            if (users.isEmpty())
                return Reply::Json(QJsonObject{{"err", "404"},
                                               {"message", "Nadie de tu equipo fue reconocido en este periodo"},
                                               {"users", QJsonArray{}}});
            return Reply::Json(QJsonObject{{"err", ""}, {"message", ""}, {"users", users}});
        });
    area.post("reconocimiento/miequipo/post_save_selected_user.php", [](const Request& request, Db& db) {
        // The order is leader, person, date. It has to fit both the DELETE and the INSERT, and the
        // INSERT names no columns, so it also has to fit the order in the table definition.
        const QVariantList key{request.value("id_boss"), request.value("id_user"), request.value("date")};
        // One call switches a selection on or off. The deletion is tried first, and if it removed
        // a row the work is done. That also lets a leader who has reached the maximum take someone
        // out again.
        if (db.exec("DELETE FROM reco_seleccion WHERE id_lider = ? AND id_usuario = ? AND fecha = ?", key) > 0)
            return Reply::Json(QJsonObject{{"err", ""}, {"message", "eliminado"}});
        const int n = db.scalar("SELECT count(*) FROM reco_seleccion WHERE id_lider = ? AND fecha = ?",
                                {request.value("id_boss"), request.value("date")})
                          .toInt();
        const int max =
            db.scalar("SELECT max_users FROM reco_lideres WHERE id_usuario = ?", {request.value("id_boss")}).toInt();
        // The count is taken before inserting, so equality already means full: with a maximum of 3
        // the third person finds 2 and is accepted, and the fourth finds 3 and gets 409. For
        // someone who is not a leader the maximum is 0, and the selection is refused at once.
        if (n >= max)
            return Reply::Json(QJsonObject{{"err", "409"}, {"message", "Ya seleccionaste el máximo del periodo"}});
        db.exec("INSERT INTO reco_seleccion VALUES (?, ?, ?)", key);
        return Reply::Json(QJsonObject{{"err", ""}, {"message", "guardado"}});
    });
    area.post("reconocimiento/miequipo/post_get_user_recognitions.php", [](const Request& request, Db& db) {
        const QString desde = request.value("date");
        const QString hasta = PeriodEnd(desde, int(request.number("type_selection").value_or(1)));
        // Uses the same half-open range as the team list, so a person shown there has at least one
        // row here for the same date and kind. The like counts cover the whole life of a
        // recognition, not just the period.
        const QJsonArray user = db.rows(
            "SELECT c.nombre AS comportamiento, (SELECT count(*) FROM reco_likes l WHERE l.id_reconocimiento = r.id) "
            "AS likes, r.fecha AS fecha_creacion FROM reco_reconocimientos r JOIN reco_reconocidos x ON "
            "x.id_reconocimiento = r.id JOIN reco_comportamientos c ON c.id = r.id_comportamiento "
            "WHERE x.id_usuario = ? AND r.fecha >= ? AND r.fecha < ? ORDER BY r.fecha DESC",
            {request.value("id_user"), desde, hasta});
        return Reply::Json(QJsonObject{{"err", ""}, {"message", ""}, {"user", user}});
    });
    area.post("reconocimiento/miequipo/post_get_check_selectedusers.php", [](const Request& request, Db& db) {
        // The status tells whether a list has been sent for this exact date. An invalid value
        // means that no row exists, which gives status 0 and an empty array of users.
        const QVariant enviado = db.scalar("SELECT usuarios FROM reco_envios WHERE id_lider = ? AND fecha = ?",
                                           {LeaderId(request), request.value("date")});
        QJsonArray ids;
        for (const QString& id : enviado.toString().split(u',', Qt::SkipEmptyParts))
            ids.append(id.toInt());
        return Reply::Json(QJsonObject{{"err", ""},
                                       {"message", ""},
                                       {"users", QJsonObject{{"status", enviado.isValid() ? 1 : 0}, {"users", ids}}}});
    });
    area.post("reconocimiento/miequipo/post_send_selected_users.php", [](const Request& request, Db& db) {
        // Sending again for the same leader and date replaces the earlier list, as those two form
        // the key. The list is taken from the request and not from reco_seleccion, and the
        // selections stay in place after sending.
        db.exec("INSERT OR REPLACE INTO reco_envios VALUES (?, ?, ?)",
                {LeaderId(request), request.value("date"), request.value("users")});
        return Reply::Json(QJsonObject{{"err", ""}, {"message", "enviado"}});
    });
}
