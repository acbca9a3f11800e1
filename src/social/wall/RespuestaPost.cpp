/*
 * Holds one comment for display and sends its likes through the wall that the post gives. SetData
 * copies the comment and builds the rich text. LikePost locks the control until the section
 * answers through LikeAnswered or LikeFailed. The row keeps its own count in step, while the
 * section updates the feed record separately.
 */
#include "social/wall/RespuestaPost.h"

#include "social/wall/MuroMarkup.h"
#include "social/wall/ZozoVEManager.h"

RespuestaPost::RespuestaPost(QObject* post, std::function<ZozoVEManager*()> wall)
    : QObject(post)
    , m_wall(std::move(wall))
{
}

// The text is escaped before its line breaks become tags, as the other order would escape those
// tags too.
void RespuestaPost::SetData(const MuroObject::Comentarios& comentarios, const QString& id)
{
    id_Post = id;
    id_comentario = comentarios.id_comentario;
    id_usuario = comentarios.id_usuario;
    nombre_usuario = comentarios.nombre_usuario;
    img_usuario = comentarios.img_usuario;
    comentario = comentarios.comentario;
    fecha_comentario = comentarios.fecha_comentario;
    total_likes_comentario = comentarios.total_likes_comentario;
    like_comentario = comentarios.like_comentario;
    // Names and texts are the users' own: shown as typed, never read as markup.
    comentarioText = u"<b>"_qs + MuroMarkup::Escaped(*nombre_usuario) + u"</b>: "_qs
        + MuroMarkup::Escaped(*comentario).replace(u'\n', u"<br>"_qs);
    countLikes = MuroMarkup::Count(*total_likes_comentario);
}

void RespuestaPost::LikePost()
{
    ZozoVEManager* wall = m_wall ? m_wall() : nullptr;
    if (!wall || !*likeEnabled)
        return;
    likeEnabled = false;
    const QString id = *id_comentario;
    wall->SendLikeComentario(*id_Post, id, !*like_comentario,
                             [row = QPointer(this), id](bool failed, bool like, bool stored) {
                                 if (!row)
                                     return;
                                 // A failed request just gives the control back, so it needs no id
                                 // check.
                                 if (failed)
                                     row->LikeFailed();
                                 else if (*row->id_comentario == id)
                                     row->LikeAnswered(like, stored);
                             });
}

void RespuestaPost::LikeAnswered(bool like, bool stored)
{
    // An answer that matches the state already shown is not counted again. A like takes 4 to 5,
    // and an unlike at 0 stays at 0.
    if (stored && *like_comentario != like) {
        like_comentario = like;
        countLikes = std::max(0, *countLikes + (like ? 1 : -1));
        total_likes_comentario = QString::number(*countLikes);
    }
    likeEnabled = true;
}
