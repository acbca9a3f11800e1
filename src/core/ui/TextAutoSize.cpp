#include "core/ui/TextAutoSize.h"

TextAutoSize::TextAutoSize(QQuickItem* parent)
    : Component(parent)
{
}

void TextAutoSize::setText(QQuickItem* item)
{
    m_text = item;
    Q_EMIT referencesChanged();
}

void TextAutoSize::setTarget(QQuickItem* item)
{
    m_target = item;
    Q_EMIT referencesChanged();
}

void TextAutoSize::Reajustar()
{
    QQuickItem* label = text();
    QQuickItem* box = target();
    if (!label || !box)
        return;
    // The text lays itself out for its current width; its implicit height is then its preferred height.
    label->ensurePolished();
    double height = label->implicitHeight();
    if (*minSizeY != 0 && height < *minSizeY)
        height = *minSizeY;
    box->setHeight(height);
}
