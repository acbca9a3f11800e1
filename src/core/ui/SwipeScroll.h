#pragma once

#include "engine/Component.h"
#include "engine/State.h"

#include <QList>

/// Makes a horizontal scroll view stop on whole pages: once the finger is lifted, the view eases to the page
/// nearest to where it stands, 15 % of the way each frame. The view reports its drag through `Dragged` and
/// `pressed` and places its content at `contentX`.
class SwipeScroll : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The number of pages; with fewer than two there is nothing to swipe between.
    INPUT(int, pages, 2)
    /// How far the content can move: its width beyond the view's.
    INPUT(double, travel, 0)
    /// The primary pointer is down on the view.
    INPUT(bool, pressed, false)
    /// The scrollbar's value, 0 at the first page and 1 at the last.
    STATE(double, value, 0)
    /// The stop aimed at, as a scrollbar value.
    STATE(double, scroll_pos, 0)
    /// The page at which the view stands or is heading.
    STATE(int, indexPos, 0)
    /// Where the view places its content.
    DERIVED(double, contentX, *value* std::max(0.0, *travel))

public:
    explicit SwipeScroll(QQuickItem* parent = nullptr);

    /// The view moved its content to `x` under the finger.
    Q_INVOKABLE void Dragged(double x);
    Q_INVOKABLE void next();
    Q_INVOKABLE void prev();
    Q_INVOKABLE void go1() { Go(0); }
    Q_INVOKABLE void go2() { Go(1); }
    Q_INVOKABLE void go3() { Go(2); }
    Q_INVOKABLE void go4() { Go(3); }

    /// The stops, one a page, as scrollbar values.
    const QList<double>& Stops() const { return m_pos; }
    /// One frame of the rule: follow the finger, or ease towards the nearest stop.
    void Step();

protected:
    void OnStarted() override;
    void OnFrame() override { Step(); }

private:
    void Go(int index);
    void Recompute();
    void Wake();

    QList<double> m_pos;
};
