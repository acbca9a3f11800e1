#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "corporate/bienestar/BienestarObject.h"
#include "corporate/common/RowPool.h"
#include "device/Orientation.h"

#include <QImage>
#include <QPointer>

/// The wellbeing programme: category tiles; a category opens online classes (each with its links), a list of
/// links, or the diversity area with its topics, their grouped content and a video that may turn to landscape.
class BienestarQNManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    OWNED(GenericPanel, mainCanvas)
    STATE(QString, tituloText)
    STATE(QString, introText)
    /// The tiles: category id, title and whether the icon is still loading; the icon is the row's picture.
    OWNED(RowPool, categorias, QStringList{u"idMode"_qs, u"caption"_qs, u"loading"_qs})
    OWNED(GenericPanel, clasesPanel)
    OWNED(RowPool, clases, QStringList{u"posicion"_qs, u"caption"_qs, u"texto"_qs, u"loading"_qs})
    STATE(bool, isClases, false)
    STATE(bool, isClasesAnimating, false)
    OWNED(GenericPanel, listaPanel)
    STATE(QString, listaTitle)
    OWNED(RowPool, lista, QStringList{u"caption"_qs, u"categoria"_qs, u"texto"_qs, u"url"_qs, u"loading"_qs})
    STATE(bool, isLista, false)
    STATE(bool, isListaAnimating, false)
    OWNED(GenericPanel, diversidadPanel)
    OWNED(RowPool, diversidad, QStringList{u"topic"_qs, u"caption"_qs, u"tono"_qs, u"loading"_qs})
    STATE(QImage, diversidadVideoTex)
    STATE(bool, diversidadVideoLoading, false)
    STATE(double, diversidadVideoRatio, 16.0 / 9.0)
    STATE(bool, isDiversidad, false)
    STATE(bool, isDiversidadAnimating, false)
    OWNED(GenericPanel, diverContenidoPanel)
    STATE(QString, diverContenidoTitle)
    /// The content rows in order: a group's heading (`heading` = the group's place) and then its rows
    /// (`heading` -1); only the first group's rows are in click mode.
    OWNED(RowPool, diverContenido,
          QStringList{u"heading"_qs, u"caption"_qs, u"texto"_qs, u"url"_qs, u"clickMode"_qs, u"loading"_qs})
    STATE(bool, isDiverContenido, false)
    STATE(bool, isDiverContenidoAnimating, false)
    /// Changed to bring each panel's list back to its top when it is filled again.
    STATE(int, clasesScroll, 0)
    STATE(int, listaScroll, 0)
    STATE(int, diversidadScroll, 0)
    STATE(int, diverContenidoScroll, 0)
    OWNED(GenericPanel, diverVideoPanel)
    STATE(bool, isDiverVVideo, false)
    STATE(bool, isOpeningVideo, false)
    STATE(bool, canRotate, false)
    /// 0: the web view covers the portrait area, 1 the landscape one.
    STATE(int, videoOrientationID, 0)
    /// The video's page while the web view exists; empty when it is gone.
    STATE(QString, iFrameUrl)
    STATE(double, iFrameAlpha, 0)
    /// Whether the web view follows the current area; until then it waits off-screen.
    STATE(bool, iFrameFollows, false)

public:
    explicit BienestarQNManager(QQuickItem* parent = nullptr);
    ~BienestarQNManager() override;

    static inline QPointer<BienestarQNManager> instance;
    static BienestarQNManager* GetInstance() { return instance; }

    BienestarObject::BienestarCategoriaData categoriaData;
    BienestarObject::BienestarListData clasesData;
    BienestarObject::BienestarListData listaData;
    BienestarObject::BienestarDiversidadItemList diversidadItemListData;
    BienestarObject::BienestarDiversidadContenidoData diverContenidoData;
    Orientation::Way currentOrientation = Orientation::Portrait;

    void LoadCategorias();
    void LoadItems(int mode, const QString& t);
    void SkipLoadList(int id, const QString& t);
    void LoadDiversidadContenido(int mode, const QString& t);
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

    /// Taps: a category tile, a class row, a link row, a diversity tile, a content row, the video thumbnail.
    Q_INVOKABLE void SetCategoria(int row);
    Q_INVOKABLE void OpenCurso(int row);
    Q_INVOKABLE void OpenLink(int row);
    Q_INVOKABLE void OpenDiversidad(int row);
    Q_INVOKABLE void OpenContenidoLink(int row);
    Q_INVOKABLE void EnableDiversidadVideo(bool tog);

    void EnableClases(bool tog);
    void EnableGenericList(bool tog);
    void EnableDiversidad(bool tog);
    void EnableDiversidadContenido(bool tog);
    void ClearClases();
    void ClearLista();
    void ClearDiversidad();
    void ClearDiversidadContenido();
    void OpenDiversidadVideo();
    void KillIFrame();
    /// Moves the web view to the other area (`add`) or to the one of `videoOrientationID`.
    Q_INVOKABLE void ChangeOrientation(bool add);

    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void SetCategorias(const QString& json);
    void SetClases(const QString& json);
    void SetLista(const QString& json);
    void SetDiversidad(const QString& json);
    void SetDiversidadContenido(const QString& json);
    void AddLink(const BienestarObject::BienestarSubItem& item);
    void LoadRowPicture(RowPool* pool, int row, const QString& url, int serial);
    Routine ShowCategorias();
    Routine ShowLista();
    Routine ShowContenido();
    Routine PlaceVideo();
    void LockPortrait();
    /// Moves a panel in or out over the screen below it: `below` is shown before it leaves and faded out once it
    /// is in. Nothing happens when it is already so or still moving.
    void SlidePanel(GenericPanel* panel, bool tog, GenericPanel* below, State<bool>& flag, State<bool>& moving);

    /// Each list's rows belong to its last reply: a picture of an earlier one changes nothing.
    int m_serial = 0;
    QPointer<Tween> m_frameFade;
};
