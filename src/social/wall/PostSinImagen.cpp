/*
 * Fills one reusable row of the wall from a feed record and keeps late answers from landing on the
 * wrong post. Bind gets the record from the section, and SetData copies it into the row's states
 * and starts routines for the pictures still missing and for the seen mark. Likes, comments and
 * deletions go out through the section. Because the row may show another post by the time an
 * answer comes, callbacks compare the post id they were started with against the present one. What
 * must outlast the row is kept in the feed record, found by id.
 */
#include "social/wall/PostSinImagen.h"

#include "core/download/PictureDownload.h"
#include "core/input/ContadorCaracteresInput.h"
#include "core/profile/ProfileManager.h"
#include "device/Device.h"
#include "engine/Characters.h"
#include "social/wall/MuroMarkup.h"
#include "social/wall/RespuestaPost.h"
#include "social/wall/ZozoVEManager.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMuro)

namespace {

/// The sizes at which the author picture and the photo are shown, in pixels.
const QSize AuthorSize(132, 132);
const QSize PhotoSize(1080, 1080);

} // namespace

PostSinImagen::PostSinImagen(QQuickItem* parent)
    : QQuickItem(parent)
{
    texto.baseSize = 42;
    connect(&texto, &OpenHyperLink::OnOpenLink, this, &PostSinImagen::OpenURL);
}

// The comment rows are also children of this item. Deleting one takes it off its parent's list, so
// the base destructor doesn't delete it a second time.
PostSinImagen::~PostSinImagen()
{
    qDeleteAll(m_comenta);
}

// Looked up by id at each use and not kept, since a pointer into the feed may dangle once a page
// is appended or a post removed.
MuroObject::MuroItem* PostSinImagen::Record()
{
    return *section ? (*section)->Post(*idIdea) : nullptr;
}

// Asking for the item can also start the loading of the next page. With no section, or an index
// outside the feed, the row stays as it was.
void PostSinImagen::Bind(int index)
{
    ZozoVEManager* wall = *section;
    if (!wall)
        return;
    MuroObject::MuroItem* item = wall->OnGetItemByIndex(index);
    if (!item)
        return;
    idList = index;
    SetData(*item);
}

// Just the seen loop is stopped here. The picture downloads are left alone, as their results go to
// the post's record and not just to this row.
void PostSinImagen::Pooled()
{
    StopSeen();
}

void PostSinImagen::StopPictures()
{
    delete m_profileFetch;
    delete m_contentFetch;
}

// Deleting the object also clears the QPointer, and SetData reads that as leave to start a new
// loop.
void PostSinImagen::StopSeen()
{
    delete m_seenLoop;
}

