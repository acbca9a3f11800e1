/*
 * Holds the logic that the device services share above their virtual methods. Links are normalised
 * and then given to the subclass's `hand`, file names are checked, and picks and push notices
 * change their state before they emit, so slots see the new state.
 */
#include "device/Services.h"

#include "device/DeviceLog.h"

#include "device/Hosted.h"
#include <QRegularExpression>

QUrl LinkOpener::Normalised(const QString& link)
{
    QString text = link.trimmed();
    static const QRegularExpression slashed(QStringLiteral("^(tel|mailto):/+"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (const auto match = slashed.match(text); match.hasMatch())
        text = match.captured(1).toLower() + u':' + text.mid(match.capturedLength());
    const QUrl url(text, QUrl::TolerantMode);
    // Text without a scheme, such as "example.com", gives an empty URL, which `open` refuses.
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

bool LinkOpener::open(const QString& link)
{
    const QUrl url = Normalised(link);
    if (url.isEmpty()) {
        qCInfo(lcDevice) << "Not a link:" << link;
        return false;
    }
    return hand(url);
}

bool PhotoAlbum::IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.size() > 200)
        return false;
    // A colon is refused with the slashes because Windows gives it a meaning in paths.
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

void GalleryPicker::cancel()
{
    if (!*picking)
        return;
    picking = false;
    Q_EMIT cancelled();
}

void GalleryPicker::finish(const QImage& picture, const QString& source)
{
    picking = false;
    if (picture.isNull())
        Q_EMIT failed(source);
    else
        Q_EMIT picked(picture, source);
}

void PushClient::openNotice()
{
    if (!noticeShown)
        return;
    // Cleared before the signal, so a second tap does not open the same notice again.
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
