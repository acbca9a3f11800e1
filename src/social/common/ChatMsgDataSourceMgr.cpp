/*
 * Serves one conversation to a list view, held either as a direct or as a group record, with
 * m_isGroup telling which of the two counts. Setting a conversation swaps everything in a model
 * reset, while an echo is inserted as one row at the end. Bubble values are worked out on each
 * read from the stored message, userID and the clock, so a change of userID or the passing of time
 * shows only when a row is read again.
 */
#include "social/common/ChatMsgDataSourceMgr.h"

#include "core/data/DataConverters.h"
#include "core/data/DateValues.h"
#include "engine/Clock.h"
#include "engine/TypedText.h"

namespace {

// The format has no "Z", and that absence is what makes Fecha treat an echo as sent now.
QString LocalStamp()
{
    return Clock::Now().toString(u"yyyy-MM-dd HH:mm:ss");
}

} // namespace

ChatMsgDataSourceMgr::ChatMsgDataSourceMgr(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ChatMsgDataSourceMgr::SetMsgData(const ChatObject::MainChatMsgData& d)
{
    beginResetModel();
    m_isGroup = false;
    m_direct = d;
    // The record of the other kind is emptied, so messages of the conversation before do not
    // linger behind the flag.
    m_group = {};
    m_firstGroupEcho = 0;
    endResetModel();
    Q_EMIT countChanged();
}

void ChatMsgDataSourceMgr::SetMsgComiteData(const ChatObject::GrupoMensajesData& d)
{
    beginResetModel();
    m_isGroup = true;
    m_group = d;
    m_direct = {};
    // Marks where decoding ends: with 20 loaded messages, rows 0 to 19 are decoded and the first
    // echo, row 20, is shown as typed.
    m_firstGroupEcho = d.mensajes.size();
    endResetModel();
    Q_EMIT countChanged();
}

int ChatMsgDataSourceMgr::TotalItemCount() const
{
    return static_cast<int>(m_isGroup ? m_group.mensajes.size() : m_direct.Mensajes.size());
}

// Gives nothing for a group conversation as well as for an index out of range; data() relies on
// this for its bounds check.
std::optional<ChatObject::ChatMsgData> ChatMsgDataSourceMgr::GetChatMsgByIndex(int i) const
{
    if (m_isGroup || i < 0 || i >= m_direct.Mensajes.size())
        return std::nullopt;
    return m_direct.Mensajes.at(i);
}

std::optional<ChatObject::GrupoMSG> ChatMsgDataSourceMgr::GetChatComiteMsgByIndex(int i) const
{
    if (!m_isGroup || i < 0 || i >= m_group.mensajes.size())
        return std::nullopt;
    return m_group.mensajes.at(i);
}

// For a direct conversation only: the row is counted in the conversation on show but the message
// joins m_direct, and the two must be the same list.
void ChatMsgDataSourceMgr::AppendOneMsg(const QString& text)
{
    ChatObject::ChatMsgData msg;
    msg.id = 1;
    msg.remitente = userID;
    msg.destinatario = 0;
    msg.visto = 0;
    msg.texto = text;
    msg.fecha = LocalStamp();
    const int row = TotalItemCount();
    // The row number is taken and announced before the list grows, as the model contract demands.
    beginInsertRows({}, row, row);
    m_direct.AddMsg({msg});
    endInsertRows();
    // The read mark belongs to the last bubble only: the one before loses it.
    if (row > 0)
        Q_EMIT dataChanged(index(row - 1), index(row - 1), {LeidoRole});
    Q_EMIT countChanged();
}

// The group counterpart, with the same condition: m_group must be the conversation on show.
// m_firstGroupEcho stays put, so the new row falls on the undecoded side.
void ChatMsgDataSourceMgr::AppendOneGroupMsg(const QString& text)
{
    ChatObject::GrupoMSG msg;
    msg.id_usuario = userID;
    msg.texto = text;
    msg.fecha = LocalStamp();
    msg.visto = 0;
    const int row = TotalItemCount();
    beginInsertRows({}, row, row);
    m_group.AddMsg({msg});
    endInsertRows();
    if (row > 0)
        Q_EMIT dataChanged(index(row - 1), index(row - 1), {LeidoRole});
    Q_EMIT countChanged();
}

QString ChatMsgDataSourceMgr::Fecha(const QString& date, const QDateTime& now)
{
    // Starting from now means that a stamp with "Z" that cannot be read also ends as "Hace un
    // momento".
    QDateTime when = now;
    if (date.contains(u'Z')) {
        if (const auto read = DateValues::ConvertFechaJSON(date))
            when = *read;
    }
    // Whole units, rounded down: 7500 seconds are 125 minutes, 2 hours and 0 days, hence "Hace 2
    // horas". A stamp ahead of the clock gives negative numbers, which pass every test and end in
    // the last line.
    const qint64 seconds = when.secsTo(now);
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60;
    // The tests run from the longest unit down, since a long span would satisfy the shorter ones
    // too. The year appears only from 365 days on.
    if (days >= 365)
        return DateValues::GetFechaComplete(when.date().day(), when.date().month(), when.date().year());
    if (days >= 1)
        return DateValues::GetFechaComplete(when.date().day(), when.date().month());
    if (hours >= 1)
        return u"Hace "_qs + QString::number(hours) + (hours == 1 ? u" hora"_qs : u" horas"_qs);
    // Up to 5 minutes 59 seconds counts as a moment ago, so the plural is right for each number
    // shown here.
    if (minutes >= 6)
        return u"Hace "_qs + QString::number(minutes) + u" minutos"_qs;
    return u"Hace un momento"_qs;
}

int ChatMsgDataSourceMgr::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TotalItemCount();
}

QVariant ChatMsgDataSourceMgr::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, which the getters turn into an empty value, so no separate test
    // is needed.
    const int i = index.row();
    const bool last = i == TotalItemCount() - 1;
    if (m_isGroup) {
        const auto msg = GetChatComiteMsgByIndex(i);
        if (!msg)
            return {};
        const bool mine = msg->id_usuario == userID;
        switch (role) {
        case TextoRole:
            return TypedText::Shown(i >= m_firstGroupEcho ? msg->texto : DataConverters::DecodeBase64(msg->texto, 3));
        case FechaRole:
            return Fecha(msg->fecha, Clock::Now());
        case MineRole:
            return mine;
        case LeidoRole:
            return last && msg->visto == 1;
        case NombreRole:
            // The callbacks are optional; calling an empty std::function would throw, so each is
            // tested first.
            return mine || !memberName ? QString() : memberName(msg->id_usuario);
        case FondoRole:
            return mine ? OwnColor : memberColor ? memberColor(msg->id_usuario) : UnknownColor;
        default:
            return {};
        }
    }
    const auto msg = GetChatMsgByIndex(i);
    if (!msg)
        return {};
    const bool mine = msg->remitente == userID;
    switch (role) {
    case TextoRole:
        return TypedText::Shown(msg->texto);
    case FechaRole:
        return Fecha(msg->fecha, Clock::Now());
    case MineRole:
        return mine;
    case LeidoRole:
        return last && msg->visto == 1;
    case NombreRole:
        return QString();
    case FondoRole:
        return mine ? OwnColor : PartnerColor;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMsgDataSourceMgr::roleNames() const
{
    // QML delegates bind to these names, so renaming one here breaks them without a compile error.
    return {{TextoRole, "texto"}, {FechaRole, "fecha"},   {MineRole, "mine"},
            {LeidoRole, "leido"}, {NombreRole, "nombre"}, {FondoRole, "fondo"}};
}