void PostSinImagen::SetData(MuroObject::MuroItem& item)
{
    const MuroObject::Muro& post = item.data;
    // A new row has an empty id, so without the second test a post with an empty id would pass for
    // one already bound. When a pooled row comes back with the same unseen post, its loop was
    // ended by Pooled and has to start again here.
    if (post.id_muro == *idIdea && !idIdea->isEmpty()) {
        // The same post again: its likes, open comments and downloads under way stay as they are.
        if (!*visto && !post.visto && !m_seenLoop)
            PosicionPost(m_seenLoop = new QObject(this), this);
        return;
    }
    // What still runs for the previous post is dropped before the new id is taken.
    StopPictures();
    StopSeen();
    // A panel still waiting out its frames finds its object gone and stops, so it can't open over
    // the new post.
    delete m_layout;

    idUser = post.id_usuario;
    idIdea = post.id_muro;
    titulo = post.titulo;
    texto.markup = MuroMarkup::MarkLinks(post.texto);
    likeMuro = post.like_muro;
    countLikes = MuroMarkup::Count(post.total_likes);
    likeEnabled = true;
    fecha = MuroMarkup::FechaTexto(post.fecha_muro);
    nombre = post.id_usuario.isEmpty() ? post.nombre_perfil : post.nombre_usuario;
    bandColor = MuroMarkup::BandColor(post.color);
    visto = post.visto;
    cantidadComentarios = static_cast<int>(post.comentarios.size());

    // Author picture: the default until this post's own has arrived.
    urlImage = post.img_usuario;
    authorInitials = MuroMarkup::Initials(*nombre);
    // A picture kept from an earlier binding shows at once. Otherwise this is a null image, which
    // also clears the previous post's picture, and a download starts if there is an address.
    authorPicture = item.texUser;
    if (!post.img_usuario.isEmpty() && item.texUser.isNull())
        SettingImageProfile(m_profileFetch = new QObject(this), this, post.id_muro, post.img_usuario);

    // Photo.
    urlContent = post.img_muro;
    photo = item.texMuro;
    photoLoading = false;
    if (!post.img_muro.isEmpty() && item.texMuro.isNull()) {
        // `item` refers to the feed record itself, so the flag is set there, and
        // SettingImageContent clears it when the download ends.
        item.cargandoImagen = true;
        photoLoading = true;
        SettingImageContent(m_contentFetch = new QObject(this), this, post.id_muro, post.img_muro);
    }

    // An official profile's post has an empty author id, which never equals a number written as
    // text, so it is never the user's own.
    isOwn = post.id_usuario == QString::number(ProfileManager::GetID());
    verMasVisible = !post.comentarios.isEmpty();
    // Closing the panel removes its rows but leaves it active, so either sign alone calls for a
    // reset.
    if (*comentariosActive || !m_comenta.isEmpty()) {
        comentariosActive = false;
        comentariosShown = false;
        LimpiarComentarios();
    }
    verMasText = QStringLiteral("Ver más comentarios");
    comentarioField = QString();
    comentarioCount = ContadorCaracteresInput::Texto({}, ZozoVEManager::ComentarioMax);
    sendEnabled = false;
    m_sending = false;

    if (!*visto)
        PosicionPost(m_seenLoop = new QObject(this), this);
}

// Links.

void PostSinImagen::OpenURL(const QString& link)
{
    // An empty address means that there is nothing to open for this link.
    const QString address = MuroMarkup::LinkToOpen(link);
    qCDebug(lcMuro).noquote() << "link" << link << "->" << address;
    if (!address.isEmpty() && Device::links())
        Device::links()->open(address);
}

// Pictures: each is kept in its post's record for the visit, and shown while the row still shows that post.

Routine PostSinImagen::SettingImageProfile(QObject* owner, QPointer<PostSinImagen> cell, QString id, QString url)
{
    // The row may be destroyed during either wait, so it is held by a QPointer and tested before
    // use. The id and address are taken by value because references might not outlive the caller.
    co_await NextFrame();
    if (url.isEmpty())
        co_return;
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, AuthorSize, Picture::Fit::Cover);
    Q_UNUSED(owner)
    if (!cell)
        co_return;
    if (!picture.ok()) {
        qCDebug(lcMuro).noquote() << "author picture" << url << picture.errorText;
        co_return;
    }
    // The picture is stored under the id it was asked for, even when the row has moved on to
    // another post. Coming back to that post then needs no second download.
    if (MuroObject::MuroItem* record = *cell->section ? (*cell->section)->Post(id) : nullptr)
        record->texUser = picture.image;
    if (*cell->idIdea == id)
        cell->authorPicture = picture.image;
}

