#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/PanelWarning.h"
#include "people/vote/QNVotaCandidatoManager.h"
#include "people/vote/QNVotaObject.h"

#include <QImage>
#include <QPointer>

/// The vote: one election with its title, description and logo; a user who may vote marks exactly the number of
/// candidates asked for, confirms and sends; anyone else sees the election's closing area.
class QNVotaManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelWarning* atencionWarning READ AtencionWarning WRITE SetAtencionWarning NOTIFY panelsChanged)
    Q_PROPERTY(PanelWarning* exitoWarning READ ExitoWarning WRITE SetExitoWarning NOTIFY panelsChanged)
    OWNED(QNVotaCandidatoManager, candidatoManager)
    STATE(QString, titulo)
    STATE(QString, descripcion)
    STATE(QImage, logo)
    /// Width over height of the logo; 0 while there is none (a drawing shows).
    STATE(double, logoRatio, 0)
    STATE(QString, encuestaTitle)
    STATE(QString, votarBoton)
    STATE(QString, atencionTexto)
    STATE(QString, exitoTexto)
    /// The closing area in place of the candidates, for whoever may not vote.
    STATE(bool, closingMode, false)
    /// The vote area pinned to the bottom of a short list, which then does not scroll.
    STATE(bool, votaPinned, false)
    STATE(bool, scrollEnabled, true)
    /// Grows each time the content is laid out, so that the view returns to its top.
    STATE(int, scrollReset, 0)
    /// What the scene measures: the content's own height and the visible height of the scroll area.
    INPUT(double, contentHeight, 0)
    INPUT(double, viewHeight, 0)

public:
    explicit QNVotaManager(QQuickItem* parent = nullptr);
    ~QNVotaManager() override;

    static inline QPointer<QNVotaManager> instance;
    static inline const QString sceneName = QStringLiteral("QNVota");
    /// The height of the vote area when it is pinned.
    static constexpr double votaAreaHeight = 354;

    QNVotaObject::QNVotaInfoData qnVotaData;
    double minRectHeight = 0;
    bool isSendingData = false;

    void Init();
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    /// The vote button.
    Q_INVOKABLE void SetVotar();
    /// The attention panel's send button.
    Q_INVOKABLE void SetSendVotar();
    /// The success panel's button: the section is left.
    Q_INVOKABLE void CloseAfterVote();

    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    PanelWarning* AtencionWarning() const { return m_atencion; }
    PanelWarning* ExitoWarning() const { return m_exito; }
    void SetAtencionWarning(PanelWarning* panel)
    {
        m_atencion = panel;
        Q_EMIT panelsChanged();
    }
    void SetExitoWarning(PanelWarning* panel)
    {
        m_exito = panel;
        Q_EMIT panelsChanged();
    }

Q_SIGNALS:
    void panelsChanged();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool PanelsAnimating() const;
    void Warn(const QString& text);
    Routine Measure();
    Routine LoadLogo(QString url);
    Routine UpdateRect();
    void SetMainScroll();
    Routine SendVotar(QString candidatos);

    QPointer<PanelWarning> m_atencion;
    QPointer<PanelWarning> m_exito;
    QMetaObject::Connection m_profileCheck;
};
