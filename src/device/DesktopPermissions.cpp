/*
 * Grants every permission asked for, answering through Later instead of directly.
 */
#include "device/DesktopPermissions.h"

#include "device/Later.h"

void DesktopPermissions::request(DevicePermission::Kind kind)
{
    Later(this, [this, kind] { Q_EMIT answered(kind, DevicePermission::Granted); });
}
