#pragma once

#include "social/common/ChatObject.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/// The messages of the conversation on show, as the bubbles of the message pane read them: a direct or a group
/// conversation, with the echoes of what the user sent since it was handed over.
class ChatMsgDataSourceMgr : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each message pane has one")
    Q_PROPERTY(int count READ TotalItemCount NOTIFY countChanged)

public:
    enum Role { TextoRole = Qt::UserRole + 1, FechaRole, MineRole, LeidoRole, NombreRole, FondoRole };

    /// Own bubbles, and the partner's in a direct conversation.
    static inline const QColor OwnColor = QColor(0xEA, 0xF4, 0xFB);
    static inline const QColor PartnerColor = QColor(0x5F, 0xDE, 0xFF);
    /// A group sender that has no colour of its own.
    static inline const QColor UnknownColor = QColor(Qt::red);

    explicit ChatMsgDataSourceMgr(QObject* parent = nullptr);

    /// The signed-in user, whose messages are the own ones.
    int userID = 0;
    /// A group member's name and colour, asked for each bubble of another member.
    std::function<QString(int)> memberName;
    std::function<QColor(int)> memberColor;

    void SetMsgData(const ChatObject::MainChatMsgData& d);
    void SetMsgComiteData(const ChatObject::GrupoMensajesData& d);
    bool IsGroup() const { return m_isGroup; }
    int TotalItemCount() const;
    std::optional<ChatObject::ChatMsgData> GetChatMsgByIndex(int i) const;
    std::optional<ChatObject::GrupoMSG> GetChatComiteMsgByIndex(int i) const;
    /// The local echo of a send, stamped with the local time; a group echo is shown as typed.
    void AppendOneMsg(const QString& text);
    void AppendOneGroupMsg(const QString& text);

    /// The time text of a bubble: how long ago `date` was, or the day for a day or more. A stamp without "Z" (an
    /// echo) is now.
    static QString Fecha(const QString& date, const QDateTime& now);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    bool m_isGroup = false;
    ChatObject::MainChatMsgData m_direct;
    ChatObject::GrupoMensajesData m_group;
    /// Group messages at or after this index are echoes, whose text is not decoded.
    qsizetype m_firstGroupEcho = 0;
};
