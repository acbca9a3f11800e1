#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

#include <QStringList>

#include <functional>

namespace StandIn {

/// One port of the stand-in: every request goes to one function, which answers through the responder now or
/// keeps it to answer later.
class HttpListener final : public QAbstractHttpServer {
public:
    using Handle = std::function<void(const QHttpServerRequest&, QHttpServerResponder&&)>;

    explicit HttpListener(Handle handle, QObject* parent = nullptr)
        : QAbstractHttpServer(parent)
        , m_handle(std::move(handle))
    {
    }

    /// Takes WebSocket connections at `path`.
    void acceptWebSockets(const QString& path) { m_webSocketPaths.append(path); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        // A WebSocket is handed over when this says "handled" and writes nothing; "not handled" refuses it.
        for (const auto& [name, value] : request.headers()) {
            if (name.compare("upgrade", Qt::CaseInsensitive) == 0
                && value.compare("websocket", Qt::CaseInsensitive) == 0)
                return m_webSocketPaths.contains(request.url().path());
        }
        m_handle(request, makeResponder(request, socket));
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    Handle m_handle;
    QStringList m_webSocketPaths;
};

} // namespace StandIn
