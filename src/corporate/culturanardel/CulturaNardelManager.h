#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/common/RowPool.h"
#include "corporate/culturanardel/CulturaNardelObject.h"
#include "corporate/culturanardel/ItemCreencia.h"

#include <QList>
#include <QPointer>

/// The culture of Nardel: beliefs (turning cards), principles, how we live it (an accordion) and leadership, each
/// a panel read from its packaged file the first time it opens.
class CulturaNardelManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> creenciasItem READ CreenciasForQml CONSTANT)
    OWNED(GenericPanel, panel0)
    OWNED(GenericPanel, panel1)
    OWNED(GenericPanel, panel2)
    OWNED(GenericPanel, panel3)
    STATE(int, currentPanel, -1)
    STATE(bool, isPanel, false)
    STATE(bool, isAnimating, false)
    STATE(QString, queEsText)
    STATE(QString, enQueCreemosText)
    OWNED(RowPool, principiosStored, QStringList{u"titulo"_qs, u"contenido"_qs})
    OWNED(RowPool, vivimosStored, QStringList{u"titulo"_qs, u"contenido"_qs, u"interval"_qs})
    STATE(QString, liderazgoText)
    STATE(int, updateCounter, 0)

public:
    explicit CulturaNardelManager(QQuickItem* parent = nullptr);
    ~CulturaNardelManager() override;

    static inline QPointer<CulturaNardelManager> instance;
    static CulturaNardelManager* GetInstance() { return instance; }
    static inline const QString path = QStringLiteral("/Testing/NARDEL/CulturaNardel/");
    /// Where the files are read from: the packaged folder unless a test points elsewhere.
    QString folder = DataPath() + path;
    /// The belief cards of the page.
    static constexpr int CreenciaCards = 4;

    bool hasCreencias = false;
    bool hasPrincipios = false;
    bool hasVivimos = false;
    bool hasLiderazgo = false;

    /// The four buttons, 0 to 3.
    Q_INVOKABLE void SetSection(int id);
    Q_INVOKABLE void EnablePanel(bool tog);
    /// A principle block has laid itself out.
    Q_INVOKABLE void AddUpdateCounter();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    QList<ItemCreencia*> Creencias() const { return m_creencias; }
    QList<QObject*> CreenciasForQml() const { return {m_creencias.begin(), m_creencias.end()}; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    GenericPanel* Panel(int id);
    void ResetCreencias();
    Routine UpdateFitters(int steps);
    Routine WaitForPrincipiosCreated(int count);
    void Unreadable(int mode);

    QList<ItemCreencia*> m_creencias;
};
