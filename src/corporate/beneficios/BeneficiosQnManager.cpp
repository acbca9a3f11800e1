/*
 * Runs a menu with two kinds of list, a detail and a PDF panel, stacked as sliding layers. A tap
 * in the menu requests a list with mode 0 and a tap on a row requests a detail with mode 1;
 * `SetJSON` sends each reply to `SetList` or `SetDetail`, which store the data and then show the
 * layer. `currentPanelList` tells which row pool and panel are meant, so it is set before the
 * request. The flags `isList`, `isBeneficio` and `isIFrame` record the open layers, and
 * `BackButton` closes them from the top down.
 */
#include "corporate/beneficios/BeneficiosQnManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/GenericLoading.h"
#include "core/ui/PanelWarning.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/CorporatePicture.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/RowMap.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/Http.h"
#include "engine/Log.h"

using namespace BeneficiosObject;

BeneficiosQnManager::BeneficiosQnManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

BeneficiosQnManager::~BeneficiosQnManager() = default;

void BeneficiosQnManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void BeneficiosQnManager::OnStarted()
{
    SectionBase::OnStarted();
    KillElement(beneficiosListPanel);
    KillElement(formulariosListPanel);
    for (GenericPanel* panel : {&panelsRect, &beneficioPanel, &iFramePanel, &formIFramePanel})
        panel->Init(baseOffsetX);
    // The menu is the scene's own: it is shown at once.
    MoveMainRectAtStart();
}

// Hides a panel and parks it at `baseOffsetX`, ready to slide in again.
void BeneficiosQnManager::KillElement(GenericPanel& p)
{
    p.alpha = 0;
    p.SetOffset(baseOffsetX, 1);
}

void BeneficiosQnManager::HideLoading()
{
    if (loading)
        loading->EnableLoading(false);
}

// Id 0 asks for category 1 and id 1 for category 2. `listID` remembers the last one asked for, so
// a second tap on the same category shows its rows without a request.
void BeneficiosQnManager::OpenList(int id)
{
    currentPanelList = 0;
    QString title;
    int categoria = 0;
    if (id == 0) {
        title = u"Salud"_qs;
        categoria = 1;
    } else if (id == 1) {
        title = u"Convenios"_qs;
        categoria = 2;
    } else {
        qCDebug(lcCorporate) << "Wrong ID, cancelling function!";
        return;
    }
    listaTitleText = title;
    if (*listID == id) {
        EnableList(true);
        return;
    }
    // The other category's rows go before the request, as both categories share one pool.
    KillBeneficiosList();
    listID = id;
    if (loading)
        loading->EnableLoading(true);
    const QString url = QStringLiteral("%1?id_categoria=%2").arg(PhpManager::GetBeneficiosWebService(0)).arg(categoria);
    qCDebug(lcCorporate) << url;
    LoadJSON(url, 0);
}

void BeneficiosQnManager::OpenFormulario()
{
    qCDebug(lcCorporate) << "abriendo formulario";
    currentPanelList = 1;
    listaTitleText = u"Formularios"_qs;
    // The forms have their own pool, so active rows mean that they were loaded before. An empty
    // reply leaves none, and the next tap asks again.
    if (*formulariosStored.activeCount > 0) {
        EnableList(true);
        return;
    }
    if (loading)
        loading->EnableLoading(true);
    const QString url = QStringLiteral("%1?id_categoria=3").arg(PhpManager::GetBeneficiosWebService(0));
    qCDebug(lcCorporate) << url;
    LoadJSON(url, 0);
}

void BeneficiosQnManager::SetJSON(const QString& json, int mode)
{
    // A reply that comes while the section closes must not open a panel.
    if (IsClosing())
        return;
    switch (mode) {
    case 0:
        SetList(json);
        break;
    case 1:
        SetDetail(json);
        break;
    default:
        qCDebug(lcCorporate) << "Wrong Mode, cancelling function!";
        break;
    }
}

void BeneficiosQnManager::ErrorJSONid(int mode)
{
    // Nothing was loaded: the next tap of the category asks again, and the screen stays usable.
    if (mode == 0 && *currentPanelList == 0)
        listID = -1;
    SectionBase::ErrorJSONid(mode);
    HideLoading();
}

