#include "server/Passwords.h"

#include <QStringDecoder>

#include <sodium.h>

#include <stdexcept>

namespace StandIn {

namespace {

constexpr int Rounds = 3;

void initialise()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot start");
}

} // namespace

QByteArray Passwords::Hash(const QString& password)
{
    initialise();
    const QByteArray text = password.toUtf8();
    QByteArray hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(hash.data(), text.constData(), quint64(text.size()), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN)
        != 0)
        throw std::runtime_error("out of memory while hashing a password");
    hash.truncate(qsizetype(qstrlen(hash.constData())));
    return hash;
}

bool Passwords::Verify(const QByteArray& hash, const QString& password)
{
    initialise();
    if (hash.isEmpty() || hash.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    const QByteArray text = password.toUtf8();
    const QByteArray terminated = hash + '\0';
    return crypto_pwhash_str_verify(terminated.constData(), text.constData(), quint64(text.size())) == 0;
}

std::optional<QString> Passwords::DecodeFromApp(const QString& encoded)
{
    QByteArray bytes = encoded.toLatin1();
    for (int round = 0; round < Rounds; ++round) {
        auto decoded = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        bytes = *decoded;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString Passwords::EncodeLikeApp(const QString& password)
{
    QByteArray bytes = password.toUtf8();
    for (int round = 0; round < Rounds; ++round)
        bytes = bytes.toBase64();
    return QString::fromLatin1(bytes);
}

} // namespace StandIn
