/*
 * Sends requests through one shared network manager and hands each outcome to the coroutine that
 * awaits it. Web requests pass the address check in make, while Read goes straight to send; start
 * then ties the reply's signals to the State that the Request holds. Those handlers hold the State
 * weakly, so they do not keep a dropped request going. Normal ends, time-outs and oversize aborts
 * meet in Finish, which fills the Reply and resumes the caller. A Request dropped early is settled
 * by its destructor instead.
 */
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

// Raised by start and lowered by either Finish or ~Request; State::done keeps the second of them
// from lowering it again. It has no lock, so requests must stay on one thread.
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
    // Whatever is not listed, such as a failed TLS handshake, counts as a broken exchange rather
    // than as no connection.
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
    bool tooLarge = false;
    std::coroutine_handle<> caller;

    // Runs on the reply's finished signal, which abort() emits too, so time-outs and cut-offs also
    // come through here.
    void Finish()
    {
        QNetworkReply* source = network;
        if (done || !source)
            return;
        done = true;
        --inFlight;
        // Takes what came after the last readyRead; an aborted reply is already closed.
        if (source->isOpen())
            reply.body += source->readAll();
        // Stays 0 when there was no HTTP answer, as with a lost connection or a local file.
        reply.status = source->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Our own flags come first, because an abort also leaves a network error and may follow a
        // 200. The status comes before the network error, since Qt reports a 404 as an error too
        // and the text wanted then is "HTTP/1.1 404 Not Found".
        if (timedOut) {
            reply.error = Reply::Error::Timeout;
            reply.errorText = QStringLiteral("Request timeout");
        } else if (tooLarge) {
            reply.body.clear();
            reply.error = Reply::Error::Transport;
            reply.errorText = QStringLiteral("Reply too large");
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
        // Not deleted directly, as this runs inside one of the reply's own signals.
        source->deleteLater();
        // Must come last: the resumed coroutine may take the reply and destroy its Request at
        // once. The handle is cleared first, so it cannot be resumed twice.
        if (auto waiting = std::exchange(caller, {}))
            waiting.resume();
    }
};

namespace {

/// How far the network's thread reads ahead of the app's.
constexpr qint64 ReadAhead = qint64{1024} * 1024;

Http::Request::State* start(const std::shared_ptr<Http::Request::State>& state, QNetworkReply* network,
                            std::optional<Seconds> timeout, qint64 limit)
{
    ++inFlight;
    state->network = network;
    // The network's thread reads no further ahead of this one than its buffer: a busy app is not flooded.
    network->setReadBufferSize(ReadAhead);
    std::weak_ptr<Http::Request::State> weak = state;
    state->finished = QObject::connect(network, &QNetworkReply::finished, network, [weak] {
        // The lock also keeps the State alive through Finish if the resumed caller drops its
        // Request.
        if (auto alive = weak.lock())
            alive->Finish();
    });
    // A reply that says it is too large, or grows past the limit, is cut off there: a server that never ends its
    // body must not fill the memory. What comes is taken from the reply's buffer as it comes, so that the network's
    // thread reads on.
    const auto cutOff = [weak, network, limit](qint64 size) {
        // A size equal to the limit passes: for data, 33,554,432 bytes are accepted and one more
        // aborts.
        if (size <= limit)
            return;
        if (auto alive = weak.lock(); alive && !alive->done && !alive->tooLarge) {
            // Set before abort(), which can emit finished before it returns; Finish then reads
            // this flag.
            alive->tooLarge = true;
            network->abort();
        }
    };
    QObject::connect(network, &QNetworkReply::metaDataChanged, network, [weak, network, cutOff, limit] {
        // Without a Content-Length this is 0, which neither cuts off nor reserves; the readyRead
        // handler still counts the bytes that really come.
        const qint64 length = network->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        cutOff(length);
        if (auto alive = weak.lock(); alive && length > 0 && length <= limit)
            alive->reply.body.reserve(length);
    });
    QObject::connect(network, &QNetworkReply::readyRead, network, [weak, network, cutOff] {
        if (auto alive = weak.lock(); alive && !alive->done && !alive->tooLarge) {
            alive->reply.body += network->readAll();
            cutOff(alive->reply.body.size());
        }
    });
    if (timeout) {
        // Measured from the start over the whole exchange, so a slow but steady download is ended
        // too.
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
    // m_state is null in a Request that was moved from, which has nothing left to abort.
    if (!m_state || m_state->done)
        return;
    m_state->caller = {};
    if (QNetworkReply* network = m_state->network) {
        // Settled by hand, since the disconnect below keeps abort() from reaching Finish.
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
    // True for a refused request, or when the reply ended before it was awaited; suspending then
    // would leave nobody to resume the caller.
    return m_state->done;
}

void Http::Request::await_suspend(std::coroutine_handle<> caller)
{
    m_state->caller = caller;
}

Reply Http::Request::await_resume()
{
    // Moves the reply out, so a Request can be awaited for it once.
    return std::move(m_state->reply);
}

QNetworkAccessManager* Http::Network()
{
    // The manager is deleted with the application object; the pointer then turns null and the next
    // call makes a new one.
    static QPointer<QNetworkAccessManager> network;
    if (!network) {
        network = new QNetworkAccessManager(QCoreApplication::instance());
        network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return network;
}

namespace {

/// A request that fails before it is sent.
Http::Request refused(const QString& why)
{
    auto state = std::make_shared<Http::Request::State>();
    // Done from the start and not counted in inFlight, so awaiting it goes straight on and its
    // destructor does nothing.
    state->done = true;
    state->reply.error = Reply::Error::Transport;
    state->reply.errorText = why;
    return Http::Request::FromState(std::move(state));
}

Http::Request send(QByteArray verb, const QUrl& url, QByteArray body, QByteArray contentType,
                   std::optional<Seconds> timeout, Http::Body kind)
{
    QNetworkRequest request{url};
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    auto state = std::make_shared<Http::Request::State>();
    QNetworkReply* network =
        verb == "GET" ? Http::Network()->get(request) : Http::Network()->sendCustomRequest(request, verb, body);
    start(state, network, timeout, Http::Limit(kind));
    return Http::Request::FromState(std::move(state));
}

/// A request to an address that came from outside: a web address, or nothing.
Http::Request make(QByteArray verb, const QString& url, QByteArray body, QByteArray contentType,
                   std::optional<Seconds> timeout, Http::Body kind = Http::Body::Data)
{
    const QUrl address(url);
    if (!Http::IsWebAddress(address)) {
        qCDebug(lcHttp).noquote() << "Not a web address:" << address.scheme();
        return refused(QStringLiteral("Not a web address"));
    }
    return send(std::move(verb), address, std::move(body), std::move(contentType), timeout, kind);
}

} // namespace

Http::Request Http::Get(const QString& url, std::optional<Seconds> timeout, Body body)
{
    return make("GET", url, {}, {}, timeout, body);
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
    return send("GET", QUrl(url), {}, {}, {}, Body::Data);
}

bool Http::IsWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

int Http::InFlight()
{
    return inFlight;
}
