#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <QPointer>

/// The global modal loading indicator that screens show while a request runs; while shown it lies over the
/// whole screen and takes every touch.
class GenericLoading : public Component {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panel, GenericPanel::Y)
    STATE(double, spin, 0)
    STATE(bool, isEnabled, false)
    INPUT(double, offset, 2000)

public:
    explicit GenericLoading(QQuickItem* parent = nullptr);
    ~GenericLoading() override;

    static QPointer<GenericLoading> instance;
    static GenericLoading* GetInstance() { return instance; }

    Q_INVOKABLE void EnableLoading(bool tog);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine Turn();
};
