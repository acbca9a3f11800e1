/*
 * Carries out the device's services on a desktop, with the system's own links, folders, position
 * and key store. Requests for the camera, the position or a secret return at once, and the answer
 * comes by a signal, from `Later`, a timer or a finished job. Flags such as `active` and
 * `locating` tell whether an answer is still wanted and are tested when it arrives, so a late one
 * is dropped. The keyboard and the orientation work by event filters instead, which watch the
 * field being edited and the whole application.
 */
#include "device/DesktopForms.h"

#include "device/DeviceLog.h"
#include "engine/Clock.h"
#include "engine/Settings.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWindow>
#include <qt6keychain/keychain.h>

#include <unistd.h>

namespace {

const Setting<double> latitude{"device.latitude", -22.45, "Latitude reported when the system gives no position"};
const Setting<double> longitude{"device.longitude", -68.93, "Longitude reported when the system gives no position"};
const Setting<double> locationWait{"device.locationWait", 3.0,
                                   "Seconds to wait for the system's position before using the configured one"};
const Setting<QString> keyStoreService{"device.keyStore", "Velunda", "Name under which secrets are kept"};

/// Answers on the next turn of the event loop, as a phone's services do.
void Later(QObject* context, std::function<void()> action)
{
    Clock::After(0s, context, std::move(action));
}

} // namespace

// Grants every kind without asking the user; the answer still comes only after this call has
// returned.
void DesktopPermissions::request(DevicePermission::Kind kind)
{
    Later(this, [this, kind] { Q_EMIT answered(kind, DevicePermission::Granted); });
}

DesktopWebView::DesktopWebView(QObject* parent)
    : WebViewHost(parent)
{
    // The web engine refuses to start as root unless its sandbox is off; only root may be given that.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool DesktopLinks::hand(const QUrl& link)
{
    return QDesktopServices::openUrl(link);
}

void DesktopCamera::open()
{
    if (*active)
        return;
    m_realCameras = 0;
    cameraCount = 1; // the sample camera, until the live view finds real ones
    active = true;
    // `close` may run before this turn comes, and `opened` must not follow it.
    Later(this, [this] {
        if (*active)
            Q_EMIT opened();
    });
}

void DesktopCamera::close()
{
    active = false;
    m_realCameras = 0;
}

// With a real camera the live view takes the still and hands it to `deliver`; otherwise the scene
// is painted on a later turn, and its time stamp is that turn's.
void DesktopCamera::capture()
{
    if (!*active || *cameraCount == 0)
        return;
    if (m_realCameras > 0) {
        Q_EMIT captureRequested();
        return;
    }
    Later(this, [this] {
        if (*active)
            Q_EMIT captured(SamplePicture());
    });
}

// Switches `capture` from the painted scene to the live view once the count is above 0. At 0
// `cameraCount` keeps its value, as `capture` does nothing when that is 0.
void DesktopCamera::reportCameras(int count)
{
    m_realCameras = std::max(0, count);
    if (m_realCameras > 0)
        cameraCount = m_realCameras;
}

void DesktopCamera::deliver(const QImage& picture)
{
    if (*active && !picture.isNull())
        Q_EMIT captured(picture);
}

QImage DesktopCamera::SamplePicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x9c, 0xc9, 0xe6));
    sky.setColorAt(1, QColor(0xf0, 0xc2, 0x7b));
    // A new image holds undefined pixels, so the sky has to cover the whole of it before the rest
    // is drawn.
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xe0, 0x8a));
    // Both radii come from the width, which keeps the disc round at other proportions: 1080 * 0.09
    // = 97.2 pixels at the default size.
    painter.drawEllipse(QPointF(w * 0.72, h * 0.22), w * 0.09, w * 0.09);
    QPainterPath hills;
    hills.moveTo(0, h * 0.72);
    hills.lineTo(w * 0.3, h * 0.5);
    hills.lineTo(w * 0.55, h * 0.64);
    hills.lineTo(w * 0.8, h * 0.46);
    hills.lineTo(w, h * 0.6);
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    painter.setBrush(QColor(0x6b, 0x4a, 0x32));
    painter.drawPath(hills);
    // A time stamp, so that two pictures differ.
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(std::max(12, size.height() / 24));
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 0, 0, -size.height() / 20), Qt::AlignHCenter | Qt::AlignBottom,
                     Clock::Now().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
    return picture;
}

