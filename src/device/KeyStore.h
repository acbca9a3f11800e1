/*
 * Interface of an asynchronous store: each request has a matching signal that carries the key
 * back, so a caller can tell which request was answered.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QString>

/// The device's store of secrets. Every call answers later, with a signal.
class KeyStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    enum class Result { Ok, NotFound, Unavailable, Failed };
    Q_ENUM(Result)

    using QObject::QObject;
    virtual void read(const QString& key) = 0;
    virtual void write(const QString& key, const QByteArray& secret) = 0;
    virtual void remove(const QString& key) = 0;

    // Look at `result` first: an empty `secret` alone cannot tell a missing key from an empty
    // value.
    Q_SIGNAL void readFinished(const QString& key, const QByteArray& secret, KeyStore::Result result);
    Q_SIGNAL void writeFinished(const QString& key, KeyStore::Result result);
    Q_SIGNAL void removeFinished(const QString& key, KeyStore::Result result);
};
