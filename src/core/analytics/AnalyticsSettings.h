#pragma once

#include "engine/Component.h"

#include <QPointer>
#include <QString>

class AnalyticsEvents;

/// Sends the app's usage events to the hosted analytics service: an event by name, with at most one parameter.
/// Items that the user opens send the module's prefix as the name and the item's title as the parameter's name.
///
///     AnalyticsSettings::Send(u"Noticias - "_s, noticia.titulo, noticia.id);
class AnalyticsSettings : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AnalyticsSettings(QQuickItem* parent = nullptr);
    ~AnalyticsSettings() override;

    static QPointer<AnalyticsSettings> instance;
    /// The analytics client, once it has said that it can be used on this device.
    QPointer<AnalyticsEvents> app;

    void SendEvent(const QString& name);
    void SendEvent(const QString& name, const QString& paramName, int value);
    void SendEvent(const QString& name, const QString& paramName, const QString& value);

    /// The same through `instance`; without one the event is only logged.
    static void Send(const QString& name);
    static void Send(const QString& name, const QString& paramName, int value);
    static void Send(const QString& name, const QString& paramName, const QString& value);

protected:
    void OnCreated() override;
    /// Asks the client whether it can be used; once it says so, sends the "menu" event.
    void OnStarted() override;
};
