/*
 * Keeps a box's open flag, content opacity and button scale in step by sending taps and new texts
 * through ToggleObject(bool).
 */
#include "corporate/estrategia2020/EstrategiaInfoToggle.h"

EstrategiaInfoToggle::EstrategiaInfoToggle(QObject* parent)
    : QObject(parent)
{
    // isEnabled starts true, so this flip closes the box: alpha 0, scale 1.
    ToggleObject();
}

void EstrategiaInfoToggle::SetText(const QString& title, const QString& content)
{
    ToggleObject(false);
    titleText = title;
    contentText = content;
}

void EstrategiaInfoToggle::SetText(const QString& content)
{
    ToggleObject(false);
    contentText = content;
}

void EstrategiaInfoToggle::ToggleObject()
{
    ToggleObject(!*isEnabled);
}

void EstrategiaInfoToggle::ToggleObject(bool tog)
{
    isEnabled = tog;
    contentAlpha = tog ? 1 : 0;
    buttonScale = sizeScale[tog ? 1 : 0];
}
