// Sign-in, password recovery and change, the version check and the modules that each privilege may open.

#include "server/Area.h"
#include "server/Db.h"
#include "server/Passwords.h"
#include "server/Rut.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace StandIn;

namespace {

// Maps a row of `personas_detalle` to the field names the app expects. Job and management each go
// out twice, under a general name and under an `_epp` one, so a change to either pair has to keep
// both in step. A column absent from the row comes out as an empty string or 0, without an error.
QJsonObject UserAuth(const QVariantMap& p, const Request& request)
{
    // The stored value is a media path; without a picture the field stays empty instead of
    // becoming a URL that leads to no file.
    const QString foto = p.value("foto").toString();
    return QJsonObject{
        {"id_usuario", p.value("id").toInt()},
        {"rut_usuario", p.value("rut").toString()},
        {"dv_usuario", p.value("dv").toString()},
        {"primer_nombre_usuario", p.value("primer_nombre").toString()},
        {"segundo_nombre_usuario", p.value("segundo_nombre").toString()},
        {"tercer_nombre_usuario", p.value("tercer_nombre").toString()},
        {"apellido_pat_usuario", p.value("apellido_paterno").toString()},
        {"apellido_mat_usuario", p.value("apellido_materno").toString()},
        {"correo_usuario", p.value("correo").toString()},
        {"telefono_usuario", p.value("telefono").toString()},
        {"img_perfil_usuario", foto.isEmpty() ? QString() : request.mediaUrl(foto)},
        {"nombre_cargo", p.value("cargo").toString()},
        {"nombre_sociedad", p.value("gerencia").toString()},
        {"nombre_lugar_trabajo", p.value("lugar").toString()},
        {"nombre_anexo", p.value("anexo").toString()},
        {"id_priv", p.value("id_priv").toInt()},
        {"id_estado_usuario_fk", p.value("id_estado").toInt()},
        {"modalidad", p.value("modalidad").toInt()},
        {"nivel", p.value("nivel").toInt()},
        {"lider", p.value("lider").toInt()},
        {"token", p.value("token").toString()},
        {"turno", p.value("id_turno").toInt()},
        {"nombre_turno", p.value("turno").toString()},
        {"genero", p.value("genero").toString()},
        {"id_cargo_epp", p.value("id_cargo").toInt()},
        {"nombre_cargo_epp", p.value("cargo").toString()},
        {"id_area_epp", p.value("id_gerencia").toInt()},
        {"nombre_area_epp", p.value("gerencia").toString()},
    };
}

} // namespace

STANDIN_AREA(login)
{
    // One row per device and version, so a device may have several accepted versions at a time.
    area.schema(R"(
        CREATE TABLE versiones_app (
            device INTEGER NOT NULL,
            version TEXT NOT NULL,
            PRIMARY KEY (device, version)
        );
    )");
    area.seed([](Db& db) {
        // The versions that may still be used: the current one and the one before it.
        db.exec("INSERT INTO versiones_app (device, version) VALUES (1, '0.9.8'), (1, '1.0.0'), (2, '1.0.0')");
    });

    // The query is "device=1/": the device code is followed by a slash.
    area.get("get_ultima_version_by_device.php", [](const Request& request, Db& db) {
        // The slash has to go before the conversion: toInt() reads "1/" as 0, which would match no
        // device, while "1" finds its versions.
        QString device = request.value("device");
        if (device.endsWith('/'))
            device.chop(1);
        const QJsonArray versions =
            db.rows("SELECT version FROM versiones_app WHERE device = ? ORDER BY version", {device.toInt()});
        // Flattens rows such as {"version": "1.0.0"} into plain strings. Device 1 gets ["0.9.8",
        // "1.0.0"], and an unknown device gets an empty array.
        QJsonArray list;
        for (const QJsonValue row : versions)
            list.append(row.toObject().value("version"));
        return Reply::Json(QJsonObject{{"app", QJsonObject{{"version", list}}}});
    });

    area.post("login/login.php", [](const Request& request, Db& db) {
        // Both values are optional: a RUT or password that cannot be read ends here, before the
        // database is asked.
        const std::optional<Rut> rut = Rut::Parse(request.value("rut_usuario"));
        const std::optional<QString> password = Passwords::DecodeFromApp(request.value("pass_usuario"));
        if (!rut || !password)
            return Reply::Text("Datos incorrectos");
        // The check digit is matched as well as the number, so the right number with another digit
        // finds nobody.
        const QVariantMap person =
            db.row("SELECT * FROM personas_detalle WHERE rut = ? AND dv = ?", {rut->number, rut->checkDigit});
        // The order matters: the hash is tested for null before it is verified, as a colleague
        // without an account has none. Unknown person, no account and wrong password all give the
        // same text as unreadable input, so the reply does not tell them apart.
        if (person.isEmpty() || person.value("clave_hash").isNull()
            || !Passwords::Verify(person.value("clave_hash").toString().toLatin1(), *password))
            return Reply::Text("Datos incorrectos");
        return Reply::Json(QJsonObject{{"userauth", UserAuth(person, request)}});
    });

    // Three outcomes: an unknown address gets plain text, a known one gets JSON whose innermost
    // `usuario` is true with an account and false without.
    area.post("login/post_check_email_recuperar_pass.php", [](const Request& request, Db& db) {
        const QVariantMap person =
            db.row("SELECT id, clave_hash FROM personas WHERE lower(correo) = lower(?)", {request.value("email")});
        if (person.isEmpty())
            return Reply::Text("no usuario");
        // A colleague without an account of the app gets no mail.
        const bool sent = !person.value("clave_hash").isNull();
        // Each accepted request adds a row, so asking twice leaves two.
        if (sent)
            db.exec("INSERT INTO recuperaciones_clave (id_usuario) VALUES (?)", {person.value("id")});
        return Reply::Json(QJsonObject{{"password", QJsonObject{{"usuario", QJsonObject{{"usuario", sent}}}}}});
    });

    // The route above names this table inside its handler, which runs on a request, so the table
    // can be declared after it.
    area.schema(R"(
        CREATE TABLE recuperaciones_clave (
            id INTEGER PRIMARY KEY,
            id_usuario INTEGER NOT NULL REFERENCES personas(id)
        );
    )");

    area.post("login/post_actualizar_pass_usuario.php", [](const Request& request, Db& db) {
        const std::optional<QString> password = Passwords::DecodeFromApp(request.value("password"));
        // An empty password is refused here, or its hash would be stored like any other.
        if (!password || password->isEmpty())
            return Reply::Text("false");
        // Hash and state change in one statement, so neither is stored without the other. The hash
        // is kept as Latin-1 text, which the sign-in turns back into bytes with toLatin1() before
        // verifying. A missing `estado` is written as 0.
        const int changed = db.exec("UPDATE personas SET clave_hash = ?, id_estado = ? WHERE id = ?",
                                    {QString::fromLatin1(Passwords::Hash(*password)), request.value("estado").toInt(),
                                     request.value("id_usuario").toInt()});
        // An unknown `id_usuario` updates no row and answers "false".
        return Reply::Text(changed == 1 ? "true" : "false");
    });
}
