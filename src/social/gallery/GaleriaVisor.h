#pragma once

#include "core/ui/GenericPanel.h"
#include "core/ui/PinchableScrollRect.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class GaleriaManager;
class GaleriaVisor;

/// One of the viewer's two photo panels, which take turns as the photo shown and the one sliding away: the
/// photo in a pinch-zoom view, its loading mark, and how far the finger has pulled it past the view's edge.
class GaleriaImageObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The viewer has two")
    /// The panel's horizontal place: 0 shown, one screen to either side when away.
    STATE(double, mainX, 1080)
    STATE(QImage, photo)
    STATE(bool, photoShown, false)
    /// Width over height of the photo.
    STATE(double, aspect, 1)
    STATE(bool, loadingShown, false)
    /// The turn of the loading ring, in degrees.
    STATE(double, spin, 0)
    /// The picture could not be downloaded.
    STATE(bool, failed, false)
    STATE(bool, dragEnabled, false)
    /// The photo pulled sideways past what the view can pan, while the finger holds it.
    STATE(double, overscroll, 0)
    /// The zoom view that holds the photo; the scene sets it.
    INPUT(PinchableScrollRect*, photoDrag, nullptr)

public:
    GaleriaImageObject(GaleriaVisor* manager, QObject* parent);

    GaleriaVisor* manager;
    bool isLoadingMedia = false;
    /// The picture shown.
    QImage tex;

    void ResetDrag();
    void ResetPhotoRect();
    void EnableDrag(bool tog) { dragEnabled = tog; }
    void EnableLoading(bool tog) { loadingShown = tog; }
    void CancelLoadImage() { isLoadingMedia = false; }
    void SetTextureToPanel(const QImage& texture);
    /// Shows photo `index` of the open gallery, downloading it first when it has not come yet.
    Routine GetImage(int index);

    /// The photo's left and right edges on the screen, in canvas units, as it stands now.
    std::pair<double, double> Edges() const;

private:
    int m_load = 0;
};

/// The full-screen photo viewer of a gallery: two photo panels that slide in turn as the user drags a photo far
/// enough sideways, pinch-zoom and pan, and the download control that saves the shown photo into the album.
class GaleriaVisor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery has one")
    OWNED(GenericPanel, mediaPanel)
    OWNED(GaleriaImageObject, foto0, nullptr)
    OWNED(GaleriaImageObject, foto1, nullptr)
    STATE(QString, mediaTitleText)
    STATE(int, mediaID, 0)
    /// The photo's place in the gallery, as the viewer shows it: "3 de 12".
    STATE(QString, counterText)
    STATE(bool, isMediaOpen, false)
    STATE(bool, isDragPhoto, false)
    // The download panel: its text and its place, 0 shown and -downloadPanelHeight hidden.
    STATE(QString, downloadText)
    STATE(bool, downloadDone, false)
    STATE(double, downloadY, -216)
    STATE(bool, isDownload, false)
    STATE(bool, canDownload, true)
    Q_PROPERTY(double downloadPanelHeight MEMBER downloadPanelHeight CONSTANT)

public:
    explicit GaleriaVisor(GaleriaManager* manager, QObject* parent);

    GaleriaManager* manager;
    /// [0] the panel shown, [1] the other.
    int currentGaleriaObj[2] = {0, 1};
    GaleriaImageObject* galeriaObj[2];
    /// A photo's edge must come this close to the screen's centre for the next or previous photo to slide in.
    int dragRange = 100;
    /// The screen's width over the reference canvas'; the viewer works in canvas units.
    double dragRatio = 1;
    /// The shortest swipe that counts.
    double swipeThreshold = 150;
    double downloadPanelHeight = 216;
    /// How far the photo follows the finger past the view's edge, as a share of the finger's travel.
    static constexpr double overscrollFollow = 0.6;
    static constexpr double screenWidth = 1080;
    /// The photo box, centred on the screen.
    static constexpr double photoSize = 980;
    /// The edge markers sit this far inside the photo's edges.
    static constexpr double markerInset = 180;

    void SetUp();
    void OpenMedia(int i);
    void EnableMedia(bool tog);
    void ChangeMedia(int index);
    Q_INVOKABLE void EnableDownload(bool tog);
    /// Ends any load in the panel shown; the viewer is closing or its gallery is going.
    void Cancel();

    // The first finger on the viewer: where it went down, moved and came up, in canvas units.
    Q_INVOKABLE void TouchBegan(QPointF at);
    Q_INVOKABLE void TouchMoved(QPointF at);
    Q_INVOKABLE void TouchEnded(QPointF at);
    /// A swipe from `startPos` to `at`: the next or the previous photo when the shown one was dragged far enough.
    void Swipe(QPointF at);

    GaleriaImageObject* Shown() const { return galeriaObj[currentGaleriaObj[0]]; }
    GaleriaImageObject* Other() const { return galeriaObj[currentGaleriaObj[1]]; }

Q_SIGNALS:
    void OnSwipeLeft(int index);
    void OnSwipeRight(int index);

private:
    Routine DownloadImage();
    Routine DelayCloseDownload();
    void DownloadComplete();
    void ShowTitle();
    void Warn();

    QPointF m_touchPos;
    QPointF m_startPos;
    QPointF m_currentSwipe;
    double m_anchorStart = 0;
    bool m_touching = false;
    QPointer<Tween> m_slideIn;
    QPointer<Tween> m_panelTween;
    QPointer<Tween> m_downloadTween;
    QPointer<Tween> m_springBack;
};
