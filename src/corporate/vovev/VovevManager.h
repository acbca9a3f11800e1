#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/vovev/VovevObject.h"

#include <QStringList>
#include <QVariantList>

/// The leadership power model: a role, the pillar buttons and, for the pillar tapped, a paged panel of three or four
/// columns of expected behaviours; and the leaders' manual and seals documents.
class VovevManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    /// The pillar buttons, by position: `{id_title, title, subtitle, description}`; a button without one does nothing.
    STATE(QVariantList, pilares)
    /// The dropdown's options; the scene gives the first texts.
    INPUT(QStringList, roleOptions)
    STATE(int, valorRol, 0)
    STATE(QString, rolText, u"Rol Ejecutivo"_qs)
    STATE(bool, isDrop, false)
    STATE(bool, arrowShown, true)
    STATE(int, tempID, -1)
    /// Whether the page clips its content; off while the panel is over it.
    STATE(bool, maskOn, true)
    OWNED(GenericPanel, paneles)
    STATE(QString, subTituloText)
    STATE(QString, descText)
    /// The header picture shown: a pillar id 0 to 4.
    STATE(int, headerPicture, -1)
    STATE(int, selectedTab, 0)
    /// The column headings and the lines of the four columns.
    STATE(QStringList, descriptionBot)
    STATE(QVariantList, columns)
    STATE(bool, panel4Shown, true)
    STATE(int, pages, 4)
    /// The page the panel's pager shows.
    STATE(int, currentPage, 0)

public:
    explicit VovevManager(QQuickItem* parent = nullptr);
    ~VovevManager() override;

    static constexpr int Pillars = 5;
    static constexpr int Columns = 4;
    /// The line slots of each column.
    static constexpr int LineSlots = 8;

    VovevObject::Elements elementos;
    VovevObject::Roles roles;
    VovevObject::Comportamientos comportamientos;
    VovevObject::URL link;

    void Init();
    Q_INVOKABLE void CallElements(int pilar);
    void CallingAllElementsBeheaviors(int id);
    Q_INVOKABLE void SeleccionarBoton(int id);
    Q_INVOKABLE void Back();
    Q_INVOKABLE void ChangeArrow();
    Q_INVOKABLE void CloseDrop();
    Q_INVOKABLE void SetRolValue(int index);
    Q_INVOKABLE void BackToMain();
    Q_INVOKABLE void OpenURLManual();
    Q_INVOKABLE void OpenURLFichas();
    /// The caption of a role by its index; empty for any other.
    static QString RolCaption(int index);

Q_SIGNALS:
    /// The page goes back to its top: a pillar was tapped.
    void scrollToTop();

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Routine CallWSBase();
    Routine GetManual();
    Routine GetRoles();
    Routine GetAllElements();
    Routine ElementsBeheavior(int val);
    Routine OpenPanel();
    Routine SearchTag();
    void SetElements();
    void SetRoles();
    void SetData1(const QString& sub, const QString& descT, int id);
    void SetPaneles();
    void SetData2(const VovevObject::Comportamientos& comportamiento);
    void SetVovevPanel(const QList<VovevObject::Beheaviors>& behaviours);
    void ChangePanel(int count);
    void VOVEV(int id);
    QMetaObject::Connection m_profile;
    bool m_searching = false;
    int m_behaviourSerial = 0;
};
