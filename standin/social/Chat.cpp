// Direct conversations and groups of the chat, over the shared colleagues.

#include "server/Area.h"
#include "server/Db.h"
#include "server/Passwords.h"

#include "engine/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

using namespace StandIn;

namespace {

/// A stamp as the chat service writes it: the local time followed by a "Z".
QString Stamp(const QDateTime& when)
{
    // The time is written as `when` holds it, with no conversion to UTC despite the "Z". The fixed
    // width lets MAX(fecha) and ORDER BY on the text column follow time.
    return when.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_qs) + u'Z';
}

// The moment that many minutes before now, as a stamp; 60 * 26 is 26 hours ago.
QString Ago(qint64 minutes)
{
    return Stamp(Clock::Now().addSecs(-60 * minutes));
}

// A missing field, zero and negative numbers all give no value. Handlers that only read often turn
// that into 0, an id they expect no row to have, and so answer with an empty list instead of an
// error.
std::optional<int> Id(const Request& request, const char* name)
{
    const auto value = request.number(name);
    if (!value || *value <= 0)
        return std::nullopt;
    return static_cast<int>(*value);
}

// Asked before a person's id is written into a table that refers to personas, so that a wrong id
// gets an answer and not a failed statement.
bool IsPerson(Db& db, int id)
{
    return db.scalar("SELECT COUNT(*) FROM personas WHERE id = ?", {id}).toInt() == 1;
}

// Looks in both columns because a chat stores the smaller id as usuario_a, whoever started it.
bool InChat(Db& db, int chat, int user)
{
    return db.scalar("SELECT COUNT(*) FROM chats WHERE id = ? AND (usuario_a = ? OR usuario_b = ?)", {chat, user, user})
               .toInt()
        == 1;
}

/// The home's chat badge of a colleague: the direct messages sent to them that they have not seen.
void UpdateBadge(Db& db, int user)
{
    // Counts afresh instead of adding one, so the badge cannot drift from the messages. COUNT
    // yields a row even when nothing is unseen, which is how the badge returns to 0; the conflict
    // clause covers users who already have a row. Call it after the messages have changed.
    db.exec("INSERT INTO vistos_modulos (id_usuario, id_modulo, cantidad) "
            "SELECT ?, 9, COUNT(*) FROM chat_mensajes WHERE destinatario = ? AND visto = 0 "
            "ON CONFLICT (id_usuario, id_modulo) DO UPDATE SET cantidad = excluded.cantidad",
            {user, user});
}

// Membership is a row in grupo_miembros and nothing else. Being the group's moderator does not
// count here, which is why a new group gets its moderator as a member too.
bool InGroup(Db& db, int group, int user)
{
    return db.scalar("SELECT COUNT(*) FROM grupo_miembros WHERE id_grupo = ? AND id_usuario = ?", {group, user}).toInt()
        == 1;
}

int Limit(const Request& request)
{
    const qint64 limit = request.number("limite").value_or(32);
    // Clamped before the cast, so a huge number cannot overflow int: 1000 becomes 200 and 0
    // becomes 1. The lower bound also matters because SQLite reads a negative LIMIT as no limit.
    return static_cast<int>(std::clamp<qint64>(limit, 1, 200));
}

// Finds the chat of two people or creates it. The smaller id is stored first, so (6, 1) and (1, 6)
// both look for 1 and 6, and the UNIQUE constraint on the pair covers both directions. A lookup
// that skips this ordering would miss chats.
int ChatOf(Db& db, int a, int b)
{
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    const QVariant id = db.scalar("SELECT id FROM chats WHERE usuario_a = ? AND usuario_b = ?", {low, high});
    // An invalid value means that the query found no row.
    if (id.isValid())
        return id.toInt();
    return static_cast<int>(db.insert("INSERT INTO chats (usuario_a, usuario_b) VALUES (?, ?)", {low, high}));
}

