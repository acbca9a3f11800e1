#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/PanelWarning.h"
#include "engine/Form.h"
#include "people/health/AutoevaluacionInfoArea.h"
#include "people/health/AutoevaluacionObject.h"
#include "people/health/AutoevaluacionPage.h"

#include <QPointer>
#include <QStringList>

/// The health self-assessment: six questions on one screen (shift, last trip, symptoms, condition, contact and
/// the declaration), checked all at once and posted together; an information panel with the health contacts,
/// and the same form in pages with their counters.
class AutoevaluacionManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> areas READ Areas CONSTANT)
    Q_PROPERTY(QList<QObject*> pages READ Pages CONSTANT)
    Q_PROPERTY(PanelWarning* informativoPanel READ InformativoPanel WRITE SetInformativoPanel NOTIFY panelsChanged)
    Q_PROPERTY(PanelWarning* confirmWarning READ ConfirmWarning WRITE SetConfirmWarning NOTIFY panelsChanged)
    STATE(QString, declaracionText)
    STATE(QString, introSubText)
    STATE(QString, informativoText)
    /// One label per health contact.
    STATE(QStringList, informativoContactoText)
    /// The send button takes taps until the form has been sent once.
    STATE(bool, sendEnabled, true)
    STATE(bool, isInformativoActive, false)
    STATE(bool, isConfirmActive, false)
    STATE(bool, isFormEnabled, false)
    OWNED(GenericPanel, formsPanel)
    STATE(int, pageID, 0)
    /// Each page counter: 0 locked, 1 the page shown, 2 done.
    STATE(QList<int>, pageCounters)
    STATE(double, pageBarProgress, 0)

public:
    explicit AutoevaluacionManager(QQuickItem* parent = nullptr);
    ~AutoevaluacionManager() override;

    static inline QPointer<AutoevaluacionManager> instance;
    static inline const QString sceneName = QStringLiteral("AutoevaluacionSalud");

    QList<AutoevaluacionInfoArea*> startInfoArea;
    QList<AutoevaluacionPage*> autoevaluacionPages;
    AutoevaluacionObject::InformativoData informativoData;
    int lastPageID = -1;
    int pageIDDone = 0;
    bool isAnimatingForm = false;
    bool isAnimatingPage = false;

    void Init();
    /// Whether the six questions are answered well; every one is checked, so all missing answers are marked.
    bool CanStartForm();
    /// The send button.
    Q_INVOKABLE void PrepareFormData();
    /// The fields posted, in order.
    Form FormData() const;
    Q_INVOKABLE void OpenContactoMail();
    Q_INVOKABLE void CallInformativo(int index);
    Q_INVOKABLE void EnableInformativo(bool show);
    Q_INVOKABLE void EnableConfirm(bool show);
    /// The confirmation's yes: the section is left.
    Q_INVOKABLE void ConfirmExit();
    Q_INVOKABLE void EnableForm(bool show, bool forceEnd);
    /// A page's next button.
    Q_INVOKABLE void SetNext(int page);
    Q_INVOKABLE void AddPage(int add);
    Q_INVOKABLE void SkipPage(int id);
    Q_INVOKABLE void FailCounter();
    void ChangeCounter();

    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    QList<QObject*> Areas() const;
    QList<QObject*> Pages() const;
    PanelWarning* InformativoPanel() const { return m_informativo; }
    PanelWarning* ConfirmWarning() const { return m_confirm; }
    void SetInformativoPanel(PanelWarning* panel)
    {
        m_informativo = panel;
        Q_EMIT panelsChanged();
    }
    void SetConfirmWarning(PanelWarning* panel)
    {
        m_confirm = panel;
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
    void Warn(const QString& text);
    void ShowLoading(bool on);
    void SlidePage(int page, double to, std::function<void()> arrived);
    Routine LoadInformativo();
    Routine SendForm(Form form);

    QPointer<PanelWarning> m_informativo;
    QPointer<PanelWarning> m_confirm;
    QPointer<Tween> m_formSlide;
    QMetaObject::Connection m_profileCheck;
};
