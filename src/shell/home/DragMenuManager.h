#pragma once

#include "core/ui/GenericPanel.h"
#include "core/ui/PanelDrag.h"
#include "engine/Component.h"
#include "engine/State.h"

#include <QPointer>

/// A menu that a drawer handle pulls out sideways: while active it moves the handle where the handle's
/// announcements say, and puts the menu away once a closing slide has ended.
class DragMenuManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GenericPanel* panel READ panel WRITE setPanel NOTIFY referencesChanged)
    Q_PROPERTY(PanelDrag* panelDrag READ panelDrag WRITE setPanelDrag NOTIFY referencesChanged)
    /// The veil behind the menu, which darkens as the menu comes in.
    OWNED(GenericPanel, veil)

public:
    explicit DragMenuManager(QQuickItem* parent = nullptr);

    GenericPanel* panel() const { return m_panel; }
    void setPanel(GenericPanel* panel);
    PanelDrag* panelDrag() const { return m_drop.Handle(); }
    void setPanelDrag(PanelDrag* drag);

    /// The handle's announcement: slides `r` horizontally to `pos` in `timer` seconds.
    void EnablePanel(bool tog, QQuickItem* r, double timer, double pos);

Q_SIGNALS:
    void referencesChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    QPointer<GenericPanel> m_panel;
    DropSubscription<DragMenuManager> m_drop{this, &DragMenuManager::EnablePanel};
};
