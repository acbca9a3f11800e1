/*
 * Keeps one sign-in on disk, with its password encrypted by libsodium's secretbox under a key held
 * in the device's key store. Writing fetches the key, or makes and stores a new one, then seals
 * the password and replaces the file; reading loads the file, fetches the key and opens the text.
 * The key store answers by signal, so ReadKey and WriteKey turn that answer into something a
 * routine can wait for. A failure on either path ends it early, with the caller's result left
 * empty or false.
 */
#include "shell/login/SavedLogin.h"

#include "device/Device.h"
#include "engine/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>

#include <sodium.h>

VELUNDA_LOG_CATEGORY(lcSavedLogin, "login.saved")

namespace {

// The meeting point of a waiting routine and the signal handler that ends its wait. It starts as
// Failed, so an answer that never came cannot pass for a key.
struct KeyAnswer {
    bool done = false;
    QByteArray secret;
    KeyStore::Result result = KeyStore::Result::Failed;
};

// Asks the key store for the key and waits for its answer.
Routine ReadKey(QObject* owner, KeyAnswer* answer)
{
    KeyStore* store = Device::keyStore();
    if (!store) {
        answer->result = KeyStore::Result::Unavailable;
        co_return;
    }
    // The connection is made before the read is asked for, so an answer given during the call
    // itself is not missed.
    const QMetaObject::Connection connection =
        QObject::connect(store, &KeyStore::readFinished, owner,
                         [answer](const QString& key, const QByteArray& secret, KeyStore::Result result) {
                             // The signal carries the name of the key it answers for. Other names
                             // are passed over, and so is a second answer once the first has been
                             // taken.
                             if (key != SavedLogin::KeyName || answer->done)
                                 return;
                             answer->secret = secret;
                             answer->result = result;
                             answer->done = true;
                         });
    store->read(SavedLogin::KeyName);
    // A store that never answers must not hold up the sign-in: past the deadline the key counts as unreadable.
    const Seconds deadline = Clock::Elapsed() + SavedLogin::KeyTimeout;
    const std::function<bool()> settled = [answer, deadline] { return answer->done || Clock::Elapsed() >= deadline; };
    co_await Until(settled);
    // The handler writes through a bare pointer into the caller's KeyAnswer. It must be
    // disconnected before this routine ends, or a late answer would write to an object that may be
    // gone.
    QObject::disconnect(connection);
    if (!answer->done) {
        qCInfo(lcSavedLogin) << "the key store did not answer in time";
        answer->result = KeyStore::Result::Failed;
        answer->done = true;
    }
}

// Works like ReadKey, with the outcome of the write as its only answer. The key is taken by value,
// so the routine holds its own copy across the wait.
Routine WriteKey(QObject* owner, QByteArray key, KeyAnswer* answer)
{
    KeyStore* store = Device::keyStore();
    if (!store) {
        answer->result = KeyStore::Result::Unavailable;
        co_return;
    }
    const QMetaObject::Connection connection = QObject::connect(store, &KeyStore::writeFinished, owner,
                                                                [answer](const QString& name, KeyStore::Result result) {
                                                                    if (name != SavedLogin::KeyName || answer->done)
                                                                        return;
                                                                    answer->result = result;
                                                                    answer->done = true;
                                                                });
    store->write(SavedLogin::KeyName, key);
    co_await Until([answer] { return answer->done; });
    QObject::disconnect(connection);
}

/// A saved sign-in takes a few hundred bytes: a longer file is cut here, and fails to open.
constexpr qint64 MostRead = qint64{64} * 1024;

bool SodiumReady()
{
    // sodium_init returns 0 the first time, 1 when the library is already set up and -1 on
    // failure, hence the test for zero or more. The static makes the call happen once and keeps
    // its outcome.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString SavedLogin::FilePath()
{
    QString base = *folder;
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(base).filePath(QStringLiteral("login.qn"));
}

bool SavedLogin::Exists()
{
    return QFile::exists(FilePath());
}

// Returns an empty array when libsodium cannot start or the key has the wrong length; Write takes
// that as a reason to leave the file alone.
QByteArray SavedLogin::Seal(const Save& save, const QByteArray& key)
{
    if (!SodiumReady() || key.size() != crypto_secretbox_KEYBYTES)
        return {};
    // Each call draws a new random nonce, because secretbox must not use the same nonce twice with
    // one key. It is no secret and is stored beside the sealed password, since Open needs it.
    QByteArray nonce(crypto_secretbox_NONCEBYTES, Qt::Uninitialized);
    randombytes_buf(nonce.data(), size_t(nonce.size()));
    const QByteArray plain = save.pass.toUtf8();
    // The sealed text is the password's UTF-8 length plus a 16-byte authentication tag: 10 bytes
    // become 26, and an empty password still gives 16.
    QByteArray sealed(int(crypto_secretbox_MACBYTES) + plain.size(), Qt::Uninitialized);
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data()),
                          reinterpret_cast<const unsigned char*>(plain.constData()), quint64(plain.size()),
                          reinterpret_cast<const unsigned char*>(nonce.constData()),
                          reinterpret_cast<const unsigned char*>(key.constData()));
    QJsonObject object;
    object.insert(u"rut"_qs, save.rut);
    object.insert(u"nonce"_qs, QString::fromLatin1(nonce.toBase64()));
    object.insert(u"pass"_qs, QString::fromLatin1(sealed.toBase64()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<SavedLogin::Save> SavedLogin::Open(const QByteArray& text, const QByteArray& key)
{
    if (!SodiumReady() || key.size() != crypto_secretbox_KEYBYTES)
        return std::nullopt;
    // Text that is not JSON gives an empty object here, which then fails the checks on its fields
    // below.
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    const QByteArray nonce = QByteArray::fromBase64(object.value(u"nonce"_qs).toString().toLatin1());
    const QByteArray sealed = QByteArray::fromBase64(object.value(u"pass"_qs).toString().toLatin1());
    // The lengths are checked before use: libsodium reads a full nonce from the pointer it is
    // given, and a sealed text shorter than its tag would make the size of `plain` negative.
    if (!object.value(u"rut"_qs).isString() || nonce.size() != crypto_secretbox_NONCEBYTES
        || sealed.size() < int(crypto_secretbox_MACBYTES))
        return std::nullopt;
    QByteArray plain(sealed.size() - int(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    // A result other than zero means that the tag does not match, as with another key or a changed
    // password field. Nothing of `plain` is used then.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   reinterpret_cast<const unsigned char*>(sealed.constData()), quint64(sealed.size()),
                                   reinterpret_cast<const unsigned char*>(nonce.constData()),
                                   reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        return std::nullopt;
    return Save{object.value(u"rut"_qs).toString(), QString::fromUtf8(plain)};
}

Routine SavedLogin::Read(QObject* owner, std::shared_ptr<std::optional<Save>> out)
{
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly))
        co_return;
    const QByteArray text = file.read(MostRead);
    file.close();
    KeyAnswer answer;
    co_await ReadKey(owner, &answer);
    if (answer.result != KeyStore::Result::Ok) {
        qCInfo(lcSavedLogin) << "the saved sign-in's key cannot be read:" << answer.result;
        co_return;
    }
    *out = Open(text, answer.secret);
    if (!*out)
        qCInfo(lcSavedLogin) << "the saved sign-in cannot be opened";
}

Routine SavedLogin::Write(QObject* owner, Save save, std::shared_ptr<bool> written)
{
    // Every local lives at the top of the routine: the compiler mishandles those of inner blocks across a wait.
    *written = false;
    KeyAnswer answer;
    KeyAnswer stored;
    co_await ReadKey(owner, &answer);
    QByteArray key = answer.secret;
    // A new key is made only when the store says there is none, or when the one it holds has an
    // unusable length. A failed or late read does not count as fresh: a new key then could
    // overwrite a good one.
    const bool fresh = answer.result == KeyStore::Result::NotFound
        || (answer.result == KeyStore::Result::Ok && key.size() != crypto_secretbox_KEYBYTES);
    if ((!fresh && answer.result != KeyStore::Result::Ok) || !SodiumReady()) {
        qCInfo(lcSavedLogin) << "no key store: the sign-in is not kept";
        co_return;
    }
    if (fresh) {
        key = QByteArray(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
        crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    }
    // The key goes into the store before anything is sealed with it. If the store refuses it, the
    // routine ends and the earlier file stays as it was.
    if (fresh)
        co_await WriteKey(owner, key, &stored);
    if (fresh && stored.result != KeyStore::Result::Ok) {
        qCInfo(lcSavedLogin) << "no key store: the sign-in is not kept";
        co_return;
    }
    const QByteArray text = Seal(save, key);
    if (text.isEmpty())
        co_return;
    // QSaveFile does not create missing folders, so the path is made first.
    QDir().mkpath(QFileInfo(FilePath()).absolutePath());
    QSaveFile file(FilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSavedLogin) << "the saved sign-in cannot be written:" << file.errorString();
        co_return;
    }
    // The text goes to a temporary file that commit() renames over the old one. Access is narrowed
    // before the password is written to it, and set again on the final path after the rename. If a
    // write fails, commit() returns false and the earlier file remains.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(text);
    *written = file.commit();
    QFile::setPermissions(FilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Removes the file alone. The key stays in the key store, and the next Write finds it and uses it
// again.
void SavedLogin::Delete()
{
    QFile::remove(FilePath());
}
