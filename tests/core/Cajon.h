#pragma once

#include "core/ui/GenericPanel.h"
#include "core/ui/PanelDrag.h"
#include "engine/Component.h"
#include "engine/State.h"

/// A screen that owns a side menu and its veil and moves the menu's handle as the home screen does.
class CajonPrueba : public Component {
    Q_OBJECT
    OWNED(GenericPanel, menu, GenericPanel::X)
    OWNED(GenericPanel, sombra, GenericPanel::X)

public:
    explicit CajonPrueba(QQuickItem* parent = nullptr)
        : Component(parent)
    {
    }

protected:
    void OnCreated() override
    {
        if (auto* handle = findChild<PanelDrag*>(QStringLiteral("cajon"))) {
            connect(handle, &PanelDrag::OnSuccessfulDrop, handle,
                    [handle](bool, QQuickItem*, double timer, double pos) { handle->Slide(pos, timer); });
        }
    }
};
