#pragma once

#include "device/Permissions.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "shell/home/uv/UvRecords.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

/// The home screen's pull-out drawer with today's UV index at the user's position and a forecast of up to
/// seven days: it asks for the location permission, reads one fix, fetches the forecast once and fills itself.
class UvManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The drawer's head: today's index, band name and band (0 "Bajo" to 4 "Extremo").
    STATE(QString, uvIndex_text)
    STATE(QString, uvStatus_text)
    STATE(int, uvBand, 0)
    /// The handle's caption: "Índice UV" while loading, then "UV 9 · Muy Alto".
    STATE(QString, handleText, QStringLiteral("Índice UV"))
    /// The forecast rows, in the reply's order.
    STATE(QList<UvObject::UvItem>, days)
    /// The content and the loading view, one shown at a time.
    STATE(double, infoAlpha, 0)
    STATE(double, loadingAlpha, 1)
    /// How far the drawer stands out (0 closed, `openHeight` open), its opacity and whether it is open.
    STATE(double, position, 0)
    STATE(double, canvasAlpha, 0)
    STATE(bool, isOpen, false)
    /// How far the drawer rises when open; set by the view.
    INPUT(double, openHeight, 1200)

public:
    explicit UvManager(QQuickItem* parent = nullptr);
    ~UvManager() override;

    static inline const Setting<QString> weatherBase{"weather.baseUrl", QString(),
                                                     "Base address of the weather-forecast service, ending in \"/\""};
    static inline const Setting<QString> weatherKey{"weather.key", QString(),
                                                    "API key of the weather-forecast service"};

    /// The band of an index: 0 "Bajo" below 3, 1 "Moderado" to 5, 2 "Alto" to 7, 3 "Muy Alto" to 10, 4 "Extremo".
    static int Band(int index);
    static QString BandName(int band);
    /// 1970-01-01 00:00:00 UTC plus the seconds.
    static QDateTime UnixConversion(qint64 seconds);
    /// A coordinate as decimal text with a point, whatever the number format of the device.
    static QString Coordinate(double value);
    /// "Hoy" for today's day of the month, else "Martes 14 de Marzo".
    static QString DayLabel(const QDateTime& date, const QDate& today);
    /// "8º/23º": both cut to whole degrees towards zero.
    static QString Temperatures(double min, double max);

    /// The address of the forecast request around the coordinates.
    static QString newUrl();
    static inline const QString newUrlData = QStringLiteral("&days=7&aqi=no&alerts=no");

    QString latitud;
    QString longitud;

    /// The handle's end of a drag or its tap: opens (true) or closes the drawer, moving it in `timer` seconds.
    Q_INVOKABLE void EnablePanel(bool tog, double timer, double pos);
    /// The handle's tap.
    Q_INVOKABLE void Toggle();
    /// The handle being dragged, by `dy` canvas units from where the drag began (up is negative).
    Q_INVOKABLE void DragBy(double dy);
    Q_INVOKABLE void DragEnded();
    Q_INVOKABLE void PanelKill() { canvasAlpha = 0; }

    void SetUv(int index);
    void SetNewUvSemana(const UvObject::NewUvClass& reply);

protected:
    void OnStarted() override;

private:
    Routine AskPermission();
    Routine GetGps();
    Routine GetUv();

    DevicePermission::Answer p = DevicePermission::ShouldAsk;
    std::optional<UvObject::NewUvClass> newUvClass;
    QPointer<Tween> m_move;
    double m_dragStart = 0;
    bool m_dragging = false;
};
