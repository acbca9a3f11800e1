#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// An item that the scene tree calls at the points of its life, in this order: created (once, when the scene
/// has been built), activated (each time it becomes active: in a shown scene and visible), started (once,
/// after its first activation and before its first frame), frame (each frame, only while it asks for frames
/// and is active) and deactivated (each time it stops being active, also when its scene is unloaded).
class Component : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    /// Active in the sense of the hooks: created, in a window and visible.
    bool IsActive() const { return m_active; }
    bool HasStarted() const { return m_started; }

protected:
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnDeactivated() {}

    /// Asks for `OnFrame` once a frame while active. A still screen asks for none.
    void SetFrameUpdates(bool on);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void UpdateActive();
    void ScheduleFrame();

    bool m_created = false;
    bool m_active = false;
    bool m_started = false;
    bool m_startPending = false;
    bool m_frames = false;
    bool m_framePending = false;
};
