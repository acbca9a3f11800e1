#pragma once

#include "device/WebViewHost.h"

/// The real web view, on the desktop backed by the web engine; loaded by the first page shown.
class DesktopWebView final : public WebViewHost {
    Q_OBJECT
public:
    explicit DesktopWebView(QObject* parent = nullptr);
    QUrl pageComponent() const override;
};
