#pragma once

#include "core/ui/PanelWarning.h"

/// The marketplace's buy pop-up: it asks first, turns a spinner while the order travels and then shows the
/// outcome, which closes by itself.
class BazarBuyWarningPanel : public PanelWarning {
    Q_OBJECT
    QML_ELEMENT
    /// The yes and no buttons.
    STATE(bool, confirmShown, false)
    STATE(bool, loadingShown, false)
    STATE(bool, isLoading, false)
    STATE(bool, textShown, true)

public:
    explicit BazarBuyWarningPanel(QQuickItem* parent = nullptr);
    ~BazarBuyWarningPanel() override;

    static inline QPointer<BazarBuyWarningPanel> instance;

    void SetWarning(const QString& mensaje, bool delayClose, bool canLockClose, bool canForceLock) override;
    /// The order is on its way: the spinner replaces the text and the buttons.
    void SetLoading();
    /// The outcome, closing by itself after 3 s.
    void EndLoading(const QString& text);
    /// The yes button.
    Q_INVOKABLE void SetBuy();
    /// The no button.
    Q_INVOKABLE void Cancel();

Q_SIGNALS:
    void OnConfirmBuy();

protected:
    void OnCreated() override;
};
