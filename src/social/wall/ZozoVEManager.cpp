/*
 * Runs the wall section: it loads the feed page by page, sends new posts, and carries likes,
 * comments, deletions and seen marks from the rows to the service. Loading is a chain in which the
 * total comes first, then the first page, then the slide-in, and later pages are asked for as rows
 * near the end are bound. Each service call is a coroutine that reads its reply into a typed
 * answer. Changes that the service confirms go into the feed list, from which rows are filled
 * again. The callbacks given by rows run on failure too, because the rows keep their controls
 * locked until then.
 */
#include "social/wall/ZozoVEManager.h"

#include "core/data/DataConverters.h"
#include "core/input/ContadorCaracteresInput.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Characters.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/Tween.h"
#include "social/wall/MuroMarkup.h"

#include <QLoggingCategory>

// PostSinImagen.cpp declares this same category and logs to it.
VELUNDA_LOG_CATEGORY(lcMuro, "muro")

namespace {

QString UserId()
{
    return QString::number(ProfileManager::GetID());
}

} // namespace

ZozoVEManager::ZozoVEManager(QQuickItem* parent)
    : SectionBase(parent)
{
    agregarPhoto.Init();
    agregarPhoto.EnableCanvasProperties(false);
    panelEstasSeguro.Init();
    panelEstasSeguro.EnableCanvasProperties(false);
    panelDatosEnviados.Init();
    panelDatosEnviados.EnableCanvasProperties(false);
}

ZozoVEManager::~ZozoVEManager() = default;

// 0 is a post waiting for approval, 1 a deletion and 2 an error. Another number gives an empty
// text, which DatosEnviados ignores.
QString ZozoVEManager::Message(int which)
{
    switch (which) {
    case 0:
        return QStringLiteral("Tu publicación está pendiente de aprobación");
    case 1:
        return QStringLiteral("Tu publicación se ha eliminado con éxito");
    case 2:
        return QStringLiteral("Ha ocurrido un error, intentelo denuevo");
    default:
        return {};
    }
}

void ZozoVEManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void ZozoVEManager::OnStarted()
{
    // Only the profile check: the root waits where the scene puts it until the slide-in.
    CheckIfProfilesExists();
}

// Both connections are kept so that OnDeactivated can cut them. If they stayed, a second
// activation would connect again and Init would run twice for one signal.
void ZozoVEManager::OnActivated()
{
    SectionBase::OnActivated();
    m_init = connect(this, &SectionBase::OnCheckProfileExistence, this, &ZozoVEManager::Init);
    m_photo = connect(&panelPhoto, &PhotoItem::OnSetTexture, this, &ZozoVEManager::FijarFoto);
}

void ZozoVEManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_init);
    disconnect(m_photo);
}

// Waits for the profile signal because the requests carry the profile's id and the header shows
// its name and picture.
void ZozoVEManager::Init()
{
    GetTotalPublicaciones();
    headerName = ProfileManager::GetShortName();
    headerInitials = MuroMarkup::Initials(*headerName);
    headerPic = ProfileManager::GetUserPic();
}

void ZozoVEManager::Close()
{
    if (*isStarting)
        return;
    ExitSection(true, true);
}

void ZozoVEManager::FailFirst()
{
    // A wall that cannot count or read its first page fails as any first load: the home warns and takes it down.
    SectionBase::ErrorJSON();
}