void DesktopGallery::pick(const QString& pickTitle)
{
    QStringList found;
    for (const QString& name : QDir(QStringLiteral(":/Velunda/Device/pictures")).entryList(QDir::Files, QDir::Name))
        found << QStringLiteral("qrc:/Velunda/Device/pictures/") + name;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QStringList kinds{"*.jpg", "*.jpeg", "*.png", "*.JPG", "*.JPEG", "*.PNG"};
    const auto files = QDir(folder).entryInfoList(kinds, QDir::Files | QDir::Readable, QDir::Time);
    // Sorted by time, the newest files come first: of 200 pictures the latest 60 are offered,
    // after the built-in ones.
    for (const QFileInfo& file : files.mid(0, 60))
        found << QUrl::fromLocalFile(file.absoluteFilePath()).toString();
    // The list and the title are filled before `picking` turns true, so whatever reacts to it
    // finds them ready.
    pictures = found;
    title = pickTitle;
    picking = true;
}

// Only an address that `pick` has listed is opened. An unreadable picture still reaches `finish`,
// as a null image, so the request does not stay without an end.
void DesktopGallery::choose(const QString& address)
{
    if (!*picking || !pictures->contains(address))
        return;
    const QUrl url(address);
    // The reader takes a resource as a path with a colon in front, not as a link:
    // "qrc:/Velunda/Device/pictures/a.svg" becomes ":/Velunda/Device/pictures/a.svg".
    QImageReader reader(url.scheme() == u"qrc" ? u':' + url.path() : url.toLocalFile());
    reader.setAutoTransform(true);
    if (reader.format() == "svg") {
        QSize size = reader.size();
        // A vector picture is drawn at 1080 pixels wide rather than enlarged afterwards: a size of
        // 24 x 32 is scaled by 45 to 1080 x 1440.
        if (size.isValid() && size.width() > 0)
            reader.setScaledSize(size * (1080.0 / size.width()));
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        qCInfo(lcDevice) << "Unreadable picture:" << reader.errorString();
    finish(picture, address);
}

void DesktopAlbum::save(const QByteArray& bytes, const QString& album, const QString& fileName)
{
    bool ok = false;
    if (IsPlainName(album) && IsPlainName(fileName) && !bytes.isEmpty()) {
        const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        if (pictures.mkpath(album)) {
            QSaveFile file(pictures.filePath(album + u'/' + fileName));
            // The order matters: `commit` runs only after every byte was taken, and without it the
            // file is discarded and an older one of that name stays.
            ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        }
    }
    if (!ok)
        qCInfo(lcDevice) << "The picture was not saved into the album";
    Later(this, [this, fileName, ok] { Q_EMIT saved(fileName, ok); });
}

// The system's position, its error and the timer compete, and the first to come while `locating`
// holds gives the answer. The flag in the answer is true for the configured position.
void DesktopLocation::request()
{
    // The number ties a timer to its request. If the first is answered after 1 second and another
    // starts at 2, the timer that ends at 3 finds `m_request` at 2, not 1, and leaves the second
    // alone.
    const int request = ++m_request;
    locating = true;
    // The source is made once and its signals connected once, so later requests do not answer
    // twice; if none could be made, the next request tries again.
    if (!m_source) {
        m_source = QGeoPositionInfoSource::createDefaultSource(this);
        if (m_source) {
            connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
                if (*locating && info.isValid())
                    answer({info.coordinate().latitude(), info.coordinate().longitude(), false});
            });
            connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this] {
                if (*locating)
                    answer({*latitude, *longitude, true});
            });
        }
    }
    if (m_source)
        m_source->requestUpdate();
    // Without a source there is nothing to wait for, and the configured position answers at once;
    // a negative wait counts as 0.
    Clock::After(m_source ? Seconds(std::max(0.0, *locationWait)) : 0s, this, [this, request] {
        if (*locating && request == m_request)
            answer({*latitude, *longitude, true});
    });
}

