#pragma once

#include "core/ui/PanelWarning.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/clothing/RopaCorpPopupDropButton.h"

#include <QPointer>
#include <QVariantList>

/// The option pop-up that every drop control of the clothing section shares: the user marks at most one
/// option and accepts, and the pop-up writes the choice back into the drop control.
class RopaCorporativaPopup : public PanelWarning {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, titleText)
    /// The option rows: {title, marked}.
    STATE(QVariantList, items)
    /// The size chart's control, offered with size lists only.
    STATE(bool, verTallas, false)
    STATE(double, listAlpha, 1)
    /// Bumped when the list must scroll back to the top.
    STATE(int, scrollTop, 0)
    STATE(bool, isShown, false)

public:
    explicit RopaCorporativaPopup(QQuickItem* parent = nullptr);
    ~RopaCorporativaPopup() override;

    static inline QPointer<RopaCorporativaPopup> instance;
    static RopaCorporativaPopup* GetInstance() { return instance; }

    void SetList(RopaCorpPopupDropButton* drop);
    /// An option row was tapped.
    Q_INVOKABLE void SetTog(int idx);
    /// The accept button: the marked option, or none, goes into the drop control.
    Q_INVOKABLE void SetDropValue();
    /// Closes without touching the drop control.
    Q_INVOKABLE void CancelDrop();
    void EnablePanel(bool tog);
    bool GetIsEnabled() const { return *isShown; }
    int CurrentIndex() const { return m_currentIndex; }

protected:
    void OnCreated() override;

private:
    void Rebuild();
    /// Belongs to `token`: deleting the token ends it.
    static Routine DelayReenableScroll(QObject* token, RopaCorporativaPopup* popup);

    QPointer<RopaCorpPopupDropButton> m_drop;
    int m_currentIndex = -1;
    QPointer<QObject> m_reenable;
};
