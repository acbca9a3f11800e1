#pragma once

#include "support/Driver.h"

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <algorithm>
#include <functional>

/// The shown item named `text` (by its text or its accessible name), on the screen or scrolled out of it.
inline QQuickItem* FindAnywhere(Driver& app, const QString& text)
{
    QQuickItem* found = nullptr;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (found || !item->isVisible() || item->opacity() < 0.05)
            return;
        QString name;
        for (QObject* child : item->children())
            if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
                name = child->property("name").toString();
        if (item->property("text").toString() == text || name == text) {
            found = item;
            return;
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(app.window()->contentItem());
    return found;
}

/// Every shown item named `text` (by its text or its accessible name), in tree order, on the screen or scrolled out.
inline QList<QQuickItem*> FindAllAnywhere(Driver& app, const QString& text)
{
    QList<QQuickItem*> found;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() < 0.05)
            return;
        QString name;
        for (QObject* child : item->children())
            if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
                name = child->property("name").toString();
        if (item->property("text").toString() == text || name == text)
            found.append(item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(app.window()->contentItem());
    return found;
}

/// Scrolls whatever holds the item named `text` until the item is well inside the window: a list that scrolls
/// sideways inside a page that scrolls down moves both ways. Layout settles over a frame or two after a list
/// changes, so it looks again a few times.
inline void Reveal(Driver& app, const QString& text)
{
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Positioners place what just appeared only when a frame is drawn, which offscreen happens on real time:
        // draw one, or the item is measured where it stood before and the tap lands where it is no longer.
        app.window()->grabWindow();
        QQuickItem* item = FindAnywhere(app, text);
        if (!item) {
            app.Advance(0.1s);
            continue;
        }
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            auto* content = p->property("contentItem").value<QQuickItem*>();
            const QPointF at = item->mapToItem(content, QPointF(0, 0));
            if (p->property("contentWidth").toDouble() > p->width() + 1) {
                const double most = std::max(0.0, p->property("contentWidth").toDouble() - p->width());
                p->setProperty("contentX", std::clamp(at.x() - p->width() / 3, 0.0, most));
                continue;
            }
            const double most = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
            p->setProperty("contentY", std::clamp(at.y() - p->height() / 3, 0.0, most));
            break;
        }
        app.Advance(0.05s);
        app.window()->grabWindow();
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QQuickItem* window = app.window()->contentItem();
        if (box.top() >= 200 && box.bottom() <= window->height() && box.left() >= 0
            && box.right() <= window->width() + 1)
            return;
    }
}

/// Scrolls to the item named `text`, as a user would, and taps it; the `nth` such (from 0) is tapped where it
/// already shows.
inline void TapRevealed(Driver& app, const QString& text, int nth = 0)
{
    if (nth == 0)
        Reveal(app, text);
    if (nth == 0 && !app.Find(text)) {
        app.Advance(0.3s);
        Reveal(app, text);
    }
    app.Tap(text, nth);
    app.Advance(0.1s);
}