void BeneficiosQnManager::SetList(const QString& json)
{
    // A reply that cannot be read takes the same path as a failed request, which also clears
    // `listID` for a category.
    const auto data = Json::Read<BeneficiosData>(json);
    if (!data) {
        ErrorJSONid(0);
        return;
    }
    mainData = *data;
    RowPool& pool = *currentPanelList == 1 ? formulariosStored : beneficiosStored;
    pool.DeactivateAll();
    const int count = static_cast<int>(mainData.beneficios.size());
    for (int i = 0; i < count; ++i) {
        const BeneficiosButtonData& entry = mainData.beneficios[i];
        const int row = pool.GetObjP();
        // When the pool gives no further row, the remaining entries are left out and the list is
        // still shown.
        if (row < 0)
            break;
        // The fourth value is the separator, set on each entry but the last: of 3 entries, the
        // first two have it.
        pool.Activate(row,
                      RowOf(BeneficiosButton{entry.id_beneficios, entry.titulo_beneficio, *currentPanelList == 1,
                                             i != count - 1, entry.url_formulario}));
    }
    EnableList(true);
}

void BeneficiosQnManager::KillBeneficiosList()
{
    beneficiosStored.DeactivateAll();
}

void BeneficiosQnManager::SendData(int row)
{
    RowPool& pool = *currentPanelList == 1 ? formulariosStored : beneficiosStored;
    // The row must still be active, since the pool may have been emptied or refilled since it was
    // drawn.
    if (!pool.IsActive(row))
        return;
    const auto item = RowAs<BeneficiosButton>(pool.At(row));
    if (item.isFormulario)
        SendFormulario(item.url);
    else
        OpenBeneficio(item.id);
    AnalyticsSettings::Send(u"Beneficios QN - "_qs, item.titulo, 0);
}

void BeneficiosQnManager::SendFormulario(const QString& url)
{
    if (loading)
        loading->EnableLoading(true);
    PostFormulario(url);
}

// Takes the address by value: the coroutine resumes after its caller has returned, when a
// reference could dangle.
Routine BeneficiosQnManager::PostFormulario(QString url)
{
    const Form form{{"id_usuario", ProfileManager::GetID()}, {"url", url}};
    const QByteArray body = form.encoded();
    const Reply reply = co_await Http::Post(PhpManager::GetBeneficiosWebService(2), body);
    const QString text = reply.text();
    Log::Reply(lcCorporate, u"JSON: ", text);
    HideLoading();
    // The reply is plain text here: an empty one, or one with "false" anywhere in it, counts as a
    // failure just like a failed request.
    const bool failed = reply.failed() || text.isEmpty() || text.contains(u"false"_qs);
    const QString message = failed ? u"Ha ocurrido un problema.\nInténtelo nuevamente."_qs
                                   : u"Dentro de poco recibirá un\nmail con el formulario."_qs;
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(message, true, false, false);
}

void BeneficiosQnManager::OpenBeneficio(int newId)
{
    if (loading)
        loading->EnableLoading(true);
    // Mode 1 brings the reply back through `SetJSON` to `SetDetail`.
    LoadJSON(PhpManager::GetBeneficiosWebService(1), Form{{"id_beneficio", newId}}, 1);
}

void BeneficiosQnManager::SetDetail(const QString& json)
{
    const auto data = Json::Read<BeneficiosDetalleData>(json);
    if (!data) {
        ErrorJSONid(1);
        return;
    }
    // Kept whole, because the picture and the PDF address are read from it later.
    infoData = *data;
    infoTitle = infoData.beneficio.titulo_beneficio;
    infoText = infoData.beneficio.descripcion_beneficio;
    masInfoText = infoData.beneficio.mas_info;
    ShowDetail();
}

Routine BeneficiosQnManager::ShowDetail()
{
    // The texts settle in the layout before the detail slides in.
    co_await NextFrame();
    co_await NextFrame();
    // The list it was asked from was closed while it came: over the menu no back step would close it again.
    if (!*isList) {
        HideLoading();
        co_return;
    }
    // The raised serial makes earlier pictures stale: if the first detail's picture (1) arrives
    // after the second detail was opened (2), `done` drops it.
    LoadPic(infoData.beneficio.img_url_beneficio, ++m_picSerial);
    EnableBeneficio(true);
}

