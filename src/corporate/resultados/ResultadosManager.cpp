/*
 * Runs the results section as a chain of requests: the titles come first, their reply asks for the
 * months, and a tap on a month asks for its figures. The mode number passed with a reply picks the
 * setter that takes it: -1 titles, 0 months, 1 results. SetData copies the figures into the states
 * the screen shows and starts the short wait after which the panel slides in. SetResultados then
 * swaps tab panels from the data already held, without another request.
 */
#include "corporate/resultados/ResultadosManager.h"

#include "core/data/DateValues.h"
#include "core/net/PhpManager.h"
#include "core/sections/SceneLoader.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/PanelMotion.h"
#include "engine/Color.h"
#include "engine/Http.h"
#include "engine/Log.h"

#include <QVariantMap>

using namespace ResultadosObject;

namespace {
/// Where the month, the day and the safety indicator stand in a month's results.
constexpr int kpiMes = 0;
constexpr int kpiDia = 1;
// Zero-based, so the reply needs at least eight results before the safety figures are filled.
constexpr int trifr = 7;

// The fallback equals the starting value of the banner colours, so a result without a usable
// colour looks like one not yet loaded.
QColor Convert(const QString& text)
{
    if (text.isEmpty())
        return QColor(0, 0, 0, 0);
    return Color::Parse(text).value_or(QColor(0, 0, 0, 0));
}
} // namespace

ResultadosManager::ResultadosManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

ResultadosManager::~ResultadosManager() = default;

void ResultadosManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ResultadosManager::OnStarted()
{
    SectionBase::OnStarted();
    resultadosPanel.Init(baseOffsetX);
    trifrPanel.Init();
    kpiPanel.Init();
    genericPanel.Init();
    LoadJSON(PhpManager::GetResultadosService(2), -1);
}

void ResultadosManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    switch (mode) {
    case -1:
        SetTitles(json);
        break;
    case 0:
        SetMeses(json);
        break;
    case 1:
        SetData(json);
        break;
    default:
        qCDebug(lcCorporate) << "Wrong mode" << mode;
        break;
    }
}

void ResultadosManager::SetTitles(const QString& json)
{
    const auto reply = Json::Read<TitlesData>(json);
    if (!reply) {
        ErrorJSONid(-1);
        return;
    }
    genericNameData = *reply;
    QStringList titles;
    // Entry 0 is kept for the safety title in SetData, so tab 0 takes entry 1; with five tabs,
    // entries 1 to 5 are read. Where the reply is shorter, value() gives an empty caption.
    for (int i = 0; i < *tabCount; ++i)
        titles << genericNameData.buttonTitles.value(i + 1);
    buttonTitlesText = titles;
    // Asked for only now, so titles that cannot be read end the chain before the months.
    LoadJSON(PhpManager::GetResultadosService(0), 0);
}

void ResultadosManager::SetMeses(const QString& json)
{
    const auto reply = Json::Read<ResultadosMesesData>(json);
    if (!reply) {
        ErrorJSONid(0);
        return;
    }
    mesesData = *reply;
    meses.DeactivateAll();
    for (const ResultadosMeses& mes : mesesData.meses) {
        const int row = meses.GetObjP();
        // A negative row means the pool has none left; the remaining months are not listed.
        if (row < 0)
            break;
        const QString label =
            QStringLiteral("%1 - %2 %3").arg(mesesData.titulo, DateValues::GetMonth(mes.mes)).arg(mes.anio);
        meses.Activate(row, QVariantMap{{u"titulo"_qs, label}, {u"mes"_qs, mes.mes}, {u"anio"_qs, mes.anio}});
    }
    MoveMainRectAtStart();
}

void ResultadosManager::LoadDetalleData(int m, int y)
{
    // Set before the request, because SetData names the month from it when the reply arrives.
    currentMonth = m;
    const QString url = QStringLiteral("%1?month=%2&year=%3").arg(PhpManager::GetResultadosService(1)).arg(m).arg(y);
    qCDebug(lcCorporate).noquote() << url;
    LoadDetalle(url, ++m_detalleSerial);
}

// The url is taken by value because the coroutine outlives the caller's string.
Routine ResultadosManager::LoadDetalle(QString url, int serial)
{
    const Reply reply = co_await Http::Get(url);
    co_await NextFrame();
    Log::Reply(lcCorporate(), u"JSON: ", reply.text());
    // Only the month tapped last is shown: an earlier tap's late reply changes nothing.
    if (serial != m_detalleSerial || IsClosing())
        co_return;
    if (reply.failed()) {
        if (!reply.ok())
            qCDebug(lcCorporate).noquote() << reply.errorText;
        ErrorJSONid(1);
        co_return;
    }
    SetJSON(reply.text(), 1);
}

