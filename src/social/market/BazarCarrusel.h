#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "social/market/BazarReglas.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The detail's pictures: two slots that take turns in one frame, the one on show at 0 and the other waiting one
/// frame width to the side; a step slides both, and the pictures wrap at both ends.
class BazarCarrusel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The detail has one")
    STATE(QImage, slot0)
    STATE(QImage, slot1)
    STATE(double, slot0X, 0)
    STATE(double, slot1X, 0)
    STATE(bool, slot0Shown, false)
    STATE(bool, slot1Shown, false)
    /// The arrows show with more than one picture.
    STATE(bool, arrows, false)
    STATE(bool, isLoadingPics, false)
    STATE(bool, isMovingDetallePics, false)
    STATE(int, count, 0)
    /// The picture on show, from 0, for the page dots.
    STATE(int, current, 0)

public:
    explicit BazarCarrusel(QObject* parent = nullptr);

    /// The width of the frame, and of one step.
    static constexpr double step = 968;

    /// Empties both slots and downloads `urls` one after another; a later call or `Clear` drops what is under way.
    void Load(const QStringList& urls);
    void Clear();
    /// One picture forward (+1) or back (-1); ignored while a step moves.
    Q_INVOKABLE void NextDetallePic(int add);

    const QList<QImage>& Texturas() const { return m_textures; }
    const BazarReglas::Sequence& Sequence() const { return m_sequence; }

private:
    Routine Download(QStringList urls, int generation);
    void ResetIDValues();
    void Show(int slot, const QImage& picture);
    void Place(int slot, double x);

    QList<QImage> m_textures;
    BazarReglas::Sequence m_sequence;
    int m_generation = 0;
    QPointer<Tween> m_moves[2];
};
