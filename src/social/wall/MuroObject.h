#pragma once

#include "engine/Record.h"

#include <QImage>
#include <QList>
#include <QString>

/// What the wall's services send: the feed pages, the total, and the answers to seen marks, posts, deletions,
/// likes and comments.
namespace MuroObject {

struct LikesUsuarios {
    RECORD
    FIELD(QString, id_idea)
    FIELD(QString, nombre)
    FIELD(QString, apellido)
    FIELD(QString, imagen_perfil)
};

struct RespuestasComentarios {
    RECORD
    FIELD(QString, id_comentario)
    FIELD(QString, id_usuario)
    FIELD(QString, nombre_usuario)
    FIELD(QString, img_usuario)
    FIELD(QString, lugar_trabajo)
    FIELD(QString, comentario)
    FIELD(QString, fecha_comentario)
    FIELD(bool, like_comentario)
    FIELD(QString, total_likes_comentario)
    FIELD(QList<LikesUsuarios>, likes_usuarios)
};

/// One comment of a post.
struct Comentarios {
    RECORD
    FIELD(QString, id_comentario)
    FIELD(QString, id_usuario)
    FIELD(QString, nombre_usuario)
    FIELD(QString, img_usuario)
    FIELD(QString, cargo)
    FIELD(QString, gerencia)
    FIELD(QString, comentario)
    FIELD(QString, fecha_comentario)
    FIELD(bool, like_comentario)
    FIELD(QString, total_likes_comentario)
    FIELD(QList<LikesUsuarios>, likes_usuarios)
    FIELD(QList<RespuestasComentarios>, respuestas_comentarios)
};

/// One post: a colleague's (`id_usuario` set) or an official profile's (`id_usuario` empty).
struct Muro {
    RECORD
    FIELD(QString, id_muro)
    FIELD(QString, id_usuario)
    FIELD(QString, nombre_usuario)
    FIELD(QString, img_usuario)
    FIELD(QString, titulo)
    FIELD(QString, cargo)
    FIELD(QString, gerencia)
    FIELD(QString, id_perfil)
    FIELD(QString, nombre_perfil)
    FIELD(QString, texto)
    FIELD(QString, img_muro)
    FIELD(QString, video_muro)
    FIELD(QString, fecha_muro)
    FIELD(QString, tipo_post)
    FIELD(QString, fijado_orden)
    FIELD(bool, like_muro)
    FIELD(QString, color)
    FIELD(bool, visto)
    FIELD(QString, total_likes)
    FIELD(QList<LikesUsuarios>, likes_usuarios)
    FIELD(QList<Comentarios>, comentarios)
};

/// A feed page.
struct MuroIdeas {
    RECORD
    FIELD(QString, message)
    FIELD(QList<Muro>, muro)
};

struct TotPublicaciones {
    RECORD
    FIELD(int, total)
};

/// The answer to a seen mark: "true" as text on success.
struct Visto {
    RECORD
    FIELD(QString, visto)
};

/// The answer to a new post: true when it was stored for approval.
struct CrearPost {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(bool, muro)
};

/// The answer to a deletion.
struct Eliminar {
    RECORD
    FIELD(QString, err)
    FIELD(QString, message)
    FIELD(bool, eliminar)
};

/// The answer to a like of a post or a comment: "true" as text when stored.
struct Liked {
    RECORD
    FIELD(QString, muro)
};

/// The answer to an unlike: "true" as text when removed.
struct QuitarLiked {
    RECORD
    FIELD(QString, eliminar)
};

/// The answer to a new comment: its id.
struct NuevoComentario {
    RECORD
    FIELD(QString, comentario)
};

/// A post of the loaded feed with the pictures downloaded for it during the visit.
struct MuroItem {
    Muro data;
    QImage texUser;
    QImage texMuro;
    bool cargandoImagen = false;
};

} // namespace MuroObject
