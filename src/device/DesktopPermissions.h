#pragma once

#include "device/Permissions.h"

/// A desktop has no permission dialogs: every request is granted, a moment later.
class DesktopPermissions final : public Permissions {
    Q_OBJECT
public:
    using Permissions::Permissions;
    void request(DevicePermission::Kind kind) override;
};
