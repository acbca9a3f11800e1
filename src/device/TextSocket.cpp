#include "device/TextSocket.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>
#include <QtEndian>

namespace {

/// What the server hashes with the client's key to show it understood the upgrade.
constexpr char acceptGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
/// The longest reply to the upgrade that is read before giving up.
constexpr qsizetype maxHandshake = qsizetype{16} * 1024;

QByteArray ExpectedAccept(const QByteArray& key)
{
    return QCryptographicHash::hash(key + acceptGuid, QCryptographicHash::Sha1).toBase64();
}

} // namespace

TextSocket::TextSocket(QObject* parent)
    : QObject(parent)
{
}

TextSocket::~TextSocket()
{
    abort();
}

void TextSocket::open(const QUrl& url)
{
    abort();
    m_url = url;
    m_buffer.clear();
    m_message.clear();
    m_upgraded = m_inMessage = m_closing = false;
    const bool secure = url.scheme() == u"wss";
    if (!secure && url.scheme() != u"ws") {
        // Told on a later turn, as a failed connection is.
        QMetaObject::invokeMethod(this, &TextSocket::closed, Qt::QueuedConnection);
        return;
    }
    if (secure) {
        auto* socket = new QSslSocket(this);
        m_socket = socket;
        connect(socket, &QSslSocket::encrypted, this, &TextSocket::sendHandshake);
        socket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    } else {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QTcpSocket::connected, this, &TextSocket::sendHandshake);
        m_socket->connectToHost(url.host(), quint16(url.port(80)));
    }
    connect(m_socket, &QTcpSocket::readyRead, this, &TextSocket::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &TextSocket::finish);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TextSocket::finish);
}

void TextSocket::abort()
{
    if (!m_socket)
        return;
    QTcpSocket* socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void TextSocket::sendHandshake()
{
    QByteArray nonce(16, Qt::Uninitialized);
    for (char& byte : nonce)
        byte = char(QRandomGenerator::global()->bounded(256));
    m_key = nonce.toBase64();
    QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (m_url.hasQuery())
        target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = QUrl::toAce(m_url.host());
    if (m_url.port() != -1)
        host += ':' + QByteArray::number(m_url.port());
    m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host
                    + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + m_key
                    + "\r\nSec-WebSocket-Version: 13\r\n\r\n");
}

void TextSocket::onReadyRead()
{
    m_buffer += m_socket->readAll();
    if (!m_upgraded && !readHandshake())
        return;
    while (m_socket && readFrame()) {}
}

bool TextSocket::readHandshake()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > maxHandshake)
            fail();
        return false;
    }
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    bool accepted = false;
    bool upgrade = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        if (name == "sec-websocket-accept")
            accepted = value == ExpectedAccept(m_key);
        else if (name == "upgrade")
            upgrade = value.toLower() == "websocket";
    }
    if (status.size() < 2 || !status[0].startsWith("HTTP/1.1") || status[1] != "101" || !accepted || !upgrade) {
        fail();
        return false;
    }
    m_upgraded = true;
    emit connected();
    return m_socket != nullptr;
}

bool TextSocket::readFrame()
{
    if (m_buffer.size() < 2)
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(m_buffer.constData());
    const bool final = bytes[0] & 0x80;
    const auto opcode = Opcode(bytes[0] & 0x0f);
    quint64 length = bytes[1] & 0x7f;
    qsizetype header = 2;
    // A server never masks its frames and asks for no extension here.
    if ((bytes[0] & 0x70) || (bytes[1] & 0x80)) {
        fail();
        return false;
    }
    if (length == 126) {
        if (m_buffer.size() < 4)
            return false;
        length = qFromBigEndian<quint16>(bytes + 2);
        header = 4;
    } else if (length == 127) {
        if (m_buffer.size() < 10)
            return false;
        length = qFromBigEndian<quint64>(bytes + 2);
        header = 10;
    }
    if (length > quint64(MaxMessage) || quint64(m_message.size()) + length > quint64(MaxMessage)) {
        fail();
        return false;
    }
    if (m_buffer.size() < header + qsizetype(length))
        return false;
    const QByteArray payload = m_buffer.mid(header, qsizetype(length));
    m_buffer.remove(0, header + qsizetype(length));
    return takeFrame(final, opcode, payload);
}

bool TextSocket::takeFrame(bool final, Opcode opcode, const QByteArray& payload)
{
    switch (opcode) {
    case Opcode::Text:
    case Opcode::Binary:
    case Opcode::Continuation:
        // A message is a first frame and its continuations; binary ones are read and let go.
        if ((opcode == Opcode::Continuation) != m_inMessage) {
            fail();
            return false;
        }
        if (opcode != Opcode::Continuation) {
            m_textMessage = opcode == Opcode::Text;
            m_message.clear();
        }
        m_message += payload;
        m_inMessage = !final;
        if (final && m_textMessage)
            emit textReceived(QString::fromUtf8(std::exchange(m_message, {})));
        return m_socket != nullptr;
    case Opcode::Ping:
    case Opcode::Pong:
    case Opcode::Close:
        if (!final || payload.size() > 125) {
            fail();
            return false;
        }
        if (opcode == Opcode::Ping) {
            sendFrame(Opcode::Pong, payload);
        } else if (opcode == Opcode::Close) {
            // Answered with the same status, then the server ends the connection.
            if (!m_closing)
                sendFrame(Opcode::Close, payload.left(2));
            m_closing = true;
            m_socket->disconnectFromHost();
        }
        return m_socket != nullptr;
    }
    fail();
    return false;
}

void TextSocket::sendText(const QString& text)
{
    if (m_socket && m_upgraded && !m_closing)
        sendFrame(Opcode::Text, text.toUtf8());
}

void TextSocket::sendFrame(Opcode opcode, const QByteArray& payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 14);
    frame.append(char(0x80 | quint8(opcode)));
    const auto length = quint64(payload.size());
    if (length < 126) {
        frame.append(char(0x80 | length));
    } else if (length <= 0xffff) {
        frame.append(char(0x80 | 126));
        uchar size[2];
        qToBigEndian<quint16>(quint16(length), size);
        frame.append(reinterpret_cast<const char*>(size), 2);
    } else {
        frame.append(char(0x80 | 127));
        uchar size[8];
        qToBigEndian<quint64>(length, size);
        frame.append(reinterpret_cast<const char*>(size), 8);
    }
    // A client masks every frame with a fresh key.
    const quint32 key = QRandomGenerator::global()->generate();
    uchar mask[4];
    qToBigEndian<quint32>(key, mask);
    frame.append(reinterpret_cast<const char*>(mask), 4);
    const qsizetype start = frame.size();
    frame.append(payload);
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame[start + i] = char(frame[start + i] ^ mask[i % 4]);
    m_socket->write(frame);
}

void TextSocket::fail()
{
    abort();
    emit closed();
}

void TextSocket::finish()
{
    if (!m_socket)
        return;
    abort();
    emit closed();
}
