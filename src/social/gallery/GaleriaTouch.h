#pragma once

#include "social/gallery/GaleriaVisor.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Watches the first finger (or the mouse) on the photo viewer without taking it from the zoom view inside, and
/// tells the viewer where it went down, moved and came up.
class GaleriaTouch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GaleriaVisor* visor MEMBER m_visor)

public:
    explicit GaleriaTouch(QQuickItem* parent = nullptr);

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    QPointF Local(QPointF scenePoint) const { return mapFromScene(scenePoint); }

    QPointer<GaleriaVisor> m_visor;
    bool m_touch = false;
};
