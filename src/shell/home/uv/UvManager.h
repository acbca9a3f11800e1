#pragma once

#include "core/ui/GenericPanel.h"
#include "core/ui/PanelDrag.h"
#include "device/Permissions.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Settings.h"
#include "engine/State.h"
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
    /// The drawer, which follows its handle (its offset is how far it stands out) and is hidden once closed.
    OWNED(GenericPanel, canvas, GenericPanel::Y)
    /// The veil behind the open drawer.
    OWNED(GenericPanel, veil, GenericPanel::Y)
    /// The drag handle, which the view places at the bottom edge.
    Q_PROPERTY(PanelDrag* panelDrag READ panelDrag WRITE setPanelDrag NOTIFY panelDragChanged)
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

    PanelDrag* panelDrag() const { return m_drop.Handle(); }
    void setPanelDrag(PanelDrag* drag);

    /// The handle's announcement that the drawer opens (`tog`) or closes: moves the handle `r` to `pos` in
    /// `timer` seconds; an opening is counted once it has arrived, a closed drawer is hidden.
    void EnablePanel(bool tog, QQuickItem* r, double timer, double pos);
    /// The handle's tap: opens a closed drawer, closes an open one.
    Q_INVOKABLE void Toggle();
    Q_INVOKABLE void PanelKill() { canvas.alpha = 0; }

    void SetUv(int index);
    void SetNewUvSemana(const UvObject::NewUvClass& reply);

Q_SIGNALS:
    void panelDragChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    Routine AskPermission();
    Routine GetGps();
    Routine GetUv();

    DevicePermission::Answer p = DevicePermission::ShouldAsk;
    std::optional<UvObject::NewUvClass> newUvClass;
    DropSubscription<UvManager> m_drop{this, &UvManager::EnablePanel};
};
