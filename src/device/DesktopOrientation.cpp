/*
 * Keeps the device's way in deviceWay, changed by keys or a full-screen video, and swaps the sides
 * of visible windows when landscape changes.
 */
#include "device/DesktopOrientation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

DesktopOrientation::DesktopOrientation(QObject* parent)
    : Orientation(parent)
{
    // Filtering the application catches the keys whichever of its windows has the focus.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    connect(this, &Orientation::landscapeChanged, this, &DesktopOrientation::fitWindows);
    landscape.Peek(); // starts following
}

void DesktopOrientation::turn()
{
    // A turn by hand cancels the turn back, so leaving the video keeps the chosen way.
    m_turnedForVideo = false;
    deviceWay = *deviceWay == Portrait ? Landscape : Portrait;
}

void DesktopOrientation::videoFullScreen(bool on)
{
    // A device already in landscape is not marked, so it stays that way afterwards.
    if (on && *deviceWay == Portrait) {
        deviceWay = Landscape;
        m_turnedForVideo = true;
    } else if (!on && m_turnedForVideo) {
        m_turnedForVideo = false;
        deviceWay = Portrait;
    }
}

bool DesktopOrientation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrlR = key->key() == Qt::Key_R && key->modifiers() == Qt::ControlModifier;
        // Holding the key turns only once.
        if ((ctrlR || key->key() == Qt::Key_F11) && !key->isAutoRepeat()) {
            turn();
            return true;
        }
    }
    return false;
}

void DesktopOrientation::fitWindows()
{
    const bool wide = *landscape;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        const QSize size = window->size();
        // Swaps sides only where the shape disagrees: 400x800 becomes 800x400 when wide, and a
        // square is left alone.
        if ((size.width() > size.height()) != wide && size.width() != size.height())
            window->resize(size.height(), size.width());
    }
}
