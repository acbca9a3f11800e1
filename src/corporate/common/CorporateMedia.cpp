#include "corporate/common/CorporateMedia.h"

#include "core/net/PhpManager.h"

#include <QUrl>

QString CorporateMedia::Resolve(const QString& path)
{
    QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl given(trimmed);
    if (given.scheme() == u"http" || given.scheme() == u"https")
        return trimmed;
    QUrl base(*mediaUrl);
    if (base.isEmpty())
        base = QUrl(*PhpManager::webservices).resolved(QUrl(u"/media/"_qs));
    QString relative = trimmed;
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    // Only a path below the media folder: no scheme, host or ".." of the file can point elsewhere.
    const QUrl resolved = base.resolved(QUrl(relative, QUrl::StrictMode));
    if (!resolved.isValid() || resolved.host() != base.host() || resolved.port() != base.port()
        || !resolved.path().startsWith(base.path()))
        return {};
    return resolved.toString();
}
