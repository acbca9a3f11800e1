#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <stdexcept>

namespace StandIn {

/// A statement that SQLite refused, or a value that it could not bind.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The stand-in's database: SQLite in memory or in a file, reached only through prepared statements whose
/// values are bound to "?" in order. Every failure throws a DbError, which the server answers with a 500.
class Db {
public:
    using Args = QVariantList;

    /// An empty `file` keeps the database in memory.
    explicit Db(const QString& file = {});
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    /// Every row of a query, each as column name to value.
    QList<QVariantMap> query(const QString& sql, const Args& args = {});
    /// The first row, or an empty map.
    QVariantMap row(const QString& sql, const Args& args = {});
    /// The first column of the first row, or an invalid QVariant.
    QVariant scalar(const QString& sql, const Args& args = {});
    /// The first column of the first row as UTF-8: for a statement that builds its JSON in SQL with
    /// json_object() and json_group_array(). No row or NULL gives an empty text.
    QByteArray json(const QString& sql, const Args& args = {});
    /// Every row as a JSON object.
    QJsonArray rows(const QString& sql, const Args& args = {});

    /// Runs a statement that returns no rows; gives the number of rows changed.
    int exec(const QString& sql, const Args& args = {});
    /// Runs an INSERT; gives the new row's id.
    qint64 insert(const QString& sql, const Args& args = {});

    /// Runs a fixed text of several statements, such as a schema. It takes no values: anything that comes
    /// from a request goes through the forms above.
    void script(const QString& sql);

    /// Runs `work` in one transaction, rolled back if it throws.
    template <typename Work>
    void transaction(Work&& work)
    {
        begin();
        try {
            work();
        } catch (...) {
            rollback();
            throw;
        }
        commit();
    }

    /// Deletes every table, view and trigger: a fresh start on the same connection.
    void clear();

    QString file() const { return m_file; }

private:
    class Statement;
    void begin();
    void commit();
    void rollback();

    QString m_file;
    QString m_connection;
    QSqlDatabase m_database;
};

} // namespace StandIn
