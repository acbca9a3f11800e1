/*
 * Answers HTTP on two loopback listeners, one for services, media and analytics and one for web
 * pages. Each request passes through handle, which builds a Request, looks for a fault, takes the
 * reply from faultReply or dispatch, records it, and then sends, delays, withholds, streams or
 * cuts it. The constructor collects the areas first, because their routes, schemas, seeds and demo
 * users feed the route table and the database. Replies that stay open live in m_open or m_streams
 * until they are sent or their socket disconnects. The addresses carry real ports only after start
 * has succeeded.
 */
#include "server/Server.h"

#include "server/Db.h"
#include "server/Forecast.h"
#include "server/HttpListener.h"
#include "server/Media.h"
#include "server/Pages.h"
#include "server/Passwords.h"
#include "server/PushRelay.h"
#include "server/Rut.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcStandIn, "velunda.standin", QtInfoMsg)

namespace StandIn {

namespace {

// Both prefixes end in a slash and are cut off by their length, so what remains has no leading
// slash.
constexpr auto ServicesPrefix = "/qn/ws/";
constexpr auto MediaPrefix = "/media/";

using Status = QHttpServerResponder::StatusCode;

// These names are the keys that dispatch looks up in the route table. "OTHER" is not empty, so it
// is not taken for the "" that stands for any method there.
QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

// Header names are compared without case, as HTTP asks. The first match wins, and a missing header
// gives an empty value.
QByteArray header(const QHttpServerRequest& request, const QByteArray& name)
{
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Gives the body for the faults that do answer something; handle carries out the others on the
// connection itself.
Reply faultReply(const Fault& fault)
{
    switch (fault.kind) {
    case Fault::Kind::ServerError:
        return Reply::Html("<!DOCTYPE html><html><head><title>500 Internal Server Error</title></head><body>"
                           "<h1>Internal Server Error</h1><p>The server encountered an internal error and was "
                           "unable to complete your request.</p></body></html>",
                           500);
    case Fault::Kind::Empty:
        return Reply::Text({});
    case Fault::Kind::Garbage:
        // The JSON stops in the middle of a string, so a parser must reject it.
        return Reply::JsonText(R"([{"id":1,"titulo":"Corte de ag)");
    case Fault::Kind::HtmlError:
        return Reply::Html("<br />\n<b>Fatal error</b>:  Uncaught PDOException: SQLSTATE[HY000] [2002] Connection "
                           "refused in /var/www/html/qn/ws/conexion.php:12\nStack trace:\n#0 {main}\n  thrown in "
                           "<b>/var/www/html/qn/ws/conexion.php</b> on line <b>12</b><br />\n");
    case Fault::Kind::Says:
        return Reply::Text(fault.body);
    // Late takes its reply from dispatch and does not come here. For the other three handle never
    // sends the reply below, which only fills the variable.
    case Fault::Kind::Late:
    case Fault::Kind::Never:
    case Fault::Kind::Drop:
    case Fault::Kind::Endless:
        break;
    }
    return Reply::Status(500);
}

// Turns "/qn/ws/post_push_generico.php" into "post_push_generico.php", the form in which handle
// records a service request. Faults and lookups go through here so that both spellings meet the
// same entry.
QString key(const QString& path)
{
    // A test may name a service route with or without the prefix of the services.
    return path.startsWith(ServicesPrefix) ? path.mid(qsizetype(qstrlen(ServicesPrefix))) : path;
}

} // namespace

// The order matters: all areas must be in m_areas before the database is looked at, since the
// fingerprint covers every schema.
Server::Server(const QString& databaseFile, QObject* parent)
    : QObject(parent)
    , m_databaseFile(databaseFile)
    , m_media(std::make_unique<Media>())
    , m_push(new PushRelay(this))
{
    for (const AreaRegistry::Entry& entry : AreaRegistry::All()) {
        Area area(entry.name);
        entry.setup(area);
        m_areas.append(area);
    }
    // The core area comes last, so if another area has already declared one of its routes,
    // addRoutes keeps that one and notes the duplicate.
    Area core("servidor");
    registerCoreRoutes(core);
    m_areas.append(core);
    for (const Area& area : std::as_const(m_areas))
        addRoutes(area);
    // Opened before the check, which has to query the file.
    m_db = std::make_unique<Db>(m_databaseFile);
    // A data file goes on where it left off, unless the tables of the areas have changed since.
    if (!keepsItsData())
        setUpDatabase();

    m_listener =
        new HttpListener([this](const QHttpServerRequest& request,
                                QHttpServerResponder&& responder) { handle(request, std::move(responder), false); },
                         this);
    m_pages =
        new HttpListener([this](const QHttpServerRequest& request,
                                QHttpServerResponder&& responder) { handle(request, std::move(responder), true); },
                         this);
    // Push shares the services listener, which is why pushUrl uses m_port and not m_pagesPort.
    m_listener->acceptWebSockets("/push");
    m_push->attach(m_listener);
}

// Ends the push clients and drops the open responders while their sockets still exist, and only
// then deletes the listeners. Left to QObject, the listeners would go after the members that their
// callbacks use, such as the maps and the database.
Server::~Server()
{
    m_push->closeAll();
    m_open.clear();
    m_streams.clear();
    delete m_pages;
    delete m_listener;
}

bool Server::start(quint16 port, quint16 pagesPort)
{
    // Keeps the port that listen gives back, not the one asked for; 0 counts as failure. The pages
    // listener is not tried when the first has failed.
    m_port = m_listener->listen(QHostAddress::LocalHost, port);
    m_pagesPort = m_port ? m_pages->listen(QHostAddress::LocalHost, pagesPort) : 0;
    if (!m_port || !m_pagesPort) {
        qCWarning(lcStandIn) << "cannot listen on 127.0.0.1 ports" << port << pagesPort;
        return false;
    }
    return true;
}

QUrl Server::baseUrl() const
{
    return QUrl(QString("http://127.0.0.1:%1%2").arg(m_port).arg(ServicesPrefix));
}

QString Server::mediaUrl(const QString& path) const
{
    // The port goes in first, then prefix and path together, so a "%1" within the path is left
    // alone. An empty path gives the base that handle puts into each Request.
    return QString("http://127.0.0.1:%1%2%3").arg(m_port).arg(MediaPrefix, path);
}

QUrl Server::pagesUrl() const
{
    return QUrl(QString("http://127.0.0.1:%1/").arg(m_pagesPort));
}

QUrl Server::pushUrl() const
{
    return QUrl(QString("ws://127.0.0.1:%1/push").arg(m_port));
}

QUrl Server::analyticsUrl() const
{
    return QUrl(QString("http://127.0.0.1:%1/analytics/").arg(m_port));
}

QUrl Server::forecastUrl() const
{
    return QUrl(QString("http://127.0.0.1:%1/clima/").arg(m_port));
}

QList<DemoUser> Server::demoUsers() const
{
    QList<DemoUser> all;
    for (const Area& area : m_areas)
        all += area.demoUsers();
    return all;
}

RecordedRequest Server::last(const QString& path) const
{
    const QString wanted = key(path);
    // Searches from the newest record back, so the first match is the latest request.
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (it->path == wanted)
            return *it;
    }
    return {};
}

QList<RecordedRequest> Server::all(const QString& path) const
{
    const QString wanted = key(path);
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : m_requests) {
        if (request.path == wanted)
            found.append(request);
    }
    return found;
}

