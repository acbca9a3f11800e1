/*
 * Passes a link to QDesktopServices and returns whether that succeeded.
 */
#include "device/DesktopLinks.h"

#include <QDesktopServices>

bool DesktopLinks::hand(const QUrl& link)
{
    return QDesktopServices::openUrl(link);
}
