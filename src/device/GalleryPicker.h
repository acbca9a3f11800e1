#pragma once

#include "engine/State.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

/// Lets the user pick one picture from the device's pictures.
class GalleryPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    /// A pick is under way.
    STATE(bool, picking, false)
    /// The kind of file that the pick under way asks for, as a MIME type ("image/jpg").
    STATE(QString, mimeType)
    /// The QML file of the in-app picker, shown while picking; none where the device has its own.
    Q_PROPERTY(QUrl pickerComponent READ pickerComponent CONSTANT)
public:
    using QObject::QObject;
    virtual QUrl pickerComponent() const { return {}; }
    /// Starts a pick; one of `picked`, `failed` or `cancelled` follows.
    Q_INVOKABLE virtual void pick(const QString& title) = 0;
    /// The user gave up the pick under way.
    Q_INVOKABLE void cancel();
    Q_SIGNAL void picked(const QImage& picture, const QString& source);
    /// The chosen picture could not be read.
    Q_SIGNAL void failed(const QString& source);
    Q_SIGNAL void cancelled();

protected:
    /// Ends the pick under way with `picture`, or as failed when it is null.
    void finish(const QImage& picture, const QString& source);
};
