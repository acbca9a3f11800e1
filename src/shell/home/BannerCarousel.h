#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "shell/home/HomeRecords.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QtQml/qqmlregistration.h>

#include <array>

/// One slot of the banner carousel: the banner it shows, where it stands and whether its picture is there.
class SequenceObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The carousel owns its slots")
    STATE(int, currentID, 0)
    STATE(QString, titulo)
    STATE(QString, dia)
    STATE(QString, mes)
    STATE(QImage, tex)
    STATE(bool, loading, true)
    STATE(bool, hasData, false)
    /// Horizontal offset of the slot in reference units: 0 in view.
    STATE(double, offsetX, 0)
    /// Width of the title plate; 0 until measured.
    STATE(double, tituloWidth, 0)
    /// The laid-out width of the title text, as the scene measures it.
    INPUT(double, textWidth, 0)

public:
    using QObject::QObject;

    void SetData(int id, const QImage& tx, const QString& t, const QString& d);
    void SetOffset(double x) { offsetX = x; }
    void SetTituloRectWidth(double w) { tituloWidth = w; }
    double GetInfoWidth() const { return *tituloWidth; }
    double GetTextWidth() const { return *textWidth; }
    int GetID() const { return *currentID; }
};

/// The two-slot carousel of news banners on the home screen: it loads the list and the pictures, slides the
/// banners on a timer in either direction and opens the news item of a tapped slot.
class BannerCarousel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen owns its carousel")
    OWNED(SequenceObject, slot0)
    OWNED(SequenceObject, slot1)
    STATE(int, count, 0)
    STATE(bool, isSequenceMoving, false)
    /// The pixels that a banner covers on the screen: its picture is decoded to that size, not kept at its own.
    INPUT(QSize, pictureSize)
    /// Seconds between automatic slides, as the scene gives them.
    INPUT(double, sequenceTimerRange, 1)

public:
    explicit BannerCarousel(QObject* parent = nullptr);

    /// The slide distance, which the scene may give too.
    double sequenceOffsetX = 1134;
    /// No pictures are fetched (tests of the order alone).
    bool isScrollTest = false;

    HomeObject::MainImageScrollData scrollData;
    std::array<int, 2> imageSequenceID{1, 0};
    std::array<int, 2> dataSequenceID{0, 1};
    int lastDirection = 1;
    double sequenceTimer = 0;
    QList<QImage> textures;
    QList<double> rectWidths;

    Routine GetBanners();
    /// Takes a banner list, as the reply brings it, and starts showing it.
    void SetList(HomeObject::MainImageScrollData data);
    Q_INVOKABLE void SetImageSequence(int add);
    Q_INVOKABLE void OpenBannerNoticia(int idBanner);
    void OnEndImageSequenceMoving() { isSequenceMoving = false; }
    SequenceObject* Slot(int s) { return s == 0 ? &slot0 : &slot1; }
    /// A banner's picture, at the size it is shown once that is known; null for bytes that are no picture.
    QImage Decode(const QByteArray& bytes) const;
    /// The item a slot shows, or -1.
    int ItemOf(int s) const;

private:
    Routine LoadPictures();
    Routine MeasureTitle(int s, int k);
    Routine Timer();
    /// The seconds between slides: the setting's when it gives any, else the scene's.
    double Pace() const;
    void Fill(int s, int k);

    QPointer<Tween> m_slides[2];
};
