#pragma once

#include "engine/State.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQuickItem;

/// What the device answers when the app asks for a runtime permission.
namespace DevicePermission {
Q_NAMESPACE
QML_ELEMENT
enum Kind { Camera, Gallery, Location, Notifications };
Q_ENUM_NS(Kind)
enum Answer { Granted, Denied, ShouldAsk };
Q_ENUM_NS(Answer)
} // namespace DevicePermission

/// Runtime permissions: asking answers later through `answered`.
class Permissions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    using QObject::QObject;
    Q_INVOKABLE virtual void request(DevicePermission::Kind kind) = 0;
    Q_SIGNAL void answered(DevicePermission::Kind kind, DevicePermission::Answer answer);
};

/// The in-app web view: which page component shows a web page, and the pages it was asked to show.
class WebViewHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    Q_PROPERTY(QUrl pageComponent READ pageComponent CONSTANT)
public:
    using QObject::QObject;
    /// The QML file that draws a page; loaded only when a page is first shown.
    virtual QUrl pageComponent() const = 0;
    /// Called by a page when it starts to load an address.
    Q_INVOKABLE virtual void noteLoad(const QUrl& url) { Q_EMIT loadStarted(url); }
    Q_SIGNAL void loadStarted(const QUrl& url);
};

/// Opens links outside the app: web addresses in the browser, "tel:" in the dialler, "mailto:" in the mail program.
class LinkOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    using QObject::QObject;
    /// Hands the link, as the app's texts write it, to the system; false when nothing could take it.
    /// The app's "tel://number" is read as "tel:number".
    Q_INVOKABLE bool open(const QString& link);
    bool open(const QUrl& link) { return open(link.toString()); }
    /// The link as the system expects it; invalid when it is none.
    static QUrl Normalised(const QString& link);

protected:
    virtual bool hand(const QUrl& link) = 0;
};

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

/// Lets the user pick one picture from the device's pictures.
class GalleryPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    /// A pick is under way.
    STATE(bool, picking, false)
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

/// A position on the earth in decimal degrees.
struct GeoPosition {
    Q_GADGET
    QML_VALUE_TYPE(geoPosition)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)
    Q_PROPERTY(bool fromSettings MEMBER fromSettings)
public:
    double latitude = 0;
    double longitude = 0;
    /// The system gave none in time: this is the configured position.
    bool fromSettings = false;
    bool operator==(const GeoPosition&) const = default;
};

/// The device's position, asked for once at a time.
class Location : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    /// The user has location switched on.
    STATE(bool, enabled, true)
    /// A request is under way.
    STATE(bool, locating, false)
public:
    using QObject::QObject;
    /// Asks for one fix: `found` or `failed` follows.
    Q_INVOKABLE virtual void request() = 0;
    Q_SIGNAL void found(const GeoPosition& position);
    Q_SIGNAL void failed();
};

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

    Q_SIGNAL void readFinished(const QString& key, const QByteArray& secret, KeyStore::Result result);
    Q_SIGNAL void writeFinished(const QString& key, KeyStore::Result result);
    Q_SIGNAL void removeFinished(const QString& key, KeyStore::Result result);
};

/// The on-screen keyboard for one field at a time, and how its editing ended.
class Keyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
    /// The field being edited, or none.
    STATE(QQuickItem*, field, nullptr)
    /// A keyboard covers part of the screen.
    STATE(bool, shown, false)
public:
    using QObject::QObject;
    /// Gives `field` the keyboard, replacing any other field.
    Q_INVOKABLE virtual void open(QQuickItem* field) = 0;
    /// Takes the keyboard away without an outcome.
    Q_INVOKABLE virtual void close() = 0;
    Q_SIGNAL void done();
    Q_SIGNAL void cancelled();
    Q_SIGNAL void focusLost();
};

/// Which way up the device is held, and whether the app follows it.
class Orientation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Device")
public:
    enum Way { Portrait, Landscape };
    Q_ENUM(Way)
private:
    /// How the device is held.
    STATE(Way, deviceWay, Portrait)
    /// How the app is shown: the device's way when rotation is allowed, else portrait.
    DERIVED(Way, way, *rotationAllowed ? *deviceWay : Portrait)
    DERIVED(bool, landscape, *way == Landscape)
    /// Set by the screens that may turn (the roster, videos); otherwise the app keeps portrait.
    INPUT(bool, rotationAllowed, false)
public:
    using QObject::QObject;
    Q_INVOKABLE void allowRotation(bool allow) { rotationAllowed = allow; }
};
