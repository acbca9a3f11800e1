#include "device/TestDevice.h"

#include "device/Later.h"

#include "engine/Clock.h"

#include <QQuickItem>

namespace {

template <class Form>
Form* As(QObject* service)
{
    auto* form = qobject_cast<Form*>(service);
    Q_ASSERT_X(form, "TestDevice", "the test forms are not installed");
    return form;
}

} // namespace

void TestPermissions::request(DevicePermission::Kind kind)
{
    asked << kind;
    const auto answer = answers.value(kind, DevicePermission::Granted);
    Later(this, [this, kind, answer] { Q_EMIT answered(kind, answer); });
}

void TestWebView::noteLoad(const QUrl& url)
{
    loaded << url;
    WebViewHost::noteLoad(url);
}

void TestCamera::open()
{
    cameraCount = cameras;
    active = true;
    Later(this, [this] {
        if (*active)
            Q_EMIT opened();
    });
}

void TestCamera::capture()
{
    if (!*active || *cameraCount == 0 || picture.isNull())
        return;
    const QImage taken = picture;
    Later(this, [this, taken] { Q_EMIT captured(taken); });
}

void TestGallery::pick(const QString& title)
{
    lastTitle = title;
    picking = true;
}

void TestGallery::choose(const QImage& picture, const QString& source)
{
    if (*picking)
        finish(picture, source);
}

void TestGallery::fail(const QString& source)
{
    choose(QImage(), source);
}

void TestAlbum::save(const QByteArray& bytes, const QString& album, const QString& fileName)
{
    const bool ok = writable && IsPlainName(album) && IsPlainName(fileName) && !bytes.isEmpty();
    if (ok)
        files.insert(album + u'/' + fileName, bytes);
    Later(this, [this, fileName, ok] { Q_EMIT saved(fileName, ok); });
}

void TestLocation::request()
{
    ++requests;
    locating = true;
}

void TestLocation::answer(const GeoPosition& position)
{
    locating = false;
    Q_EMIT found(position);
}

void TestLocation::fail()
{
    locating = false;
    Q_EMIT failed();
}

void TestKeyStore::read(const QString& key)
{
    if (!answers)
        return;
    Later(this, [this, key] {
        if (!available)
            Q_EMIT readFinished(key, {}, Result::Unavailable);
        else if (secrets.contains(key))
            Q_EMIT readFinished(key, secrets.value(key), Result::Ok);
        else
            Q_EMIT readFinished(key, {}, Result::NotFound);
    });
}

void TestKeyStore::write(const QString& key, const QByteArray& secret)
{
    Later(this, [this, key, secret] {
        if (available)
            secrets.insert(key, secret);
        Q_EMIT writeFinished(key, available ? Result::Ok : Result::Unavailable);
    });
}

void TestKeyStore::remove(const QString& key)
{
    Later(this, [this, key] {
        if (available)
            secrets.remove(key);
        Q_EMIT removeFinished(key, available ? Result::Ok : Result::Unavailable);
    });
}

void TestKeyboard::open(QQuickItem* item)
{
    field = item;
    shown = item != nullptr;
}

void TestKeyboard::close()
{
    field = nullptr;
    shown = false;
}

void TestKeyboard::finishDone()
{
    close();
    Q_EMIT done();
}

void TestKeyboard::finishCancelled()
{
    close();
    Q_EMIT cancelled();
}

void TestKeyboard::finishFocusLost()
{
    close();
    Q_EMIT focusLost();
}

void TestPush::start(const QString& appId)
{
    startedWith = appId;
    subscriptionId = QStringLiteral("test-subscription");
    connected = true;
}

void TestPush::requestPermission()
{
    ++permissionRequests;
    const bool granted = grant;
    Later(this, [this, granted] { Q_EMIT permissionAnswered(granted); });
}

void TestPush::deliver(const QString& title, const QString& message, const QJsonObject& data)
{
    receive(title, message, data);
}

void TestAnalytics::checkReadiness()
{
    const Readiness answer = readiness;
    QMetaObject::invokeMethod(
        this, [this, answer] { Q_EMIT readinessChecked(answer); }, Qt::QueuedConnection);
}

void TestAnalytics::send(const QString& name)
{
    events << QJsonObject{{"name", name}};
}

void TestAnalytics::send(const QString& name, const QString& parameter, const QVariant& value)
{
    events << QJsonObject{{"name", name}, {"parameter", QJsonObject{{"name", parameter}, {"value", value.toString()}}}};
}

namespace TestDevice {
TestPermissions* permissions()
{
    return As<TestPermissions>(Device::permissions());
}
TestWebView* webView()
{
    return As<TestWebView>(Device::webView());
}
TestLinks* links()
{
    return As<TestLinks>(Device::links());
}
TestCamera* camera()
{
    return As<TestCamera>(Device::camera());
}
TestGallery* gallery()
{
    return As<TestGallery>(Device::gallery());
}
TestAlbum* album()
{
    return As<TestAlbum>(Device::album());
}
TestLocation* location()
{
    return As<TestLocation>(Device::location());
}
TestKeyStore* keyStore()
{
    return As<TestKeyStore>(Device::keyStore());
}
TestKeyboard* keyboard()
{
    return As<TestKeyboard>(Device::keyboard());
}
Orientation* orientation()
{
    return Device::orientation();
}
TestPush* push()
{
    return As<TestPush>(Device::push());
}
TestAnalytics* analytics()
{
    return As<TestAnalytics>(Device::analytics());
}
TestScreenViews* screenViews()
{
    return As<TestScreenViews>(Device::screenViews());
}
} // namespace TestDevice
