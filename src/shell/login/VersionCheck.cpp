/*
 * Asks the server for its list of accepted versions and drives the login screen's panel, spinner
 * and message box while it waits. Start resets the view and launches GetLastVersion, which on
 * failure shows a message, waits and launches itself again, and on an answer compares versions and
 * calls the host. `m_attempt` ties each delayed spinner to the request that started it, and
 * `hasError` decides whether the spinner or the box is in use.
 */
#include "shell/login/VersionCheck.h"

#include "core/net/PhpManager.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "shell/login/LoginCommon.h"

VersionCheck::VersionCheck(Host* host, View view, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_view(view)
{
}

void VersionCheck::Start(const QString& version)
{
    m_version = version;
    m_view.spinnerShown = false;
    m_view.boxShown = false;
    HidePanel();
    GetLastVersion();
}

void VersionCheck::HidePanel()
{
    m_view.panel.alpha = 0;
    m_view.panel.SetOffset(m_view.offsetX, 1);
}

Routine VersionCheck::GetLastVersion()
{
    const int device = 1;
    const QString url = PhpManager::CheckForUpdates(1) + u"?device="_qs + QString::number(device) + u'/';
    qCDebug(lcLogin) << "versionCode:" << device;
    // A failed attempt does not advance the counter until its retry five seconds later, so its
    // one-second delay still ends in showing the panel.
    const int attempt = ++m_attempt;
    if (!*m_view.hasError)
        DelayUpdateLoading(attempt);
    const Reply reply = co_await Http::Get(url, 10s);
    Log::Reply(lcLogin, u"Version Check: ", reply.body);
    const bool offline = reply.error == Reply::Error::Timeout || reply.error == Reply::Error::CannotConnect
        || reply.errorText == u"Cannot connect to destination host";
    if (reply.failed()) {
        qCDebug(lcLogin) << "version check failed:" << reply.errorText;
        OpenUpdateWarning(offline ? noConnection : serverDown);
        co_await Wait(5s);
        ReloadLastVersion();
        co_return;
    }
    m_attempt++; // ends the spinner delay of this attempt
    if (!*m_view.hasError) {
        m_view.spinnerShown = false;
        HidePanel();
    } else {
        m_view.boxShown = false;
        m_view.spinnerShown = true;
        HideUpdatePanelLater();
    }
    // An unreadable reply becomes an empty version list. The loop then does not run,
    // `hasNewVersion` stays false and the user is let through.
    versionData = Json::Read<LoginObject::Version>(reply.text()).value_or(LoginObject::Version{});
    m_view.hasNewVersion = false;
    // One match anywhere in the list is enough: with "1.0" and "1.1" listed, version "1.1" sets
    // the flag on the first entry and clears it on the second.
    for (const QString& entry : std::as_const(versionData.app.version)) {
        if (entry == m_version) {
            m_view.hasNewVersion = false;
            qCDebug(lcLogin) << "Version correcta actual" << entry;
            break;
        }
        m_view.hasNewVersion = true;
    }
    if (*m_view.hasNewVersion)
        qCDebug(lcLogin) << "Version incorrecta";
    m_host->VersionChecked();
}

Routine VersionCheck::HideUpdatePanelLater()
{
    co_await Wait(5s);
    m_view.spinnerShown = false;
    HidePanel();
}

Routine VersionCheck::DelayUpdateLoading(int attempt)
{
    co_await Wait(1s);
    if (attempt != m_attempt)
        co_return;
    m_view.spinnerShown = true;
    m_view.panel.SetOffset(QPointF(0, 0));
    m_view.panel.alpha = 1;
}

void VersionCheck::ReloadLastVersion()
{
    qCDebug(lcLogin) << "ReloadLastVersion";
    GetLastVersion();
}

void VersionCheck::OpenUpdateWarning(const ErrorUpdClass& e)
{
    m_view.title = e.errorTitle;
    m_view.text = e.errorText;
    UpdateRectWarning();
}

Routine VersionCheck::UpdateRectWarning()
{
    // The box takes its height from its text in QML; two frames let it lay out before it shows.
    co_await NextFrame();
    co_await NextFrame();
    // Only the first failure raises the box. Later ones just change its title and text, since
    // `hasError` is not cleared in this class.
    if (!*m_view.hasError) {
        m_view.boxShown = true;
        m_view.hasError = true;
    }
}