// Used by the seed to place a message in the past. It neither recounts the badge nor reopens an
// archived chat, as the posting handler does.
void Say(Db& db, int chat, int from, int to, const QString& text, int minutesAgo, bool seen)
{
    db.exec(
        "INSERT INTO chat_mensajes (id_chat, remitente, destinatario, texto, fecha, visto) VALUES (?, ?, ?, ?, ?, ?)",
        {chat, from, to, text, Ago(minutesAgo), seen ? 1 : 0});
}

void SayInGroup(Db& db, int group, int from, const QString& text, int minutesAgo)
{
    db.exec("INSERT INTO grupo_mensajes (id_grupo, id_usuario, texto, fecha) VALUES (?, ?, ?, ?)",
            {group, from, text, Ago(minutesAgo)});
}

/// The address of a group's picture; its version changes with every new picture.
QString GroupPicture(const Request& request, int group, int version)
{
    // The address for an empty name is the media folder itself, expected to end in "media/".
    // Cutting that off leaves the parent, to which the chat-media path is added. The handler
    // behind it reads only the id; "v" is there to give a new picture a new address, so that a
    // client does not show a cached one.
    QString base = request.mediaUrl(QString());
    base.chop(QStringLiteral("media/").size());
    return base + u"chat-media/grupo.php?id="_qs + QString::number(group) + u"&v="_qs + QString::number(version);
}

// Fills conversations and groups for people who already exist, so personas has to be seeded before
// this runs.
void Seed(Db& db)
{
    // The devices of a few colleagues can be reached by push.
    const QList<std::pair<int, const char*>> devices{{2, "5d2f8a1e-7c44-5b0e-9a61-2f3c4d5e6f70"},
                                                     {3, "8b1c2d3e-4f50-5a6b-8c7d-9e0f1a2b3c4d"},
                                                     {6, "1a2b3c4d-5e6f-5a7b-8c9d-0e1f2a3b4c5d"},
                                                     {10, "6f5e4d3c-2b1a-5f0e-9d8c-7b6a5f4e3d2c"}};
    for (const auto& [id, token] : devices)
        db.exec("UPDATE personas SET token = ? WHERE id = ? AND token = ''", {QString::fromLatin1(token), id});

    // Camila (1): an unread conversation with Matías, a read one with Juan Pablo, one with Felipe, who has no
    // photo, and an empty one with Francisca. Benjamín (25) has no conversation and no group.
    const int matias = ChatOf(db, 1, 2);
    // Messages are inserted oldest first, because the message lists sort by id and not by date.
    Say(db, matias, 2, 1, u"Buenos días, Camila. ¿Recibiste el informe de turno?"_qs, 60 * 26, true);
    Say(db, matias, 1, 2, u"Sí, lo reviso antes del mediodía."_qs, 60 * 25, true);
    // This message and the next are unseen, so the chat list reports 2 in "novisto" for user 1.
    Say(db, matias, 2, 1, u"Gracias. Mañana cambiamos el bus de bajada a las 19:30."_qs, 95, false);
    Say(db, matias, 2, 1, u"¿Puedes avisar al equipo de Personas?"_qs, 20, false);
    const int juan = ChatOf(db, 1, 6);
    Say(db, juan, 6, 1, u"Camila, ya entregué mi credencial nueva en la garita."_qs, 60 * 24 * 3, true);
    Say(db, juan, 1, 6, u"¡Perfecto, Juan Pablo! Queda registrada."_qs, 60 * 24 * 3 - 10, true);
    const int felipe = ChatOf(db, 1, 9);
    // 60 * 24 * 400 minutes is 400 days, which gives the list a conversation more than a year old.
    Say(db, felipe, 9, 1, u"Hola, ¿dónde retiro los guantes anticorte?"_qs, 60 * 24 * 400, true);
    Say(db, felipe, 1, 9, u"En la bodega Rajo Norte, de 08:00 a 18:00."_qs, 60 * 24 * 400 - 30, true);
    // A chat without messages has no last date, and the list places it after all the others.
    ChatOf(db, 1, 3);

    // A group that Camila moderates and one that she joined.
    const int comite = static_cast<int>(
        db.insert("INSERT INTO grupos (nombre, id_moderador) VALUES (?, ?)", {u"Comité Paritario Cerro Alto"_qs, 1}));
    // The moderator is listed among the members, since the group list and the right to post both
    // depend on membership.
    for (const int member : {1, 2, 3, 6, 10})
        db.exec("INSERT INTO grupo_miembros (id_grupo, id_usuario) VALUES (?, ?)", {comite, member});
    SayInGroup(db, comite, 1, u"Bienvenidos al comité. La reunión es el jueves a las 15:00."_qs, 60 * 30);
    SayInGroup(db, comite, 3, u"Llevo el registro de incidentes de la semana."_qs, 60 * 5);
    SayInGroup(db, comite, 10, u"Confirmo mi asistencia."_qs, 45);
    const int brigada = static_cast<int>(
        db.insert("INSERT INTO grupos (nombre, id_moderador) VALUES (?, ?)", {u"Brigada de Emergencia"_qs, 8}));
    for (const int member : {8, 1, 12, 16})
        db.exec("INSERT INTO grupo_miembros (id_grupo, id_usuario) VALUES (?, ?)", {brigada, member});
    SayInGroup(db, brigada, 8, u"Simulacro de evacuación el lunes a las 10:00."_qs, 60 * 50);
    SayInGroup(db, brigada, 12, u"Revisé los extintores del casino: todos vigentes."_qs, 60 * 3);
}

} // namespace