void Server::fault(const QString& path, const Fault& fault)
{
    // A second fault for the same path replaces the first. The table serves both listeners, so a
    // page can be made to fail by its full path.
    m_faults.insert(key(path), fault);
}

// Affects requests still to come; replies already held back stay held until they are sent or cut.
void Server::clearFaults()
{
    m_faults.clear();
    m_servicesFault.reset();
}

// Clears the lists before it rebuilds the database, so errors from the new setup remain in
// m_errors. Routes, connections and replies held back are left as they are.
void Server::reset()
{
    m_faults.clear();
    m_servicesFault.reset();
    m_requests.clear();
    m_unknownRoutes.clear();
    m_errors.clear();
    m_analytics.clear();
    setUpDatabase();
}

QStringList Server::subscribers() const
{
    return m_push->subscribers();
}

int Server::pushTo(const QString& subscription, const QString& title, const QString& message, const QJsonObject& data)
{
    return m_push->pushTo(subscription, title, message, data);
}

// Hashes the SQL texts in area order, so a changed text or a changed order gives another value.
// Seeds are not part of it: new demo rows alone do not renew a kept file.
QString Server::schemaFingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Area& area : m_areas) {
        for (const QString& sql : area.schemas())
            hash.addData(sql.toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

// True only for a file whose stored fingerprint equals that of the present schemas. Data in memory
// is set up on each run.
bool Server::keepsItsData()
{
    if (m_databaseFile.isEmpty())
        return false;
    // Asks for the table first, because selecting from a missing one is an error in SQLite.
    if (m_db->scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'standin_meta'").toInt() == 0)
        return false; // a new file
    return m_db->scalar("SELECT valor FROM standin_meta WHERE clave = 'esquema'").toString() == schemaFingerprint();
}

// Builds in a fixed order: meta table, all schemas, all seeds, then the passwords of the demo
// users. Each step needs what the earlier ones made.
void Server::setUpDatabase()
{
    // Clears the Db in place when there is one, so a reference taken from db() still holds after a
    // reset.
    if (m_db)
        m_db->clear();
    else
        m_db = std::make_unique<Db>(m_databaseFile);
    try {
        m_db->script("CREATE TABLE standin_meta (clave TEXT PRIMARY KEY, valor TEXT NOT NULL)");
        m_db->exec("INSERT INTO standin_meta (clave, valor) VALUES ('esquema', ?)", {schemaFingerprint()});
        for (const Area& area : std::as_const(m_areas)) {
            for (const QString& sql : area.schemas())
                m_db->script(sql);
        }
        // The seeds run once every table exists, so an area may fill or refer to tables of
        // another. One transaction covers them all.
        m_db->transaction([this] {
            for (const Area& area : std::as_const(m_areas)) {
                for (const auto& seed : area.seeds())
                    seed(*m_db);
            }
        });
        for (const DemoUser& user : demoUsers()) {
            const std::optional<Rut> rut = Rut::Parse(user.rut);
            // A RUT that cannot be read or has a wrong check digit counts as 0 rows without a
            // query. It is then reported just like one that matches nobody, and so is one that
            // matches several rows.
            const int changed = rut && rut->isValid()
                ? m_db->exec("UPDATE personas SET clave_hash = ? WHERE rut = ? AND dv = ?",
                             {QString::fromLatin1(Passwords::Hash(user.password)), rut->number, rut->checkDigit})
                : 0;
            if (changed != 1)
                m_errors.append("demo sign-in " + user.rut + " names no colleague");
        }
    } catch (const std::exception& error) {
        // The exception ends here, so the constructor or reset still returns. The steps after the
        // failing one are skipped, and errors() tells why.
        m_errors.append(QString::fromUtf8(error.what()));
        qCCritical(lcStandIn) << "the demo data cannot be set up:" << error.what();
    }
    for (const QString& error : std::as_const(m_errors))
        qCWarning(lcStandIn).noquote() << error;
}

// The first declaration of a method and path wins; a later one is noted and left out. A handler
// for "" and one for "GET" may share a path, and dispatch prefers the exact one.
void Server::addRoutes(const Area& area)
{
    for (const Area::Route& route : area.routes()) {
        QHash<QString, Handler>& methods = m_routes[route.path];
        if (methods.contains(route.method)) {
            m_errors.append(QString("%1 %2 is declared twice (area %3)")
                                .arg(route.method.isEmpty() ? QString("ANY") : route.method, route.path, area.name()));
            continue;
        }
        methods.insert(route.method, route.handler);
    }
}

// Serves both listeners; pages tells which one the request came in on.
void Server::handle(const QHttpServerRequest& incoming, QHttpServerResponder&& responder, bool pages)
{
    const QString fullPath = incoming.url().path();
    Request request;
    request.method = methodName(incoming.method());
    // On the services listener "/qn/ws/x.php" becomes "x.php", while "/media/a.jpg" stays whole.
    // The pages listener keeps the full path even when it starts with the prefix.
    request.path = !pages && fullPath.startsWith(ServicesPrefix) ? key(fullPath) : fullPath;
    // Taken still encoded, so an "&" or "=" inside a value cannot be mistaken for a separator
    // before DecodeForm splits the text. The record keeps this raw form too.
    const QByteArray rawQuery = incoming.url().query(QUrl::FullyEncoded).toUtf8();
    request.query = Request::DecodeForm(rawQuery);
    request.body = incoming.body();
    // Compares only the start, since the type may be followed by a part such as "; charset=UTF-8".
    if (header(incoming, "content-type").toLower().startsWith("application/x-www-form-urlencoded"))
        request.form = Request::DecodeForm(request.body);
    request.mediaBase = QUrl(mediaUrl({}));
    request.push = [this](const QString& subscription, const QString& title, const QString& message,
                          const QJsonObject& data) { return m_push->pushTo(subscription, title, message, data); };

    // Made before dispatch, which needs its method and path for error messages. The status stays 0
    // until the outcome is known.
    RecordedRequest record{request.method, request.path, rawQuery, request.query, request.form, request.body, 0};
    const bool service = !pages && fullPath.startsWith(ServicesPrefix);
    const bool ownFault = m_faults.contains(request.path);
    // A fault set for the path goes before the one for all services. When there is neither, the
    // value is a filler that faulted keeps from being used.
    const Fault fault = ownFault ? m_faults.value(request.path)
                                 : m_servicesFault.value_or(Fault::Of(Fault::Kind::ServerError, Seconds(-1)));
    // The general fault reaches only paths under the services prefix on the services listener, so
    // media, analytics and pages go on working.
    const bool faulted = ownFault || (service && m_servicesFault);
    // Removes the path's entry before replying, so the next request is answered normally. The copy
    // in fault still steers this one.
    if (faulted && fault.onlyOnce)
        m_faults.remove(request.path);

    Reply reply;
    // A late reply comes from the real route, whose changes to the database happen now and not
    // after the delay. With any other fault the route does not run at all.
    if (faulted && fault.kind != Fault::Kind::Late)
        reply = faultReply(fault);
    else
        reply = dispatch(request, pages, record);

    const bool never = faulted && fault.kind == Fault::Kind::Never;
    const bool drop = faulted && fault.kind == Fault::Kind::Drop;
    const bool endless = faulted && fault.kind == Fault::Kind::Endless;
    // 0 stands for a request that gets no answer. An endless reply counts as 200, the status line
    // that streamForever writes.
    record.status = never || drop ? 0 : endless ? 200 : reply.status;
    // Recorded and announced before anything is sent, so a slot on received already finds the
    // request in requests(). A late reply is recorded here as well, with the status it will have.
    m_requests.append(record);
    qCDebug(lcStandIn).noquote() << record.method << Pages::LoggedPath(record.path) << record.status;
    emit received(record);

    if (never) {
        keepOpen(std::move(responder));
    } else if (endless) {
        streamForever(std::move(responder));
    } else if (drop) {
        // The socket is fetched first because keepOpen moves the responder away. Holding the
        // responder before the abort lets the disconnect handler remove it while the socket still
        // exists.
        QTcpSocket* socket = responder.socket();
        keepOpen(std::move(responder));
        socket->abort();
    } else if (faulted && fault.kind == Fault::Kind::Late) {
        QTcpSocket* socket = responder.socket();
        const quint64 id = keepOpen(std::move(responder));
        // The socket is the context: a client that has gone takes the wait with it.
        Clock::After(fault.delay, socket, [this, id, reply] {
            // Looked up again by id after the wait, since cutHeld or a disconnect may have removed
            // the entry. Erasing it after the send lowers heldCount.
            const auto open = m_open.find(id);
            if (open != m_open.end()) {
                send(*open->second.responder, reply);
                m_open.erase(open);
            }
        });
    } else {
        send(responder, reply);
    }
}

// Finds who answers: pages on their own listener; otherwise media, the two analytics addresses,
// then the route table. Whatever finds no answer drops to the 404 at the end.
Reply Server::dispatch(const Request& request, bool pages, RecordedRequest& record)
{
    try {
        if (pages) {
            if (auto page = Pages::Serve(request, *m_db))
                return *page;
        } else if (request.path.startsWith(MediaPrefix)) {
            // "/media/a/b.jpg" asks for "a/b.jpg". A file that is not found ends as an unknown
            // route.
            if (auto file = m_media->serve(request.path.mid(qsizetype(qstrlen(MediaPrefix))), *m_db))
                return *file;
        } else if (request.path == "/analytics/events" && request.method == "POST") {
            return analyticsRoute(request, AnalyticsRecord::Kind::Event);
        } else if (request.path == "/analytics/screens" && request.method == "POST") {
            return analyticsRoute(request, AnalyticsRecord::Kind::Screen);
        } else {
            // constFind leaves the table as it is, where operator[] would add an empty entry for
            // each unknown path.
            const auto methods = m_routes.constFind(request.path);
            if (methods != m_routes.cend()) {
                // Takes the handler for this very method, or else the one for any method. A known
                // path with neither gives the same 404 as an unknown path.
                const auto handler = methods->contains(request.method) ? methods->constFind(request.method)
                                                                       : methods->constFind(QString());
                if (handler != methods->cend())
                    return (*handler)(request, *m_db);
            }
        }
    } catch (const std::exception& error) {
        // A route that throws gives a 500 and a note in m_errors, and the server goes on with the
        // next request.
        const QString message = record.method + ' ' + record.path + ": " + QString::fromUtf8(error.what());
        m_errors.append(message);
        qCWarning(lcStandIn).noquote() << message;
        return Reply::Html("<h1>Internal Server Error</h1>", 500);
    }
    m_unknownRoutes.append(record.method + ' ' + record.path);
    qCWarning(lcStandIn).noquote() << "no route for" << record.method << record.path;
    return {404, "Not Found", "text/plain; charset=utf-8"};
}

Reply Server::analyticsRoute(const Request& request, AnalyticsRecord::Kind kind)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    const QJsonObject object = document.object();
    // JSON that is not an object, such as an array, gives an empty object, so it fails on the
    // missing name and gets the 400 too.
    if (error.error != QJsonParseError::NoError || !object.value("name").isString())
        return {400, "expected {\"name\": \"...\"}", "text/plain; charset=utf-8"};
    AnalyticsRecord record;
    record.kind = kind;
    record.name = object.value("name").toString();
    // Only events carry a parameter; one sent with a screen is ignored, and so is one that is not
    // an object.
    if (kind == AnalyticsRecord::Kind::Event && object.value("parameter").isObject()) {
        const QJsonObject parameter = object.value("parameter").toObject();
        record.hasParameter = true;
        record.parameterName = parameter.value("name").toString();
        record.parameterValue = parameter.value("value");
    }
    m_analytics.append(record);
    return Reply::Status(204);
}

void Server::send(QHttpServerResponder& responder, const Reply& reply)
{
    // A 204 has no body, and neither has an error without text, so both go out as a bare status.
    // An empty reply below 300 still carries its content type.
    const auto status = Status(reply.status);
    if (reply.status == 204 || (reply.body.isEmpty() && reply.status >= 300))
        responder.write(status);
    else
        responder.write(reply.body, {{"Content-Type", reply.contentType}}, status);
}

void Server::streamForever(QHttpServerResponder&& responder)
{
    // Fetched before the responder is moved into m_streams.
    QTcpSocket* socket = responder.socket();
    // Kept apart from the replies held back: a stream is on its way, and a client waits on it as on any other.
    QHttpServerResponder& open = *m_streams.at(keepOpen(std::move(responder), m_streams)).responder;
    open.writeStatusLine(Status::Ok);
    open.writeHeader("Content-Type", "application/json");
    // No length and no end: the body lasts as long as the connection.
    open.writeBody("[");
    // One row is 34 bytes, so the block has 34 × 2048 = 69632 bytes. It is built once and shared
    // by all streams.
    static const QByteArray rows = QByteArray(R"({"id":1,"titulo":"Corte de agua"},)").repeated(2048);
    const auto more = [socket] {
        // Tops up until at least 4 × 69632 = 278528 bytes wait to be sent. Fewer than five blocks
        // can be waiting, so a slow client does not make the buffer grow without end.
        while (socket->bytesToWrite() < 4 * rows.size())
            socket->write(rows);
    };
    // The socket is the context: the stream ends with its connection.
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    // Puts the first rows in the buffer; after that each bytesWritten calls for more.
    more();
}

void Server::cutHeld()
{
    // The sockets are gathered first because abort emits disconnected, whose handler erases from
    // these maps. Aborting inside the loop over a map would pull the current entry away.
    QList<QTcpSocket*> sockets;
    // Endless streams are cut as well, although heldCount leaves them out.
    for (const auto* kept : {&m_open, &m_streams}) {
        for (const auto& [id, open] : *kept)
            sockets.append(open.socket);
    }
    // Each cut socket takes its responder along as it disconnects.
    for (QTcpSocket* socket : sockets)
        socket->abort();
    m_open.clear();
    m_streams.clear();
}

quint64 Server::keepOpen(QHttpServerResponder&& responder)
{
    return keepOpen(std::move(responder), m_open);
}

// The handler below keeps a reference to kept, so it must be a map that lives as long as the
// server, as m_open and m_streams do.
quint64 Server::keepOpen(QHttpServerResponder&& responder, std::map<quint64, Open>& kept)
{
    QTcpSocket* socket = responder.socket();
    // One counter serves both maps, so a key is never used twice; the first is 1.
    const quint64 id = ++m_lastOpen;
    kept.emplace(id, Open{socket, std::make_unique<QHttpServerResponder>(std::move(responder))});
    // The responder goes while its socket is still there: it must never outlive it.
    connect(socket, &QTcpSocket::disconnected, this, [&kept, socket] {
        // Erases by socket, so every reply held for that connection goes. If the reply has already
        // been sent, there is nothing left to erase.
        std::erase_if(kept, [socket](const auto& open) { return open.second.socket == socket; });
    });
    return id;
}

// Service routes are named without the prefix, as handle has already cut it off when dispatch
// looks them up.
void Server::registerCoreRoutes(Area& area)
{
    area.get(Forecast::Path, [](const Request& request, Db&) { return Forecast::Answer(request); });
    // A section asks for a push to other users' devices: token holds one subscription or several joined by ",".
    area.post("post_push_generico.php", [this](const Request& request, Db&) {
        const QString titulo = request.value("titulo");
        const QString mensaje = request.value("mensaje");
        const std::optional<qint64> modulo = request.number("id_modulo");
        // "a, ,b" splits into "a", " " and "b"; trimming empties the middle one and removeAll
        // drops it, leaving two. SkipEmptyParts alone would keep the blank.
        QStringList tokens = request.value("token").split(',', Qt::SkipEmptyParts);
        for (QString& token : tokens)
            token = token.trimmed();
        tokens.removeAll(QString());
        // Only a null title or message is refused; one that is empty but not null goes through.
        if (tokens.isEmpty() || titulo.isNull() || mensaje.isNull() || !modulo)
            return Reply::Json(QJsonObject{{"estado", "rechazado"}, {"motivo", "faltan campos"}});
        const QJsonObject data{{"id_modulo", double(*modulo)}, {"id_item", "-1"}};
        int delivered = 0;
        // Adds up what each push reports. A subscription named twice is pushed to twice and
        // counted each time.
        for (const QString& token : std::as_const(tokens))
            delivered += m_push->pushTo(token, titulo, mensaje, data);
        return Reply::Json(QJsonObject{{"success", true}, {"recipients", delivered}});
    });
    // After every sign-in the app uploads the push subscription of the device.
    area.post("put_actualizar_token_usuario.php", [](const Request& request, Db& db) {
        const std::optional<qint64> user = request.number("id_usuario");
        if (!user || !request.has("token"))
            return Reply::Text("false");
        // An id that matches no colleague changes no row and answers "false". Storing the same
        // token again still counts as a change in SQLite, so it answers "true".
        const int changed = db.exec("UPDATE personas SET token = ? WHERE id = ?", {request.value("token"), *user});
        return Reply::Text(changed == 1 ? "true" : "false");
    });
}

} // namespace StandIn
