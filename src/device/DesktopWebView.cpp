#include "device/DesktopWebView.h"

#include <QtGlobal>

#include <unistd.h>

DesktopWebView::DesktopWebView(QObject* parent)
    : WebViewHost(parent)
{
    // The web engine refuses to start as root unless its sandbox is off; only root may be given that.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
