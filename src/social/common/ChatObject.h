#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// The records of the chat service: conversation lists, chat look-ups and the messages of direct and group
/// conversations.
namespace ChatObject {

/// The other person of a direct conversation.
struct ListUser {
    RECORD
    FIELD(int, id_usuario)
    FIELD(QString, fecha_nacimiento)
    FIELD(QString, primer_nombre_usuario)
    FIELD(QString, segundo_nombre_usuario)
    FIELD(QString, tercer_nombre_usuario)
    FIELD(QString, apellido_pat_usuario)
    FIELD(QString, apellido_mat_usuario)
    FIELD(QString, img_perfil_usuario)
    FIELD(QString, nombre_cargo)
    FIELD(QString, token)
};

/// One conversation of the user's list.
struct ChatListItem {
    RECORD
    FIELD(int, id)
    FIELD(bool, visto)
    FIELD(int, novisto)
    FIELD(ListUser, destinatario)
};

/// The user's conversations.
struct MainChatListData {
    RECORD
    FIELD(QList<ChatListItem>, chats)
    void AddChats(const QList<ChatListItem>& list) { chats.append(list); }
};

/// The same items under the key of the reload reply.
struct TempChatListData {
    RECORD
    FIELD(QList<ChatListItem>, usuario)
};

struct StatusData {
    RECORD
    FIELD(int, idchat, -1)
    FIELD(QString, estado)
};

/// The chat look-up's reply: the conversation of two people.
struct ChatStatusData {
    RECORD
    FIELD(StatusData, Chat)
};

/// One message of a direct conversation.
struct ChatMsgData {
    RECORD
    FIELD(int, id)
    FIELD(int, destinatario)
    FIELD(int, remitente)
    FIELD(int, visto)
    FIELD(QString, texto)
    FIELD(QString, fecha)
};

/// A direct conversation, oldest message first.
struct MainChatMsgData {
    RECORD
    FIELD(QList<ChatMsgData>, Mensajes)
    void AddMsg(const QList<ChatMsgData>& list) { Mensajes.append(list); }
};

/// One message of a group; the text arrives Base64-encoded three times.
struct GrupoMSG {
    RECORD
    FIELD(QString, texto)
    FIELD(QString, fecha)
    FIELD(int, visto)
    FIELD(int, id_usuario)
};

/// A group conversation, oldest message first.
struct GrupoMensajesData {
    RECORD
    FIELD(QList<GrupoMSG>, mensajes)
    void AddMsg(const QList<GrupoMSG>& list) { mensajes.append(list); }
};

/// The name of the other person as the lists show it: given names, then surnames, the empty ones left out.
QString FullName(const ListUser& u);
/// First given name and first surname.
QString ShortName(const ListUser& u);

} // namespace ChatObject
