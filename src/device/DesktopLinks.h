#pragma once

#include "device/LinkOpener.h"

/// Hands links to the desktop's programs.
class DesktopLinks final : public LinkOpener {
    Q_OBJECT
public:
    using LinkOpener::LinkOpener;

protected:
    bool hand(const QUrl& link) override;
};
