#include "device/Services.h"
#include "device/Hosted.h"

QUrl LinkOpener::Normalised(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    if ((scheme == u"tel" || scheme == u"mailto") && !link.host().isEmpty()) {
        // "tel://+56 55 200" reads as a host; the system wants "tel:+56 55 200".
        QString rest = link.toString(QUrl::RemoveScheme);
        while (rest.startsWith(u'/'))
            rest.remove(0, 1);
        return QUrl(scheme + u':' + rest);
    }
    return link;
}

bool PhotoAlbum::IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.size() > 200)
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

void PushClient::openNotice()
{
    if (!noticeShown)
        return;
    noticeShown = false;
    Q_EMIT notificationOpened(noticeTitle, noticeMessage, m_noticeData);
}

void PushClient::receive(const QString& title, const QString& message, const QJsonObject& data)
{
    noticeTitle = title;
    noticeMessage = message;
    m_noticeData = data;
    noticeShown = true;
    Q_EMIT notificationReceived(title, message, data);
}
