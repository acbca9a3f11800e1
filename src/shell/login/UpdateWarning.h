#pragma once

#include "core/ui/PanelWarning.h"
#include "engine/Settings.h"

#include <QUrl>

/// The locked warning that holds an outdated app: its only button opens the download page.
class UpdateWarning : public PanelWarning {
    Q_OBJECT
    QML_ELEMENT

public:
    using PanelWarning::PanelWarning;

    /// The download page for this platform, on the second web server.
    static QUrl DownloadPage();
    Q_INVOKABLE void LoadUpdate();
};
