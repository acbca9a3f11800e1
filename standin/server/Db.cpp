/*
 * Runs SQL for the rest of the server on one SQLite connection per object. Reads and writes go
 * through a Statement, whose constructor prepares, binds and executes or throws, so the methods
 * after it only collect results. row() and rows() build on query(), json() on scalar(), and
 * script() and clear() on exec(). begin(), commit() and rollback() act on the connection itself
 * and serve the transaction() template in the header.
 */
#include "server/Db.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>

Q_LOGGING_CATEGORY(lcDb, "velunda.standin.db", QtInfoMsg)

namespace StandIn {

namespace {
// Qt keeps connections in one process-wide registry by name, so each Db needs its own name:
// "standin-1", then "standin-2". Atomic, so that two threads cannot draw the same number.
std::atomic<int> connections{0};
}

/// One prepared statement, executed with its values bound in order.
class Db::Statement {
public:
    Statement(QSqlDatabase& database, const QString& sql, const Args& args)
        : m_query(database)
    {
        // Must be set before the query is executed. Rows are read only with next(), so Qt need not
        // cache them for moving back.
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            fail(sql);
        for (const QVariant& arg : args)
            m_query.addBindValue(arg);
        qCDebug(lcDb).noquote() << sql;
        if (!m_query.exec())
            fail(sql);
    }

    QSqlQuery& query() { return m_query; }

private:
    // Called only from the constructor, so a Statement that exists has executed. Here m_query is
    // already built and still holds the error text.
    [[noreturn]] void fail(const QString& sql)
    {
        const QString message = m_query.lastError().text() + " in: " + sql.simplified();
        qCWarning(lcDb).noquote() << message;
        throw DbError(message.toStdString());
    }

    QSqlQuery m_query;
};

Db::Db(const QString& file)
    : m_file(file)
    , m_connection(QString("standin-%1").arg(++connections))
{
    m_database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    m_database.setDatabaseName(file.isEmpty() ? QString(":memory:") : file);
    if (!m_database.open())
        throw DbError(("cannot open the database: " + m_database.lastError().text()).toStdString());
    // SQLite leaves foreign keys unenforced on a new connection unless told otherwise.
    exec("PRAGMA foreign_keys = ON");
}

Db::~Db()
{
    m_database.close();
    // Gives up the member's handle first: removeDatabase() expects that no QSqlDatabase still
    // refers to the connection.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

QList<QVariantMap> Db::query(const QString& sql, const Args& args)
{
    Statement statement(m_database, sql, args);
    QList<QVariantMap> result;
    while (statement.query().next()) {
        const QSqlRecord record = statement.query().record();
        QVariantMap row;
        // Two columns with the same name share one key and the later one wins: SELECT 1 AS a, 2 AS
        // a gives only a = 2. Joins need aliases.
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        result.append(row);
    }
    return result;
}

QVariantMap Db::row(const QString& sql, const Args& args)
{
    // Reads the whole result before taking its first row, so a broad query needs its own LIMIT.
    const QList<QVariantMap> all = query(sql, args);
    return all.isEmpty() ? QVariantMap() : all.first();
}

QVariant Db::scalar(const QString& sql, const Args& args)
{
    Statement statement(m_database, sql, args);
    return statement.query().next() ? statement.query().value(0) : QVariant();
}

QByteArray Db::json(const QString& sql, const Args& args)
{
    const QVariant value = scalar(sql, args);
    // isNull() holds both for the invalid QVariant of a missing row and for an SQL NULL.
    return value.isNull() ? QByteArray() : value.toString().toUtf8();
}

QJsonArray Db::rows(const QString& sql, const Args& args)
{
    QJsonArray result;
    for (const QVariantMap& row : query(sql, args))
        result.append(QJsonObject::fromVariantMap(row));
    return result;
}

int Db::exec(const QString& sql, const Args& args)
{
    Statement statement(m_database, sql, args);
    return statement.query().numRowsAffected();
}

qint64 Db::insert(const QString& sql, const Args& args)
{
    Statement statement(m_database, sql, args);
    return statement.query().lastInsertId().toLongLong();
}

void Db::script(const QString& sql)
{
    // SQLite prepares one statement at a time: cut the text where a statement is complete, which
    // sqlite3_complete() judges with the quotes, comments and trigger bodies in mind.
    const QByteArray text = sql.toUtf8();
    // Text gathered since the last complete statement. In VALUES('a;b') the cut after "a;" falls
    // inside quotes, so it stays here and the next piece is added. Statements run one by one: if
    // one throws, the earlier ones stay applied unless a transaction surrounds the call.
    QByteArray pending;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype semicolon = text.indexOf(';', start);
        // No semicolon left: take the rest, so the last statement may omit its own.
        if (semicolon < 0)
            semicolon = text.size() - 1;
        pending += text.mid(start, semicolon - start + 1);
        start = semicolon + 1;
        if (sqlite3_complete(pending.constData()) || start >= text.size()) {
            // Skips the blank text after the last statement and a doubled semicolon, neither of
            // which is a statement to execute.
            if (!pending.trimmed().isEmpty() && pending.trimmed() != ";")
                exec(QString::fromUtf8(pending));
            pending.clear();
        }
    }
}

void Db::clear()
{
    exec("PRAGMA foreign_keys = OFF");
    for (const QString kind : {"trigger", "view", "table"}) {
        // query() returns a finished list and has closed its cursor, so no read is open on the
        // catalogue while the loop drops objects.
        for (const QVariantMap& row : query("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE "
                                            "'sqlite_%'",
                                            {kind})) {
            // A name cannot be bound; these come from SQLite's own catalogue and are quoted as identifiers.
            const QString name = row.value("name").toString().replace('"', "\"\"");
            exec(QString("DROP %1 IF EXISTS \"%2\"").arg(kind, name));
        }
    }
    exec("PRAGMA foreign_keys = ON");
}

void Db::begin()
{
    if (!m_database.transaction())
        throw DbError(m_database.lastError().text().toStdString());
}

void Db::commit()
{
    if (!m_database.commit())
        throw DbError(m_database.lastError().text().toStdString());
}

void Db::rollback()
{
    // Does not throw, so that transaction() can rethrow the exception that work() raised.
    m_database.rollback();
}

} // namespace StandIn
