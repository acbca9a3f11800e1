#pragma once

#include "server/Embedded.h"
#include "server/Reply.h"
#include "server/Request.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace StandIn {

class Db;

/// Answers one route; it may read and change the database.
using Handler = std::function<Reply(const Request&, Db&)>;

/// One part of the services as its folder declares it: tables, demo rows, routes and demo sign-ins.
class Area {
public:
    struct Route {
        QString method; ///< "GET", "POST", or empty for any
        QString path;   ///< below the base ("noticia/x.php"), or from the root when it starts with "/"
        Handler handler;
    };

    explicit Area(QString name)
        : m_name(std::move(name))
    {
    }

    /// Statements that create this area's tables; they run in order on every fresh database.
    void schema(const QString& sql) { m_schemas.append(sql); }
    /// Fills this area's tables with demo rows, after every area's schema exists.
    void seed(std::function<void(Db&)> rows) { m_seeds.append(std::move(rows)); }

    void get(const QString& path, Handler handler) { route("GET", path, std::move(handler)); }
    void post(const QString& path, Handler handler) { route("POST", path, std::move(handler)); }
    void any(const QString& path, Handler handler) { route({}, path, std::move(handler)); }

    /// A colleague of the shared table who can sign in with `password`; the server stores its hash.
    void demoUser(const QString& rut, const QString& password, const QString& description)
    {
        m_demoUsers.append({rut, password, description});
    }

    const QString& name() const { return m_name; }
    const QStringList& schemas() const { return m_schemas; }
    const QList<std::function<void(Db&)>>& seeds() const { return m_seeds; }
    const QList<Route>& routes() const { return m_routes; }
    const QList<DemoUser>& demoUsers() const { return m_demoUsers; }

private:
    void route(const QString& method, const QString& path, Handler handler)
    {
        m_routes.append({method, path, std::move(handler)});
    }

    QString m_name;
    QStringList m_schemas;
    QList<std::function<void(Db&)>> m_seeds;
    QList<Route> m_routes;
    QList<DemoUser> m_demoUsers;
};

using AreaSetup = void (*)(Area&);

/// Every area that the program holds, in the order in which their tables are made: the shared ones first,
/// then the rest by name.
class AreaRegistry {
public:
    struct Entry {
        QString name;
        AreaSetup setup;
        int rank;
    };
    static void Add(const char* name, AreaSetup setup, int rank);
    static QList<Entry> All();
};

/// Registers an area at start-up; STANDIN_AREA declares one.
struct AreaRegistrar {
    /// `rank` 0 is for the shared tables that other areas refer to.
    AreaRegistrar(const char* name, AreaSetup setup, int rank = 1) { AreaRegistry::Add(name, setup, rank); }
};

} // namespace StandIn

/// Declares the area `name` in its own .cpp: STANDIN_AREA(news) { area.schema(...); area.get(...); }
#define STANDIN_AREA(name)                                                                                             \
    static void standInArea_##name(::StandIn::Area& area);                                                             \
    static const ::StandIn::AreaRegistrar standInRegistrar_##name(#name, &standInArea_##name);                         \
    static void standInArea_##name(::StandIn::Area& area)
