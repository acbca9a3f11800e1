#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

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

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        m_handle(request, makeResponder(request, socket));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    Handle m_handle;
};

} // namespace StandIn
