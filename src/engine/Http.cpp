#include "engine/Http.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

Q_LOGGING_CATEGORY(lcHttp, "velunda.http", QtInfoMsg)

namespace {

int inFlight = 0;

Reply::Error classify(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::UnknownNetworkError:
        return Reply::Error::CannotConnect;
    default:
        return Reply::Error::Transport;
    }
}

} // namespace

struct Http::Request::State {
    QPointer<QNetworkReply> network;
    /// Our own handler of the reply's end: only it is cut when the request is dropped, so that the client's own
    /// connections to the reply still carry the abort through and free the connection behind it.
    QMetaObject::Connection finished;
    Reply reply;
    bool done = false;
    bool timedOut = false;
    std::coroutine_handle<> caller;

    void Finish()
    {
        QNetworkReply* source = network;
        if (done || !source)
            return;
        done = true;
        --inFlight;
        if (source->isOpen())
            reply.body = source->readAll();
        reply.status = source->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (timedOut) {
            reply.error = Reply::Error::Timeout;
            reply.errorText = QStringLiteral("Request timeout");
        } else if (reply.status >= 400) {
            reply.error = Reply::Error::Status;
            reply.errorText = QStringLiteral("HTTP/1.1 %1 %2")
                                  .arg(reply.status)
                                  .arg(source->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        } else if (source->error() != QNetworkReply::NoError) {
            reply.error = classify(source->error());
            reply.errorText = reply.error == Reply::Error::CannotConnect
                ? QStringLiteral("Cannot connect to destination host")
                : source->errorString();
        }
        network = nullptr;
        source->deleteLater();
        if (auto waiting = std::exchange(caller, {}))
            waiting.resume();
    }
};

namespace {

Http::Request::State* start(const std::shared_ptr<Http::Request::State>& state, QNetworkReply* network,
                            std::optional<Seconds> timeout)
{
    ++inFlight;
    state->network = network;
    std::weak_ptr<Http::Request::State> weak = state;
    state->finished = QObject::connect(network, &QNetworkReply::finished, network, [weak] {
        if (auto alive = weak.lock())
            alive->Finish();
    });
    if (timeout) {
        Clock::After(*timeout, network, [weak, network] {
            if (auto alive = weak.lock(); alive && !alive->done) {
                alive->timedOut = true;
                network->abort();
            }
        });
    }
    return state.get();
}

} // namespace

Http::Request::~Request()
{
    if (!m_state || m_state->done)
        return;
    m_state->caller = {};
    if (QNetworkReply* network = m_state->network) {
        m_state->done = true;
        --inFlight;
        m_state->network = nullptr;
        QObject::disconnect(m_state->finished);
        network->abort();
        network->deleteLater();
    }
}

bool Http::Request::await_ready() const noexcept
{
    return m_state->done;
}

void Http::Request::await_suspend(std::coroutine_handle<> caller)
{
    m_state->caller = caller;
}

Reply Http::Request::await_resume()
{
    return std::move(m_state->reply);
}

QNetworkAccessManager* Http::Network()
{
    static QPointer<QNetworkAccessManager> network;
    if (!network) {
        network = new QNetworkAccessManager(QCoreApplication::instance());
        network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return network;
}

namespace {

Http::Request make(QByteArray verb, const QString& url, QByteArray body, QByteArray contentType,
                   std::optional<Seconds> timeout)
{
    QNetworkRequest request{QUrl(url)};
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    auto state = std::make_shared<Http::Request::State>();
    QNetworkReply* network =
        verb == "GET" ? Http::Network()->get(request) : Http::Network()->sendCustomRequest(request, verb, body);
    start(state, network, timeout);
    return Http::Request::FromState(std::move(state));
}

} // namespace

Http::Request Http::Get(const QString& url, std::optional<Seconds> timeout)
{
    return make("GET", url, {}, {}, timeout);
}

Http::Request Http::Post(const QString& url, QByteArray encodedForm, std::optional<Seconds> timeout)
{
    return make("POST", url, std::move(encodedForm), "application/x-www-form-urlencoded", timeout);
}

Http::Request Http::PostText(const QString& url, const QString& text, std::optional<Seconds> timeout)
{
    return make("POST", url, text.toUtf8(), "text/plain; charset=utf-8", timeout);
}

Http::Request Http::Read(const QString& path)
{
    QString url = path;
    if (url.startsWith(u":/"))
        url.prepend(u"qrc");
    else if (url.startsWith(u'/'))
        url = QUrl::fromLocalFile(url).toString();
    return make("GET", url, {}, {}, {});
}

int Http::InFlight()
{
    return inFlight;
}
