/*
 * Serves the safety section: a list of incidents with a detail for each, the campaigns, the
 * committee and the observers' notes. The seed writes the content and the routes only read it,
 * shaping the JSON in SQL. An incident is spread over two tables, its single facts in one row and
 * its lists of texts in another table, told apart by a type; the detail route puts them together
 * again. The committee is stored as references to people, so their names come from the shared
 * table.
 */
#include "server/Area.h"
#include "server/Db.h"

#include "engine/Clock.h"

using namespace StandIn;

namespace {

// One line of an incident's detail, seeded as one row of seguridad_textos.
struct Texto {
    int incidente;
    // Must be spelled exactly as in the table's CHECK, or the seed's insert is refused. It also
    // decides in which array of the detail the text appears.
    const char* tipo; // accion, causa, posterior, aprendizaje
    const char* texto;
};

// An incident may have several texts of the same type: the first has three actions and two causes,
// which arrive as arrays of three and two entries.
const Texto textos[] = {
    {1, "accion", "Se detuvo la correa y se aplicó el bloqueo de energías."},
    {1, "accion", "El trabajador fue atendido en el policlínico y volvió a su turno."},
    {1, "accion", "Se aisló el sector con barreras duras."},
    {1, "causa", "La guarda de la polea de cola no estaba instalada."},
    {1, "causa", "La tarea no tenía un análisis de riesgo actualizado."},
    {1, "posterior", "Instalar guardas con enclavamiento en las catorce poleas de la planta."},
    {1, "aprendizaje", "Ninguna tarea sobre un equipo se hace sin bloqueo personal."},
    {1, "aprendizaje", "Una guarda retirada es una detención de la tarea."},
    {2, "accion", "Se señalizó la berma y se reforzó con material de la pala."},
    {2, "causa", "Lluvia de la noche anterior sin inspección de caminos."},
    {2, "posterior", "Inspección de caminos al inicio de cada turno después de lluvia."},
    {2, "aprendizaje", "Informe cualquier cambio del camino por radio, canal 3."},
};

} // namespace

