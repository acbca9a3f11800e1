#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/beneficios/BeneficiosObject.h"
#include "corporate/common/RowPool.h"

#include <QImage>
#include <QPointer>

/// The benefits: the "Salud" and "Convenios" lists with each benefit's detail and document, and the request forms,
/// which the services send to the user by e-mail.
class BeneficiosQnManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, panelsRect)
    OWNED(GenericPanel, beneficiosListPanel)
    OWNED(GenericPanel, formulariosListPanel)
    OWNED(GenericPanel, beneficioPanel)
    OWNED(GenericPanel, iFramePanel)
    OWNED(GenericPanel, formIFramePanel)
    OWNED(RowPool, beneficiosStored,
          QStringList{u"id"_qs, u"titulo"_qs, u"isFormulario"_qs, u"separator"_qs, u"url"_qs})
    OWNED(RowPool, formulariosStored,
          QStringList{u"id"_qs, u"titulo"_qs, u"isFormulario"_qs, u"separator"_qs, u"url"_qs})
    STATE(double, mainListAlpha, 1)
    STATE(QString, listaTitleText)
    /// The benefit category loaded in the benefits list: 0 health, 1 agreements, -1 none.
    STATE(int, listID, -1)
    /// The list shown: 0 benefits, 1 forms.
    STATE(int, currentPanelList, 0)
    STATE(bool, isList, false)
    STATE(bool, isBeneficio, false)
    STATE(bool, isIFrame, false)
    STATE(bool, isAnimatingIframe, false)
    STATE(QString, infoTitle)
    STATE(QString, infoText)
    STATE(QString, masInfoText)
    STATE(QImage, infoPic)
    STATE(bool, loadingPic, false)
    /// The document's page while the in-app view exists; empty when it is gone.
    STATE(QString, iFramePdf)
    STATE(double, iFrameAlpha, 0)

public:
    explicit BeneficiosQnManager(QQuickItem* parent = nullptr);
    ~BeneficiosQnManager() override;

    static inline QPointer<BeneficiosQnManager> instance;
    static BeneficiosQnManager* GetInstance() { return instance; }

    BeneficiosObject::BeneficiosData mainData;
    BeneficiosObject::BeneficiosDetalleData infoData;

    Q_INVOKABLE void OpenList(int id);
    Q_INVOKABLE void OpenFormulario();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;
    void OpenBeneficio(int newId);
    void SendFormulario(const QString& url);
    /// A row's tap, in the list shown.
    Q_INVOKABLE void SendData(int row);
    Q_INVOKABLE void EnableList(bool tog);
    Q_INVOKABLE void EnableBeneficio(bool tog);
    Q_INVOKABLE void EnablePDF(bool tog);
    Q_INVOKABLE void OpenPDF();
    void KillBeneficiosList();
    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    GenericPanel& CurrentList() { return *currentPanelList == 1 ? formulariosListPanel : beneficiosListPanel; }
    void KillElement(GenericPanel& p);
    void SetList(const QString& json);
    void SetDetail(const QString& json);
    Routine ShowDetail();
    Routine LoadPic(QString url, int serial);
    Routine PostFormulario(QString url);
    void KillPdfView();
    void HideLoading();

    int m_picSerial = 0;
    QPointer<Tween> m_frameFade;
};
