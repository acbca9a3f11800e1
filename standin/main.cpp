// velunda-standin: the local stand-in for the company's web services, as a program of its own.

#include "server/Db.h"
#include "server/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <functional>

namespace {

/// Copies rows of `table` that match `where`, round and round, until `count` of them match; `copied` is told
/// each new row's id and the id of the row it copies.
void Repeat(StandIn::Db& db, const QString& table, const QString& columns, const QString& where, int count,
            const std::function<void(qint64, qint64)>& copied = {})
{
    // The source rows are listed once, before the first insert, so copies never become sources
    // themselves.
    const QList<QVariantMap> originals =
        db.query(QStringLiteral("SELECT id FROM %1 WHERE %2 ORDER BY id").arg(table, where));
    // Besides having nothing to copy, an empty list would make the modulo below divide by zero.
    if (originals.isEmpty())
        return;
    // The column list must leave out id, so that the copy gets a new one, and must include the
    // column that `where` tests, or the copies would not match it. Names and condition are spliced
    // in as text, so they have to come from the program itself.
    const QString copy = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE id = ?").arg(table, columns);
    // Counting starts at the rows already there, so nothing is added or removed if they reach
    // `count`. With ids 4, 7 and 9 and a count of 5, the copies are made from 4 and then 7.
    for (qsizetype have = originals.size(); have < count; ++have) {
        const qint64 source = originals[have % originals.size()].value("id").toLongLong();
        const qint64 made = db.insert(copy, {source});
        if (copied)
            copied(made, source);
    }
}

/// Fills the long lists (news, the wall, the chats of the first demo user and the marketplace's catalogue) up to
/// `count` rows each, copying the demo rows, so that the app can be measured with lists of any length.
void FillLists(StandIn::Server& server, int count)
{
    StandIn::Db& db = server.db();
    // The demo user's RUT is cut down to the form compared with personas.rut, without dots or
    // check digit: "12.345.678-9" becomes "12345678".
    QString rut = server.demoUsers().value(0).rut;
    rut.remove(u'.');
    rut = rut.section(u'-', 0, 0);
    // A single transaction spans the whole fill, so the many inserts are not each committed on
    // their own.
    db.transaction([&] {
        Repeat(db, u"noticias"_qs,
               u"tipo, titulo, formato_app, fecha, imagen, texto, url_video, imagen_cuerpo_2, imagen_cuerpo_3, "
               "imagen_cuerpo_full, url_full, id_autor"_qs,
               u"tipo = 1"_qs, count);
        Repeat(db, u"muro"_qs, u"id_usuario, id_perfil, titulo, texto, img, foto_enviada, fecha, aprobado"_qs,
               u"aprobado = 1"_qs, count);
        // A product's pictures sit in a table of their own, so the callback copies them to the new
        // product's id; otherwise the copies would have no pictures.
        Repeat(db, u"bazar_productos"_qs,
               u"id_usuario, id_categoria, nombre, descripcion, valor, cantidad, fecha, activo"_qs, u"activo = 1"_qs,
               count, [&db](qint64 made, qint64 source) {
                   db.exec(u"INSERT INTO bazar_imagenes (id_producto, nombre, ruta, datos, orden) "
                           "SELECT ?, nombre, ruta, datos, orden FROM bazar_imagenes WHERE id_producto = ?"_qs,
                           {made, source});
               });
        // Repeat selects messages by chat, once per chat, and the index spares it a scan of the
        // growing table. A database file may already have the index from an earlier run.
        db.exec(u"CREATE INDEX IF NOT EXISTS chat_mensajes_chat ON chat_mensajes (id_chat)"_qs);
        for (const QVariantMap& chat :
             db.query(u"SELECT c.id FROM chats c JOIN personas p ON p.id IN (c.usuario_a, c.usuario_b) "
                      "WHERE p.rut = ? ORDER BY c.id"_qs,
                      {rut})) {
            const qint64 id = chat.value("id").toLongLong();
            // The count applies to each chat by itself, not to all messages together.
            Repeat(db, u"chat_mensajes"_qs, u"id_chat, remitente, destinatario, texto, fecha, visto"_qs,
                   QStringLiteral("id_chat = %1").arg(id), count);
        }
    });
}

} // namespace

// Exits with 2 for a bad port and 1 if the server cannot listen; otherwise the event loop's result
// is returned.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("velunda-standin");
    QCoreApplication::setApplicationVersion("1.0.0");

    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Talvora's web services on 127.0.0.1, with demo data.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port("port", "The port of the web services, push and analytics (0: any free one).", "N",
                                  "0");
    const QCommandLineOption pagesPort("pages-port", "The port of the web pages (default: the next one after --port).",
                                       "N", "0");
    const QCommandLineOption database("db", "Keep the data in FILE; without it, the data lives in memory.", "FILE");
    const QCommandLineOption rows("rows",
                                  "Fills the news, the wall, every chat and the marketplace to N rows each, "
                                  "copying the demo rows (to measure long lists).",
                                  "N", "0");
    parser.addOptions({port, pagesPort, database, rows});
    // Handles --help, --version and unknown options itself by ending the program, so nothing below
    // runs for them.
    parser.process(application);

    QTextStream err(stderr);
    bool portOk = false;
    bool pagesOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    uint pagesNumber = parser.value(pagesPort).toUInt(&pagesOk);
    // With --port 8080 the pages go to 8081. With port 0 the pages port stays 0 as well, so both
    // are chosen freely.
    if (!parser.isSet(pagesPort) && portNumber > 0)
        pagesNumber = portNumber + 1;
    // The range is checked before the casts to quint16, which would wrap 65536 round to 0. This
    // also catches --port 65535 without a pages port, since the next number is out of range.
    if (!portOk || !pagesOk || portNumber > 65535 || pagesNumber > 65535) {
        err << "velunda-standin: a port is a number from 0 to 65535\n";
        return 2;
    }

    StandIn::Server server(parser.value(database));
    // Text that is no number reads as 0 and skips the fill. The lists are filled before the server
    // starts, so the first request already sees them at full length.
    if (const int count = parser.value(rows).toInt(); count > 0)
        FillLists(server, count);
    if (!server.start(quint16(portNumber), quint16(pagesNumber))) {
        err << "velunda-standin: cannot listen on 127.0.0.1:" << portNumber << " and " << pagesNumber << '\n';
        return 1;
    }

    QTextStream out(stdout);
    out << "Web services: " << server.baseUrl().toString() << '\n'
        << "Web pages:    " << server.pagesUrl().toString() << '\n'
        << "Media:        " << server.mediaUrl({}) << '\n'
        << "Push:         " << server.pushUrl().toString() << '\n'
        << "Analytics:    " << server.analyticsUrl().toString() << '\n'
        << "Forecast:     " << server.forecastUrl().toString() << '\n'
        << "Data:         " << (parser.isSet(database) ? parser.value(database) : QString("in memory")) << '\n'
        << "Demo sign-ins (RUT, password):\n";
    for (const StandIn::DemoUser& user : server.demoUsers())
        out << "  " << user.rut.leftJustified(14) << user.password.leftJustified(12) << user.description << '\n';
    // These problems are reported but do not stop the program.
    for (const QString& problem : server.errors())
        err << "velunda-standin: " << problem << '\n';
    // The stream is buffered and exec() does not return until the program quits, so without the
    // flush the addresses could stay unseen.
    out.flush();
    return QCoreApplication::exec();
}
