/*
 * Eases a scrollbar value between page stops spread evenly over 0 to 1. Drags, paging calls and
 * changes of `pressed` or `pages` end in `Wake`, which turns frame updates on; `Step` then runs
 * each frame until the value rests on its stop. `scroll_pos` picks the stop, and `value` moves
 * towards it.
 */
#include "core/ui/SwipeScroll.h"

#include <cmath>

namespace {
constexpr double Ease = 0.15;
constexpr double Settled = 1e-4;
} // namespace

SwipeScroll::SwipeScroll(QQuickItem* parent)
    : Component(parent)
{
    connect(this, &SwipeScroll::pressedChanged, this, &SwipeScroll::Wake);
    connect(this, &SwipeScroll::pagesChanged, this, &SwipeScroll::Wake);
}

void SwipeScroll::OnStarted()
{
    Wake();
}

void SwipeScroll::Wake()
{
    SetFrameUpdates(true);
}

void SwipeScroll::Recompute()
{
    const int n = std::max(0, *pages);
    m_pos.resize(n);
    const double step = n > 1 ? 1.0 / (n - 1) : 0;
    for (int i = 0; i < n; ++i)
        m_pos[i] = i * step;
}

void SwipeScroll::Dragged(double x)
{
    if (*travel <= 0)
        return;
    value = std::clamp(x / *travel, 0.0, 1.0);
    Wake();
}

void SwipeScroll::Step()
{
    Recompute();
    if (*pressed) {
        // Updates stay on while pressed, so the last value recorded here decides the page after
        // the release.
        scroll_pos = *value;
        return;
    }
    const int n = int(m_pos.size());
    if (n < 2) {
        // One page (or none): the view stands at its start.
        value = 0;
        scroll_pos = 0;
        indexPos = 0;
        SetFrameUpdates(false);
        return;
    }
    // Each stop takes the half-open stretch around it, so that a view left exactly between two pages still
    // settles on one of them.
    const double half = 1.0 / (n - 1) / 2;
    // With 3 pages the stops are 0, 0.5 and 1 and `half` is 0.25, so a release at 0.25 goes to
    // page 1, not page 0.
    for (int i = 0; i < n; ++i) {
        if (m_pos[i] - half <= *scroll_pos && *scroll_pos < m_pos[i] + half) {
            const double target = m_pos[i];
            const double moved = *value + (target - *value) * Ease;
            value = std::abs(target - moved) < Settled ? target : moved;
            indexPos = i;
        }
    }
    if (*indexPos >= n || std::abs(m_pos[*indexPos] - *value) < Settled)
        SetFrameUpdates(false);
}

void SwipeScroll::next()
{
    Recompute();
    const int n = int(m_pos.size());
    Go(n == 0 ? 0 : (*indexPos + 1) % n);
}

void SwipeScroll::prev()
{
    Recompute();
    const int n = int(m_pos.size());
    // Adding `n` keeps the remainder from going negative: from page 0 of 4 it gives 3.
    Go(n == 0 ? 0 : (*indexPos - 1 + n) % n);
}

void SwipeScroll::Go(int index)
{
    Recompute();
    if (index < 0 || index >= m_pos.size())
        return;
    indexPos = index;
    // Only the aim jumps; `value` still eases there in `Step`.
    scroll_pos = m_pos[index];
    Wake();
}
