#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QTcpSocket;

/// A WebSocket client for text messages: the upgrade of an HTTP request, then masked frames out and plain frames
/// in, with pings answered, fragments joined and the close handshake echoed. It stands on `QTcpSocket` (and on
/// `QSslSocket` only for a wss:// address): a `QWebSocket` readies the TLS library as it is made, a few
/// megabytes of memory that a plain ws:// address never uses.
class TextSocket final : public QObject {
    Q_OBJECT
public:
    /// The longest message taken; a longer one closes the connection.
    static constexpr qsizetype MaxMessage = 1 << 20;

    explicit TextSocket(QObject* parent = nullptr);
    ~TextSocket() override;

    /// Connects to a ws:// or wss:// address; `connected` follows once the server has taken the upgrade, or
    /// `closed` if it fails.
    void open(const QUrl& url);
    void sendText(const QString& text);
    /// Drops the connection at once, without the close handshake and without `closed`.
    void abort();

signals:
    void connected();
    void textReceived(const QString& text);
    /// The connection is gone, or never came: emitted once for each `open`.
    void closed();

private:
    enum class Opcode : quint8 { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

    void sendHandshake();
    void onReadyRead();
    bool readHandshake();
    bool readFrame();
    bool takeFrame(bool final, Opcode opcode, const QByteArray& payload);
    void sendFrame(Opcode opcode, const QByteArray& payload);
    void fail();
    void finish();

    QTcpSocket* m_socket = nullptr;
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_buffer;
    QByteArray m_message;
    bool m_upgraded = false;
    bool m_inMessage = false;
    bool m_textMessage = false;
    bool m_closing = false;
};
