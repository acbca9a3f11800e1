#pragma once

#include "engine/State.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

/// Drives one panel that is shown and hidden by moving it off-screen and fading it, never by creating it: a
/// QML `SlidePanel` binds to it. The offsets are those of a panel stretched over its parent: `minX`/`minY` move
/// its left and bottom edges, `maxX`/`maxY` its right and top edges (y grows upwards, as on the reference
/// canvas); setting both pairs to one vector moves the panel without resizing it.
class GenericPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A panel belongs to its screen")
public:
    enum Axis { X = 0, Y = 1 };
    Q_ENUM(Axis)

    STATE(int, axis, X)
    STATE(double, minX, 0)
    STATE(double, minY, 0)
    STATE(double, maxX, 0)
    STATE(double, maxY, 0)
    STATE(double, alpha, 1)
    STATE(bool, interactable, true)
    STATE(bool, blocksTouches, true)
    /// Whether the owner regards the panel as shown; only the owner changes it.
    STATE(bool, isActive, false)

public:
    explicit GenericPanel(QObject* parent = nullptr);
    GenericPanel(Axis axis, QObject* parent);

    void SetCanvas() {}
    void Init() { alpha = 0; }
    void Init(double offset)
    {
        Init();
        SetOffset(offset, 1);
    }
    void EnableCanvas(bool tog) { alpha = tog ? 1 : 0; }
    void EnableCanvasProperties(bool tog)
    {
        interactable = tog;
        blocksTouches = tog;
    }
    void EnableCanvasProperties(int which, bool tog);
    void SetOffset(QPointF v);
    void SetOffset(double offset, int dir);
    void SetAnchoredPosition(QPointF pos) { SetOffset(pos); }
    void SetHalfOffset(bool max, QPointF v);
    void SetHalfOffset(bool max, double offset, int dir);
    /// The vector that `SetOffset(offset, dir)` would use.
    QPointF OffsetVector(double offset, int dir) const;
    /// Both offsets as one vector, for tweens that move a panel along its axis.
    double Position() const { return *axis == X ? *minX : *minY; }
    void SetPosition(double value) { SetOffset(value, 1); }

    bool IsRectNull() const { return false; }
    bool IsCanvasNull() const { return false; }
};
