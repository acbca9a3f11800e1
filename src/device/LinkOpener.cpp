#include "device/LinkOpener.h"

#include "device/DeviceLog.h"

#include <QRegularExpression>
#include <QStringList>

QUrl LinkOpener::Normalised(const QString& link)
{
    QString text = link.trimmed();
    static const QRegularExpression slashed(QStringLiteral("^(tel|mailto):/+"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const auto match = slashed.match(text); match.hasMatch())
        text = match.captured(1).toLower() + u':' + text.mid(match.capturedLength());
    const QUrl url(text, QUrl::TolerantMode);
    // Links come in the services' texts: only what a browser, the dialler or the mail program takes, never a file
    // of the device or a script.
    static const QStringList opened{u"http"_qs, u"https"_qs, u"tel"_qs, u"mailto"_qs};
    return url.isValid() && opened.contains(url.scheme()) ? url : QUrl();
}

bool LinkOpener::open(const QString& link)
{
    const QUrl url = Normalised(link);
    if (url.isEmpty()) {
        qCInfo(lcDevice) << "Not a link:" << link;
        return false;
    }
    if (hand(url))
        return true;
    qCInfo(lcDevice) << "Nothing opens" << url.scheme() << "links here";
    Q_EMIT refused(url);
    return false;
}
