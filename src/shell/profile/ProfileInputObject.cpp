/*
 * Fills and resets one row's texts; ResetLayout leaves a password row's mode alone, and ClearField
 * keeps its dataText.
 */
#include "shell/profile/ProfileInputObject.h"

ProfileInputObject::ProfileInputObject(bool isPass, QObject* parent)
    : QObject(parent)
    , isPass(isPass)
{
}

Routine ProfileInputObject::ResetLayout()
{
    co_await NextFrame();
    co_await NextFrame();
    if (!isPass)
        SetEditMode(false);
}

void ProfileInputObject::SetText(const QString& s)
{
    fieldText = s;
    dataText = s;
}

void ProfileInputObject::ClearField()
{
    fieldText = QString();
    if (!isPass)
        dataText = QString();
}
