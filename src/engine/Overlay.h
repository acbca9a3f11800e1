#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Content of a scene that is shown above the scenes rather than inside its own: pop-ups, the loading
/// indicator, spinners. It moves to the window's scene layer when its scene is shown, stacked by `level`
/// (higher is nearer the user; scenes stand at the levels below `AboveScenes`), and goes when its scene does.
class Overlay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged)
public:
    /// Levels of the app's overlays; an enumeration, so that QML reads `Overlay.AboveScenes` too.
    enum Level { AboveScenes = 1000000 };
    Q_ENUM(Level)

    explicit Overlay(QQuickItem* parent = nullptr);
    ~Overlay() override;

    double level() const { return m_level; }
    void setLevel(double level);

    /// Detaches the overlays that a scene owns, as the scene itself is detached.
    static void DetachAll(QObject* sceneRoot);

Q_SIGNALS:
    void levelChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;

private:
    void Attach();

    double m_level = AboveScenes;
    bool m_attached = false;
    bool m_detached = false;
    QPointer<QQuickItem> m_home;
};
