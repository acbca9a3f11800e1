#include "core/photo/InternalCamera.h"

#include "device/Device.h"

InternalCamera::InternalCamera(QQuickItem* parent)
    : Component(parent)
{
}

InternalCamera::~InternalCamera()
{
    if (*webCamTexture && Device::camera())
        Device::camera()->close();
}

void InternalCamera::OnStarted()
{
    Start();
}

void InternalCamera::OnActivated()
{
    if (HasStarted())
        Start();
}

void InternalCamera::Start()
{
    if (*webCamTexture)
        return;
    Device::camera()->open();
    webCamTexture = true;
}

void InternalCamera::OnDeactivated()
{
    // A camera left running after its screen went would keep the device's camera busy.
    if (!*webCamTexture)
        return;
    webCamTexture = false;
    Device::camera()->close();
}