// The safety services: incidents and their detail, campaigns, the joint committee and the observers; and the
// message to the committee, which is posted to the culture route.
STANDIN_AREA(people_seguridad)
{
    // The CHECK lists hold the same words that the queries below compare with. A new type of text,
    // side or role needs both a change here and a query that reads it, otherwise it would be
    // refused or never shown.
    area.schema(R"(
        CREATE TABLE seguridad_incidentes (
            id INTEGER PRIMARY KEY,
            titulo TEXT NOT NULL,
            nombre TEXT NOT NULL,
            fecha TEXT NOT NULL,
            hora TEXT NOT NULL,
            posicion TEXT NOT NULL,
            edificio TEXT NOT NULL,
            numero TEXT NOT NULL,
            nivel TEXT NOT NULL,
            area TEXT NOT NULL,
            descripcion TEXT NOT NULL,
            resumen TEXT NOT NULL,
            imagen TEXT NOT NULL
        );
        CREATE TABLE seguridad_textos (
            id INTEGER PRIMARY KEY,
            id_incidente INTEGER NOT NULL REFERENCES seguridad_incidentes(id),
            tipo TEXT NOT NULL CHECK (tipo IN ('accion', 'causa', 'posterior', 'aprendizaje')),
            texto TEXT NOT NULL
        );
        CREATE TABLE seguridad_campanias (
            id INTEGER PRIMARY KEY,
            titulo TEXT NOT NULL,
            archivo TEXT NOT NULL,
            formato TEXT NOT NULL
        );
        CREATE TABLE seguridad_comite (
            id INTEGER PRIMARY KEY,
            lado TEXT NOT NULL CHECK (lado IN ('trabajadores', 'empresa')),
            rol TEXT NOT NULL CHECK (rol IN ('representantes', 'suplentes')),
            id_persona INTEGER NOT NULL REFERENCES personas(id)
        );
        CREATE TABLE seguridad_observaciones (
            id INTEGER PRIMARY KEY,
            texto TEXT NOT NULL
        );
    )");
    area.seed([](Db& db) {
        // The dates are counted back from the day of seeding, so the incidents look recent
        // whenever the database is created: seeded on the 20th, the newer one falls on the 8th of
        // that month. The year-first form with fixed width lets the list sort the dates as plain
        // text.
        const QString stamp = Clock::Today().addDays(-12).toString(u"yyyy-MM-dd") + u"T00:00:00.000Z"_qs;
        const QString older = Clock::Today().addDays(-40).toString(u"yyyy-MM-dd") + u"T00:00:00.000Z"_qs;
        // There is no column list, so the values must follow the order of the CREATE TABLE, all
        // thirteen of them. A column added or moved there means changing both incident inserts.
        db.exec("INSERT INTO seguridad_incidentes VALUES (1, 'Atrapamiento de mano en correa transportadora', "
                "'Atrapamiento en correa CV-12', ?, '08:30:00', 'Operador de planta', 'Planta concentradora, nivel 2', "
                "'INC-2026-014', 'Alto potencial', 'Planta', 'Al limpiar la polea de cola, el guante quedó atrapado "
                "entre la correa y el tambor.', 'Durante la limpieza de derrame bajo la correa CV-12, un operador "
                "acercó la mano a la polea de cola, que no tenía su guarda. La correa estaba en movimiento y el "
                "guante quedó atrapado; el operador logró retirar la mano con una contusión.', 'people/correa.png')",
                {stamp});
        // The last value, imagen, is empty: this incident covers the case without a picture, for
        // which the detail sends an empty address.
        db.exec("INSERT INTO seguridad_incidentes VALUES (2, 'Camión con rueda fuera de la berma en Rajo Norte', "
                "'Pérdida de berma en rampa 4', ?, '03:15:00', 'Operador de camión', 'Rajo Norte, rampa 4', "
                "'INC-2026-009', 'Medio', 'Mina', 'Un camión de extracción apoyó una rueda fuera de la berma "
                "debilitada por la lluvia.', 'El camión 214 bajaba cargado por la rampa 4 cuando la berma cedió. El "
                "operador detuvo el equipo y avisó por radio; no hubo lesionados.', '')",
                {older});
        // Comes after both incidents, since each text references one of them.
        for (const Texto& t : textos)
            db.exec("INSERT INTO seguridad_textos (id_incidente, tipo, texto) VALUES (?, ?, ?)",
                    {t.incidente, t.tipo, t.texto});
        db.exec("INSERT INTO seguridad_campanias (id, titulo, archivo, formato) VALUES "
                "(1, 'Cuidemos nuestras manos', 'people/campania-manos.html', 'URL'), "
                "(2, 'Fatiga en el turno de noche', 'people/campania-fatiga.pdf', 'PDF')");
        // The ids are left to SQLite, which numbers the rows as they are inserted. The committee
        // route sorts by that id, so the order of the names here is the order shown within each
        // side and role.
        db.exec("INSERT INTO seguridad_comite (lado, rol, id_persona) VALUES "
                "('trabajadores', 'representantes', 5), ('trabajadores', 'representantes', 9), "
                "('trabajadores', 'representantes', 14), ('trabajadores', 'suplentes', 18), "
                "('empresa', 'representantes', 3), ('empresa', 'representantes', 22), "
                "('empresa', 'suplentes', 27), ('empresa', 'suplentes', 31)");
        db.exec("INSERT INTO seguridad_observaciones (texto) VALUES "
                "('Esta semana se hicieron 64 observaciones en terreno: el 92 % de las conductas fueron seguras.'), "
                "('Lo más observado: uso correcto del arnés en trabajos sobre 1,8 metros.'), "
                "('Por mejorar: contacto visual con el operador antes de cruzar frente a un equipo.')");
    });

    // Newest first, by the stored date. Only the id and title are sent; the client asks for the
    // rest with the id through the detail route.
    area.get("Seguridad/get_lista_incidentes.php", [](const Request&, Db& db) {
        return Reply::JsonText(db.json("SELECT json_object('status', 1, 'version', '1', 'incidentes', "
                                       "json_group_array(json_object('id_incidente', id, 'titulo_incidente', titulo))) "
                                       "FROM (SELECT * FROM seguridad_incidentes ORDER BY fecha DESC)"));
    });
    area.post("Seguridad/get_incidente_detalle.php", [](const Request& request, Db& db) {
        // A missing id becomes 0, which no seeded incident has, so it ends in the same 404 as an
        // unknown one.
        const auto id = request.number("id_incidente").value_or(0);
        // The outer SELECT is not an aggregate, so an unknown id yields no row at all, while the
        // lists of the other routes always yield one. Each subquery is an aggregate of its own, so
        // an incident without texts of some type gets an empty array there. "posterior_causas" is
        // filled from the type "causa" and "posterior_acciones" from "posterior". The media prefix
        // is bound before the id because its placeholder comes first in the text.
        const QByteArray detalle = db.json(
            "SELECT json_object('incidente', json_object('status', 1, 'id', i.id,"
            "  'contexto', json_object('nombre_incidente', i.nombre, 'fecha_incidente', i.fecha,"
            "    'hora_incidente', i.hora, 'posicion', i.posicion, 'edificio_incidente', i.edificio),"
            "  'info', json_object('numero_incidente', i.numero, 'nivel_incidente', i.nivel,"
            "    'area_incidente', i.area, 'descripcion_incidente', i.descripcion),"
            "  'resumen', i.resumen, 'img_url_incidente', CASE i.imagen WHEN '' THEN '' ELSE ? || i.imagen END,"
            "  'acciones', (SELECT json_group_array(json_object('descripcion_accion', texto)) FROM seguridad_textos"
            "    WHERE id_incidente = i.id AND tipo = 'accion'),"
            "  'posterior_causas', (SELECT json_group_array(json_object('descripcion_causa', texto)) FROM "
            "    seguridad_textos WHERE id_incidente = i.id AND tipo = 'causa'),"
            "  'posterior_acciones', (SELECT json_group_array(json_object('descripcion_accion', texto)) FROM "
            "    seguridad_textos WHERE id_incidente = i.id AND tipo = 'posterior'),"
            "  'aprendizaje', (SELECT json_group_array(json_object('descripcion_aprendizaje', texto)) FROM "
            "    seguridad_textos WHERE id_incidente = i.id AND tipo = 'aprendizaje')))"
            " FROM seguridad_incidentes i WHERE i.id = ?",
            {request.mediaUrl(""), id});
        // Has to be tested before replying, or the client would receive an empty body instead of
        // JSON.
        if (detalle.isEmpty())
            return Reply::Status(404);
        return Reply::JsonText(detalle);
    });
    // The archive is stored as a path relative to the media root and completed here, so the rows
    // don't depend on the server's address.
    area.get("Seguridad/get_lista_campanias.php", [](const Request& request, Db& db) {
        return Reply::JsonText(db.json("SELECT json_object('status', 1, 'version', '1', 'campanias', "
                                       "json_group_array(json_object('id_campania', id, 'titulo_campania', titulo, "
                                       "'url', ? || archivo, 'formato_tipo', formato))) "
                                       "FROM (SELECT * FROM seguridad_campanias ORDER BY id)",
                                       {request.mediaUrl("")}));
    });
    area.get("Seguridad/seguridad_representantes.php", [](const Request&, Db& db) {
        // Returns the full names of one side and role as the text of a JSON array, sorted by their
        // place in the committee. A group without members gives "[]", which is still valid input
        // for the query below.
        const auto names = [&db](const char* lado, const char* rol) {
            return db.json("SELECT json_group_array(primer_nombre || ' ' || apellido_paterno || ' ' || "
                           "apellido_materno) FROM (SELECT p.* FROM seguridad_comite c JOIN personas p ON p.id = "
                           "c.id_persona WHERE c.lado = ? AND c.rol = ? ORDER BY c.id)",
                           {lado, rol});
        };
        const char* info = "El Comité Paritario de Higiene y Seguridad reúne a tres representantes de los trabajadores "
                           "y tres de la empresa. Investiga los accidentes, vigila el uso de los elementos de "
                           "protección y propone mejoras. Se reúne el primer martes de cada mes.";
        // The four name lists arrive as bound text, so json(?) is needed to embed them as arrays;
        // without it each would be sent as one quoted string. The binding follows the
        // placeholders: info and contact, then the workers' representatives and substitutes, then
        // the company's. Swapping two lists would raise no error and only show people in the wrong
        // group.
        return Reply::JsonText(db.json("SELECT json_object('status', 1, 'version', '1', 'info', ?, 'contacto', ?, "
                                       "'trabajadores', json_object('representantes', json(?), 'suplentes', json(?)), "
                                       "'empresa', json_object('representantes', json(?), 'suplentes', json(?)))",
                                       {info, "comite.paritario@talvora.cl", names("trabajadores", "representantes"),
                                        names("trabajadores", "suplentes"), names("empresa", "representantes"),
                                        names("empresa", "suplentes")}));
    });
    area.get("Seguridad/seguridad_observadores.php", [](const Request&, Db& db) {
        // The introduction is a bound constant beside the aggregate, so it is sent once, and also
        // when there are no observations, in which case the array is empty.
        return Reply::JsonText(db.json("SELECT json_object('status', 1, 'version', '1', 'info', ?, 'observaciones', "
                                       "json_group_array(texto)) FROM (SELECT texto FROM seguridad_observaciones "
                                       "ORDER BY id)",
                                       {"Los observadores de conducta recorren las áreas cada semana. No buscan "
                                        "culpables: conversan con quien trabaja sobre lo que vieron."}));
    });
    // The committee's message goes to the culture route, which the culture area serves and keeps.
}
