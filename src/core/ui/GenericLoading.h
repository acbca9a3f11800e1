#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Clock.h"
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

    /// Longer than any request with a time-out of its own waits: a cover up for longer waits for a reply that may
    /// never come.
    static constexpr Seconds LongestWait = 20s;
    /// How long the indicator has been up without a break (0 while down).
    Seconds ShownFor() const { return *isEnabled ? Clock::Elapsed() - m_shownAt : Seconds(0); }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine Turn();

    Seconds m_shownAt{0};
};
