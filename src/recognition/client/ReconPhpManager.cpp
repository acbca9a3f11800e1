/*
 * Joins the shared base URL and the service's folder, whose closing slash all routes need.
 */
#include "recognition/client/ReconPhpManager.h"

#include "core/net/PhpManager.h"

namespace Reco {

QString ReconPhpManager::webServices()
{
    return PhpManager::webservices.get() + u"reconocimiento/"_qs;
}

} // namespace Reco
