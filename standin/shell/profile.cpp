// Changes that the user makes in "Mi Perfil": phone, e-mail, password and picture. They last: the sign-in and
// every other reply read them from the shared colleagues' table.
#include "server/Area.h"
#include "server/Db.h"
#include "server/Passwords.h"

#include <QRegularExpression>

using namespace StandIn;

STANDIN_AREA(profile)
{
    area.schema(R"(
        CREATE TABLE fotos_perfil (
            id_usuario INTEGER PRIMARY KEY REFERENCES personas(id),
            jpeg BLOB NOT NULL
        );
    )");

    area.post("post_actualizar_datos_perfil.php", [](const Request& request, Db& db) {
        const QString dato = request.value("dato").trimmed();
        const qint64 tipo = request.number("tipo").value_or(0);
        if (dato.isEmpty() || (tipo != 2 && tipo != 3))
            return Reply::Text("false");
        // An address without a mailbox and a domain is refused, as the company's mail system would.
        if (tipo == 3 && !QRegularExpression(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_qs).match(dato).hasMatch())
            return Reply::Text("false");
        const int changed = db.exec(tipo == 2 ? "UPDATE personas SET telefono = ? WHERE id = ?"
                                              : "UPDATE personas SET correo = ? WHERE id = ?",
                                    {dato, request.value("id_usuario")});
        return Reply::Text(changed > 0 ? "true" : "false");
    });
    // The password change is the sign-in's route too: where the sign-in area declares its POST, that one answers
    // and this one only stands in for it.
    area.any("login/post_actualizar_pass_usuario.php", [](const Request& request, Db& db) {
        const auto password = Passwords::DecodeFromApp(request.value("password"));
        if (!password || password->isEmpty())
            return Reply::Text("false");
        const int changed =
            db.exec("UPDATE personas SET clave_hash = ?, id_estado = ? WHERE id = ?",
                    {Passwords::Hash(*password), request.number("estado").value_or(1), request.value("id_usuario")});
        return Reply::Text(changed > 0 ? "true" : "false");
    });
    area.post("login/post_actualizar_foto_perfil.php", [](const Request& request, Db& db) {
        const QByteArray jpeg =
            QByteArray::fromBase64(request.value("foto").toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (jpeg.size() < 4 || !jpeg.startsWith("\xFF\xD8"))
            return Reply::Text("false");
        if (db.scalar("SELECT count(*) FROM personas WHERE id = ?", {request.value("id")}).toInt() == 0)
            return Reply::Text("false");
        db.exec("INSERT OR REPLACE INTO fotos_perfil (id_usuario, jpeg) VALUES (?, ?)", {request.value("id"), jpeg});
        return Reply::Text("true");
    });
    // The picture that a colleague uploaded: perfil/foto.php?id=N.
    area.get("perfil/foto.php", [](const Request& request, Db& db) {
        const QVariant jpeg = db.scalar("SELECT jpeg FROM fotos_perfil WHERE id_usuario = ?", {request.value("id")});
        if (!jpeg.isValid() || jpeg.isNull())
            return Reply::Status(404);
        return Reply::Bytes(jpeg.toByteArray(), "image/jpeg");
    });
}
