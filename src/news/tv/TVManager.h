#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "news/tv/TVCategoriaManager.h"
#include "news/tv/TVObject.h"
#include "news/tv/TVVideoList.h"

#include <QPointer>

/// The company's TV channel: a featured video, the most viewed, a category drop-down and a search, and the
/// video panel that plays a video's page in the web view and follows the device between portrait and landscape.
class TVManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TVCategoriaManager* categorias READ Categorias CONSTANT)
    Q_PROPERTY(TVVideoList* masVistos READ MasVistos CONSTANT)
    Q_PROPERTY(TVVideoList* busqueda READ Busqueda CONSTANT)
    OWNED(GenericPanel, mainPanel)
    OWNED(GenericPanel, searchPanel)
    OWNED(GenericPanel, videoPanel)

    /// The featured tile.
    STATE(QString, destacadoTitulo)
    STATE(QString, destacadoDes)
    STATE(QString, destacadoThumb)
    STATE(bool, isSearch, false)
    STATE(QString, searchText)
    STATE(bool, canClear, false)
    /// A search or category request is on its way.
    STATE(bool, isSearching, false)

    /// The video panel and its web view (0 portrait area, 1 landscape area).
    STATE(QString, videoTitle)
    STATE(QString, videoDesc)
    STATE(QString, url)
    STATE(bool, isVideo, false)
    STATE(bool, isOpeningVideo, false)
    STATE(bool, hasWebView, false)
    STATE(double, videoAlpha, 0)
    STATE(int, videoOrientationID, 0)

public:
    explicit TVManager(QQuickItem* parent = nullptr);
    ~TVManager() override;

    static inline QPointer<TVManager> instance;
    static TVManager* GetInstance() { return instance; }
    /// The module id under which deep links name the channel, and how many most-viewed tiles it shows.
    static constexpr int ModuleId = 12;
    static constexpr int MasVistosTiles = 4;

    TVCategoriaManager* Categorias() { return &m_categorias; }
    TVVideoList* MasVistos() { return &m_masVistos; }
    TVVideoList* Busqueda() { return &m_busqueda; }

    void LoadCategorias();
    /// The search input's end of editing.
    Q_INVOKABLE void SetSearch(const QString& text);
    Q_INVOKABLE void ClearSearch();
    /// A tile's tap: -1 the featured one, otherwise the row of the most viewed or of the results.
    Q_INVOKABLE void SetVideo(int row, bool search);
    Q_INVOKABLE void SetDestacado();
    void LoadVideo(const QString& i, const QString& u, const QString& t, const QString& d, bool skipLean);
    void EnableVideo(bool tog, bool skipLean);
    void EnableSearch(bool tog);
    Q_INVOKABLE void KillIFrame();

    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;

Q_SIGNALS:
    /// The input should be emptied.
    void searchCleared();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    void SetCategoria(int id);
    void Search();
    Routine SearchRequest(QString address, int serial);
    Routine SendVisto(QString id);
    Routine LayoutThenGoOn();
    void OpenVideo();
    void FollowOrientation();
    QObject* VideoSteps();

    TVCategoriaManager m_categorias;
    TVVideoList m_masVistos;
    TVVideoList m_busqueda;
    TVObject::VideoData destacadoVideo;
    QString shortcutItem = QStringLiteral("-1");
    bool loadedFromOutside = false;
    int currentCategory = 0;
    /// Counts the searches sent: only the latest one's reply is shown.
    int m_searchSerial = 0;
    bool canRotate = false;
    QMetaObject::Connection m_startData;
    QPointer<QObject> m_videoSteps;
};
