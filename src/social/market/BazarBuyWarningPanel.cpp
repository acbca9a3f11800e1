/*
 * Switches a pop-up between question, spinner and outcome through a few flags: SetWarning without
 * delayClose asks, SetLoading waits, and EndLoading shows the result through SetWarning with
 * delayClose.
 */
#include "social/market/BazarBuyWarningPanel.h"

BazarBuyWarningPanel::BazarBuyWarningPanel(QQuickItem* parent)
    : PanelWarning(parent)
{
}

BazarBuyWarningPanel::~BazarBuyWarningPanel() = default;

void BazarBuyWarningPanel::OnCreated()
{
    instance = this;
    PanelWarning::OnCreated();
}

void BazarBuyWarningPanel::SetWarning(const QString& mensaje, bool delayClose, bool canLockClose, bool canForceLock)
{
    PanelWarning::SetWarning(mensaje, delayClose, canLockClose, canForceLock);
    isLoading = false;
    textShown = true;
    if (!delayClose) {
        confirmShown = true;
        loadingShown = false;
    }
}

void BazarBuyWarningPanel::SetLoading()
{
    isLoading = true;
    textShown = false;
    confirmShown = false;
    loadingShown = true;
}

void BazarBuyWarningPanel::EndLoading(const QString& text)
{
    // Cleared here because SetWarning leaves both flags alone when delayClose is true.
    confirmShown = false;
    loadingShown = false;
    SetWarning(text, true, false, false);
}

void BazarBuyWarningPanel::SetBuy()
{
    if (!*confirmShown)
        return;
    Q_EMIT OnConfirmBuy();
}

void BazarBuyWarningPanel::Cancel()
{
    // Clearing confirmShown below also makes a second press do nothing while the panel closes.
    if (!*confirmShown || *isLoading)
        return;
    confirmShown = false;
    EnablePanel(false, true);
}
