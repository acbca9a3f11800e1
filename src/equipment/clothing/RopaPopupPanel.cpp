/*
 * Opens and closes the pop-up frame, and on opening hides the list until a delayed routine has
 * scrolled it to the top and faded it in.
 */
#include "equipment/clothing/RopaPopupPanel.h"

RopaPopupPanel::RopaPopupPanel(QQuickItem* parent)
    : PanelWarning(parent)
{
}

RopaPopupPanel::~RopaPopupPanel() = default;

void RopaPopupPanel::EnablePanel(bool tog)
{
    // Ends a fade still pending from an earlier call, so that it cannot run on after a close or a
    // reopening.
    delete m_reenable;
    isShown = tog;
    if (!tog) {
        // Closed whatever its animation: accepting during the opening spring must still close it.
        ClosePanel();
        return;
    }
    listAlpha = 0;
    SetWarning(QString(), false, true, false);
    m_reenable = new QObject(this);
    DelayReenableScroll(m_reenable, this);
}

Routine RopaPopupPanel::DelayReenableScroll(QObject* token, RopaPopupPanel* panel)
{
    co_await Wait(0.55s);
    panel->scrollTop = *panel->scrollTop + 1;
    const Tween::Apply fade = [panel](double a) { panel->listAlpha = a; };
    co_await Tween::Move(token, 0, 1, 0.25s, Curve::OutSine, fade);
}
