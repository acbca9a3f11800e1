#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "news/faq/ZORFaqManager.h"
#include "news/zor/ZORNoticiaManager.h"
#include "news/zor/ZORObject.h"
#include "news/zor/ZORRows.h"

#include <QPointer>
#include <QSet>

#include <functional>

/// The ZOR programme's section: its title, introduction, coloured tiles and help desk, and the panels that the
/// tiles open (forms with their video, questions and answers, the dashboard page and the programme's news).
class ZORManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZORNoticiaManager* noticias MEMBER noticiaManager)
    Q_PROPERTY(ZORRows* tiles READ Tiles CONSTANT)
    Q_PROPERTY(ZORRows* contactos READ Contactos CONSTANT)
    Q_PROPERTY(ZORRows* formularios READ Formularios CONSTANT)
    Q_PROPERTY(ZORRows* faqCategorias READ FaqCategorias CONSTANT)
    Q_PROPERTY(ZORFaqManager* faqManager READ FaqManager CONSTANT)
    OWNED(GenericPanel, dashboardPanel)
    OWNED(GenericPanel, formulariosPanel)
    OWNED(GenericPanel, formularioIframePanel)
    OWNED(GenericPanel, formularioVideoIframePanel)
    OWNED(GenericPanel, faqPanel)
    OWNED(GenericPanel, faqContenidoPanel)
    OWNED(GenericPanel, faqIframePanel)
    /// The start screen's fade: it goes while a panel covers it.
    STATE(double, mainAlpha, 1)
    STATE(QString, titleText)
    STATE(QString, introText)
    /// The forms panel's texts and video picture, and the header icons that the first two tiles hand over.
    STATE(QString, formularioInfoTextUp)
    STATE(QString, formularioInfoTextDown)
    STATE(QString, formularioVideoImage)
    STATE(QString, formularioIcon)
    STATE(QString, faqIcon)
    /// The titles of an open form page and of a question category.
    STATE(QString, formularioIframeTitle)
    STATE(QString, faqContenidoText)
    /// The one web view: its page and the panel that shows it (0 none).
    STATE(QString, webUrl)
    STATE(int, webArea, 0)
    STATE(double, webAlpha, 0)
    /// The form video's area: 0 portrait, 1 landscape.
    STATE(int, videoOrientationID, 0)

public:
    enum Area { NoArea, DashboardArea, FormArea, FaqPageArea, VideoArea };
    Q_ENUM(Area)

    explicit ZORManager(QQuickItem* parent = nullptr);
    ~ZORManager() override;

    static inline QPointer<ZORManager> instance;
    static ZORManager* GetInstance() { return instance; }
    static inline const QString ProblemText = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");
    static inline const QString NoNewsText = QStringLiteral("Actualmente no hay noticias disponibles.");
    /// A tile's colours as the service writes them; an unreadable one takes `fallback`.
    static QColor ConvertColor(const QString& text, const QColor& fallback);

    ZORRows* Tiles() { return &m_tiles; }
    ZORRows* Contactos() { return &m_contactos; }
    ZORRows* Formularios() { return &m_formularios; }
    ZORRows* FaqCategorias() { return &m_faqCategorias; }
    ZORFaqManager* FaqManager() { return &m_faq; }

    void LoadNoticiaStartData();
    void LoadData();
    /// A tile's tap, by its place in the grid.
    Q_INVOKABLE void SelectTile(int index);
    void SelectMode(int index);
    Q_INVOKABLE void OpenPhone(int row);
    Q_INVOKABLE void OpeneMail(int row);
    Q_INVOKABLE void SelectForm(int row);
    Q_INVOKABLE void SelectFAQ(int row);
    Q_INVOKABLE void EnableDashboard(bool show);
    Q_INVOKABLE void EnableFormularios(bool show);
    Q_INVOKABLE void EnableFormIframe(bool show);
    Q_INVOKABLE void EnableVideoIframe(bool show);
    Q_INVOKABLE void EnableFAQs(bool show);
    Q_INVOKABLE void EnableFaqContenido(bool show);
    Q_INVOKABLE void EnableFaqIframe(bool show);
    void LoadFormularios();
    void LoadFaqs();
    void LoadFaqContenido(int id, const QString& title);
    void LoadFaqHtml(const QString& url, const QString& title);
    void SetError(const QString& text);
    Q_INVOKABLE void KillIframe();
    /// The web view of a panel once it has slid in: the dashboard, a form, a question's page.
    void OpenDashboardIframe();
    void OpenFormIframe(const QString& url);
    void OpenFaqIframe(const QString& url);

    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    /// Slides a panel in or out; nothing while it moves or when it is already so. `key` names a shared
    /// animating flag.
    bool Move(GenericPanel& panel, bool show, std::function<void()> atEnd, const void* key = nullptr);
    bool IsIn(const GenericPanel& panel) const { return *panel.isActive; }
    void ShowLoading(bool on);
    void ShowWeb(int area, const QString& address);
    void FollowOrientation();
    Routine AfterFrame(std::function<void()> then);
    void OpenVideoSteps();

    QPointer<ZORNoticiaManager> noticiaManager;
    ZORObject::ZORBaseData zorBaseData;
    ZORObject::ZORFormulariosData formulariosData;
    ZORObject::ZORFaqCategoriaData faqCategoriaData;
    ZORRows m_tiles;
    ZORRows m_contactos;
    ZORRows m_formularios;
    ZORRows m_faqCategorias;
    ZORFaqManager m_faq;
    bool hasLoadedFormularios = false;
    bool hasLoadedFaqSelector = false;
    bool canRotate = false;
    QSet<const void*> m_animating;
    QMetaObject::Connection m_startData;
    QPointer<QObject> m_videoSteps;
};
