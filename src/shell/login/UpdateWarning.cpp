#include "shell/login/UpdateWarning.h"

#include "device/Device.h"

QUrl UpdateWarning::DownloadPage()
{
    // The second web server's address is declared by the app; it is read here by its key.
    const SettingBase* pages = SettingBase::Find(u"web.pagesUrl");
    QString base = pages ? pages->value().toString() : QString();
    if (!base.isEmpty() && !base.endsWith(u'/'))
        base += u'/';
    return QUrl(base + u"velunda/android/"_qs);
}

void UpdateWarning::LoadUpdate()
{
    if (LinkOpener* links = Device::links())
        links->open(DownloadPage());
}