void DesktopLocation::answer(const GeoPosition& position)
{
    // Cleared before the signal, so that the losers of the race find nothing to answer and a
    // receiver of `found` may start a new request.
    locating = false; // a single request stops by itself
    Q_EMIT found(position);
}

namespace {

// Keeps a missing entry apart from a missing store, since `read` and `remove` treat the first as
// an ordinary outcome.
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
    // The job deletes itself after `finished`, by way of the event loop, so the handlers can still
    // read its error and data.
    job->setAutoDelete(true);
    // Without a secure store the job fails, rather than keep the secret in plain text.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

// The secret is passed on only with `Ok`; otherwise the bytes are empty, so a caller has to go by
// the result and not by the emptiness.
void DesktopKeyStore::read(const QString& key)
{
    auto* job = Prepare<QKeychain::ReadPasswordJob>(this, key);
    connect(job, &QKeychain::Job::finished, this, [this, key, job] {
        const Result result = ResultOf(*job);
        if (result != Result::Ok && result != Result::NotFound)
            qCInfo(lcDevice) << "Key store:" << job->errorString();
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
        // An entry that was not there is gone as asked, so removing twice succeeds both times.
        Q_EMIT removeFinished(key, result == Result::NotFound ? Result::Ok : result);
    });
    job->start();
}

void DesktopKeyboard::open(QQuickItem* item)
{
    if (*field == item)
        return;
    // The old field is let go before the new one takes the focus; otherwise its loss of focus
    // would be reported as `focusLost`. With a null `item` this is all that happens.
    close();
    if (!item)
        return;
    field = item;
    item->installEventFilter(this);
    // A destroyed item is only compared, not used; clearing `field` keeps `close` from reaching
    // into it.
    connect(item, &QObject::destroyed, this, [this, item] {
        if (*field == item)
            field = nullptr;
    });
    item->forceActiveFocus();
}

void DesktopKeyboard::close()
{
    if (QQuickItem* item = *field) {
        item->removeEventFilter(this);
        disconnect(item, nullptr, this, nullptr);
    }
    field = nullptr;
}

// Closes before it signals: the loss of focus that may follow is then not reported as a second
// outcome, and a receiver can open another field without having it closed here.
void DesktopKeyboard::finish(void (Keyboard::*outcome)())
{
    close();
    Q_EMIT(this->*outcome)();
}

// Return and Escape are kept from the field, as they end the editing; a loss of focus is reported
// but still passes on to the field.
bool DesktopKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != *field)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            finish(&Keyboard::done);
            return true;
        }
        if (key == Qt::Key_Escape) {
            finish(&Keyboard::cancelled);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        finish(&Keyboard::focusLost);
    }
    return false;
}

DesktopOrientation::DesktopOrientation(QObject* parent)
    : Orientation(parent)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    connect(this, &Orientation::landscapeChanged, this, &DesktopOrientation::fitWindows);
    landscape.Peek(); // starts following
}

void DesktopOrientation::turn()
{
    deviceWay = *deviceWay == Portrait ? Landscape : Portrait;
}

bool DesktopOrientation::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of every object in the application. Taking the key at the window
    // catches it before the items inside get it.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrlR = key->key() == Qt::Key_R && key->modifiers() == Qt::ControlModifier;
        // Repeats are left out, or a held key would turn the device over and over.
        if ((ctrlR || key->key() == Qt::Key_F11) && !key->isAutoRepeat()) {
            turn();
            return true;
        }
    }
    return false;
}

void DesktopOrientation::fitWindows()
{
    const bool wide = *landscape;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        const QSize size = window->size();
        // Swaps the sides only where the shape disagrees: on turning to landscape, 400 x 800
        // becomes 800 x 400, while 800 x 400 stays. A square window fits both ways.
        if ((size.width() > size.height()) != wide && size.width() != size.height())
            window->resize(size.height(), size.width());
    }
}
