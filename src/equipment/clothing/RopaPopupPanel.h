#pragma once

#include "core/ui/PanelWarning.h"
#include "engine/Routine.h"
#include "engine/State.h"

#include <QPointer>

/// The frame of the clothing section's list pop-ups: it opens without closing by itself, and its list fades in
/// from the top once the frame has sprung open.
class RopaPopupPanel : public PanelWarning {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The option and order pop-ups derive from it")
    STATE(double, listAlpha, 1)
    /// Bumped when the list must scroll back to the top.
    STATE(int, scrollTop, 0)
    STATE(bool, isShown, false)

public:
    explicit RopaPopupPanel(QQuickItem* parent = nullptr);
    ~RopaPopupPanel() override;

    Q_INVOKABLE void EnablePanel(bool tog);
    bool GetIsEnabled() const { return *isShown; }

private:
    /// Belongs to `token`: deleting the token ends it.
    static Routine DelayReenableScroll(QObject* token, RopaPopupPanel* panel);
    QPointer<QObject> m_reenable;
};
