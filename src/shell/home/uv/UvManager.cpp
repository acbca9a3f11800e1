#include "shell/home/uv/UvManager.h"

#include "core/data/DateValues.h"
#include "device/Device.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>

VELUNDA_LOG_CATEGORY(lcUv, "home.uv")

using namespace UvObject;

UvManager::UvManager(QQuickItem* parent)
    : Component(parent)
{
}

UvManager::~UvManager() = default;

int UvManager::Band(int index)
{
    if (index < 3)
        return 0;
    if (index <= 5)
        return 1;
    if (index <= 7)
        return 2;
    if (index <= 10)
        return 3;
    return 4;
}

QString UvManager::BandName(int band)
{
    static const QStringList names{u"Bajo"_qs, u"Moderado"_qs, u"Alto"_qs, u"Muy Alto"_qs, u"Extremo"_qs};
    return names.value(band);
}

QDateTime UvManager::UnixConversion(qint64 seconds)
{
    return QDateTime(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc()).addSecs(seconds);
}

QString UvManager::Coordinate(double value)
{
    // The forecast service reads plain digits with a point and a hyphen-minus, whatever the device's number format:
    // a decimal comma, a minus sign of another form or digits of another script would break the query.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString UvManager::DayLabel(const QDateTime& date, const QDate& today)
{
    const QDate day = date.date();
    if (day.day() == today.day())
        return u"Hoy"_qs;
    return DateValues::GetDay(day.dayOfWeek() % 7) + u' ' + QString::number(day.day()) + u" de "_qs
        + DateValues::GetMonth(day.month());
}

QString UvManager::Temperatures(double min, double max)
{
    return QString::number(qint64(std::trunc(min))) + u"º/"_qs + QString::number(qint64(std::trunc(max))) + u'º';
}

QString UvManager::newUrl()
{
    return *weatherBase + u"v1/forecast.json?key="_qs + Form::QueryValue(*weatherKey) + u"&q="_qs;
}

void UvManager::setPanelDrag(PanelDrag* drag)
{
    m_drop.SetHandle(drag);
    Q_EMIT panelDragChanged();
}

void UvManager::OnCreated()
{
    canvas.SetCanvas();
}

void UvManager::OnActivated()
{
    m_drop.Listen(true);
}

void UvManager::OnDeactivated()
{
    m_drop.Listen(false);
}

void UvManager::OnStarted()
{
    infoAlpha = 0;
    loadingAlpha = 1;
    AskPermission();
}

Routine UvManager::AskPermission()
{
    Permissions* permissions = Device::permissions();
    for (int attempt = 0; attempt < 2 && permissions; ++attempt) {
        bool answered = false;
        auto connection = connect(permissions, &Permissions::answered, this,
                                  [this, &answered](DevicePermission::Kind kind, DevicePermission::Answer answer) {
                                      if (kind != DevicePermission::Location)
                                          return;
                                      p = answer;
                                      answered = true;
                                  });
        permissions->request(DevicePermission::Location);
        co_await Until([&answered] { return answered; });
        disconnect(connection);
        qCDebug(lcUv) << "Permission:" << p;
        if (p != DevicePermission::Denied)
            break;
    }
    GetGps();
}

Routine UvManager::GetGps()
{
    if (p == DevicePermission::Denied) {
        // Nothing asks again: the drawer keeps its loading view.
        qCDebug(lcUv) << "Location permission denied";
        co_return;
    }
    Location* location = Device::location();
    if (!location)
        co_return;
    if (!*location->enabled)
        qCDebug(lcUv) << "ACTIVA TU GPS POR FAVOR";
    std::optional<GeoPosition> fix;
    bool failed = false;
    const auto found =
        connect(location, &Location::found, this, [&fix](const GeoPosition& position) { fix = position; });
    const auto lost = connect(location, &Location::failed, this, [&failed] { failed = true; });
    location->request();
    // At most 16 waits of a second while the service starts.
    for (int counter = 15; !fix && !failed && counter >= 0; --counter)
        co_await Until(
            [&fix, &failed, until = Clock::Elapsed() + 1s] { return fix || failed || Clock::Elapsed() >= until; });
    disconnect(found);
    disconnect(lost);
    if (!fix && !failed) {
        // No fix in time is treated as a failure, not as a position at 0, 0.
        qCDebug(lcUv) << "timedout";
        co_return;
    }
    if (failed) {
        qCDebug(lcUv) << "fallo en la conexion";
        co_return;
    }
    latitud = Coordinate(fix->latitude);
    longitud = Coordinate(fix->longitude);
    GetUv();
}

Routine UvManager::GetUv()
{
    if ((*weatherBase).isEmpty()) {
        qCDebug(lcUv) << "No weather service configured";
        co_return;
    }
    const QString url = newUrl() + latitud + u',' + longitud + newUrlData;
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcUv, u"UV: ", reply.body);
    const auto data = reply.failed() ? std::nullopt : Json::Read<NewUvClass>(reply.body);
    if (!data || !data->current || !data->current->uv) {
        qCDebug(lcUv).noquote() << "No forecast:" << reply.errorText;
        co_return;
    }
    newUvClass = data;
    const int today = int(std::trunc(*data->current->uv));
    SetUv(today);
    handleText = u"UV %1 · %2"_qs.arg(today).arg(BandName(Band(today)));
    SetNewUvSemana(*data);
}

void UvManager::SetUv(int index)
{
    uvIndex_text = QString::number(index);
    uvBand = Band(index);
    uvStatus_text = BandName(Band(index));
    infoAlpha = 1;
    loadingAlpha = 0;
}

void UvManager::SetNewUvSemana(const NewUvClass& reply)
{
    QList<UvItem> rows;
    const QDate today = Clock::Today();
    for (const ForecastDayInfo& entry : reply.forecast.forecastday) {
        UvItem row;
        const int index = int(std::trunc(entry.day.uv));
        row.uvIndex_text = QString::number(index);
        row.band = Band(index);
        row.uvStatus_text = BandName(row.band);
        row.temperatura_text = Temperatures(entry.day.mintemp_c, entry.day.maxtemp_c);
        bool ok = false;
        const qint64 seconds = entry.date_epoch.toLongLong(&ok);
        row.dia = ok ? DayLabel(UnixConversion(seconds), today) : QString();
        rows.append(row);
    }
    days = rows;
}

void UvManager::EnablePanel(bool tog, QQuickItem* r, double timer, double pos)
{
    qCDebug(lcUv) << "Is Moving to " << pos;
    auto* handle = qobject_cast<PanelDrag*>(r);
    if (!handle)
        return;
    // The handle may outlive the drawer's owner by a frame when the home goes.
    handle->Slide(pos, timer, [self = QPointer<UvManager>(this), tog] {
        if (!self)
            return;
        if (tog) {
            if (Device::analytics())
                Device::analytics()->send(u"Indice UV"_qs);
        } else {
            self->PanelKill();
        }
    });
}

void UvManager::Toggle()
{
    if (PanelDrag* handle = panelDrag())
        handle->EnablePanel(!*handle->isEnabled);
}
