#pragma once

#include "engine/Clock.h"
#include "engine/Routine.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

/// What a request came back with: its body is readable whatever the outcome.
struct Reply {
    enum class Error {
        None,
        Timeout,       ///< the request's own time-out ran out
        CannotConnect, ///< no connection to the host: the app's "check your connection" case
        Status,        ///< the server answered with an HTTP status of 400 or above
        Transport,     ///< anything else that broke the exchange
    };

    Error error = Error::None;
    int status = 0;
    QByteArray body;
    /// The failure as the engine words it: "Cannot connect to destination host", "Request timeout",
    /// "HTTP/1.1 500 Internal Server Error" and so on; empty when none.
    QString errorText;

    bool ok() const { return error == Error::None; }
    /// A transport error, an HTTP status of 400 or above, or an empty body: what sections treat as a failure.
    bool failed() const { return !ok() || body.isEmpty(); }
    QString text() const { return QString::fromUtf8(body); }
};

/// The app's HTTP client: every request is a routine step, and ends with the routine that awaits it.
///
///     const Reply reply = co_await Http::Get(url);
///     const Reply reply = co_await Http::Post(url, form.encoded(), 10s);
class Http {
public:
    /// What a reply carries, and so how large it may grow before the request ends as a transport error: data
    /// (JSON and words; the largest real reply, a catalogue of 10,000 products, is 1.4 MB) or pictures and
    /// documents.
    enum class Body { Data, Media };
    static constexpr qint64 DataLimit = qint64{32} * 1024 * 1024;
    static constexpr qint64 MediaLimit = qint64{64} * 1024 * 1024;
    static constexpr qint64 Limit(Body body) { return body == Body::Media ? MediaLimit : DataLimit; }

    /// A request started when it is made; awaiting it gives its Reply. Destroying it aborts the request.
    class Request {
    public:
        struct State;

        Request(const Request&) = delete;
        Request(Request&&) noexcept = default;
        ~Request();

        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> caller);
        Reply await_resume();

        /// Made by Http's functions only.
        static Request FromState(std::shared_ptr<State> state) { return Request(std::move(state)); }

    private:
        explicit Request(std::shared_ptr<State> state)
            : m_state(std::move(state))
        {
        }

        std::shared_ptr<State> m_state;
    };

    /// Only web addresses (http and https) are fetched: any other ends at once as a transport error.
    static Request Get(const QString& url, std::optional<Seconds> timeout = {}, Body body = Body::Data);
    /// A URL-encoded form post; `encodedForm` is the already encoded body (see Form), possibly empty.
    static Request Post(const QString& url, QByteArray encodedForm, std::optional<Seconds> timeout = {});
    /// A post whose body is a bare text.
    static Request PostText(const QString& url, const QString& text, std::optional<Seconds> timeout = {});
    /// Reads a file packaged with the app ("qrc:" or ":/" paths) or on disk, through the same client; never an
    /// address that came from outside.
    static Request Read(const QString& path);

    /// Whether `url` is a web address, the only kind that addresses from outside may name.
    static bool IsWebAddress(const QUrl& url);

    /// Requests that have been sent and not answered: the test driver waits for them to settle.
    static int InFlight();

    static QNetworkAccessManager* Network();
};
