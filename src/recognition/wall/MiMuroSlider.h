#pragma once

#include "engine/State.h"
#include "recognition/home/Pantalla.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVector2D>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// A side panel that waits beside the screen: dragged in by its handle, or brought in by a quick horizontal
/// swipe anywhere. As the own-wall slider it opens the user's own sent recognitions from the left, and only
/// while the wall lets it.
class MiMuroSlider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The panel that it opens.
    Q_PROPERTY(Reco::Pantalla* miMuroPanel MEMBER miMuroPanel)
    /// 0: the panel waits to the right; 1: to the left.
    INPUT(int, direccion, izq)
    /// The own-wall slider (true) rather than a plain side panel.
    INPUT(bool, ownWall, true)
    /// Swipes are watched.
    INPUT(bool, puedeMover, true)
    /// The handle's offset from its rest.
    STATE(double, handleX, 0)

public:
    enum Direccion { der = 0, izq = 1 };
    Q_ENUM(Direccion)

    explicit MiMuroSlider(QObject* parent = nullptr);
    ~MiMuroSlider() override;

    static constexpr double minSwipeDist = 50;
    static constexpr double maxSwipeTime = 0.5;
    static constexpr double threshold = 70;

    Pantalla* miMuroPanel = nullptr;

    /// The pointer went down on the handle.
    Q_INVOKABLE void Pressed();
    /// The finger stands `sceneTranslation` from where it went down, in window pixels: the handle moves by as much
    /// in `frame`'s units, which a window smaller or larger than the canvas scales.
    Q_INVOKABLE void Dragged(QQuickItem* frame, QVector2D sceneTranslation);
    Q_INVOKABLE void DragEnded();

    /// The primary pointer went down or up anywhere, at `at` on the screen.
    void PointerDown(QPointF at);
    void PointerUp(QPointF at);

Q_SIGNALS:
    /// The panel came in.
    void opened();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Armed() const;
    void Prepare();
    void Open(bool bySwipe);
    void Move(double to);
    double Side() const { return *direccion == izq ? -1 : 1; }

    double m_handleStart = 0;
    bool m_prepared = false;
    double m_fingerStartTime = 0;
    QPointF m_fingerStartPos;
    bool isSwipe = false;
    bool isSwipe2 = false;
};

} // namespace Reco