// The total has to be known before the first page, since OnGetItemByIndex compares it with the
// number of loaded posts to decide whether to ask for more.
Routine ZozoVEManager::GetTotalPublicaciones()
{
    const Form form{{"dispositivo", "1"}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(8), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    // A failed request and an unreadable body both end as an empty optional, so one test covers
    // the two.
    const std::optional<MuroObject::TotPublicaciones> total =
        reply.failed() ? std::nullopt : Json::Read<MuroObject::TotPublicaciones>(reply.body);
    if (!total) {
        FailFirst();
        co_return;
    }
    m_total = total->total;
    GetFirstMuros();
}

// A "last_id" of "0" asks for the start of the feed. Later pages send the id of the last post
// received in its place.
Routine ZozoVEManager::GetFirstMuros()
{
    const Form form{{"id_usuario", UserId()}, {"dispositivo", "1"}, {"limit", PageSize}, {"last_id", "0"}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(0), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    const std::optional<MuroObject::MuroIdeas> page =
        reply.failed() ? std::nullopt : Json::Read<MuroObject::MuroIdeas>(reply.body);
    if (!page) {
        FailFirst();
        co_return;
    }
    lista.Append(page->muro);
    listo = true;
    // An empty feed keeps "0", so a later request would again ask from the start.
    m_currentLimit = page->muro.isEmpty() ? QStringLiteral("0") : page->muro.constLast().id_muro;
    DelayToStart();
}

// The rows are bound and the section slides in one frame after the posts were added.
Routine ZozoVEManager::DelayToStart()
{
    co_await NextFrame();
    ListarMuros();
    MoveMainRectAtStart();
}

MuroObject::MuroItem* ZozoVEManager::OnGetItemByIndex(int index)
{
    const int count = lista.Count();
    if (index < 0 || index >= count)
        return nullptr;
    // With 10 posts loaded out of 25, binding index 8 or 9 asks for the next page. The flag is
    // raised before the request, so the other rows bound meanwhile don't ask for the same page
    // again. No request goes out when the loaded count equals the total.
    if (index >= count - 2 && !*cargarPost && count != m_total) {
        cargarPost = true;
        CargarMasPosts();
    }
    return lista.At(index);
}

Routine ZozoVEManager::CargarMasPosts()
{
    const Form form{{"id_usuario", UserId()}, {"dispositivo", "1"}, {"limit", PageSize}, {"last_id", m_currentLimit}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(0), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    const std::optional<MuroObject::MuroIdeas> page =
        reply.failed() ? std::nullopt : Json::Read<MuroObject::MuroIdeas>(reply.body);
    // The cursor moves on just when posts have come, so after a failed or empty page the next
    // request starts from the same post.
    if (page && !page->muro.isEmpty()) {
        lista.Append(page->muro);
        // Read after the append, so it is the last post of the new page. Deleting a post doesn't
        // touch the cursor.
        m_currentLimit = lista.LastId();
        ListarMuros();
    }
    // A failed page is dropped without a word; the next binding near the end asks again.
    cargarPost = false;
}

// After a deletion the posts below move up by one index, so rows have to be bound again. A row
// that gets the same post keeps its state, because SetData returns early for it.
void ZozoVEManager::ListarMuros()
{
    Q_EMIT rebind();
}

// Composer.

void ZozoVEManager::AddFoto()
{
    agregarPhoto.EnableCanvas(true);
    agregarPhoto.EnableCanvasProperties(true);
    agregarPhoto.isActive = true;
    // Read again at each opening, as the picture may have changed since Init.
    headerPic = ProfileManager::GetUserPic();
}

// The text is cut before it is counted, so the counter never goes past the limit. Title and
// message are both tested here and in SetButton, as either may be the last one typed: the title
// "A" with the message "Hola" keeps sending off.
void ZozoVEManager::SetTitulo(const QString& text)
{
    escribeTitulo = Characters::Cut(text, TituloMax);
    countTitulo = ContadorCaracteresInput::Texto(*escribeTitulo, TituloMax);
    const bool can = Characters::Count(*escribeMensaje) >= 2 && Characters::Count(*escribeTitulo) >= 2;
    sendInteractable = can;
    buttonActive = can;
}

// The message's counterpart of SetTitulo, and the two must apply the same condition, or the button
// would depend on which field was edited last.
void ZozoVEManager::SetButton(const QString& text)
{
    escribeMensaje = Characters::Cut(text, MensajeMax);
    countMensaje = ContadorCaracteresInput::Texto(*escribeMensaje, MensajeMax);
    const bool can = Characters::Count(*escribeMensaje) >= 2 && Characters::Count(*escribeTitulo) >= 2;
    sendInteractable = can;
    buttonActive = can;
}

// Falls back on the shared picker when none has been set, and keeps it for the next call. The
// result can still be null, so callers test it.
PhotoManager* ZozoVEManager::Picker()
{
    if (!*photoManager)
        photoManager = PhotoManager::instance.data();
    return *photoManager;
}

// The picture doesn't come back from this call: panelPhoto signals it and FijarFoto takes it from
// there.
void ZozoVEManager::SetPhotoCamera()
{
    if (PhotoManager* picker = Picker())
        picker->TakePhotoCam(&panelPhoto);
    else
        qCWarning(lcMuro) << "there is no photo picker";
}

void ZozoVEManager::SetPhotoGalery()
{
    if (PhotoManager* picker = Picker())
        picker->TakePhotoGallery(&panelPhoto);
    else
        qCWarning(lcMuro) << "there is no photo picker";
}

// tempPicTex is the copy that gets sent with the post. A null image hides the preview.
void ZozoVEManager::FijarFoto()
{
    tempPicTex = *panelPhoto.tex;
    vistaPrevia = !tempPicTex->isNull();
}

// The picture is cleared both here and in the photo panel, as each holds its own.
void ZozoVEManager::RemoveFotoElegida()
{
    tempPicTex = QImage();
    vistaPrevia = false;
    panelPhoto.ClearData();
}

// Closing the composer throws the draft away. The fields are set directly and not through their
// setters, so the counters and the button have to be reset here as well.
void ZozoVEManager::BackPhoto()
{
    agregarPhoto.EnableCanvas(false);
    agregarPhoto.EnableCanvasProperties(false);
    agregarPhoto.isActive = false;
    RemoveFotoElegida();
    escribeTitulo = QString();
    escribeMensaje = QString();
    countTitulo = ContadorCaracteresInput::Texto({}, TituloMax);
    countMensaje = ContadorCaracteresInput::Texto({}, MensajeMax);
    sendInteractable = false;
    buttonActive = false;
}

// The button goes off before the request so that a second tap doesn't send the post twice. Title,
// text and photo are passed by value, so emptying the composer during the request doesn't change
// what is sent.
void ZozoVEManager::SendNewMessage()
{
    if (escribeMensaje->size() < 2 || escribeTitulo->size() < 2 || !*sendInteractable)
        return;
    sendInteractable = false;
    buttonActive = false;
    AddNewPost(*escribeTitulo, *escribeMensaje, *tempPicTex);
}

Routine ZozoVEManager::AddNewPost(QString titulo, QString texto, QImage photo)
{
    // The photo travels inside the form as a JPEG in Base64. A post without one sends an empty
    // text.
    const QString picture =
        photo.isNull() ? QString() : DataConverters::EncodeBytesBase64(Picture::EncodeJpeg(photo, 100));
    const Form form{{"id_usuario", UserId()},    {"titulo", titulo},     {"texto", texto},
                    {"img_muro", picture},       {"img_formato", "jpg"}, {"video_muro", QString()},
                    {"video_formato", QString()}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(-1), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    const std::optional<MuroObject::CrearPost> answer =
        reply.failed() ? std::nullopt : Json::Read<MuroObject::CrearPost>(reply.body);
    if (answer && answer->muro) {
        // Posts await approval: the feed stays as it is.
        m_postAccepted = true;
        DatosEnviados(0);
    } else {
        // The draft is still there after a failure, so the button comes back if the texts as they
        // are now are long enough.
        sendInteractable = escribeMensaje->size() >= 2 && escribeTitulo->size() >= 2;
        buttonActive = *sendInteractable;
        m_postAccepted = false;
        DatosEnviados(2);
    }
    // Opened last, when the message and m_postAccepted are already set, because closing the panel
    // acts on that flag.
    OpenPanelEnviarDatos(true);
}

// An unknown number leaves the previous message standing. Just 2 is shown as a failure.
void ZozoVEManager::DatosEnviados(int which)
{
    const QString text = Message(which);
    if (text.isEmpty())
        return;
    datosEnviados = text;
    resultOk = which != 2;
}

void ZozoVEManager::OpenPanelEnviarDatos(bool open)
{
    // A call for the state the panel already has is ignored, so its animation isn't started twice.
    if (open == *panelDatosEnviados.isActive)
        return;
    Spring(&panelDatosEnviados, open, true);
    if (!open) {
        // The composer is emptied when the user dismisses the message of an accepted post, and
        // just while it is fully visible. After a failure or a deletion the flag is false and the
        // draft stays.
        if (m_postAccepted && *agregarPhoto.alpha == 1)
            BackPhoto();
        m_postAccepted = false;
    }
}

void ZozoVEManager::OpenPanelEstasSeguro(bool open)
{
    if (open == *panelEstasSeguro.isActive)
        return;
    Spring(&panelEstasSeguro, open, false);
}

Routine ZozoVEManager::Spring(GenericPanel* panel, bool open, bool isResult)
{
    // Set before the first wait, so that a call made during the animation already sees the new
    // state.
    panel->isActive = open;
    panel->EnableCanvasProperties(open);
    // The two panels share this routine but have a scale each, and isResult picks which one moves.
    const auto scale = [this, isResult](double s) {
        if (isResult)
            resultScale = s;
        else
            confirmScale = s;
    };
    const auto fade = [panel](double a) { panel->alpha = a; };
    if (open) {
        scale(0);
        // The fade isn't awaited, so it runs alongside the scaling.
        const QPointer<Tween> fading = Tween::Run(panel, 0, 1, 0.25s, Curve::OutSine, fade);
        Q_UNUSED(fading)
        co_await Tween::Move(this, 0, 1, 0.3s, Curve::Spring, scale, 0.1s);
    } else {
        // Closing shrinks first and fades afterwards. The panel may be opened again during those
        // 0.2 seconds, and without the test that follows the fade would hide the reopened panel.
        co_await Tween::Move(this, 1, 0, 0.2s, Curve::InSine, scale);
        if (!*panel->isActive)
            co_await Tween::Move(panel, 1, 0, 0.15s, Curve::InSine, fade);
    }
}

// Deleting.

void ZozoVEManager::AskToDelete(const QString& idMuro)
{
    // Holds the id until SolicitarRemover confirms. Asking for another post replaces it.
    tempId = idMuro;
    OpenPanelEstasSeguro(true);
}

void ZozoVEManager::SolicitarRemover()
{
    OpenPanelEstasSeguro(false);
    EliminarPost(*tempId);
}

// The id is a copy, since tempId may already name another post when the answer comes.
Routine ZozoVEManager::EliminarPost(QString id)
{
    const Form form{{"id_usuario", UserId()}, {"id_muro", id}, {"id_eliminador", UserId()}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(2), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    const std::optional<MuroObject::Eliminar> answer =
        reply.failed() ? std::nullopt : Json::Read<MuroObject::Eliminar>(reply.body);
    // Cleared because the result panel is shared with new posts: a flag left from one would make
    // closing this message empty the composer.
    m_postAccepted = false;
    if (answer && answer->eliminar) {
        // The post that was asked for, whatever was chosen since; the total stays as counted.
        RemoverPostDeLista(id);
        DatosEnviados(1);
    } else {
        DatosEnviados(2);
    }
    OpenPanelEnviarDatos(true);
}

// Rows are bound again just when a post was really taken out.
void ZozoVEManager::RemoverPostDeLista(const QString& id)
{
    if (lista.RemoveFirst(id))
        ListarMuros();
}

// Likes, comments and seen marks for the cells.

void ZozoVEManager::SendLike(QString idMuro, bool like, LikeAnswer answered)
{
    if (like)
        DarLike(std::move(idMuro), std::move(answered));
    else
        QuitarLike(std::move(idMuro), std::move(answered));
}

Routine ZozoVEManager::DarLike(QString idMuro, LikeAnswer answered)
{
    const Form form{{"id_usuario", UserId()}, {"id_muro", idMuro}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(3), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    const std::optional<MuroObject::Liked> answer =
        reply.failed() ? std::nullopt : Json::Read<MuroObject::Liked>(reply.body);
    // Success takes both a readable answer and the text "true". In the other cases the row still
    // hears back, with stored false.
    LikeStored(answered, idMuro, true, answer && answer->muro == u"true");
}

Routine ZozoVEManager::QuitarLike(QString idMuro, LikeAnswer answered)
{
    // Post and comment unlikes go to the same service, told apart by "tipo": "1" here and "2" for
    // a comment.
    const Form form{{"id_usuario", UserId()}, {"id_objeto", idMuro}, {"tipo", "1"}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(4), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    const std::optional<MuroObject::QuitarLiked> answer =
        reply.failed() ? std::nullopt : Json::Read<MuroObject::QuitarLiked>(reply.body);
    LikeStored(answered, idMuro, false, answer && answer->eliminar == u"true");
}

void ZozoVEManager::LikeStored(const LikeAnswer& answered, const QString& idMuro, bool like, bool stored)
{
    // Into the feed record, so that a row bound to the post later shows it.
    MuroObject::MuroItem* post = lista.Find(idMuro);
    int count = 0;
    // The post is looked up after the request, since it may have been deleted meanwhile. The count
    // changes just when the like state does: a like takes "4" to "5", a repeated one leaves it,
    // and an unlike at 0 stays at 0.
    if (post) {
        count = MuroMarkup::Count(post->data.total_likes);
        if (stored && post->data.like_muro != like) {
            count = std::max(0, count + (like ? 1 : -1));
            post->data.like_muro = like;
            post->data.total_likes = QString::number(count);
        }
    }
    // Called whether or not the like was stored, because the row's control is locked until then.
    answered(like, stored, count);
}

void ZozoVEManager::SendComentario(QString idMuro, QString texto, ComentarioAnswer answered)
{
    AgregarComentario(std::move(idMuro), std::move(texto), std::move(answered));
}

Routine ZozoVEManager::AgregarComentario(QString idMuro, QString texto, ComentarioAnswer answered)
{
    const Form form{{"id_usuario", UserId()},
                    {"id_muro", idMuro},
                    {"comentario", texto},
                    {"id_comentario", "0"},
                    {"menciones", QString()}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(6), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    std::optional<MuroObject::Comentarios> added;
    // Looked up after the wait, when pages or deletions may have changed the feed.
    MuroObject::MuroItem* post = lista.Find(idMuro);
    // Must be read before the new comment is appended, or it would be true after every success.
    // The row uses it to show its comments control at a post's first comment.
    const bool hadComments = post && !post->data.comentarios.isEmpty();
    if (!reply.failed()) {
        const std::optional<MuroObject::NuevoComentario> answer = Json::Read<MuroObject::NuevoComentario>(reply.body);
        // An empty id counts as not stored.
        if (answer && !answer->comentario.isEmpty()) {
            MuroObject::Comentarios comentario;
            // The answer brings back just the id, so the comment is put together from what was
            // sent and from the user's profile. Fields not set here, such as the date, stay empty.
            comentario.comentario = texto;
            comentario.id_comentario = answer->comentario;
            comentario.nombre_usuario = ProfileManager::GetShortName();
            comentario.like_comentario = false;
            comentario.total_likes_comentario = QStringLiteral("0");
            comentario.id_usuario = UserId();
            added = comentario;
            if (post)
                post->data.comentarios.append(comentario);
        }
    }
    // Runs on failure too, with no comment, so that the row can send again.
    answered(hadComments, added);
}

void ZozoVEManager::SendLikeComentario(QString idMuro, QString idComentario, bool like, ComentarioLikeAnswer answered)
{
    if (like)
        DarLikeRespuesta(std::move(idMuro), std::move(idComentario), std::move(answered));
    else
        QuitarLikeComentario(std::move(idMuro), std::move(idComentario), std::move(answered));
}

Routine ZozoVEManager::DarLikeRespuesta(QString idMuro, QString idComentario, ComentarioLikeAnswer answered)
{
    const Form form{{"id_usuario", UserId()}, {"id_comentario", idComentario}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(5), form.encoded());
    // The helper has already answered the row when it returns true, so going on would answer it
    // twice.
    if (ComentarioLikeFailed(answered, reply, idComentario))
        co_return;
    const std::optional<MuroObject::Liked> answer = Json::Read<MuroObject::Liked>(reply.body);
    ComentarioLikeStored(answered, idMuro, idComentario, true, answer && answer->muro == u"true");
}

Routine ZozoVEManager::QuitarLikeComentario(QString idMuro, QString idComentario, ComentarioLikeAnswer answered)
{
    const Form form{{"id_usuario", UserId()}, {"id_objeto", idComentario}, {"tipo", "2"}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(4), form.encoded());
    if (ComentarioLikeFailed(answered, reply, idComentario))
        co_return;
    const std::optional<MuroObject::QuitarLiked> answer = Json::Read<MuroObject::QuitarLiked>(reply.body);
    ComentarioLikeStored(answered, idMuro, idComentario, false, answer && answer->eliminar == u"true");
}

// Separates a request that failed from a like the service refused. The first argument of the
// callback is true just here, and it makes the row unlock without looking at the rest.
bool ZozoVEManager::ComentarioLikeFailed(const ComentarioLikeAnswer& answered, const Reply& reply,
                                         const QString& idComentario)
{
    if (reply.failed()) {
        qCDebug(lcMuro).noquote() << "comment like failed:" << reply.errorText;
        answered(true, false, false);
        return true;
    }
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    qCDebug(lcMuro).noquote() << "comment" << idComentario;
    return false;
}

void ZozoVEManager::ComentarioLikeStored(const ComentarioLikeAnswer& answered, const QString& idMuro,
                                         const QString& idComentario, bool like, bool stored)
{
    if (stored) {
        if (MuroObject::MuroItem* post = lista.Find(idMuro)) {
            for (const MuroObject::Comentarios& comentario : std::as_const(post->data.comentarios)) {
                if (comentario.id_comentario != idComentario)
                    continue;
                int count = MuroMarkup::Count(comentario.total_likes_comentario);
                // A comment already in this state keeps its count, so a repeated answer isn't
                // added twice: "2" becomes 3 on the first like and stays 3 on another.
                if (comentario.like_comentario != like)
                    count = std::max(0, count + (like ? 1 : -1));
                // The search reads the list as const to avoid copying it. This call writes to it
                // and may give it new storage, so the loop has to end right after.
                SetComentariosEdit(*post, idComentario, like, count);
                break;
            }
        }
    }
    // The row is answered even if its post has left the feed. It works out its own count from the
    // two flags.
    answered(false, like, stored);
}

void ZozoVEManager::SetComentariosEdit(MuroObject::MuroItem& post, const QString& id, bool like, int count)
{
    // Into the feed's own comments, so that the like outlives the row and the panel.
    for (MuroObject::Comentarios& comentario : post.data.comentarios) {
        if (comentario.id_comentario != id)
            continue;
        comentario.like_comentario = like;
        comentario.total_likes_comentario = QString::number(count);
    }
}

void ZozoVEManager::SendVisto(QString idMuro)
{
    InsertVistoMuroIdea(std::move(idMuro));
}

// The record is marked just when the service confirms. After a failure it stays unseen, so a row
// bound afresh to the post will report it again.
Routine ZozoVEManager::InsertVistoMuroIdea(QString idMuro)
{
    const Form form{{"id_usuario", UserId()}, {"id_muro", idMuro}};
    const Reply reply = co_await Http::Post(PhpManager::GetMuro(7), form.encoded());
    Log::Reply(lcMuro, u"JSON: ", reply.body);
    if (reply.failed())
        co_return;
    const std::optional<MuroObject::Visto> answer = Json::Read<MuroObject::Visto>(reply.body);
    if (answer && answer->visto == u"true")
        lista.AgregarVistos(idMuro);
}