// Direct chats and groups have separate tables and handlers, but group requests also send their
// group id as id_chat. A direct message passes through posting, which raises the recipient's badge
// and reopens the chat, and then through marking as seen, which lowers the badge again.
STANDIN_AREA(social_chat)
{
    // usuario_a has to be the smaller id, or UNIQUE would let the same pair in twice. Archiving is
    // kept per user, so one side can hide a chat that the other still sees. A direct message has
    // one recipient and needs one visto flag; group messages keep none.
    area.schema(R"(
        CREATE TABLE chats (
            id INTEGER PRIMARY KEY,
            usuario_a INTEGER NOT NULL REFERENCES personas(id),
            usuario_b INTEGER NOT NULL REFERENCES personas(id),
            UNIQUE (usuario_a, usuario_b)
        );
        CREATE TABLE chats_archivados (
            id_chat INTEGER NOT NULL REFERENCES chats(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_chat, id_usuario)
        );
        CREATE TABLE chat_mensajes (
            id INTEGER PRIMARY KEY,
            id_chat INTEGER NOT NULL REFERENCES chats(id),
            remitente INTEGER NOT NULL,
            destinatario INTEGER NOT NULL,
            texto TEXT NOT NULL,
            fecha TEXT NOT NULL,
            visto INTEGER NOT NULL DEFAULT 0
        );
        CREATE TABLE grupos (
            id INTEGER PRIMARY KEY,
            nombre TEXT NOT NULL,
            id_moderador INTEGER NOT NULL REFERENCES personas(id),
            foto BLOB,
            version INTEGER NOT NULL DEFAULT 0
        );
        CREATE TABLE grupo_miembros (
            id_grupo INTEGER NOT NULL REFERENCES grupos(id),
            id_usuario INTEGER NOT NULL REFERENCES personas(id),
            PRIMARY KEY (id_grupo, id_usuario)
        );
        CREATE TABLE grupo_mensajes (
            id INTEGER PRIMARY KEY,
            id_grupo INTEGER NOT NULL REFERENCES grupos(id),
            id_usuario INTEGER NOT NULL,
            texto TEXT NOT NULL,
            fecha TEXT NOT NULL
        );
    )");
    area.seed(Seed);

    // The user's conversations that they have not archived, the latest first; "[]" when there are none.
    area.get("chat/get_lista_chats.php", [](const Request& request, Db& db) {
        const int user = Id(request, "id_usuario").value_or(0);
        // The inner query picks the user's chats, drops those this user archived and sorts by last
        // message; "ultimo IS NULL" is 0 for chats with messages, so empty ones come last. The
        // outer join then takes whichever side is not the user. Placeholders are bound by
        // position, so a change to the SQL has to keep the list of values in step: the media
        // address is the third.
        const QByteArray list = db.json(
            "SELECT json_group_array(json_object("
            "  'id', c.id, 'visto', (SELECT COUNT(*) FROM chat_mensajes m WHERE m.id_chat = c.id"
            "                          AND m.destinatario = ? AND m.visto = 0) = 0,"
            "  'novisto', (SELECT COUNT(*) FROM chat_mensajes m WHERE m.id_chat = c.id"
            "                AND m.destinatario = ? AND m.visto = 0),"
            "  'destinatario', json_object('id_usuario', p.id, 'fecha_nacimiento', p.fecha_nacimiento,"
            "    'primer_nombre_usuario', p.primer_nombre, 'segundo_nombre_usuario', p.segundo_nombre,"
            "    'tercer_nombre_usuario', p.tercer_nombre, 'apellido_pat_usuario', p.apellido_paterno,"
            "    'apellido_mat_usuario', p.apellido_materno,"
            "    'img_perfil_usuario', CASE WHEN p.foto IS NULL THEN '' ELSE ? || p.foto END,"
            "    'nombre_cargo', p.cargo, 'token', p.token))) "
            "FROM (SELECT c.*, (SELECT MAX(m.fecha) FROM chat_mensajes m WHERE m.id_chat = c.id) AS ultimo"
            "      FROM chats c WHERE (c.usuario_a = ? OR c.usuario_b = ?)"
            "      AND NOT EXISTS (SELECT 1 FROM chats_archivados a WHERE a.id_chat = c.id AND a.id_usuario = ?)"
            "      ORDER BY ultimo IS NULL, ultimo DESC, c.id) c "
            "JOIN personas_detalle p ON p.id = CASE WHEN c.usuario_a = ? THEN c.usuario_b ELSE c.usuario_a END",
            {user, user, request.mediaUrl(""), user, user, user, user});
        // With no chats the answer is a bare array, not an object with an empty "chats".
        if (list.isEmpty() || list == "[]")
            return Reply::Text("[]");
        return Reply::JsonText("{\"chats\":" + list + "}");
    });

    // The chat of two people, made when they have none.
    area.post("chat/post_chat_existe.php", [](const Request& request, Db& db) {
        const auto from = Id(request, "id_remitente");
        const auto to = Id(request, "id_destinatario");
        // Refused when an id is missing, both are the same or a person is unknown; idchat 0 tells
        // the client that there is no chat.
        if (!from || !to || *from == *to || !IsPerson(db, *from) || !IsPerson(db, *to))
            return Reply::Json(QJsonObject{{"Chat", QJsonObject{{"idchat", 0}, {"estado", "rechazado"}}}});
        // Has to be asked before ChatOf, which creates the chat; afterwards the answer would be
        // yes in every case. The pair is ordered in the same way as there.
        const bool existed = db.scalar("SELECT COUNT(*) FROM chats WHERE usuario_a = ? AND usuario_b = ?",
                                       {std::min(*from, *to), std::max(*from, *to)})
                                 .toInt()
            == 1;
        const int chat = ChatOf(db, *from, *to);
        return Reply::Json(
            QJsonObject{{"Chat", QJsonObject{{"idchat", chat}, {"estado", existed ? "existe" : "nuevo"}}}});
    });

    // The last `limite` messages, oldest first.
    area.post("chat/get_mensajes_chat.php", [](const Request& request, Db& db) {
        // The innermost query takes the newest messages by id, and the outer one turns them round.
        // If a chat holds messages 1 to 50, a limit of 32 returns 19 to 50 in ascending order. An
        // unknown chat gives an empty "Mensajes".
        return Reply::JsonText(db.json(
            "SELECT json_object('Mensajes', json_group_array(json_object('id', id, 'destinatario', destinatario,"
            "  'remitente', remitente, 'visto', visto, 'texto', texto, 'fecha', fecha))) "
            "FROM (SELECT * FROM (SELECT * FROM chat_mensajes WHERE id_chat = ? ORDER BY id DESC LIMIT ?) ORDER BY id)",
            {Id(request, "id_chat").value_or(0), Limit(request)}));
    });

    area.post("chat/post_mensaje_chat.php", [](const Request& request, Db& db) {
        const auto chat = Id(request, "id_chat");
        const auto from = Id(request, "id_remitente");
        const auto to = Id(request, "id_destinatario");
        const QString text = request.value("texto");
        // Sender and recipient differ and both belong to the chat, so together they are its two
        // people. A text of blanks is refused, but an accepted one is stored untrimmed.
        if (!chat || !from || !to || *from == *to || text.trimmed().isEmpty() || !InChat(db, *chat, *from)
            || !InChat(db, *chat, *to))
            return Reply::Text("error");
        db.exec("INSERT INTO chat_mensajes (id_chat, remitente, destinatario, texto, fecha) VALUES (?, ?, ?, ?, ?)",
                {*chat, *from, *to, text, Stamp(Clock::Now())});
        // A new message brings the chat back into the list of both people, whichever of them had
        // archived it.
        db.exec("DELETE FROM chats_archivados WHERE id_chat = ?", {*chat});
        // Runs after the insert, or the count would miss the new message. The sender's badge
        // counts messages sent to them and does not change.
        UpdateBadge(db, *to);
        return Reply::Text("true");
    });

    area.get("chat/put_cerrar_chat.php", [](const Request& request, Db& db) {
        const auto chat = Id(request, "id_chat");
        const auto user = Id(request, "id_usuario");
        if (!chat || !user || !InChat(db, *chat, *user))
            return Reply::Text("error");
        // IGNORE makes closing a chat twice harmless. The messages stay, and the row hides the
        // chat from this user alone until the next message removes it.
        db.exec("INSERT OR IGNORE INTO chats_archivados (id_chat, id_usuario) VALUES (?, ?)", {*chat, *user});
        return Reply::Text("true");
    });

    area.post("chat/put_mensaje_visto.php", [](const Request& request, Db& db) {
        const auto chat = Id(request, "id_chat");
        const auto user = Id(request, "id_usuario");
        if (!chat || !user || !InChat(db, *chat, *user))
            return Reply::Text("error");
        // Touches only what was sent to this user; the messages they sent stay unseen until the
        // other side opens the chat.
        db.exec("UPDATE chat_mensajes SET visto = 1 WHERE id_chat = ? AND destinatario = ?", {*chat, *user});
        // The badge covers all chats of the user, so it falls to the number still unseen
        // elsewhere, not necessarily to 0.
        UpdateBadge(db, *user);
        return Reply::Text("true");
    });

    area.get("chat/get_lista_grupos.php", [](const Request& request, Db& db) {
        // Asks whether there is a picture instead of loading its bytes, which are served by their
        // own address.
        const QList<QVariantMap> rows =
            db.query("SELECT g.id, g.id_moderador, g.nombre, g.version, g.foto IS NOT NULL AS con_foto FROM grupos g "
                     "JOIN grupo_miembros m ON m.id_grupo = g.id WHERE m.id_usuario = ? ORDER BY g.id",
                     {Id(request, "id_usuario").value_or(0)});
        QJsonArray groups;
        for (const QVariantMap& row : rows) {
            const int id = row.value("id").toInt();
            groups.append(QJsonObject{
                {"id", id},
                {"id_moderador", row.value("id_moderador").toInt()},
                {"nombre", row.value("nombre").toString()},
                {"url_img",
                 row.value("con_foto").toBool() ? GroupPicture(request, id, row.value("version").toInt()) : QString()},
                {"visto", true}});
        }
        return Reply::Json(QJsonObject{{"grupos", groups}});
    });

    // Group texts are kept as written and leave Base64-encoded three times.
    area.get("chat/get_mensajes_grupo.php", [](const Request& request, Db& db) {
        // As in direct chats, the newest messages are taken first and then put back in ascending
        // order. The group's id arrives as id_chat.
        const QList<QVariantMap> rows = db.query(
            "SELECT * FROM (SELECT * FROM grupo_mensajes WHERE id_grupo = ? ORDER BY id DESC LIMIT ?) ORDER BY id",
            {Id(request, "id_chat").value_or(0), Limit(request)});
        QJsonArray messages;
        for (const QVariantMap& row : rows)
            messages.append(QJsonObject{{"texto", Passwords::EncodeLikeApp(row.value("texto").toString())},
                                        {"fecha", row.value("fecha").toString()},
                                        {"visto", 0},
                                        {"id_usuario", row.value("id_usuario").toInt()}});
        return Reply::Json(QJsonObject{{"mensajes", messages}});
    });

    area.post("chat/post_mensaje_grupo.php", [](const Request& request, Db& db) {
        const auto group = Id(request, "id_chat");
        const auto from = Id(request, "id_remitente");
        const QString text = request.value("texto");
        // Only members may write, and a text of blanks is refused.
        if (!group || !from || text.trimmed().isEmpty() || !InGroup(db, *group, *from))
            return Reply::Text("error");
        // No badge is recounted, because UpdateBadge counts direct messages only.
        db.exec("INSERT INTO grupo_mensajes (id_grupo, id_usuario, texto, fecha) VALUES (?, ?, ?, ?)",
                {*group, *from, text, Stamp(Clock::Now())});
        return Reply::Text("true");
    });

    // The members, without the one who asks; only a member may ask.
    area.get("chat/get_lista_usuarios_grupo.php", [](const Request& request, Db& db) {
        const int user = Id(request, "id_usuario").value_or(0);
        const int group = Id(request, "id_chat").value_or(0);
        // A missing id has become 0 and ends here too, so an outsider and an incomplete request
        // get the same empty list.
        if (!InGroup(db, group, user))
            return Reply::Json(QJsonObject{{"usuarios", QJsonArray()}});
        // The sort by name is done in the subquery, so that the array is built from rows already
        // in order.
        return Reply::JsonText(db.json(
            "SELECT json_object('usuarios', json_group_array(json_object('id', p.id, 'primer_nombre', p.primer_nombre,"
            "  'segundo_nombre', p.segundo_nombre, 'apellido_paterno', p.apellido_paterno,"
            "  'apellido_materno', p.apellido_materno, 'token', p.token))) "
            "FROM (SELECT p.* FROM personas p JOIN grupo_miembros m ON m.id_usuario = p.id"
            "      WHERE m.id_grupo = ? AND p.id <> ? ORDER BY p.primer_nombre, p.apellido_paterno) p",
            {group, user}));
    });

    area.post("chat/post_edit_grupo.php", [](const Request& request, Db& db) {
        const auto group = Id(request, "id_chat");
        if (!group || !db.scalar("SELECT COUNT(*) FROM grupos WHERE id = ?", {*group}).toInt())
            return Reply::Text("error");
        const QStringList users = request.value("usuarios").split(u',', Qt::SkipEmptyParts);
        // Checks the whole list before anything is written: "2,3,x" changes nothing and answers
        // "error". Empty parts are skipped, so "2,3," is accepted.
        for (const QString& user : users) {
            bool ok = false;
            const int id = user.trimmed().toInt(&ok);
            if (!ok || !IsPerson(db, id))
                return Reply::Text("error");
        }
        QByteArray picture;
        // Without "img" the picture stays empty, and the group's present one is left alone below.
        if (request.has("img")) {
            picture = QByteArray::fromBase64(request.value("img").toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (QImage::fromData(picture, "JPEG").isNull())
                return Reply::Text("error");
        }
        // Members and picture are stored together or not at all.
        db.transaction([&] {
            // IGNORE lets the list name people who are already in the group.
            for (const QString& user : users)
                db.exec("INSERT OR IGNORE INTO grupo_miembros (id_grupo, id_usuario) VALUES (?, ?)",
                        {*group, user.trimmed().toInt()});
            // The version rises in the same statement as the picture changes, so GroupPicture
            // gives a new address exactly when there is something new to load.
            if (!picture.isEmpty())
                db.exec("UPDATE grupos SET foto = ?, version = version + 1 WHERE id = ?", {picture, *group});
        });
        return Reply::Text("true");
    });

    area.get("chat/post_remove_usuario_grupo.php", [](const Request& request, Db& db) {
        const auto group = Id(request, "id_chat");
        if (!group)
            return Reply::Text("error");
        // The moderator is excluded in the statement itself: with moderator 1, the list "1,2"
        // removes only 2. A part that is no number becomes 0 and matches no member, and the answer
        // is "true" even when nobody was removed.
        for (const QString& user : request.value("id_usuario").split(u',', Qt::SkipEmptyParts))
            db.exec("DELETE FROM grupo_miembros WHERE id_grupo = ? AND id_usuario = ? "
                    "AND id_usuario <> (SELECT id_moderador FROM grupos WHERE id = ?)",
                    {*group, user.trimmed().toInt(), *group});
        return Reply::Text("true");
    });

    area.post("chat/post_nuevo_grupo.php", [](const Request& request, Db& db) {
        const auto moderator = Id(request, "id_moderador");
        const QString name = request.value("nombre_grupo").trimmed();
        if (!moderator || name.isEmpty() || !IsPerson(db, *moderator))
            return Reply::Text("false");
        qint64 id = 0;
        // The group and its first member are created together. A group without that row would not
        // appear in the moderator's list, which is built from grupo_miembros.
        db.transaction([&] {
            id = db.insert("INSERT INTO grupos (nombre, id_moderador) VALUES (?, ?)", {name, *moderator});
            db.exec("INSERT INTO grupo_miembros (id_grupo, id_usuario) VALUES (?, ?)", {id, *moderator});
        });
        return Reply::Json(QJsonObject{{"estado", "creado"}, {"id_grupo", id}});
    });

    // Only the moderator deletes a group.
    area.post("chat/put_remove_grupo.php", [](const Request& request, Db& db) {
        const auto group = Id(request, "id_chat");
        const auto user = Id(request, "id_usuario");
        // An unknown group and a user who is not its moderator give the same count of 0, and so
        // the same answer.
        if (!group || !user
            || db.scalar("SELECT COUNT(*) FROM grupos WHERE id = ? AND id_moderador = ?", {*group, *user}).toInt() != 1)
            return Reply::Text("false");
        // Messages and members refer to the group, so they go before it. The transaction prevents
        // a group that is left standing without its members.
        db.transaction([&] {
            db.exec("DELETE FROM grupo_mensajes WHERE id_grupo = ?", {*group});
            db.exec("DELETE FROM grupo_miembros WHERE id_grupo = ?", {*group});
            db.exec("DELETE FROM grupos WHERE id = ?", {*group});
        });
        return Reply::Text("eliminado");
    });

    // The path starts with a slash and matches what GroupPicture builds beside the media folder.
    area.get("/chat-media/grupo.php", [](const Request& request, Db& db) {
        const QByteArray picture =
            db.scalar("SELECT foto FROM grupos WHERE id = ?", {Id(request, "id").value_or(0)}).toByteArray();
        // An unknown group and one without a picture both get a 404.
        if (picture.isEmpty())
            return Reply::Status(404);
        return Reply::Bytes(picture, "image/jpeg");
    });
}
