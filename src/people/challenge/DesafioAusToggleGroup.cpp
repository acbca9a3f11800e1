/*
 * Keeps one toggle marked in a rating row. A tap marks the toggle itself, then SetValue unmarks
 * the previous one, stores the rating and signals the form.
 */
#include "people/challenge/DesafioAusToggleGroup.h"

DesafioAusToggle::DesafioAusToggle(DesafioAusToggleGroup* owner, int order, int value)
    : QObject(owner)
    , group(owner)
    , idOrder(order)
    , idToggle(value)
{
}

DesafioAusToggle::~DesafioAusToggle() = default;

void DesafioAusToggle::Tap()
{
    // A marked toggle ignores taps, so a rating can be changed but not removed by tapping.
    if (*isTog)
        return;
    isTog = true;
    if (group)
        group->SetValue(idOrder, idToggle);
}

DesafioAusToggleGroup::DesafioAusToggleGroup(int count, QObject* parent)
    : QObject(parent)
{
    // Values fall from left to right: with a count of 5, places 0 to 4 are worth 5 to 1.
    for (int i = 0; i < count; ++i)
        toggles.append(new DesafioAusToggle(this, i, count - i));
}

DesafioAusToggleGroup::~DesafioAusToggleGroup() = default;

void DesafioAusToggleGroup::SetValue(int place, int value)
{
    if (currentTog >= 0 && currentTog != place && currentTog < toggles.size())
        toggles[currentTog]->isTog = false;
    currentTog = place;
    currentValue = value;
    // Sent last, because listeners read currentValue.
    Q_EMIT OnSetToggle();
}

void DesafioAusToggleGroup::ResetToggles()
{
    currentTog = -1;
    for (DesafioAusToggle* toggle : toggles)
        toggle->isTog = false;
}

QList<QObject*> DesafioAusToggleGroup::Toggles() const
{
    QList<QObject*> list;
    for (DesafioAusToggle* toggle : toggles)
        list.append(toggle);
    return list;
}
