/*
 * Opens a side panel in two ways: by dragging a handle, through Pressed, Dragged and DragEnded, or
 * by a swipe in the window, which an application-wide event filter passes to PointerDown and
 * PointerUp. Either way Prepare shows the panel and its x then slides to 0. Armed decides whether
 * swipes count, and drags too when ownWall is set. Opening with ownWall set also turns off the
 * wall's slider touch.
 */
#include "recognition/wall/MiMuroSlider.h"

#include "core/ui/PanelDrag.h"
#include "engine/Clock.h"
#include "engine/Tween.h"
#include "recognition/profile/ReconocimientosCreator.h"
#include "recognition/wall/MuroManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWindow>

namespace Reco {

MiMuroSlider::MiMuroSlider(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

MiMuroSlider::~MiMuroSlider()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool MiMuroSlider::Armed() const
{
    if (!*puedeMover)
        return false;
    // A slider of the own wall also depends on the wall manager: without one, or with its sliderOn
    // off, it stays unarmed.
    return !*ownWall || (MuroManager::muroManager && *MuroManager::muroManager->sliderOn);
}

void MiMuroSlider::Prepare()
{
    if (!miMuroPanel)
        return;
    if (*ownWall && *direccion == izq && ReconocimientosCreator::reconocimientoCreator)
        ReconocimientosCreator::reconocimientoCreator->DatosUsuario();
    miMuroPanel->BringToFront();
    miMuroPanel->Show();
    // Lets Dragged prepare the panel once per press. DragEnded does nothing without it, so a tap
    // with no sideways movement neither opens nor hides the panel.
    m_prepared = true;
}

void MiMuroSlider::Pressed()
{
    if (!miMuroPanel || (*ownWall && !Armed()))
        return;
    m_handleStart = *handleX;
    m_prepared = false;
    miMuroPanel->x = *handleX + Side() * 1080;
}

void MiMuroSlider::Dragged(QQuickItem* frame, QVector2D sceneTranslation)
{
    if (!frame || !miMuroPanel || (*ownWall && !Armed()))
        return;
    // The movement is converted to the frame's units first, as the handle and the panel are placed
    // in those and not in scene units.
    const double moved = PanelDrag::InUnitsOf(frame, sceneTranslation).x();
    if (!m_prepared && moved != 0)
        Prepare();
    // Added to the position at the press, so the movement counts from there. From 0, a move of 200
    // puts the handle at 200 and the panel 200 from its parked place.
    handleX = m_handleStart + moved;
    miMuroPanel->x = *handleX + Side() * 1080;
}

void MiMuroSlider::DragEnded()
{
    if (!miMuroPanel || !m_prepared)
        return;
    // The handle must pass the threshold in the opening direction: to the right for izq, to the
    // left otherwise. Stopping exactly on it closes the panel again.
    const bool open = *direccion == izq ? *handleX > threshold : *handleX < -threshold;
    handleX = 0;
    m_prepared = false;
    if (open) {
        Move(0);
        if (*ownWall && MuroManager::muroManager)
            MuroManager::muroManager->SetSliderTouch(false);
        Q_EMIT opened();
    } else {
        Pantalla* panel = miMuroPanel;
        // The panel may be destroyed while the tween runs; the guard then turns null and the steps
        // do nothing.
        const QPointer<Pantalla> guard = panel;
        Tween::Run(
            this, *panel->x, Side() * 1080, 0.3s, Curve::OutSine,
            [guard](double v) {
                if (guard)
                    guard->x = v;
            },
            [guard] {
                if (guard)
                    guard->Hide();
            });
    }
}

void MiMuroSlider::Move(double to)
{
    const QPointer<Pantalla> guard = miMuroPanel;
    // Reads the panel without a check, so callers must have made sure that there is one.
    Tween::Run(this, *miMuroPanel->x, to, 0.3s, Curve::OutSine, [guard](double v) {
        if (guard)
            guard->x = v;
    });
}

void MiMuroSlider::Open(bool bySwipe)
{
    Q_UNUSED(bySwipe)
    if (isSwipe2 || !miMuroPanel || !Armed())
        return;
    Prepare();
    miMuroPanel->x = Side() * 1080;
    Move(0);
    // Blocks a second opening until the next PointerDown clears it.
    isSwipe2 = true;
    if (*ownWall && MuroManager::muroManager)
        MuroManager::muroManager->SetSliderTouch(false);
    Q_EMIT opened();
}

void MiMuroSlider::PointerDown(QPointF at)
{
    if (!Armed())
        return;
    isSwipe = true;
    isSwipe2 = false;
    m_fingerStartTime = Clock::Elapsed().count();
    m_fingerStartPos = at;
}

void MiMuroSlider::PointerUp(QPointF at)
{
    if (!isSwipe || !Armed())
        return;
    const double held = Clock::Elapsed().count() - m_fingerStartTime;
    const QPointF d = at - m_fingerStartPos;
    // A swipe must be both quick and long enough; a slow drag or a short tap ends here.
    if (held >= maxSwipeTime || std::hypot(d.x(), d.y()) <= minSwipeDist)
        return;
    isSwipe = false;
    if (std::abs(d.x()) <= std::abs(d.y()))
        return; // a vertical swipe opens nothing
    // A quick move of (150, 40) is mostly horizontal and opens an izq panel; (-150, 40) opens a
    // der panel, but not on the own wall.
    if ((d.x() > 0 && *direccion == izq) || (d.x() < 0 && *direccion == der && !*ownWall))
        Open(true);
}

bool MiMuroSlider::eventFilter(QObject* watched, QEvent* event)
{
    // Each event is seen once, as the window receives it; it goes on as usual.
    if (qobject_cast<QWindow*>(watched)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                PointerDown(static_cast<QMouseEvent*>(event)->scenePosition());
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                PointerUp(static_cast<QMouseEvent*>(event)->scenePosition());
            break;
        case QEvent::TouchBegin:
            // Only the first touch point is followed; other fingers do not affect the swipe.
            if (!static_cast<QTouchEvent*>(event)->points().isEmpty())
                PointerDown(static_cast<QTouchEvent*>(event)->points().first().scenePosition());
            break;
        case QEvent::TouchEnd:
            if (!static_cast<QTouchEvent*>(event)->points().isEmpty())
                PointerUp(static_cast<QTouchEvent*>(event)->points().first().scenePosition());
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Reco
