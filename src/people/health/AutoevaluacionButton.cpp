/*
 * Holds one answer's on/off state. A tap reports to the question through SelectButton, with the
 * button's place or -1; isSet lets the first SetButton through even without a change.
 */
#include "people/health/AutoevaluacionButton.h"

#include "people/health/AutoevaluacionInfoArea.h"

AutoevaluacionButton::AutoevaluacionButton(const QString& caption, AutoevaluacionInfoArea* area, int place)
    : QObject(area)
    , infoArea(area)
    , index(place)
{
    text = caption;
}

AutoevaluacionButton::~AutoevaluacionButton() = default;

void AutoevaluacionButton::SetButton(bool on, bool touch)
{
    if (isSet && *isOn == on)
        return;
    isOn = on;
    if (touch && infoArea)
        infoArea->SelectButton(on ? index : -1);
    isSet = true;
}
