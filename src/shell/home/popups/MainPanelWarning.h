#pragma once

#include "core/ui/PanelWarning.h"

#include <QPointer>

/// The home screen's own warning pop-up: the hosting error and the inbox's removal failures show on it.
class MainPanelWarning : public PanelWarning {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MainPanelWarning(QQuickItem* parent = nullptr);
    ~MainPanelWarning() override;

    /// The one in the home scene, while it is up.
    static QPointer<MainPanelWarning> instance;

    /// The home's pop-up when there is one, else the global one; null when neither is up.
    static PanelWarning* Current();

protected:
    void OnCreated() override;
};
