/*
 * Slides the programme's news panel over its owner and answers the hooks through which the shared
 * news feed asks for requests, warnings and analytics. The owner calls Init, then hands in the
 * first page with SetJSON; the feed's own requests arrive in Request and go out in Post, whose
 * replies and failures return to the feed. Two states speak to the owner: canLoadNoticias falls
 * when the first page is empty or unreadable, and ownerAlpha hides the owner's canvas while the
 * panel covers it.
 */
#include "news/zor/ZORNoticiaManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/MainManager.h"
#include "core/ui/PanelWarning.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Tween.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNews)

ZORNoticiaManager::ZORNoticiaManager(QQuickItem* parent)
    : Component(parent)
{
    panel.Init(baseOffsetX);
    panel.EnableCanvasProperties(false);
}

ZORNoticiaManager::~ZORNoticiaManager() = default;

void ZORNoticiaManager::OnCreated()
{
    instance = this;
}

void ZORNoticiaManager::Init(SectionBase* m, double o)
{
    manager = m;
    baseOffsetX = o;
    m_feed.baseOffsetX = o;
    m_feed.SetUserId(ProfileManager::GetID());
    panel.Init(o);
    m_feed.noticiaContentCanvas.Init(o);
    m_feed.noticiaVideoCanvas.Init(o);
    qCDebug(lcNews).noquote() << QStringLiteral("Can set noticia ID:%1 at start?: false").arg(*m_feed.currentNoticia);
}

void ZORNoticiaManager::SetJSON(const QString& json, int mode)
{
    m_feed.SetJSON(json, mode);
}

void ZORNoticiaManager::NoNews()
{
    qCDebug(lcNews) << "Error mode" << -1;
    canLoadNoticias = false;
}

void ZORNoticiaManager::EnableNoticiaManager(bool tog)
{
    // isEnabled turns when a slide starts and isAnimating holds until it ends, so a call during
    // that half second is dropped and no two slides fight over the panel.
    if (*isEnabled == tog || *isAnimating)
        return;
    isEnabled = tog;
    isAnimating = true;
    if (tog) {
        panel.alpha = 1;
        panel.EnableCanvasProperties(true);
        Tween::Run(
            this, panel.Position(), 0, 0.5s, Curve::OutSine, [this](double x) { panel.SetOffset(x, 1); },
            [this] {
                // The owner disappears only once the panel covers it, and on closing it is back
                // before the panel moves, so no empty screen shows either way.
                ownerAlpha = 0;
                isAnimating = false;
            });
        return;
    }
    ownerAlpha = 1;
    Tween::Run(
        this, panel.Position(), baseOffsetX, 0.5s, Curve::OutSine, [this](double x) { panel.SetOffset(x, 1); },
        [this] {
            panel.alpha = 0;
            panel.EnableCanvasProperties(false);
            isAnimating = false;
        });
}

void ZORNoticiaManager::BackButton()
{
    if (*isAnimating || m_feed.BackButton())
        return;
    EnableNoticiaManager(false);
}

void ZORNoticiaManager::ForceClose()
{
    m_feed.KillIFrame();
    if (*isEnabled)
        EnableNoticiaManager(false);
}

void ZORNoticiaManager::Request(const QString& url, const Form& form, int mode)
{
    Post(url, form, mode);
}

// The parameters are copies because the coroutine goes on after Request has returned, when
// references to the caller's url and form could dangle.
Routine ZORNoticiaManager::Post(QString url, Form form, int mode)
{
    const Reply reply = co_await Http::Post(url, form.encoded(), Limit);
    co_await NextFrame();
    Log::Reply(lcNews(), u"JSON: ", reply.text());
    if (!reply.failed()) {
        m_feed.SetJSON(reply.text(), mode);
        co_return;
    }
    qCDebug(lcNews).noquote() << reply.errorText;
    // Only mode 2 fails with a text: a timeout or a failed connection gives NoConnectionText,
    // another error LaterText.
    if (mode != 2) {
        m_feed.Failed(mode, QString());
        co_return;
    }
    const bool connection = reply.error == Reply::Error::Timeout || reply.error == Reply::Error::CannotConnect;
    m_feed.Failed(mode, connection ? NoConnectionText : LaterText);
}

void ZORNoticiaManager::ShowLoading(bool on)
{
    if (manager && manager->GetLoading())
        manager->GetLoading()->EnableLoading(on);
}

void ZORNoticiaManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void ZORNoticiaManager::SeenMarked()
{
    if (MainManager::instance)
        MainManager::instance->ReloadModuloVisto();
}

void ZORNoticiaManager::FirstPageShown()
{
    if (m_feed.lista.Count() == 0)
        NoNews();
}

void ZORNoticiaManager::Unreadable(int mode)
{
    // An unreadable first page lowers canLoadNoticias without a text; for the other modes the feed
    // gets LaterText, even for mode 1.
    if (mode == 0)
        NoNews();
    else
        m_feed.Failed(mode, LaterText);
}

void ZORNoticiaManager::OpenShortcut(const QString& json)
{
    MainManager::SetSectionShortcut(json, false);
}

void ZORNoticiaManager::RowTapped(const NoticiaObject::NoticiaItem& item)
{
    AnalyticsSettings::Send(u"ZOR - "_qs, u"Noticias - "_qs, item.data.id);
}

void ZORNoticiaManager::Stepped(const NoticiaObject::NoticiaItem& item)
{
    AnalyticsSettings::Send(QStringLiteral("%1 - %2").arg(analyticsName).arg(item.data.id));
}
