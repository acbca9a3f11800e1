/*
 * Answers the directory's filter lists and its people search with JSON that SQLite builds inside
 * the query itself. The lists go through one helper and share the shape of an id and a name under
 * "lista", while the search wraps its rows under "usuario". In each query an inner SELECT filters
 * and sorts before the outer one aggregates, and since an aggregate yields a row even over
 * nothing, no match gives an empty array.
 */
#include "server/Area.h"
#include "server/Db.h"

using namespace StandIn;

namespace {

// Passes the finished JSON text straight to the reply, so each query must itself produce the
// complete document, including the "lista" key.
Reply Options(Db& db, const char* sql, const QVariantList& values = {})
{
    return Reply::JsonText(db.json(sql, values));
}

} // namespace

// The company directory over the shared colleagues: the filters and the people search.
STANDIN_AREA(people_contactos)
{
    area.get("contactos/get_all_cargos.php", [](const Request&, Db& db) {
        return Options(db,
                       "SELECT json_object('lista', json_group_array(json_object('id', id, 'nombre', nombre))) "
                       "FROM (SELECT id, nombre FROM cargos ORDER BY nombre)");
    });
    area.get("contactos/get_all_vice.php", [](const Request&, Db& db) {
        return Options(db,
                       "SELECT json_object('lista', json_group_array(json_object('id', id, 'nombre', nombre))) "
                       "FROM (SELECT id, nombre FROM vicepresidencias ORDER BY id)");
    });
    // The list depends on the chosen parent. Without a usable id_vice the query asks for parent 0
    // instead of dropping the condition, so it does not return the whole table.
    area.get("contactos/get_all_superintendencias.php", [](const Request& request, Db& db) {
        return Options(db,
                       "SELECT json_object('lista', json_group_array(json_object('id', id, 'nombre', nombre))) "
                       "FROM (SELECT id, nombre FROM superintendencias WHERE id_vice = ? ORDER BY id)",
                       {request.number("id_vice").value_or(0)});
    });
    area.get("contactos/get_all_gerencias.php", [](const Request& request, Db& db) {
        return Options(db,
                       "SELECT json_object('lista', json_group_array(json_object('id', id, 'nombre', nombre))) "
                       "FROM (SELECT id, nombre FROM gerencias WHERE id_super = ? ORDER BY id)",
                       {request.number("id_super").value_or(0)});
    });
    // The text is matched against the names (1, also without `param_u`, as the chat asks), the surnames (2) or
    // the position (3); each filter narrows the result.
    area.post("contactos/get_usuario_nombre.php", [](const Request& request, Db& db) {
        // An empty name becomes "%%", which matches any text, so a search by filters alone still
        // works.
        const QString text = u"%"_qs + request.value("nombre") + u"%"_qs;
        const qint64 param = request.number("param_u").value_or(1);
        // Turns an absent filter into 0, which the "? <= 0" half of each condition reads as no
        // restriction.
        const auto filter = [&request](const char* name) { return request.number(name).value_or(0); };
        // The placeholders are positional: first the media prefix for the photo, then the search
        // mode, the pattern, and each filter twice, once for its "<= 0" test and once for the
        // comparison. With filtro_c = 3 and the others absent, only id_cargo = 3 restricts the
        // rows. A param other than 2 or 3 falls to the ELSE branch.
        return Reply::JsonText(db.json(
            "SELECT json_object('usuario', json_group_array(json_object("
            "  'id', id, 'primer_nombre', primer_nombre, 'segundo_nombre', segundo_nombre,"
            "  'tercero_nombre', tercer_nombre, 'apellido_paterno', apellido_paterno,"
            "  'apellido_materno', apellido_materno, 'rut', rut || '-' || dv,"
            "  'url_img', CASE WHEN foto IS NULL THEN '' ELSE ? || foto END, 'telefono', telefono, 'email', correo,"
            "  'token', token, 'fecha_nacimiento', fecha_nacimiento, 'cargo', cargo, 'lugar', lugar,"
            "  'gerencia', gerencia, 'superintendencia', superintendencia, 'cantidad_recon', 0))) "
            "FROM (SELECT * FROM personas_detalle WHERE"
            "  CASE ? WHEN 2 THEN apellido_paterno || ' ' || apellido_materno"
            "         WHEN 3 THEN cargo"
            "         ELSE primer_nombre || ' ' || segundo_nombre || ' ' || tercer_nombre || ' ' || apellido_paterno"
            "  END LIKE ?"
            "  AND (? <= 0 OR id_cargo = ?) AND (? <= 0 OR id_vice = ?)"
            "  AND (? <= 0 OR id_super = ?) AND (? <= 0 OR id_gerencia = ?)"
            "  ORDER BY apellido_paterno, primer_nombre)",
            {request.mediaUrl(""), param, text, filter("filtro_c"), filter("filtro_c"), filter("filtro_v"),
             filter("filtro_v"), filter("filtro_s"), filter("filtro_s"), filter("filtro_g"), filter("filtro_g")}));
    });
}
