/*
 * Runs reads, writes and removals of secrets as asynchronous QKeychain jobs. Each call prepares a
 * job, connects its finished signal and only then starts it, so the outcome comes through a signal
 * that carries the key. The calls share no state, so the key is what tells overlapping answers
 * apart.
 */
#include "device/DesktopKeyStore.h"

#include "device/DeviceLog.h"
#include "engine/Settings.h"

#include <qt6keychain/keychain.h>

namespace {

const Setting<QString> keyStoreService{"device.keyStore", "Velunda", "Name under which secrets are kept"};

KeyStore::Result ResultOf(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return KeyStore::Result::Ok;
    case QKeychain::EntryNotFound:
        return KeyStore::Result::NotFound;
    case QKeychain::CouldNotDeleteEntry:
        return KeyStore::Result::Failed;
    default:
        // No back end, no access, or (without a session bus, at once) "other": there is no store to use.
        return KeyStore::Result::Unavailable;
    }
}

template <class Job>
Job* Prepare(KeyStore* store, const QString& key)
{
    auto* job = new Job(*keyStoreService, store);
    // The job deletes itself after finished, so handlers may read it but must not keep it.
    job->setAutoDelete(true);
    // Without a secure back end the job fails instead of storing the secret in plain text.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

void DesktopKeyStore::read(const QString& key)
{
    auto* job = Prepare<QKeychain::ReadPasswordJob>(this, key);
    connect(job, &QKeychain::Job::finished, this, [this, key, job] {
        const Result result = ResultOf(*job);
        // A missing key is an ordinary answer and is not logged.
        if (result != Result::Ok && result != Result::NotFound)
            qCInfo(lcDevice) << "Key store:" << job->errorString();
        // An empty stored secret and a failure both give empty bytes; only the result separates
        // them.
        Q_EMIT readFinished(key, result == Result::Ok ? job->binaryData() : QByteArray(), result);
    });
    job->start();
}

void DesktopKeyStore::write(const QString& key, const QByteArray& secret)
{
    auto* job = Prepare<QKeychain::WritePasswordJob>(this, key);
    job->setBinaryData(secret);
    connect(job, &QKeychain::Job::finished, this, [this, key, job] {
        const Result result = ResultOf(*job);
        if (result != Result::Ok)
            qCInfo(lcDevice) << "Key store:" << job->errorString();
        Q_EMIT writeFinished(key, result);
    });
    job->start();
}

void DesktopKeyStore::remove(const QString& key)
{
    auto* job = Prepare<QKeychain::DeletePasswordJob>(this, key);
    connect(job, &QKeychain::Job::finished, this, [this, key, job] {
        const Result result = ResultOf(*job);
        // Removing a key that is not there counts as Ok.
        Q_EMIT removeFinished(key, result == Result::NotFound ? Result::Ok : result);
    });
    job->start();
}
