#pragma once

#include "server/Db.h"
#include "server/Server.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

/// What came back over HTTP.
struct Answer {
    bool finished = false;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

/// Talks to a stand-in over real HTTP, as the app does.
class Client {
public:
    explicit Client(StandIn::Server& server)
        : m_server(server)
    {
    }

    /// Starts a request; `path` is below the base of the services unless it begins with "/".
    QNetworkReply* send(const QByteArray& method, const QString& path, const QByteArray& body = {},
                        const QByteArray& contentType = "application/x-www-form-urlencoded")
    {
        QNetworkRequest request(url(path));
        if (!body.isEmpty() || method == "POST")
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        return m_network.sendCustomRequest(request, method, body);
    }

    Answer get(const QString& path) { return finish(send("GET", path)); }
    Answer post(const QString& path, const QByteArray& body) { return finish(send("POST", path, body)); }

    /// Waits, on the real event loop, until `reply` is done or `limit` has passed.
    static Answer finish(QNetworkReply* reply, std::chrono::milliseconds limit = 5s)
    {
        const std::unique_ptr<QNetworkReply> owned(reply);
        Pump([reply] { return reply->isFinished(); }, limit);
        return Read(*reply);
    }

    static Answer Read(QNetworkReply& reply)
    {
        Answer answer;
        answer.finished = reply.isFinished();
        answer.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply.readAll();
        answer.contentType = reply.header(QNetworkRequest::ContentTypeHeader).toByteArray();
        return answer;
    }

    /// Runs the event loop until `done` holds or `limit` has passed; gives `done()`.
    template <typename Done>
    static bool Pump(Done done, std::chrono::milliseconds limit = 5s)
    {
        const QDeadlineTimer deadline(limit);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return done();
    }

    QUrl url(const QString& path) const
    {
        if (path.startsWith('/'))
            return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.port()).arg(path));
        return QUrl(m_server.baseUrl().toString() + path);
    }

private:
    StandIn::Server& m_server;
    QNetworkAccessManager m_network;
};

/// A running stand-in and a client for it.
class StandInTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        ASSERT_THAT(server.errors(), testing::IsEmpty());
    }

    StandIn::Server server;
    Client client{server};
};
