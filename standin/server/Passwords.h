#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace StandIn {

/// Demo passwords are kept only as salted hashes; the app sends a password as its UTF-8 text in Base64, three
/// times over.
class Passwords {
public:
    /// A self-describing hash (algorithm, limits, salt) of `password`, at limits quick enough for tests.
    static QByteArray Hash(const QString& password);
    /// Whether `password` matches `hash`; a malformed hash matches nothing.
    static bool Verify(const QByteArray& hash, const QString& password);

    /// The password that the app encoded, or nothing when any of the three rounds is not strict Base64 or
    /// the result is not UTF-8.
    static std::optional<QString> DecodeFromApp(const QString& encoded);
    /// What the app sends for `password`.
    static QString EncodeLikeApp(const QString& password);
};

} // namespace StandIn