Resultado ResultadosManager::At(int position) const
{
    // Out of range, value() returns a default Resultado with empty texts and transparent colours,
    // so callers need no size check.
    return data.resultados.value(position);
}

void ResultadosManager::SetData(const QString& json)
{
    const auto reply = Json::Read<ResultadosData>(json);
    if (!reply) {
        ErrorJSONid(1);
        return;
    }
    data = *reply;
    // At returns copies, so the colours have to be converted here, before the results are picked
    // out below.
    for (Resultado& r : data.resultados) {
        r.color_real_convert = Convert(r.color_real);
        r.color_propuesto_convert = Convert(r.color_propuesto);
        r.color_promedio_convert = Convert(r.color_promedio);
    }
    const QString name = DateValues::GetMonth(*currentMonth);
    currentMonthName = name;
    const QString title0 = genericNameData.buttonTitles.value(0);
    const Resultado safety = At(trifr);
    seguridadTitle = QStringLiteral("%1 %2 = %3").arg(title0, name, safety.promedio_actual);
    seguridadTitleLines = QStringLiteral("%1\n%2 = %3").arg(title0, name, safety.promedio_actual);
    acumuladoText = safety.real_resultado;
    targetText = safety.presupuesto_resultado;
    colorBanner = safety.color_real_convert;
    const Resultado mes = At(kpiMes);
    mesAcumuladoText = mes.real_resultado;
    mesTargetText = mes.presupuesto_resultado;
    mesAcumuladoBanner = mes.color_real_convert;
    const Resultado dia = At(kpiDia);
    diaAcumuladoText = dia.real_resultado;
    diaTargetText = dia.presupuesto_resultado;
    diaAcumuladoBanner = dia.color_real_convert;
    UpdateFitters();
}

Routine ResultadosManager::UpdateFitters()
{
    // The title labels are measured again one after another: on a frame, off the next.
    for (int i = 0; i < titleFitters; ++i) {
        // Two labels at three frames each: the panel opens after six frames.
        co_await NextFrame();
        co_await NextFrame();
        co_await NextFrame();
    }
    EnableResultados(true);
}

GenericPanel* ResultadosManager::PanelOf(int id)
{
    if (id == 0)
        return &trifrPanel;
    if (id == 1)
        return &kpiPanel;
    return &genericPanel;
}

void ResultadosManager::SetResultados(int id)
{
    if (id < 0)
        return;
    // Hiding before showing matters when both tabs share genericPanel: from tab 2 to tab 3 its
    // alpha goes to 0 and back to 1, where the opposite order would leave it hidden.
    if (*currentID >= 0)
        PanelOf(*currentID)->alpha = 0;
    currentID = id;
    // Tabs 0 and 1 show states that SetData has filled. Tab 3, for example, reads result 3 but
    // name and icon 1, since those lists start at the first further indicator.
    if (id > 1) {
        const Resultado r = At(id);
        genericTitleText = genericNameData.genericNames.value(id - 2);
        genericAcumuladoText = r.real_resultado;
        genericTargetText = r.presupuesto_resultado;
        gananciaText = r.promedio_actual;
        genericIcon = id - 2;
        genericColor = r.color_promedio_convert;
    }
    PanelOf(id)->alpha = 1;
}

void ResultadosManager::EnableResultados(bool show)
{
    // A call during a slide is dropped, not queued; the callbacks at the end of the slide clear
    // the flag.
    if (*isAnimating)
        return;
    isResultados = show;
    isAnimating = true;
    if (show) {
        // Opening starts on the safety tab, whichever tab was shown last.
        SetResultados(0);
        PanelMotion::Slide(this, &resultadosPanel, true, baseOffsetX, Curve::InSine, [this] { isAnimating = false; });
        return;
    }
    // The tab panels keep their alpha until the slide ends, so the content does not vanish while
    // the panel is still moving out.
    PanelMotion::Slide(this, &resultadosPanel, false, baseOffsetX, Curve::InSine, [this] {
        isAnimating = false;
        trifrPanel.alpha = 0;
        kpiPanel.alpha = 0;
        genericPanel.alpha = 0;
    });
}

void ResultadosManager::BackButton()
{
    if (*isStarting)
        return;
    // The first press closes an open results panel; the next one leaves the section.
    if (*isResultados) {
        EnableResultados(false);
        return;
    }
    ExitSection(true, true);
}

void ResultadosManager::Kill()
{
    SceneLoader::CloseScene(u"Resultados"_qs);
}
