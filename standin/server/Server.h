#pragma once

#include "server/AnalyticsRecord.h"
#include "server/Area.h"
#include "server/Embedded.h"
#include "server/Fault.h"
#include "server/RecordedRequest.h"

#include <QHash>

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include <map>
#include <memory>

class QHttpServerRequest;
class QHttpServerResponder;
class QTcpSocket;

namespace StandIn {

class Db;
class HttpListener;
class Media;
class PushRelay;

/// The local stand-in for the company's web services, on 127.0.0.1 only: the services under /qn/ws/, media
/// under /media/, push at /push and analytics at /analytics/, and a second listener for the web pages. It runs
/// on the thread that creates it, driven by its event loop. Every request is recorded, and a test can make
/// any route fail.
class Server final : public QObject, public Embedded {
    Q_OBJECT
public:
    /// An empty `databaseFile` keeps the data in memory. A file keeps it from one run to the next, and starts
    /// afresh when the areas' tables have changed.
    explicit Server(const QString& databaseFile = {}, QObject* parent = nullptr);
    ~Server() override;

    // Where it listens and who can sign in (see Embedded).
    bool start(quint16 port = 0, quint16 pagesPort = 0) override;
    quint16 port() const { return m_port; }
    quint16 pagesPort() const { return m_pagesPort; }
    QUrl baseUrl() const override;
    QString mediaUrl(const QString& path) const override;
    QUrl pagesUrl() const override;
    QUrl pushUrl() const override;
    QUrl analyticsUrl() const override;
    QUrl forecastUrl() const override;
    QList<DemoUser> demoUsers() const override;

    // For tests.

    /// Every request since the start or the last reset, oldest first.
    const QList<RecordedRequest>& requests() const { return m_requests; }
    /// The latest request for `path` (as recorded), or an invalid one.
    RecordedRequest last(const QString& path) const;
    QList<RecordedRequest> all(const QString& path) const;
    /// "GET path" of every request that no route answered.
    QStringList unknownRoutes() const { return m_unknownRoutes; }
    /// What went wrong inside routes (a failed statement, a duplicate route): each was answered with a 500.
    QStringList errors() const { return m_errors; }

    /// Makes `path` fail in the way `fault` says, for every method.
    void fault(const QString& path, const Fault& fault);
    /// Makes every route of the web services fail so, except those with a fault of their own; nullopt stops it.
    void faultServices(std::optional<Fault> fault) { m_servicesFault = std::move(fault); }
    /// Replies held back on purpose (late or never) that have not gone yet: a test driver waits for all others.
    int heldCount() const { return static_cast<int>(m_open.size()); }
    /// Cuts the connections of every reply held back, as a server that goes away would.
    void cutHeld();
    void clearFaults();

    /// A fresh database with the demo rows, and no records, faults or analytics.
    void reset();
    Db& db() { return *m_db; }

    /// Push clients that are connected now, by subscription id.
    QStringList subscribers() const;
    int pushTo(const QString& subscription, const QString& title, const QString& message, const QJsonObject& data = {});
    QList<AnalyticsRecord> analytics() const { return m_analytics; }

signals:
    /// A request has been recorded (its reply may still be on its way).
    void received(const StandIn::RecordedRequest& request);

private:
    void handle(const QHttpServerRequest& request, QHttpServerResponder&& responder, bool pages);
    Reply dispatch(const Request& request, bool pages, RecordedRequest& record);
    Reply serviceRoute(const Request& request);
    Reply analyticsRoute(const Request& request, AnalyticsRecord::Kind kind);
    void send(QHttpServerResponder& responder, const Reply& reply);
    /// Answers with a body that never ends, until the client goes.
    void streamForever(QHttpServerResponder&& responder);
    struct Open;
    /// Holds a reply back until it is sent or its client goes; gives its key in m_open.
    quint64 keepOpen(QHttpServerResponder&& responder);
    /// Keeps a responder in `kept` until its client goes; gives its key there.
    quint64 keepOpen(QHttpServerResponder&& responder, std::map<quint64, Open>& kept);
    void addRoutes(const Area& area);
    void setUpDatabase();
    QString schemaFingerprint() const;
    bool keepsItsData();
    void registerCoreRoutes(Area& area);

    QString m_databaseFile;
    std::unique_ptr<Db> m_db;
    std::unique_ptr<Media> m_media;
    QList<Area> m_areas;
    QHash<QString, QHash<QString, Handler>> m_routes; // path -> method ("" for any) -> handler
    QHash<QString, Fault> m_faults;
    std::optional<Fault> m_servicesFault;
    QList<RecordedRequest> m_requests;
    QStringList m_unknownRoutes;
    QStringList m_errors;
    QList<AnalyticsRecord> m_analytics;
    struct Open {
        QTcpSocket* socket;
        std::unique_ptr<QHttpServerResponder> responder;
    };
    std::map<quint64, Open> m_open;
    /// Replies whose bodies never end, by the same keys.
    std::map<quint64, Open> m_streams;
    quint64 m_lastOpen = 0;
    PushRelay* m_push = nullptr;
    HttpListener* m_listener = nullptr;
    HttpListener* m_pages = nullptr;
    quint16 m_port = 0;
    quint16 m_pagesPort = 0;
};

} // namespace StandIn
