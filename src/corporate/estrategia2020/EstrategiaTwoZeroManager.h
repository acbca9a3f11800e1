#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/common/RowPool.h"
#include "corporate/estrategia2020/EstrategiaInfoToggle.h"
#include "corporate/estrategia2020/EstrategiaTwoZeroObject.h"

#include <QList>
#include <QStringList>

/// The strategy of Nardel: strategy and mission, the strategic pillars, the initiatives and the organisational
/// culture, each a panel read from its packaged file.
class EstrategiaTwoZeroManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> pilaresToggle READ PilaresForQml CONSTANT)
    Q_PROPERTY(QList<QObject*> culturaToggle READ CulturaForQml CONSTANT)
    OWNED(GenericPanel, panel1)
    OWNED(GenericPanel, panel2)
    OWNED(GenericPanel, panel3)
    OWNED(GenericPanel, panel4)
    STATE(int, currentPanelID, 0)
    STATE(bool, isAnimating, false)
    STATE(QString, estrategiaText)
    STATE(QString, misionText)
    STATE(QString, pilaresInfo)
    /// The title lines of the pillars panel: a line keeps its text when the title has fewer parts.
    STATE(QStringList, pilaresTitleLines)
    OWNED(RowPool, iniciativaStored, QStringList{u"titulo"_qs, u"info"_qs})
    STATE(QString, culturaText)

public:
    explicit EstrategiaTwoZeroManager(QQuickItem* parent = nullptr);
    ~EstrategiaTwoZeroManager() override;

    static inline const QString path = QStringLiteral("/Testing/NARDEL/Estrategia2020/");
    /// Where the files are read from: the packaged folder unless a test points elsewhere.
    QString folder = DataPath() + path;
    static constexpr int PilarBoxes = 4;
    static constexpr int TitleLines = 3;
    static constexpr int CulturaBoxes = 4;

    bool hasLoadedIniciativas = false;

    /// The four buttons, 1 to 4.
    Q_INVOKABLE void SetPanels(int id);
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    /// The panel of a button, 1 to 4.
    GenericPanel* panel(int id) { return Panel(id); }
    QList<EstrategiaInfoToggle*> Pilares() const { return m_pilares; }
    QList<EstrategiaInfoToggle*> Cultura() const { return m_cultura; }

protected:
    void OnStarted() override;

private:
    GenericPanel* Panel(int id);
    void EnablePanel(bool tog, GenericPanel* p);
    Routine UpdateFitters(int fitters, int id);
    void Unreadable(int mode);
    QList<QObject*> PilaresForQml() const { return {m_pilares.begin(), m_pilares.end()}; }
    QList<QObject*> CulturaForQml() const { return {m_cultura.begin(), m_cultura.end()}; }

    QList<EstrategiaInfoToggle*> m_pilares;
    QList<EstrategiaInfoToggle*> m_cultura;
};
