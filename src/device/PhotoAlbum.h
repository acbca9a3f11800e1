#pragma once

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QString>

/// Saves pictures into an album of the device's photos.
class PhotoAlbum : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    using QObject::QObject;
    /// Stores already encoded bytes (a JPEG) as `fileName` in `album`; `saved` follows with the outcome.
    Q_INVOKABLE virtual void save(const QByteArray& bytes, const QString& album, const QString& fileName) = 0;
    /// A plain name: no folder part, no "..", no control characters.
    static bool IsPlainName(const QString& name);
    Q_SIGNAL void saved(const QString& fileName, bool ok);
};
