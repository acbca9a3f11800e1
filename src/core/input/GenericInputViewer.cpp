/*
 * Mirrors text typed elsewhere and fits the frame's height to it. UpdateText sets the text and
 * counter, then CheckSize compares the laid-out height with the last one used, and Resize applies
 * a real change one frame later. Updates are dropped while the read-out is hidden.
 */
#include "core/input/GenericInputViewer.h"

#include "engine/Log.h"

#include <cmath>

VELUNDA_LOG_CATEGORY(lcReadout, "input.readout")

namespace {

constexpr double kHiddenOffset = 1134;

} // namespace

GenericInputViewer::GenericInputViewer(QQuickItem* parent)
    : Component(parent)
{
}

GenericInputViewer::~GenericInputViewer() = default;

void GenericInputViewer::OnStarted()
{
    EnableInputViewer(false);
}

void GenericInputViewer::EnableInputViewer(bool on)
{
    isEnabled = on;
    panel.EnableCanvas(on);
    panel.SetOffset(on ? 0 : kHiddenOffset, 1);
    panel.EnableCanvasProperties(on);
}

void GenericInputViewer::SetCounterData(bool on, int max)
{
    if (on) {
        baseCounterText = QString::number(max);
        curCounterText = QStringLiteral("0");
    }
    counterShown = on;
}

void GenericInputViewer::UpdateText(const QString& t, bool pass)
{
    if (!*isEnabled)
        return;
    if (t.isEmpty())
        mainText = QStringLiteral(" ");
    else
        mainText = pass ? QString(t.size(), u'*') : t;
    // Counts the real text, so the blank shown for an empty one still gives 0.
    curCounterText = QString::number(t.size());
    CheckSize();
}

void GenericInputViewer::CheckSize()
{
    // Differences under half a unit are ignored, which spares a resize for text that keeps its
    // height.
    if (std::abs(*textHeight - lastTextHeight) < 0.5) {
        qCDebug(lcReadout) << "Both texts are aproximately similar";
        return;
    }
    Resize();
}

Routine GenericInputViewer::Resize()
{
    co_await NextFrame();
    // The height is read after the wait, not before: a text height of 40 gives 87.7 + 74.47 + 40 =
    // 202.17.
    rectHeight = topSize + bottomSize + *textHeight;
    lastTextHeight = *textHeight;
}
