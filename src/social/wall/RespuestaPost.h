#pragma once

#include "engine/State.h"
#include "social/wall/MuroObject.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ZozoVEManager;

/// One comment under a post: the author and text, and its own like.
class RespuestaPost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A post makes its comment rows")
    STATE(QString, id_comentario)
    STATE(QString, id_usuario)
    STATE(QString, nombre_usuario)
    STATE(QString, img_usuario)
    STATE(QString, comentario)
    STATE(QString, fecha_comentario)
    STATE(QString, total_likes_comentario)
    STATE(bool, like_comentario, false)
    STATE(QString, id_Post)
    STATE(int, countLikes, 0)
    /// "<b>name</b>: text", with what the user typed shown as typed.
    STATE(QString, comentarioText)
    STATE(bool, likeEnabled, true)

public:
    /// A row of a post, which gives the wall that its likes go through.
    RespuestaPost(QObject* post, std::function<ZozoVEManager*()> wall);

    void SetData(const MuroObject::Comentarios& comentarios, const QString& id);
    Q_INVOKABLE void LikePost();
    /// The section's answer to this row's like or unlike.
    void LikeAnswered(bool like, bool stored);
    void LikeFailed() { likeEnabled = true; }

private:
    std::function<ZozoVEManager*()> m_wall;
};
