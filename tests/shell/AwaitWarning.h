#pragma once

#include "core/ui/PanelWarning.h"
#include "support/Driver.h"

/// Lets the warning pop-up close by itself: it covers the screen, so nothing under it can be tapped until then.
inline bool AwaitWarningClosed(Driver& app)
{
    return app.AdvanceUntil([] {
        const PanelWarning* warning = GenericPanelWarning::instance;
        return !warning || (!warning->IsActive() && !warning->GetAnimatingState());
    });
}
