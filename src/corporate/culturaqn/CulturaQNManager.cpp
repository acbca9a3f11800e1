/*
 * Loads the page in two chained requests and runs the value cards, their sliding panel and the
 * message form. OnStarted asks for the mail data under mode -1, and once that is read SetJSON asks
 * for the page itself under mode 0. SetPage turns the values into pool rows, whose `isActive` and
 * `infoHeight` fields SetValor and ScaleInfo then change card by card. The values panel and the
 * form exclude each other one way: the form cannot be toggled while the panel is open.
 */
#include "corporate/culturaqn/CulturaQNManager.h"

#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/PanelMotion.h"
#include "corporate/common/RowMap.h"
#include "corporate/common/SmoothResize.h"
#include "device/Device.h"
#include "device/LinkOpener.h"

#include <QUrl>
#include <QVariantMap>

using namespace CulturaQNObject;

CulturaQNManager::CulturaQNManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

CulturaQNManager::~CulturaQNManager() = default;

void CulturaQNManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void CulturaQNManager::OnStarted()
{
    valoresButtons.DeactivateAll();
    SectionBase::OnStarted();
    form.Place(baseOffsetX);
    valoresRect.alpha = 0;
    // The panel waits unseen at `baseOffsetX`, the place EnableValor slides it in from and back
    // to.
    valoresRect.SetOffset(baseOffsetX, 1);
    LoadMail();
}

void CulturaQNManager::LoadMail()
{
    LoadJSON(PhpManager::GetCulturaWebService(-1), -1);
}

void CulturaQNManager::LoadTestData()
{
    LoadJSON(PhpManager::GetCulturaWebService(0), 0);
}

void CulturaQNManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case -1: {
        const auto mail = Json::Read<CulturaQNMail>(json);
        if (!mail) {
            ErrorJSONid(-1);
            return;
        }
        mailData = *mail;
        // The page is requested only after the mail has been read, so an unreadable mail reply
        // ends the chain here and SetPage is not reached.
        LoadTestData();
        break;
    }
    case 0:
        SetPage(json);
        break;
    default:
        qCDebug(lcCorporate) << "Wrong Mode ID";
        break;
    }
}

void CulturaQNManager::SetPage(const QString& json)
{
    const auto data = Json::Read<CulturaQNData>(json);
    if (!data) {
        ErrorJSONid(0);
        return;
    }
    mainData = *data;
    mainCulturaText = mainData.descripcion;
    valoresButtons.DeactivateAll();
    for (int i = 0; i < mainData.culturas.size(); ++i) {
        const CulturaQNValoresData& valor = mainData.culturas[i];
        const int row = valoresButtons.GetObjP();
        // When the pool has no row left, the remaining values are not shown.
        if (row < 0)
            break;
        // White stands in when the service sends no text colour.
        const QString textColor = valor.color_texto.isEmpty() ? u"#FFFFFF"_qs : valor.color_texto;
        valoresButtons.Activate(
            row,
            RowOf(CulturaQNButtons{i, valor.titulo_cultura, valor.descripcion_valor, valor.color_valor_cultura,
                                   valor.color_contenido, textColor, false, 0.0}));
    }
    MoveMainRectAtStart();
}

void CulturaQNManager::SetValor(int id)
{
    // This turns away ids that have no active row, so the lookups below work on a card that is on
    // show.
    if (!valoresButtons.IsActive(id))
        return;
    currentValor = id;
    // The flag changes at once and the height follows over a quarter of a second. Other cards are
    // not touched, so several can be open together.
    const bool tog = !valoresButtons.At(id).toMap().value(u"isActive"_qs).toBool();
    valoresButtons.SetField(id, u"isActive"_qs, tog);
    ScaleInfo(id, tog, 0.25);
}

Routine CulturaQNManager::ScaleInfo(int row, bool tog, double timer)
{
    // A second tap starts a run of its own; the last run to end sets the height.
    const auto alive = [this, row] { return valoresButtons.IsActive(row); };
    const auto apply = [this, row](double h) { valoresButtons.SetField(row, u"infoHeight"_qs, h); };
    // With the default height of 500, opening runs from 0 to 500 and closing from 500 to 0.
    // `alive` tells the run whether the row is still in use, as a new SetPage may have cleared it.
    co_await SmoothResize(tog ? 0 : *infoHeight, tog ? *infoHeight : 0, timer, alive, apply);
}

void CulturaQNManager::EnableValor(bool tog)
{
    if (*isValoresAnimating || *isValores == tog)
        return;
    isValores = tog;
    isValoresAnimating = true;
    if (tog) {
        valoresRect.alpha = 1;
        // The main content is hidden only when the panel has arrived. On the way back it is shown
        // before the slide starts, so the leaving panel does not uncover an empty page.
        PanelMotion::SlideX(this, &valoresRect, 0, Curve::OutSine, [this] {
            mainAlpha = 0;
            isValoresAnimating = false;
        });
    } else {
        mainAlpha = 1;
        PanelMotion::SlideX(this, &valoresRect, baseOffsetX, Curve::InSine, [this] {
            KillValores();
            isValoresAnimating = false;
        });
    }
}

void CulturaQNManager::KillValores()
{
    valoresRect.alpha = 0;
}

void CulturaQNManager::EnableMSGPanel(bool tog)
{
    if (*isValores)
        return;
    form.EnableMSGPanel(tog);
}

QString CulturaQNManager::MailLink(const QString& email, const QString& asunto)
{
    // A subject "Hola equipo" becomes "Hola%20equipo". Both values go into one arg call, which
    // replaces the markers in a single pass, so the percent signs of the encoded subject are not
    // taken for markers.
    return QStringLiteral("mailto:%1?subject=%2").arg(email, QString::fromLatin1(QUrl::toPercentEncoding(asunto)));
}

void CulturaQNManager::SendMail()
{
    Device::links()->open(MailLink(mailData.cultura_email, mailData.cultura_asunto));
}

void CulturaQNManager::BackButton()
{
    if (*isStarting)
        return;
    SectionBase::BackButton();
    // One press undoes one layer: the values panel, then the form, then the page.
    if (*isValores)
        EnableValor(false);
    else if (*form.isMSG)
        form.EnableMSGPanel(false);
    else
        ExitSection(true, true);
}

void CulturaQNManager::Kill()
{
    SceneLoader::CloseScene(u"CulturaQN"_qs);
}
