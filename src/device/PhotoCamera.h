#pragma once

#include "engine/State.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

/// The camera: a live picture while open, and a still picture on request.
class PhotoCamera : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    /// The QML file that shows the live picture; loaded only while the camera is open.
    Q_PROPERTY(QUrl previewComponent READ previewComponent CONSTANT)
    /// The camera is open.
    STATE(bool, active, false)
    /// The number of cameras found when it was last opened.
    STATE(int, cameraCount, 0)
public:
    using QObject::QObject;
    virtual QUrl previewComponent() const = 0;
    Q_INVOKABLE virtual void open() = 0;
    Q_INVOKABLE virtual void close() = 0;
    /// Takes a still picture: `captured` follows. Without a camera, or when closed, nothing follows.
    Q_INVOKABLE virtual void capture() = 0;
    Q_SIGNAL void opened();
    Q_SIGNAL void captured(const QImage& picture);
};