// Works like the author picture, but also has a loading flag in the record and a spinner in the
// row to put out, and both must go out on failure too.
Routine PostSinImagen::SettingImageContent(QObject* owner, QPointer<PostSinImagen> cell, QString id, QString url)
{
    co_await NextFrame();
    if (url.isEmpty())
        co_return;
    const PictureDownload::PictureReply picture = co_await PictureDownload::Get(url, PhotoSize);
    Q_UNUSED(owner)
    if (!cell)
        co_return;
    MuroObject::MuroItem* record = *cell->section ? (*cell->section)->Post(id) : nullptr;
    if (record)
        record->cargandoImagen = false;
    if (!picture.ok())
        qCDebug(lcMuro).noquote() << "post photo" << url << picture.errorText;
    else if (record)
        record->texMuro = picture.image;
    // From here on the row's own states change, and by now the spinner may belong to another post.
    if (*cell->idIdea != id)
        co_return;
    // A photo that did not come leaves the space without its spinner.
    cell->photoLoading = false;
    if (picture.ok())
        cell->photo = picture.image;
}

// Seen mark.

Routine PostSinImagen::PosicionPost(QObject* owner, QPointer<PostSinImagen> cell)
{
    // Looks at the row's place about five times a second. It ends once the post is seen, or when
    // the row is hidden or destroyed. The row is tested again after each wait.
    Q_UNUSED(owner)
    while (cell && !*cell->visto) {
        co_await Wait(0.1s);
        if (!cell || !cell->isVisible())
            co_return;
        // Rows whose top lies strictly between 0 and 1200 in the scene go on to the exact test
        // against the marker.
        const double y = cell->mapToScene(QPointF(0, 0)).y();
        if (y > 0 && y < 1200)
            cell->VerificarPosPost();
        co_await Wait(0.1s);
    }
}

void PostSinImagen::VerificarPosPost()
{
    ZozoVEManager* wall = *section;
    if (*visto || !wall)
        return;
    // The row's top has passed the seen marker on its way up.
    const double top = mapToItem(wall, QPointF(0, 0)).y();
    // Y grows downwards: with the marker at 800, a top at 799 counts as seen and one at 800 does
    // not yet.
    if (top >= *wall->seenMarkerY)
        return;
    // The loop that called this ends by itself now.
    visto = true;
    // The row is marked before the request goes out, so one binding sends a single mark. The feed
    // record is marked later, once the service confirms.
    wall->SendVisto(*idIdea);
}

// Likes.

void PostSinImagen::LikePost()
{
    ZozoVEManager* wall = *section;
    if (!wall || !*likeEnabled || idIdea->isEmpty())
        return;
    // Further taps are ignored until the answer comes. If the row is bound to another post first,
    // SetData turns the control on again and the late answer is dropped by its id.
    likeEnabled = false;
    const QString id = *idIdea;
    wall->SendLike(id, !*likeMuro, [cell = QPointer(this), id](bool like, bool stored, int count) {
        if (cell && *cell->idIdea == id)
            cell->LikeAnswered(like, stored, count);
    });
}

// The count is the section's new total, not a step to add. A like that was not stored changes
// nothing but still gives the control back.
void PostSinImagen::LikeAnswered(bool like, bool stored, int count)
{
    if (stored) {
        likeMuro = like;
        countLikes = count;
    }
    likeEnabled = true;
}

// Comments.

void PostSinImagen::VerMas()
{
    MuroObject::MuroItem* record = Record();
    if (!record || record->data.comentarios.isEmpty())
        return;
    // Whether rows exist decides between opening and closing. The closing call also replaces an
    // opening that is still waiting.
    if (m_comenta.isEmpty()) {
        comentariosShown = false;
        LimpiarComentarios();
        comentariosActive = true;
        SetComentarios();
        FixContentComentarios(true);
    } else {
        verMasText = QStringLiteral("Ver más comentarios");
        comentariosShown = false;
        LimpiarComentarios();
        FixContentComentarios(false);
    }
}

void PostSinImagen::SetComentarios()
{
    MuroObject::MuroItem* record = Record();
    if (!record)
        return;
    for (const MuroObject::Comentarios& comentario : record->data.comentarios)
        AddRow(comentario);
}

