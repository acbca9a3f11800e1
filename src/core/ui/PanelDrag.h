#pragma once

#include "core/ui/GenericPanel.h"
#include "engine/Component.h"
#include "engine/State.h"
#include "engine/Tween.h"

#include <QPointer>
#include <QQuickItem>

/// A drawer handle: the drawer's content follows the handle along one axis within its travel, a dimming overlay
/// darkens as the drawer comes in, and `EnablePanel` announces an open or a close through `OnSuccessfulDrop`.
/// The handle's coordinate is `position`; whoever receives `OnSuccessfulDrop` moves it there in the given time.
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
    /// on `OnSuccessfulDrop`. A drag of the handle stops the movement.
    Q_INVOKABLE void Slide(double pos, double timer);
    /// The finger moved the handle by `delta` along the axis.
    Q_INVOKABLE void DragBy(double delta);

    /// Measures the travel and parks the drawer; run when the component starts.
    void Prepare();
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
    bool m_following = false;
    QPointer<Tween> m_slide;
};
