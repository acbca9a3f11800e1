#include "shell/home/popups/HomePopups.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/MainManager.h"
#include "device/Device.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "shell/home/popups/PopupRecords.h"

#include <cmath>

VELUNDA_LOG_CATEGORY(lcPopups, "home.popups")

using namespace PopupObject;

HomePopups::HomePopups(QObject* parent)
    : QObject(parent)
{
}

HomePopups::~HomePopups() = default;

bool HomePopups::HasEquipmentBadge(int privilegio)
{
    static const QList<int> levels{1, 6, 12, 14, 17, 18};
    return levels.contains(privilegio);
}

int HomePopups::User() const
{
    return userID >= 0 ? userID : ProfileManager::GetID();
}

void HomePopups::Start()
{
    GetPopupInfo();
    StartChecks();
}

void HomePopups::StartChecks()
{
    CheckBirthday();
    // Without a profile there is no privilege to read: no badge.
    if (ProfileManager::CheckIfProfileExist() && HasEquipmentBadge(ProfileManager::GetPrivilegio()))
        CheckEPP();
}

Routine HomePopups::GetPopupInfo()
{
    const Form form{{u"id_usuario"_qs, ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetPopupSpam(0), form.encoded());
    Log::Reply(lcPopups, u"PopUp: ", reply.body);
    const auto info = reply.failed() ? std::nullopt : Json::Read<PopInfoes>(reply.body);
    if (!info || !info->popup) {
        isPopup = false;
        co_return;
    }
    const popupSub& popup = *info->popup;
    if (popup.no_mostrar) {
        isPopup = false;
        co_return;
    }
    idCurrentPopup = popup.id;
    urlPopUp = popup.url;
    isPopup = true;
    isDownloading(popup.url_img);
}

Routine HomePopups::isDownloading(QString url)
{
    isPopupLoading = true;
    popupImageFailed = false;
    const Reply reply = co_await Http::Get(url, {}, Http::Body::Media);
    // Decoded at the pixels it covers, cropped as it is shown; before the box is known, at most 1500 across.
    const QSize box = *pictureSize;
    QImage picture;
    if (!reply.failed())
        picture = box.isEmpty() ? Picture::Decode(reply.body, QSize(1500, 1500))
                                : Picture::Decode(reply.body, box, Picture::Fit::Cover);
    if (picture.isNull()) {
        qCDebug(lcPopups).noquote() << "PopUp picture:" << reply.errorText;
        popupImageFailed = true;
    }
    // An announcement put away while its picture came keeps none: nothing shows it again in this run.
    popupImage = *isPopup ? picture : QImage();
    isPopupLoading = false;
}

void HomePopups::closeModalSpam()
{
    if (!*isPopup)
        return;
    isPopup = false;
    // The card is hidden at once and the announcement does not come back in this run: its picture goes.
    popupImage = QImage();
    currentTypePopup = *toggleNotshowAgain ? 1 : 0;
    InsertPopup(*idCurrentPopup, *currentTypePopup);
}

Routine HomePopups::InsertPopup(int id, int tipo)
{
    const Form form{{u"id_usuario"_qs, ProfileManager::GetID()}, {u"id_popup"_qs, id}, {u"tipo"_qs, tipo}};
    const Reply reply = co_await Http::Post(PhpManager::GetPopupSpam(1), form.encoded());
    Log::Reply(lcPopups, u"InsertPopup: ", reply.body);
    qCDebug(lcPopups) << (tipo == 1 ? "He solicitado que no salgan mas popup"
                                    : "He cerrado popup pero seguirà apareciendo");
}

void HomePopups::AbrirEnlacePopUp()
{
    AbrirUrl(*urlPopUp);
}

void HomePopups::AbrirUrl(const QString& url)
{
    if (Device::links())
        Device::links()->open(url);
}

void HomePopups::ReloadModuloVisto()
{
    GetModuloVisto();
}

Routine HomePopups::GetModuloVisto()
{
    qCDebug(lcPopups) << "id_usuario:" << User();
    const Form form{{u"id_usuario"_qs, User()}};
    const Reply reply = co_await Http::Post(PhpManager::GetModuloVistoWebservice(), form.encoded());
    Log::Reply(lcPopups, u"Modulos Visto: ", reply.body);
    const auto data = reply.failed() ? std::nullopt : Json::Read<MainVistoData>(reply.body);
    if (!data)
        co_return; // the badges stay as they were
    QList<int> on;
    for (const int module : std::as_const(*usableModules)) {
        const auto entry = std::find_if(data->vistos.cbegin(), data->vistos.cend(),
                                        [module](const Visto& visto) { return visto.id == module; });
        if (entry != data->vistos.cend() && entry->cantidad > 0)
            on.append(module);
    }
    highlighted = on;
    if (MainManager* home = MainManager::instance;
        home && home->metaObject()->indexOfMethod("HighlightIcon(int,bool)") >= 0) {
        for (const int module : std::as_const(*usableModules))
            QMetaObject::invokeMethod(home, "HighlightIcon", Q_ARG(int, module), Q_ARG(bool, on.contains(module)));
    }
    if (!on.isEmpty() && !m_pulsing)
        PingPongIcon();
    if (on.isEmpty())
        badgeScale = 1;
}

Routine HomePopups::PingPongIcon()
{
    m_pulsing = true;
    while (!highlighted->isEmpty()) {
        // While a section covers the home screen the badges rest: a hidden pulse still costs a frame.
        if (MainManager* home = MainManager::instance; home && *home->canvasAlpha == 0) {
            badgeScale = 1;
            co_await Signal(home, &MainManager::canvasAlphaChanged);
            continue;
        }
        // A triangle wave rising from 0 to 1 and back within 4/3 s, smoothed: the badge breathes between 1 and 0.75.
        const double u = Clock::Elapsed().count() * 1.5;
        const double p = 1 - std::abs(std::fmod(u, 2.0) - 1);
        const double s = p * p * (3 - 2 * p);
        badgeScale = 1 - 0.25 * s;
        co_await NextFrame();
    }
    badgeScale = 1;
    m_pulsing = false;
}

Routine HomePopups::CheckBirthday()
{
    const Form form{{u"id_user"_qs, ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetCumpleWebService(2), form.encoded());
    Log::Reply(lcPopups, u"birthday: ", reply.body);
    const auto birthday = reply.failed() ? std::nullopt : Json::Read<Cumple>(reply.body);
    if (!birthday)
        co_return;
    switch (birthday->birthday) {
    case 0:
        qCDebug(lcPopups) << "Cuando el trabajador está de cumpleaños, pero no ha visto el mensaje";
        isBirthday = true;
        break;
    case 1:
        qCDebug(lcPopups) << "El usuario esta de cumpleaños y si vió el mensaje";
        break;
    case 2:
        qCDebug(lcPopups) << "El trabajador aún no está de cumpleaños";
        break;
    default:
        break;
    }
}

void HomePopups::InsertarCheckCumple()
{
    if (*isDismissingBirthday)
        return;
    qCDebug(lcPopups) << "ya no deberia aparecer mas";
    InsertCheckBirthdayMessage();
}

Routine HomePopups::InsertCheckBirthdayMessage()
{
    isDismissingBirthday = true;
    const Form form{{u"id_user"_qs, ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetCumpleWebService(3), form.encoded());
    Log::Reply(lcPopups, u"birthdayCheck: ", reply.body);
    isBirthday = false;
    isDismissingBirthday = false;
}

Routine HomePopups::CheckEPP()
{
    const Form form{{u"id_usuario"_qs, ProfileManager::GetID()}};
    const Reply reply = co_await Http::Post(PhpManager::GetEPPJefeWebService(4), form.encoded());
    const auto data = reply.failed() ? std::nullopt : Json::Read<RetiroDataBasic>(reply.body);
    if (!data) {
        Log::Reply(lcPopups, u"Epp Solicitudes: ", reply.body);
        co_return; // the badge stays as it was
    }
    qCDebug(lcPopups) << "Epp Solicitudes" << data->epp_espera;
    eppCount = data->epp_espera;
    eppText = data->epp_espera == 1 ? u"1 solicitud de EPP por aprobar"_qs
                                    : u"%1 solicitudes de EPP por aprobar"_qs.arg(data->epp_espera);
    isEPP = data->epp_espera > 0;
}