void PostSinImagen::AddRow(const MuroObject::Comentarios& comentario)
{
    // The row gets a function, not a pointer, so each like goes to the section set at that moment.
    auto* row = new RespuestaPost(this, [this] { return *section; });
    row->SetData(comentario, *idIdea);
    m_comenta.append(row);
    Q_EMIT comentaChanged();
}

void PostSinImagen::LimpiarComentarios()
{
    if (m_comenta.isEmpty())
        return;
    // The list is emptied and the change announced before the rows go, so a reader of the property
    // never meets a row about to be deleted. deleteLater lets a handler still running in a row
    // finish first.
    const QList<QObject*> rows = std::exchange(m_comenta, {});
    Q_EMIT comentaChanged();
    for (QObject* row : rows)
        row->deleteLater();
}

Routine PostSinImagen::FixContentComentarios(bool open)
{
    // Each call puts a new object in place of the last, and an earlier call finds its own gone and
    // stops. Opening and then closing within five frames therefore leaves just the closing. The
    // object is a child of the row, so the test also holds when the row is destroyed during the
    // wait.
    delete m_layout;
    m_layout = new QObject(this);
    QPointer<QObject> mine = m_layout;
    // The rows lay out over a few frames before the panel shows them.
    for (int i = 0; i < 5; ++i)
        co_await NextFrame();
    if (!mine)
        co_return;
    comentariosShown = open;
    if (open)
        verMasText = QStringLiteral("Ocultar comentarios");
}

void PostSinImagen::SetButton(const QString& text)
{
    comentarioField = Characters::Cut(text, ZozoVEManager::ComentarioMax);
    // At least two characters are needed, and typing while a comment is on its way doesn't turn
    // the button back on.
    sendEnabled = Characters::Count(*comentarioField) > 1 && !m_sending;
    comentarioCount = ContadorCaracteresInput::Texto(*comentarioField, ZozoVEManager::ComentarioMax);
}

void PostSinImagen::SendComentarioPost()
{
    ZozoVEManager* wall = *section;
    if (!wall || comentarioField->size() < 2 || m_sending)
        return;
    m_sending = true;
    sendEnabled = false;
    // The id is copied for the answer. If the row has been bound to another post by then, the
    // answer is dropped, and SetData has already cleared the sending flag.
    const QString id = *idIdea;
    wall->SendComentario(
        id, *comentarioField,
        [cell = QPointer(this), id](bool hadComments, const std::optional<MuroObject::Comentarios>& added) {
            if (cell && *cell->idIdea == id)
                cell->ComentarioAnswered(hadComments, added);
        });
}

void PostSinImagen::ComentarioAnswered(bool hadComments, const std::optional<MuroObject::Comentarios>& added)
{
    m_sending = false;
    // Without an added comment the typed text stays in the field, ready to send again.
    if (added) {
        if (!hadComments)
            verMasVisible = true;
        SetComentariosNew(*added);
    }
    // Must follow SetComentariosNew, which empties the field: after a success the button is then
    // off.
    sendEnabled = comentarioField->size() > 1;
}

void PostSinImagen::SetComentariosNew(const MuroObject::Comentarios& comentario)
{
    cantidadComentarios = *cantidadComentarios + 1;
    // The record already holds the new comment. With three comments and a closed panel,
    // SetComentarios makes four rows, and adding one more would show the new one twice. An open
    // panel needs just the one row.
    if (m_comenta.isEmpty()) {
        // The panel opens on every comment, the new one last.
        comentariosShown = false;
        comentariosActive = true;
        SetComentarios();
        FixContentComentarios(true);
    } else {
        AddRow(comentario);
    }
    comentarioField = QString();
    comentarioCount = ContadorCaracteresInput::Texto({}, ZozoVEManager::ComentarioMax);
}

// Deleting.

void PostSinImagen::EliminarPost()
{
    // Nothing is removed here: the section asks for confirmation first and keeps the id until
    // then.
    if (ZozoVEManager* wall = *section; wall && *isOwn)
        wall->AskToDelete(*idIdea);
}
