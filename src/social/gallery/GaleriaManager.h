#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/ButtonBaseDrag.h"
#include "core/ui/GenericPanel.h"
#include "social/gallery/GaleriaFotos.h"
#include "social/gallery/GaleriaListas.h"
#include "social/gallery/GaleriaMeses.h"
#include "social/gallery/GaleriaObject.h"
#include "social/gallery/GaleriaVisor.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QVector2D>

/// The photo gallery: the company's galleries by year and month. Twelve coloured month buttons mark the months
/// with galleries and those not yet seen; the year changes by a sideways swipe or from the year list. A month
/// opens its list of galleries, a gallery its grid of thumbnails, and a thumbnail the photo viewer.
class GaleriaManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT

    // The month grid.
    STATE(QString, yearText)
    STATE(int, currentMode, 1)
    STATE(bool, isFirstTime, true)
    STATE(bool, waitingForMonths, false)
    STATE(bool, isMonthLoading, false)
    STATE(double, loadingMonthRot, 0)
    /// The grid's opacity: hidden while its months load and while the gallery list covers it.
    STATE(double, monthsAlpha, 1)
    /// The grid's horizontal place while a year slides away and the next comes in.
    STATE(double, galeriaContentX, 0)
    /// How far the finger has dragged the grid sideways, in the section's units.
    STATE(double, galeriaDistance, 0)
    INPUT(ButtonBaseDrag*, galeriaDrag, nullptr)
    OWNED(GaleriaMeses, meses)
    OWNED(GenericPanel, loadingMonthPanel)

    // The year list.
    STATE(QList<int>, years)
    STATE(bool, isYearScrollEnabled, false)
    STATE(bool, isYearScrollAnimating, false)
    STATE(double, yearScrollX, 1080)
    STATE(double, yearScrollAlpha, 0)
    STATE(double, yearCatcherX, -5000)

    // The gallery list and the thumbnail grid.
    STATE(QString, listGalleryMonth)
    STATE(QString, galleryTitleText)
    STATE(bool, isListGaleriaOpen, false)
    STATE(bool, isCurrentGaleriaOpen, false)
    STATE(bool, isLoadingData, false)
    STATE(bool, isAnimating, false)
    OWNED(GaleriaListas, listas)
    OWNED(GaleriaFotos, fotos)
    OWNED(GenericPanel, listGalleryPanel)
    OWNED(GenericPanel, currentGalleryPanel)

    OWNED(GaleriaVisor, visor, this)

public:
    explicit GaleriaManager(QQuickItem* parent = nullptr);
    ~GaleriaManager() override;

    static inline QPointer<GaleriaManager> instance;
    const QString sceneName = QStringLiteral("Galeria");
    /// The first year with galleries.
    static constexpr int firstYear = 2018;
    /// A sideways drag of more than this changes the year.
    double galeriaDistanceRange = 150;

    int userID = 0;
    GaleriaObject::ColorData colorData;
    GaleriaObject::MesesData mesesData;
    GaleriaObject::ListData listData;
    GaleriaObject::GalleryData galleryData;
    QDate minYear;
    QDate currentYear;
    QDate maxYear;

    void CreateColor();
    void SetYear();
    Q_INVOKABLE void ChangeYear(int add);
    /// A year row was tapped.
    void ChangeYear(qint64 yearData);
    Q_INVOKABLE void SelectYear(int year) { ChangeYear(static_cast<qint64>(year)); }
    bool HasReachCalendarLimit(int add) const;
    void GetAvailableMonths(int year);
    /// The months of the year on show again, after a gallery has been seen.
    void ReloadMonth();
    void EnableMonthLoading(bool tog);

    /// The finger over the grid moved by `sceneTranslation` (window coordinates) since it went down.
    void IsDraggingButtons(QVector2D sceneTranslation);
    void OnEndDragGallery();
    void TranslateGallery(int dir);

    Q_INVOKABLE void ToggleYearScroll();
    Q_INVOKABLE void EnableYearScroll(bool tog);

    Q_INVOKABLE void SetMode(int id);
    Q_INVOKABLE static QString GetCategoryName(int id);

    /// A month button (0 = January) opens that month's list.
    Q_INVOKABLE void OpenListGaleria(int id);
    Q_INVOKABLE void EnableListGaleria(bool tog);
    /// A gallery row was tapped.
    Q_INVOKABLE void SetGallery(int row);
    void OpenCurrentGaleria(int id, const QString& t);
    Q_INVOKABLE void EnableCurrentGaleria(bool tog);
    void ClearCurrentGaleria();
    void SetVisto(int g);
    /// A thumbnail was tapped.
    Q_INVOKABLE void OpenMedia(int index);

    /// The photo at `index` of the open gallery, or none. Valid until the next wait.
    GaleriaObject::GalleryItem* Item(int index);
    int ItemCount() const { return static_cast<int>(galleryData.imagenes.size()); }
    /// Counts the galleries opened: a download for an earlier one keeps its picture to itself.
    int GalleryToken() const { return m_galleryToken; }
    /// Downloads the full picture of a photo of the open gallery into its record.
    void LoadTexture(int index);

    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;
    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Routine CreateMainList();
    Routine MonthSpin();
    Routine Months(int year, int request);
    Routine SendingVisto(int g);
    Routine LoadDataTranslation(int dir);
    Routine EndTranslate(int dir);
    Routine LoadTextureRoutine(int index, int token, QString url);
    void SetGalleryListAvailable(const GaleriaObject::MesesData& data);
    void ListReply(const QString& json);
    void GalleryReply(const QString& json);
    /// A failed or unreadable load: before the slide-in the section closes; later the screen is freed and the
    /// user told.
    void Failed(int mode);
    /// Slides a panel in over the screen below it (which then hides), or out again; `closed` runs once it is out.
    void SlidePanel(GenericPanel& panel, bool tog, std::function<void(double)> below, std::function<void()> closed);
    void Warn();
    void BindDrag(bool bind);

    QMetaObject::Connection m_profileBinding;
    QMetaObject::Connection m_dragBinding;
    QMetaObject::Connection m_moveBinding;
    int m_monthsRequest = 0;
    int m_galleryToken = 0;
    bool m_isTranslating = false;
    QPointer<Tween> m_contentTween;
};
