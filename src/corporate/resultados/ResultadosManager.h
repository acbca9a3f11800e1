#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/common/RowPool.h"
#include "corporate/resultados/ResultadosObject.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

/// The company's monthly results: the months with results, and a month's safety, KPI and further indicators
/// on tabs, in the colours the server gives.
class ResultadosManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    /// The month rows: their label, month and year.
    OWNED(RowPool, meses, QStringList{u"titulo"_qs, u"mes"_qs, u"anio"_qs})
    /// The captions of the tab buttons, by tab id.
    STATE(QStringList, buttonTitlesText)
    OWNED(GenericPanel, resultadosPanel)
    /// The tab panels: [0] safety, [1] KPI, [2] every further indicator.
    OWNED(GenericPanel, trifrPanel)
    OWNED(GenericPanel, kpiPanel)
    OWNED(GenericPanel, genericPanel)
    /// The safety panel's two title forms (one line and two lines), its values and banner colour.
    STATE(QString, seguridadTitle)
    STATE(QString, seguridadTitleLines)
    STATE(QString, acumuladoText)
    STATE(QString, targetText)
    STATE(QColor, colorBanner, QColor(0, 0, 0, 0))
    STATE(QString, mesAcumuladoText)
    STATE(QString, mesTargetText)
    STATE(QString, diaAcumuladoText)
    STATE(QString, diaTargetText)
    STATE(QColor, mesAcumuladoBanner, QColor(0, 0, 0, 0))
    STATE(QColor, diaAcumuladoBanner, QColor(0, 0, 0, 0))
    STATE(QString, genericTitleText)
    STATE(QString, genericAcumuladoText)
    STATE(QString, genericTargetText)
    STATE(QString, gananciaText)
    /// The further indicator's icon, by place (id - 2); -1 none.
    STATE(int, genericIcon, -1)
    STATE(QColor, genericColor, QColor(0, 0, 0, 0))
    /// The month of the results shown, and its name.
    STATE(int, currentMonth, 0)
    STATE(QString, currentMonthName)
    /// The tab shown; -1 before the first.
    STATE(int, currentID, -1)
    STATE(bool, isResultados, false)
    STATE(bool, isAnimating, false)
    /// How many tab buttons the screen has; tabs 0 and 1 are safety and KPI.
    INPUT(int, tabCount, 5)

public:
    explicit ResultadosManager(QQuickItem* parent = nullptr);
    ~ResultadosManager() override;

    static inline QPointer<ResultadosManager> instance;
    static ResultadosManager* GetInstance() { return instance; }
    /// The title labels that are measured again, one after another, before the panel opens.
    static constexpr int titleFitters = 2;

    ResultadosObject::TitlesData genericNameData;
    ResultadosObject::ResultadosMesesData mesesData;
    ResultadosObject::ResultadosData data;

    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    /// A month row's tap.
    Q_INVOKABLE void LoadDetalleData(int m, int y);
    /// A tab button's tap.
    Q_INVOKABLE void SetResultados(int id);
    Q_INVOKABLE void EnableResultados(bool show);
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void SetTitles(const QString& json);
    void SetMeses(const QString& json);
    void SetData(const QString& json);
    GenericPanel* PanelOf(int id);
    ResultadosObject::Resultado At(int position) const;
    Routine LoadDetalle(QString url, int serial);
    Routine UpdateFitters();

    /// The month tap whose reply is awaited; an earlier tap's reply is dropped.
    int m_detalleSerial = 0;
};
