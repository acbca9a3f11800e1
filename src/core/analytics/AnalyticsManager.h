#pragma once

#include "engine/Component.h"

#include <QPointer>
#include <QString>

class ScreenViews;

/// Reports screen views to the second analytics service; it reports the sign-in screen when it starts.
class AnalyticsManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AnalyticsManager(QQuickItem* parent = nullptr);
    ~AnalyticsManager() override;

    static QPointer<AnalyticsManager> instance;
    QPointer<ScreenViews> analyticsTracker;

    Q_INVOKABLE void SendAnalytics(const QString& item);

protected:
    void OnCreated() override;
    void OnStarted() override;
};
