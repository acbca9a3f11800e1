#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/common/RowPool.h"
#include "corporate/estrategia/EstrategiaObject.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

/// The corporate strategy: mission and vision modals, the strategic focuses, the values, the growing-power
/// accordion, the values-programme window and an information pop-up, all from one reply.
class EstrategiaCorporativaManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panelVision)
    OWNED(GenericPanel, panelMision)
    OWNED(GenericPanel, panelFocosEstrategicos)
    OWNED(GenericPanel, panelVovev)
    OWNED(GenericPanel, panelZELTA)
    OWNED(GenericPanel, panelPopUp)
    STATE(bool, isVisionOpen, false)
    STATE(bool, isMisionOpen, false)
    STATE(bool, isFocosEstrategicosOpen, false)
    STATE(bool, isVovevOpen, false)
    STATE(bool, isZELTAOpen, false)
    STATE(bool, isAnimating, false)
    STATE(bool, isOpenPopUp, false)
    /// Bumped when the pop-up opens, so that it scrolls to its top.
    STATE(int, popUpSerial, 0)
    STATE(QString, misionText)
    STATE(QString, visionText)
    STATE(QString, textoDescripcion)
    /// The focuses' title and the caption of each focus button.
    STATE(QString, focos)
    STATE(QStringList, focosE)
    STATE(QImage, textura1)
    STATE(QImage, textura2)
    STATE(QImage, textura3)
    /// The focus modal: which focus, its title, colour and rows.
    STATE(int, currentFoco, -1)
    STATE(QString, tituloPilar)
    STATE(QString, focoColor)
    STATE(QStringList, focosInstanciados)
    /// The values, each "<b>title</b>\ndescription", and their titles and descriptions apart.
    STATE(QStringList, valores)
    STATE(QStringList, valoresTitulos)
    STATE(QStringList, valoresTextos)
    OWNED(RowPool, vovevInstanciados,
          QStringList{u"currentId"_qs, u"title"_qs, u"description"_qs, u"lines"_qs, u"isGrande"_qs, u"open"_qs})
    /// The accordion's scroll, in canvas units.
    STATE(double, vovevScroll, 0)

public:
    explicit EstrategiaCorporativaManager(QQuickItem* parent = nullptr);
    ~EstrategiaCorporativaManager() override;

    static inline QPointer<EstrategiaCorporativaManager> instance;
    static EstrategiaCorporativaManager* GetInstance() { return instance; }
    static constexpr int FocoSlots = 3;
    static constexpr int ValorSlots = 6;

    const QString sceneName = u"EstrategiaCorporativa"_qs;
    EstrategiaObject::InfoEstrategia infoEstregia;

    void LoadStartData();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json) override;
    Q_INVOKABLE void TriggerVision();
    Q_INVOKABLE void TriggerMision();
    Q_INVOKABLE void TriggerFocoEstrategico(int valor);
    Q_INVOKABLE void TriggerFocoEstrategico();
    Q_INVOKABLE void TriggerVovev();
    Q_INVOKABLE void TriggerZELTA();
    Q_INVOKABLE void OpenPopup(bool open);
    /// A growing-power entry's tap.
    Q_INVOKABLE void TriggerTamanio(int row);
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void EnableModal(bool tog, GenericPanel& target);
    void EnableWindow(bool tog, GenericPanel& target);
    void SetFocos(const EstrategiaObject::Element& element);
    Routine LoadTexture(QString url, int i);
    void CrearContenido(int val);
    void SetValores(const EstrategiaObject::Element& element);
    void SetVovev(const EstrategiaObject::Element& element);
    void DesactivarOtrosItems(int currentId);
    void ResizeEntry(int row, bool open);
    EstrategiaObject::Element m_focos;
    QMetaObject::Connection m_profile;
    QPointer<Tween> m_scroll;
    QList<QPointer<Tween>> m_entries;
};