Routine BeneficiosQnManager::LoadPic(QString url, int serial)
{
    // The previous detail's picture is cleared at once, so it never stands beside the new texts
    // while loading.
    infoPic = QImage();
    loadingPic = !url.isEmpty();
    const auto done = [this, serial](QImage picture) {
        if (serial != m_picSerial)
            return;
        // A picture that fails leaves no spinner behind.
        infoPic = picture;
        loadingPic = false;
    };
    co_await LoadCorporatePicture(this, url, done);
}

void BeneficiosQnManager::EnableList(bool tog)
{
    isList = tog;
    if (tog) {
        GenericPanel& list = CurrentList();
        // The list is put in place inside `panelsRect` first, so that the outer slide brings it
        // in. The menu is hidden only when that slide ends, as it stays in view until then.
        list.SetOffset(0, 1);
        list.alpha = 1;
        panelsRect.alpha = 1;
        PanelMotion::SlideX(this, &panelsRect, 0, Curve::OutSine, [this] { mainListAlpha = 0; });
        HideLoading();
    } else {
        mainListAlpha = 1;
        // Chosen before the slide, so that the callback hides the list that was open, whichever is
        // selected meanwhile.
        GenericPanel* list = &CurrentList();
        PanelMotion::SlideX(this, &panelsRect, baseOffsetX, Curve::InSine, [this, list] {
            KillElement(*list);
            panelsRect.alpha = 0;
        });
    }
}

void BeneficiosQnManager::EnableBeneficio(bool tog)
{
    isBeneficio = tog;
    if (tog) {
        beneficioPanel.alpha = 1;
        PanelMotion::SlideX(this, &beneficioPanel, 0, Curve::OutSine, [this] { beneficiosListPanel.alpha = 0; });
        HideLoading();
    } else {
        // The list shows again before the detail moves off it; on opening, it is hidden only after
        // being covered.
        beneficiosListPanel.alpha = 1;
        PanelMotion::SlideX(this, &beneficioPanel, baseOffsetX, Curve::InSine, [this] { KillElement(beneficioPanel); });
    }
}

void BeneficiosQnManager::EnablePDF(bool tog)
{
    // A call during the slide is dropped before `isIFrame` changes, so the flag always matches the
    // movement under way.
    if (*isAnimatingIframe)
        return;
    isIFrame = tog;
    isAnimatingIframe = true;
    if (tog) {
        iFramePanel.alpha = 1;
        PanelMotion::SlideX(this, &iFramePanel, 0, Curve::OutSine, [this] {
            isAnimatingIframe = false;
            // The address is set only once the panel has arrived, and on closing the view is
            // emptied only once the panel has left.
            iFramePdf = infoData.beneficio.url;
            if (m_frameFade)
                m_frameFade->Stop();
            m_frameFade = Tween::Run(this, *iFrameAlpha, 1, 0.4s, Curve::Linear, [this](double a) { iFrameAlpha = a; });
        });
    } else {
        PanelMotion::SlideX(this, &iFramePanel, baseOffsetX, Curve::OutSine, [this] {
            isAnimatingIframe = false;
            iFramePanel.alpha = 0;
            KillPdfView();
        });
    }
}

void BeneficiosQnManager::KillPdfView()
{
    // Stopped first, or the fade would raise the opacity again after the reset.
    if (m_frameFade)
        m_frameFade->Stop();
    iFrameAlpha = 0;
    iFramePdf = QString();
}

void BeneficiosQnManager::OpenPDF()
{
    // Hands the address to the device's link opener instead of the panel used by `EnablePDF`.
    if (!infoData.beneficio.url.isEmpty())
        Device::links()->open(infoData.beneficio.url);
}

void BeneficiosQnManager::BackButton()
{
    if (*isStarting)
        return;
    SectionBase::BackButton();
    // One layer closes per press. With list, detail and PDF open, and each slide finished, the
    // first press closes the PDF, the second the detail, the third the list, and the fourth leaves
    // the section.
    if (*isList) {
        if (!*isBeneficio)
            EnableList(false);
        else if (*isIFrame)
            EnablePDF(false);
        else
            EnableBeneficio(false);
        return;
    }
    if (!*isBeneficio)
        ExitSection(true, true);
}

void BeneficiosQnManager::ForceCloseAllPanels()
{
    KillPdfView();
}

void BeneficiosQnManager::Kill()
{
    SceneLoader::CloseScene(u"BeneficiosQN"_qs);
}
