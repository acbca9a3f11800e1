#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Component.h"
#include "engine/State.h"
#include "engine/Tween.h"

#include <QPointer>
#include <QQuickItem>
#include <QVector2D>

#include <functional>

/// A drawer handle: the drawer's content follows the handle along one axis within its travel, a dimming overlay
/// darkens as the drawer comes in, and `EnablePanel` announces an open or a close through `OnSuccessfulDrop`.
/// The handle's coordinate is `position`; whoever receives `OnSuccessfulDrop` moves it there in the given time.
/// A finger drags the handle with `DragTo` and lets go with `Release`: past `dropThreshold` of the travel the
/// drawer opens or closes, short of it the handle springs back to where it was without an announcement.
class PanelDrag : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainCanvas READ mainCanvas WRITE setMainCanvas NOTIFY referencesChanged)
    Q_PROPERTY(GenericPanel* overlayCanvas READ overlayCanvas WRITE setOverlayCanvas NOTIFY referencesChanged)
    Q_PROPERTY(GenericPanel* currentDragPanel READ currentDragPanel WRITE setCurrentDragPanel NOTIFY referencesChanged)

public:
    enum Axis { X = 0, Y = 1 };
    Q_ENUM(Axis)
    enum Directions { Positive = 0, Negative = 1 };
    Q_ENUM(Directions)

    INPUT(int, axis, X)
    INPUT(int, directions, Positive)
    /// The open state set by the last `EnablePanel`.
    STATE(bool, canLock, false)
    STATE(bool, isEnabled, false)
    /// The time of a full open or close movement.
    INPUT(double, tweenTime, 0.5)
    /// The travel in multiples of the main canvas's size along the axis.
    INPUT(double, maxPositionIndex, 1)
    /// The handle's coordinate when fully open; negative for `Negative`.
    STATE(double, maxPosition, 0)
    STATE(double, currentPosition, 0)
    /// How far the drawer is from the state it was last set to, 0 to 1.
    STATE(double, normalizedPosition, 0)
    /// The handle's coordinate along the axis: dragged or tweened by the scene, kept within the travel here.
    INPUT(double, position, 0)
    /// The share of the travel that a released drag must have covered, from the state last set, to change it.
    INPUT(double, dropThreshold, 0.25)
    /// A finger holds the handle.
    STATE(bool, isGrabbed, false)

public:
    explicit PanelDrag(QQuickItem* parent = nullptr);

    QQuickItem* mainCanvas() const { return m_mainCanvas; }
    void setMainCanvas(QQuickItem* item);
    GenericPanel* overlayCanvas() const { return m_overlay; }
    void setOverlayCanvas(GenericPanel* panel);
    GenericPanel* currentDragPanel() const { return m_drawer; }
    void setCurrentDragPanel(GenericPanel* panel);

    /// Opens (`tog`) or closes the drawer: the timer is the rest of a full movement.
    Q_INVOKABLE void EnablePanel(bool tog);
    Q_INVOKABLE bool GetLockedStatus() const { return *canLock; }
    /// Moves the handle to `pos` in `timer` seconds with an ease-out sine: what a drawer's owner usually does
    /// on `OnSuccessfulDrop`; `done` runs when the handle has arrived. A drag of the handle stops the movement,
    /// and `done` then does not run. A drawer that is open and heading for its end follows a change of its travel.
    void Slide(double pos, double timer, std::function<void()> done);
    Q_INVOKABLE void Slide(double pos, double timer) { Slide(pos, timer, {}); }
    bool IsSliding() const;
    /// The finger moved the handle by `delta` along the axis.
    Q_INVOKABLE void DragBy(double delta);
    /// The finger stands `offset` along the axis from where it took the handle. The first call takes it: the
    /// movement stops and the drawer's content shows, so that the user sees what is pulled out.
    Q_INVOKABLE void DragTo(double offset);
    /// The same for a drag handler's translation, in window coordinates: taken into the handle's own units (the
    /// canvas is scaled to the window) and along its axis, where a drawer that moves on `Y` opens upwards.
    Q_INVOKABLE void DragAlong(QVector2D sceneTranslation);
    /// A drag handler's translation, in window coordinates, as a way in `frame`'s own units: only the scale of
    /// the way from the window to the frame counts.
    static QPointF InUnitsOf(const QQuickItem* frame, QVector2D sceneTranslation);
    /// The finger let go: opens or closes past `dropThreshold`, else springs back in the time the distance takes.
    Q_INVOKABLE void Release();

    /// Measures the travel and parks the drawer; run when the component starts.
    void Prepare();
    /// Measures the travel anew after the main canvas changed its size.
    void Remeasure();
    /// Keeps the handle within its travel and has the drawer and the overlay follow it.
    void Follow();

Q_SIGNALS:
    void OnSuccessfulDrop(bool tog, QQuickItem* rect, double timer, double pos);
    void referencesChanged();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    QPointer<QQuickItem> m_mainCanvas;
    QPointer<GenericPanel> m_overlay;
    QPointer<GenericPanel> m_drawer;
    double Travel() const;

    bool m_following = false;
    QPointer<Tween> m_slide;
    std::function<void()> m_slideDone;
    double m_slideTarget = 0;
    Seconds m_slideEnd{0};
    double m_grabbedAt = 0;
    bool m_prepared = false;
};

/// A component's hold on a handle's announcements: held while the component is active, let go while it is not,
/// and moved along when the component is given another handle.
template <typename Owner>
class DropSubscription {
public:
    using Handler = void (Owner::*)(bool, QQuickItem*, double, double);

    DropSubscription(Owner* owner, Handler handler)
        : m_owner(owner)
        , m_handler(handler)
    {
    }

    PanelDrag* Handle() const { return m_handle; }
    void SetHandle(PanelDrag* handle)
    {
        m_handle = handle;
        Listen(m_owner->IsActive());
    }
    void Listen(bool on)
    {
        QObject::disconnect(m_connection);
        m_connection = {};
        if (on && m_handle)
            m_connection = QObject::connect(m_handle, &PanelDrag::OnSuccessfulDrop, m_owner, m_handler);
    }

private:
    Owner* m_owner;
    Handler m_handler;
    QPointer<PanelDrag> m_handle;
    QMetaObject::Connection m_connection;
};
