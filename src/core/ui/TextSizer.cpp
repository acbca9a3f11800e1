/*
 * Fits a box to its text in at most one pass per frame. `Refresh` takes the current text, follows
 * its edits and forces a fit; later changes only call `Wake`, so several in one frame share a
 * single `Fit`. `Fit` measures the width first, then the height at that width, and remembers what
 * it fitted so that unchanged input is skipped.
 */
#include "core/ui/TextSizer.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Negligible = 0.01;
} // namespace

TextSizer::TextSizer(QQuickItem* parent)
    : Component(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &TextSizer::Wake);
    connect(this, &QQuickItem::heightChanged, this, &TextSizer::Wake);
    connect(this, &TextSizer::controlAxesChanged, this, &TextSizer::Wake);
}

void TextSizer::setText(QQuickItem* item)
{
    m_text = item;
    Q_EMIT textChanged();
}

// On an axis that is not controlled, minimum and maximum are both the box's own size less the
// padding, so the clamp in `Fit` yields exactly that: 200 wide with a padding of 20 gives 180.
double TextSizer::MinX() const
{
    return Controls(Horizontal) ? minSize->width() : width() - padding->width();
}

double TextSizer::MinY() const
{
    return Controls(Vertical) ? minSize->height() : height() - padding->height();
}

double TextSizer::MaxX() const
{
    return Controls(Horizontal) ? maxSize->width() : width() - padding->width();
}

double TextSizer::MaxY() const
{
    return Controls(Vertical) ? maxSize->height() : height() - padding->height();
}

void TextSizer::Refresh()
{
    _forceRefresh = true;
    _isTextNull = !m_text;
    _textRectTransform = m_text;
    // Drops the previous text's connection, so that repeated calls never leave two.
    disconnect(m_textEdits);
    if (m_text) {
        const QMetaObject* type = m_text->metaObject();
        const int property = type->indexOfProperty("text");
        const int slot = metaObject()->indexOfSlot("TextEdited()");
        if (property >= 0 && type->property(property).hasNotifySignal())
            m_textEdits = connect(m_text, type->property(property).notifySignal(), this, metaObject()->method(slot));
    }
    Wake();
}

void TextSizer::Wake()
{
    if (!_isTextNull)
        SetFrameUpdates(true);
}

void TextSizer::OnFrame()
{
    Fit();
    // Must follow `Fit`: resizing the box there emits size changes that call `Wake` and turn
    // updates on again.
    SetFrameUpdates(false);
}

void TextSizer::Fit()
{
    if (_isTextNull || !_textRectTransform)
        return;
    QQuickItem* label = _textRectTransform;
    const QString shown = label->property("text").toString();
    const QSizeF own = size();
    const bool resized = std::abs(own.width() - _lastSize.width()) > Negligible
        || std::abs(own.height() - _lastSize.height()) > Negligible;
    if (shown == _lastText && !resized && !_forceRefresh && *controlAxes == _lastControlAxes)
        return;

    // The text's preferred size within the box: its unwrapped width up to the widest allowed, then the
    // height of its lines at that width.
    const double minX = MinX();
    // `std::clamp` needs a lower bound no greater than the upper one, so the minimum wins when the
    // limits cross.
    const double maxX = std::max(minX, MaxX());
    label->ensurePolished();
    const double width = std::clamp(label->implicitWidth(), minX, maxX);
    const double oldWidth = label->width();
    // Wrapping depends on the width, so it is set before the height is read. A text 1400 wide with
    // a limit of 1000 is measured as lines of 1000.
    label->setWidth(width);
    label->ensurePolished();
    const double minY = MinY();
    const double height = std::clamp(label->implicitHeight(), minY, std::max(minY, MaxY()));
    // The width was then changed for measuring only.
    if (!*resizeTextObject || !Controls(Horizontal))
        label->setWidth(oldWidth);

    if (Controls(Horizontal))
        setWidth(width + padding->width());
    if (Controls(Vertical)) {
        setHeight(height + padding->height());
        if (*resizeTextObject)
            label->setHeight(height);
    }
    _lastText = shown;
    // Taken after the resize, so that the box's own change does not count as a new one.
    _lastSize = size();
    _lastControlAxes = *controlAxes;
    _forceRefresh = false;
}
