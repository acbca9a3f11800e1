/*
 * Holds the latest notification as a notice: `receive` overwrites an untapped one, and
 * `openNotice` reports it as opened only while shown.
 */
#include "device/PushClient.h"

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
