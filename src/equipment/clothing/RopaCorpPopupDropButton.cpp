/*
 * Keeps index, caption and chosen flag in step for one drop control, and announces a change with
 * OnValue only after all three are set.
 */
#include "equipment/clothing/RopaCorpPopupDropButton.h"

RopaCorpPopupDropButton::RopaCorpPopupDropButton(const QString& textDefault, QObject* parent)
    : QObject(parent)
    , textDefault(textDefault)
{
    caption = textDefault;
}

void RopaCorpPopupDropButton::SetDefault(bool onStart)
{
    currentIndex = -1;
    caption = textDefault;
    chosen = false;
    if (!onStart)
        Q_EMIT OnValue();
}

void RopaCorpPopupDropButton::SetValue(int i)
{
    if (i < 0 || i >= list.size()) {
        SetDefault(false);
        return;
    }
    currentIndex = i;
    caption = list[i].title;
    chosen = true;
    Q_EMIT OnValue();
}

void RopaCorpPopupDropButton::Cancel()
{
    // Sent first, so that listeners can still read the choice; SetDefault then clears it and emits
    // OnValue.
    Q_EMIT OnSetCancel();
    SetDefault(false);
}

void RopaCorpPopupDropButton::MarkRed()
{
    if (*isRed)
        return;
    isRed = true;
    // Set by hand, as a delayed tween applies nothing until its 10 s have passed.
    OutlineColor(1);
    OutlineBorder(4);
    m_colour = Tween::Run(
        this, 1, 0, 0.5s, Curve::OutSine, [this](double v) { OutlineColor(v); }, {}, 10s);
    // Both tweens end together, so this one alone clears isRed, after 10.5 s.
    m_border = Tween::Run(
        this, 4, 1, 0.5s, Curve::OutSine, [this](double v) { OutlineBorder(v); }, [this] { isRed = false; }, 10s);
}

void RopaCorpPopupDropButton::OutlineColor(double to)
{
    redness = to;
}

void RopaCorpPopupDropButton::OutlineBorder(double to)
{
    outlineWidth = to;
}

QString RopaCorpPopupDropButton::GetTitleValue() const
{
    const int i = *currentIndex;
    // ClearList leaves currentIndex as it was, so the index may lie beyond the list.
    return i >= 0 && i < list.size() ? list[i].title : QString();
}
