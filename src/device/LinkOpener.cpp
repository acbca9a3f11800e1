#include "device/LinkOpener.h"

#include "device/DeviceLog.h"

#include <QRegularExpression>

QUrl LinkOpener::Normalised(const QString& link)
{
    QString text = link.trimmed();
    static const QRegularExpression slashed(QStringLiteral("^(tel|mailto):/+"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const auto match = slashed.match(text); match.hasMatch())
        text = match.captured(1).toLower() + u':' + text.mid(match.capturedLength());
    const QUrl url(text, QUrl::TolerantMode);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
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
