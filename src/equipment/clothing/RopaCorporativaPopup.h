#pragma once

#include "engine/State.h"
#include "equipment/clothing/RopaCorpPopupDropButton.h"
#include "equipment/clothing/RopaPopupPanel.h"

#include <QPointer>
#include <QVariantList>

/// The option pop-up that every drop control of the clothing section shares: the user marks at most one
/// option and accepts, and the pop-up writes the choice back into the drop control.
class RopaCorporativaPopup : public RopaPopupPanel {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, titleText)
    /// The option rows: {title, marked}.
    STATE(QVariantList, items)
    /// The size chart's control, offered with size lists only.
    STATE(bool, verTallas, false)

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
    int CurrentIndex() const { return m_currentIndex; }

protected:
    void OnCreated() override;

private:
    void Rebuild();

    QPointer<RopaCorpPopupDropButton> m_drop;
    int m_currentIndex = -1;
};
