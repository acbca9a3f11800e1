/*
 * Turns a tap on a home module button into an action picked from the flags in its ModuleInfo.
 * SelectButton tests the flags in a fixed order, then enters a section through the MainManager,
 * opens an address outside the app, or starts a coroutine that asks the server for the token or
 * address first. A coroutine whose request or reply fails ends without opening anything.
 */
#include "shell/home/MainScrollButtons.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/MainManager.h"
#include "core/web/GenericIFrameManager.h"
#include "device/AnalyticsEvents.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "shell/home/NoticiaStart.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcButtons, "velunda.home.buttons", QtInfoMsg)

namespace {

QString PagesAddress()
{
    const SettingBase* setting = SettingBase::Find(u"web.pagesUrl");
    QString address = setting ? setting->value().toString() : QString();
    // Page paths start with a slash, so the base must not end in one; a base ending in two slashes
    // loses both.
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

void OpenOutside(const QString& address)
{
    if (LinkOpener* links = Device::links())
        links->open(address);
}

} // namespace

MainScrollButtons::MainScrollButtons(ModuleInfo info, MainManager* home)
    : QObject(home)
    , info(std::move(info))
    , m_home(home)
{
}

void MainScrollButtons::SelectButton()
{
    if (info.blocked)
        return;
    // The service flags come before the plain browser case because those modules carry no url:
    // module 47 would otherwise reach the empty url test below and open nothing.
    if (info.isDesayuno && info.forceOpenBrowser) {
        OpenTokenPage(QStringLiteral("/velunda/servicios/inscripcion-desayuno/"), false);
        return;
    }
    if (info.isSugerenecia && info.forceOpenBrowser) {
        OpenTokenPage(QStringLiteral("/velunda/servicios/libro-digital/"), true);
        return;
    }
    if (info.isAcademia && info.forceOpenBrowser) {
        OpenAcademy();
        return;
    }
    if (info.isAcademia || info.isDesayuno || info.isSugerenecia) {
        OpenSection();
        return;
    }
    if (info.forceOpenBrowser) {
        if (!info.url.isEmpty())
            OpenOutside(info.url);
        return;
    }
    OpenSection();
}

void MainScrollButtons::ForceSelectButton()
{
    if (info.isGenericIFrame)
        SetIFrame();
    SelectButton();
}

void MainScrollButtons::SetIFrame()
{
    GenericIFrameManager::SetParameters(info.url, info.titleScene);
}

void MainScrollButtons::OpenSection()
{
    m_home->EnterSection(info.id, info.isGenericIFrame, info.sceneName);
    if (AnalyticsEvents* analytics = Device::analytics())
        analytics->send(info.label);
}

// The page is taken by value because the coroutine still needs it after the request, when the
// caller's temporary string is gone. It ends in a slash, so the token becomes the last part of the
// path.
Routine MainScrollButtons::OpenTokenPage(QString page, bool logSugerencia)
{
    if (logSugerencia)
        qCDebug(lcButtons) << "open sugerencia ";
    const Form form{{"id_user", QString::number(ProfileManager::GetID())}};
    const Reply reply = co_await Http::Post(PhpManager::GetDesayunos(0), form.encoded(), 15s);
    if (!reply.ok()) {
        qCWarning(lcButtons).noquote() << reply.errorText;
        co_return;
    }
    // The token opens a page in the user's name: it is never logged.
    const std::optional<HomeObject::TokenSolicitud> answer = Json::Read<HomeObject::TokenSolicitud>(reply.text());
    if (!answer || answer->token.isEmpty()) {
        qCWarning(lcButtons) << "No token in the reply";
        co_return;
    }
    solicitud = *answer;
    OpenOutside(PagesAddress() + page + solicitud.token);
}

Routine MainScrollButtons::OpenAcademy()
{
    const Reply reply = co_await Http::Get(PhpManager::GetAcademia(0), 15s);
    if (!reply.ok()) {
        qCWarning(lcButtons).noquote() << reply.errorText;
        co_return;
    }
    Log::Reply(lcButtons(), u"Academia: ", reply.body);
    const std::optional<HomeObject::AcademyUrl> answer = Json::Read<HomeObject::AcademyUrl>(reply.text());
    // An unreadable reply and an empty address both end here, leaving urlAcademy as it was.
    if (!answer || answer->url.isEmpty())
        co_return;
    urlAcademy = *answer;
    OpenOutside(urlAcademy.url);
}
