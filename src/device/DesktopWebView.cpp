#include "device/DesktopWebView.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QtGlobal>
#include <QtGui/private/qopenglcontext_p.h>

#include <unistd.h>

DesktopWebView::DesktopWebView(QObject* parent)
    : WebViewHost(parent)
{
    // The web engine refuses to start as root unless its sandbox is off; only root may be given that.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QUrl DesktopWebView::pageComponent() const
{
    // The engine comes in with the page's component, loaded on the QML loader's thread, and there it insists on a
    // drawing context to share, made on the main thread. A program drawn with OpenGL asked for one before its
    // application object; one drawn in software did not (it would load the GL driver at start for nothing), so it
    // is made here, on the main thread, as the first page is about to be loaded.
    if (!qt_gl_global_share_context()) {
        auto* context = new QOpenGLContext(QCoreApplication::instance());
        context->create();
        qt_gl_set_global_share_context(context);
        QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
    }
    return QUrl(QStringLiteral("qrc:/Velunda/Device/DesktopWebPage.qml"));
}
