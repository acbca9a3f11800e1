#include "core/profile/ProfileManager.h"
#include "core/sections/SectionBase.h"
#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "equipment/EPPSection.h"
#include "recognition/RecoJourney.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/login/LoginManager.h"
#include "shell/profile/MiPerfilManager.h"
#include "social/chat/ChatManager.h"
#include "social/wall/PostSinImagen.h"
#include "social/wall/RespuestaPost.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Printers.h"
#include "support/Reveal.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>

using namespace StandIn;

namespace {

using Step = std::function<void(Driver&)>;
using Check = std::function<bool(Driver&)>;

/// One thing a user sends, failed once and then answered.
struct Send {
    const char* name;
    /// The home screen's button of the section, and the scene it opens.
    const char* module;
    const char* scene;
    QString route;
    /// The ways the send is failed, one after the other, before it is answered.
    QList<Fault> faults;
    /// Enters the least that makes the send go, from the section as it opens.
    Step fill;
    /// Sends what was entered.
    Step send;
    /// The warning that a failed send shows, if its screen shows one.
    QString failure;
    /// What the user entered, still on screen after the failure (looked for after `reopen`, when there is one).
    QStringList entered;
    /// Whether the screen shows the send as done.
    Check done;
    /// Brings back the screen that holds what was entered, when the failure put it away.
    Step reopen = {};
    /// What was chosen, when it is known only once the section has shown it.
    Check kept = {};
    /// What to tap after the home's button, when the section is reached through a menu.
    const char* via = nullptr;
};

void PrintTo(const Send& send, std::ostream* os)
{
    *os << send.name;
}

/// The first shown item with this object name under `root`.
QQuickItem* Named(QQuickItem* root, const QString& objectName)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = Named(child, objectName))
            return found;
    return nullptr;
}

/// The post of the wall that holds this item.
PostSinImagen* PostOf(QQuickItem* item)
{
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (auto* post = qobject_cast<PostSinImagen*>(p))
            return post;
    return nullptr;
}

/// The wall's post whose comment field the user typed into.
PostSinImagen* CommentedPost(Driver& app)
{
    return PostOf(FindAnywhere(app, u"Buen trabajo en la banda 3"_qs));
}

/// The post whose like is sent, and its count before the send.
QPointer<PostSinImagen> likedPost;
int likesBefore = 0;

/// The first post on screen that the user likes, or does not.
PostSinImagen* PostLiked(Driver& app, bool liked)
{
    for (QQuickItem* field : FindAllAnywhere(app, u"Escribe un comentario"_qs))
        if (PostSinImagen* post = PostOf(field); post && *post->likeMuro == liked && Named(post, u"like"_qs))
            return post;
    return nullptr;
}

/// Waits for the rows to be laid out, as frames are drawn, and takes the first post that the user likes, or not.
void TakePost(Driver& app, bool liked)
{
    ASSERT_TRUE(app.AdvanceUntil(
        [&] {
            app.window()->grabWindow();
            likedPost = PostLiked(app, liked);
            return likedPost != nullptr;
        },
        3s));
    likesBefore = *likedPost->countLikes;
}

/// Whether the taken post shows the like as the user last asked, with the count moved by one.
bool PostShowsLike(bool liked)
{
    return likedPost && *likedPost->likeMuro == liked && *likedPost->countLikes == likesBefore + (liked ? 1 : -1);
}

/// Whether the taken post still shows the like as it was, with its button usable again.
bool PostKeptLike(bool liked)
{
    return likedPost && *likedPost->likeMuro == liked && *likedPost->countLikes == likesBefore
        && *likedPost->likeEnabled;
}

/// The comment whose like is sent, its like button, and its count before the send.
QPointer<RespuestaPost> likedComment;
QPointer<QQuickItem> commentLikeButton;
int commentLikesBefore = 0;

/// The comment row that holds this item.
RespuestaPost* CommentOf(QQuickItem* item)
{
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (auto* row = qobject_cast<RespuestaPost*>(p->property("row").value<QObject*>()))
            return row;
    return nullptr;
}

/// Opens the comments of the first post on screen that has some, and takes its first comment the user does not
/// like.
void TakeComment(Driver& app)
{
    PostSinImagen* post = nullptr;
    ASSERT_TRUE(app.AdvanceUntil(
        [&] {
            app.window()->grabWindow();
            for (QQuickItem* field : FindAllAnywhere(app, u"Escribe un comentario"_qs))
                if (PostSinImagen* cell = PostOf(field); cell && *cell->verMasVisible && Named(cell, u"verMas"_qs)) {
                    post = cell;
                    break;
                }
            return post != nullptr;
        },
        3s));
    app.TapItem(Named(post, u"verMas"_qs));
    ASSERT_TRUE(app.AdvanceUntil([&] { return *post->comentariosShown; }, 2s));
    Reveal(app, u"Me gusta el comentario"_qs);
    commentLikeButton = FindAnywhere(app, u"Me gusta el comentario"_qs);
    ASSERT_TRUE(commentLikeButton);
    likedComment = CommentOf(commentLikeButton);
    ASSERT_TRUE(likedComment);
    commentLikesBefore = *likedComment->countLikes;
}

/// The day of the week `days` from today, as the travel days are named.
QString Weekday(int days)
{
    static const QStringList names = {u"Lunes"_qs,   u"Martes"_qs, u"Miércoles"_qs, u"Jueves"_qs,
                                      u"Viernes"_qs, u"Sábado"_qs, u"Domingo"_qs};
    return names[Clock::Today().addDays(days).dayOfWeek() - 1];
}

/// The chat section.
ChatManager* Chat()
{
    return qobject_cast<ChatManager*>(Scenes::Instance()->Root(u"Chat"_qs));
}

/// Opens the group that Camila moderates and its profile.
void OpenCommittee(Driver& app)
{
    app.Tap("Grupos");
    app.Advance(0.7s);
    app.Tap("Comité Paritario Cerro Alto");
    ASSERT_TRUE(app.AdvanceUntil([] { return *Chat()->direct.isPanelChat && *Chat()->showAdmin; }, 5s));
    app.Advance(0.6s);
    app.Tap("Administrar grupo");
    app.Advance(0.7s);
}

/// A colleague who is in none of Camila's groups, and his id.
const QString Nicolas = u"Nicolás Esteban Muñoz Pinto"_qs;

int NicolasId(Driver& app)
{
    return app.server()
        .db()
        .scalar("SELECT id FROM personas WHERE primer_nombre = 'Nicolás' AND apellido_paterno = 'Muñoz'")
        .toInt();
}

/// The profile section.
MiPerfilManager* Profile()
{
    return qobject_cast<MiPerfilManager*>(Scenes::Instance()->Root(u"Profile"_qs));
}

/// The member of the leader's team chosen before the send.
QString chosenMember;

/// Waits for the recognition programme's requests to be answered.
void SettleReco(Driver& app)
{
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 5s));
    app.Advance(0.7s);
}

/// Opens the edit form of the open article and waits for its detail.
void OpenArticleEdit(Driver& app)
{
    TapRevealed(app, u"Editar"_qs);
    ASSERT_TRUE(app.WaitFor(u"Guardar cambios"_qs, 3s));
    app.Advance(0.5s);
}

/// A post's like (`like`) or its taking back, failed as the service can fail it: nothing but the button changes.
Send PostLike(const char* name, const QString& route, bool like)
{
    const QByteArray refused = like ? R"({"muro":"false"})" : R"({"eliminar":"false"})";
    return {name,
            "Muro",
            "Muro",
            route,
            {Fault::ServerError(), Fault::Drop(), Fault::Says(refused), Fault::Garbage()},
            [like](Driver& app) { TakePost(app, !like); },
            [](Driver& app) { app.TapItem(Named(likedPost, u"like"_qs)); },
            {},
            {},
            [like](Driver&) { return PostShowsLike(like); },
            {},
            [like](Driver&) { return PostKeptLike(!like); }};
}

const QString ChatProblem = u"Ha ocurrido un problema.\nInténtelo nuevamente."_qs;
const QString WallProblem = u"Ha ocurrido un error, intentelo denuevo"_qs;

// Each row: what a user types or chooses before the send, so that a failed reply can be seen to lose nothing.
// A recognition's like is not a row: its reply is only logged, and the like shows at once, whatever the service
// answers. The password recovery empties its e-mail after any failure, as its form is meant to.
const Send AllSends[] = {
    {"comentario_del_muro",
     "Muro",
     "Muro",
     u"muro/postInsertComentario.php"_qs,
     {Fault::ServerError()},
     [](Driver& app) { app.TypeInto("Escribe un comentario", u"Buen trabajo en la banda 3"_qs); },
     [](Driver& app) {
         PostSinImagen* post = CommentedPost(app);
         ASSERT_TRUE(post);
         app.TapItem(Named(post, u"enviarComentario"_qs));
     },
     {},
     {u"Buen trabajo en la banda 3"_qs},
     [](Driver& app) {
         // A stored comment shows under its post, signed by the user.
         return FindAnywhere(app, u"<b>Camila Rojas</b>: Buen trabajo en la banda 3"_qs) != nullptr;
     }},
    {"publicacion_del_muro",
     "Muro",
     "Muro",
     u"muro/postMuro.php"_qs,
     {Fault::Drop()},
     [](Driver& app) {
         app.Tap("Crear publicación");
         app.Advance(0.3s);
         app.TypeInto("Título", u"Cambio de turno"_qs);
         app.TypeInto("Mensaje", u"El lunes entra el turno B a las 8."_qs);
     },
     [](Driver& app) { app.Tap("Publicar"); },
     WallProblem,
     {u"Cambio de turno"_qs, u"El lunes entra el turno B a las 8."_qs},
     [](Driver& app) { return app.Shows(u"Tu publicación está pendiente de aprobación"_qs); }},
    PostLike("me_gusta_del_muro", u"muro/postInsertLikeMuro.php"_qs, true),
    PostLike("ya_no_me_gusta_del_muro", u"muro/postRemoveLikeMuro.php"_qs, false),
    {"me_gusta_de_un_comentario",
     "Muro",
     "Muro",
     u"muro/postInsertLikeComentario.php"_qs,
     {Fault::ServerError(), Fault::Drop(), Fault::Says(R"({"muro":"false"})"), Fault::HtmlError()},
     [](Driver& app) { TakeComment(app); },
     [](Driver& app) { app.TapItem(commentLikeButton); },
     {},
     {},
     [](Driver&) {
         return likedComment && *likedComment->like_comentario && *likedComment->countLikes == commentLikesBefore + 1;
     },
     {},
     [](Driver&) {
         return likedComment && !*likedComment->like_comentario && *likedComment->countLikes == commentLikesBefore
             && *likedComment->likeEnabled && commentLikeButton && commentLikeButton->isEnabled();
     }},
    {"solicitud_de_transporte",
     "Transporte",
     "Transporte",
     u"transporte/new/guardarSolicitudNew.php"_qs,
     {Fault::ServerError()},
     [](Driver& app) {
         for (const QString& step :
              {u"Solicitar transporte"_qs, u"Comenzar"_qs, u"Turno"_qs, u"Turno A 7x7"_qs, u"Confirmar"_qs, u"Team"_qs,
               u"Team Chancado"_qs, u"Confirmar"_qs, u"Día de viaje"_qs, Weekday(2), u"Confirmar"_qs, u"Continuar"_qs,
               u"Terrestre"_qs, u"Antofagasta/Rajo Norte"_qs, u"Elegir este tramo"_qs, u"Asiento 4"_qs, u"Solo ida"_qs,
               u"Confirmar tramo"_qs, u"Revisar solicitud"_qs}) {
             TapRevealed(app, step);
             app.Advance(0.5s);
         }
     },
     [](Driver& app) { TapRevealed(app, u"Enviar solicitud"_qs); },
     u"Ha ocurrido un problema. Inténtelo nuevamente"_qs,
     {u"Turno: Turno A 7x7"_qs, u"Team: Team Chancado"_qs, u"Tramo: Antofagasta/Rajo Norte"_qs, u"Asiento: 4"_qs,
      u"Solo ida"_qs},
     [](Driver& app) { return app.Shows(u"¡Solicitud enviada!"_qs); }},
    {"edicion_de_articulo",
     "Bazar",
     "Bazar",
     u"bazar/post_producto_edit_bazar.php"_qs,
     {Fault::ServerError()},
     [](Driver& app) {
         app.Tap("Mis artículos");
         app.Advance(0.6s);
         app.Tap("Mis publicaciones");
         ASSERT_TRUE(app.WaitFor(u"Escritorio con cajonera"_qs, 3s));
         app.Advance(0.5s);
         app.Tap("Escritorio con cajonera");
         app.Advance(0.7s);
         OpenArticleEdit(app);
         app.Tap("45.000");
         QTest::keyClick(app.window(), Qt::Key_A, Qt::ControlModifier);
         app.Type(u"52.000"_qs);
     },
     [](Driver& app) { TapRevealed(app, u"Guardar cambios"_qs); },
     u"No se pudo actualizar los datos, vuelva a intentarlo mas tarde"_qs,
     {u"52.000"_qs},
     [](Driver& app) { return app.Shows(u"Los datos de tu artículo han sido actualizados exitosamente"_qs); },
     [](Driver& app) { OpenArticleEdit(app); }},
    {"seleccion_de_mi_equipo",
     "Reconocimiento",
     "ReconocimientoZELTA",
     u"reconocimiento/miequipo/post_send_selected_users.php"_qs,
     {Fault::ServerError(), Fault::Drop(), Fault::Empty(),
      Fault::Says(R"({"err":"500","message":"Error al guardar"})")},
     [](Driver& app) {
         SettleReco(app);
         RecoJourney::DismissMedal(app);
         app.Tap(u"Mi equipo"_qs);
         SettleReco(app);
         const QVariantList available = *RecoJourney::Section()->equipo.trabajadoresReconocidos;
         ASSERT_FALSE(available.isEmpty());
         chosenMember = available.first().toMap().value(u"nombre"_qs).toString();
         app.Tap(u"Seleccionar a "_qs + chosenMember);
         SettleReco(app);
     },
     [](Driver& app) { app.Tap(u"Enviar selección"_qs); },
     {},
     {},
     [](Driver&) { return *RecoJourney::Section()->equipo.panelEquipoEnviado > 0.99; },
     {},
     [](Driver& app) { return FindAnywhere(app, u"Quitar a "_qs + chosenMember) != nullptr; }},
    {"grupo_de_chat",
     "Chat",
     "Chat",
     u"chat/post_nuevo_grupo.php"_qs,
     {Fault::ServerError()},
     [](Driver& app) {
         app.Tap("Grupos");
         app.Advance(0.7s);
         app.Tap("Crear grupo");
         app.Advance(0.8s);
         app.TypeInto("Nombre del grupo", u"Brigada Rajo Sur"_qs);
     },
     [](Driver& app) { app.Tap("Crear"); },
     ChatProblem,
     {u"Brigada Rajo Sur"_qs},
     [](Driver& app) {
         // The new group is a row of the list, with the creation pop-up gone.
         return FindAnywhere(app, u"Brigada Rajo Sur"_qs) && !app.Shows(u"Ingrese el nombre de su grupo"_qs);
     },
     [](Driver& app) {
         app.Tap("Crear grupo");
         app.Advance(0.8s);
     }},
    {"miembro_quitado_del_grupo",
     "Chat",
     "Chat",
     u"chat/post_remove_usuario_grupo.php"_qs,
     {Fault::ServerError()},
     [](Driver& app) {
         // One of the committee's members is taken out.
         OpenCommittee(app);
         const QString member = app.server()
                                    .db()
                                    .scalar("SELECT primer_nombre || ' ' || segundo_nombre || ' ' || apellido_paterno"
                                            " || ' ' || apellido_materno FROM personas WHERE id = 3")
                                    .toString();
         app.Tap(u"Quitar a "_qs + member);
     },
     [](Driver& app) { app.Tap("Guardar"); },
     u"Ha ocurrido un problema. Inténtelo nuevamente"_qs,
     {},
     [](Driver&) { return !*Chat()->perfil.isComitePerfil && Chat()->perfil.PendingRemovals().isEmpty(); },
     {},
     [](Driver&) { return *Chat()->perfil.isComitePerfil && Chat()->perfil.PendingRemovals() == QList<int>{3}; }},
    {"miembro_agregado_al_grupo",
     "Chat",
     "Chat",
     u"chat/post_edit_grupo.php"_qs,
     {Fault::ServerError(), Fault::Says("error"), Fault::Empty(), Fault::Drop()},
     [](Driver& app) {
         OpenCommittee(app);
         // Nicolás is not in the committee yet.
         app.Tap("Agregar");
         app.Advance(0.6s);
         app.TypeInto("Nombre del colega", u"Nicolás"_qs);
         app.PressKey(Qt::Key_Return);
         ASSERT_TRUE(app.WaitFor(Nicolas, 3s));
         app.Tap(Nicolas);
         app.Advance(0.6s);
     },
     [](Driver& app) { app.Tap("Guardar"); },
     u"Ha ocurrido un problema. Inténtelo nuevamente"_qs,
     {},
     [](Driver&) {
         // Saved, the profile closes with nothing left pending.
         return !*Chat()->perfil.isComitePerfil && Chat()->perfil.PendingAdditions().isEmpty();
     },
     {},
     [](Driver& app) {
         return *Chat()->perfil.isComitePerfil && Chat()->perfil.PendingAdditions() == QList<int>{NicolasId(app)}
         && FindAnywhere(app, u"Quitar a "_qs + Nicolas) && FindAnywhere(app, u"Por agregar"_qs)
             && !*Chat()->perfil.isSaving;
     }},
    {"grupo_eliminado",
     "Chat",
     "Chat",
     u"chat/put_remove_grupo.php"_qs,
     {Fault::ServerError(), Fault::Drop(), Fault::Empty(), Fault::Says("false")},
     [](Driver& app) { OpenCommittee(app); },
     [](Driver& app) {
         app.Tap("Eliminar grupo");
         app.Advance(0.8s);
         app.Tap("Eliminar");
     },
     ChatProblem,
     {},
     [](Driver& app) {
         // Deleted, the conversation closes and the group leaves the list.
         return !*Chat()->direct.isPanelChat && !*Chat()->isDeletingGroup
             && !FindAnywhere(app, u"Comité Paritario Cerro Alto"_qs);
     },
     {},
     [](Driver& app) {
         return *Chat()->perfil.isComitePerfil && *Chat()->direct.isPanelChat && !*Chat()->isDeletingGroup
             && !app.Shows(u"¿Estás seguro de querer eliminar este grupo?"_qs) && app.Shows(u"Eliminar grupo"_qs);
     }},
    {"cambio_de_contrasena",
     "Mi cuenta",
     "Profile",
     u"login/post_actualizar_pass_usuario.php"_qs,
     {Fault::Drop(), Fault::ServerError(), Fault::Says("false"), Fault::Empty()},
     [](Driver& app) {
         app.Tap("Editar");
         app.Advance(0.3s);
         // The password rows are below the fold of the page.
         for (const QString& row : {u"Nueva contraseña"_qs, u"Repite la contraseña"_qs}) {
             Reveal(app, row);
             app.TypeInto(row, u"Cobre2027"_qs);
         }
     },
     // After a failure the button reads "Editar" again, and saves.
     [](Driver& app) { app.Tap(app.Find(u"Guardar"_qs) ? u"Guardar"_qs : u"Editar"_qs); },
     u"Ha ocurrido un problema. Inténtelo nuevamente"_qs,
     {},
     [](Driver& app) {
         // Stored, the section leaves edit mode with both rows emptied, and says so.
         return app.Shows(u"Los datos fueron cambiados con éxito"_qs)
             || (Profile() && !*Profile()->isEdit && Profile()->passInput.fieldText->isEmpty());
     },
     {},
     [](Driver&) {
         return Profile() && *Profile()->isEdit && *Profile()->passInput.fieldText == u"Cobre2027"
             && *Profile()->repePassInput.fieldText == u"Cobre2027";
     },
     "Mi perfil"},
};

class Sends : public FromHome, public testing::WithParamInterface<Send> {};

/// Opens the section from the home screen by its button, as a user would, and waits for it to have come in.
void OpenFromHome(Driver& app, const Send& send)
{
    ArriveHome(app);
    TapRevealed(app, QString::fromUtf8(send.module));
    if (send.via) {
        app.Advance(0.4s);
        app.Tap(QString::fromUtf8(send.via));
    }
    ASSERT_TRUE(app.AdvanceUntil(
        [&] {
            auto* section = qobject_cast<SectionBase*>(Scenes::Instance()->Root(QString::fromUtf8(send.scene)));
            return section && !*section->isStarting;
        },
        5s));
    app.Advance(0.5s);
}

/// Sends and waits for the request to have been answered and whatever it shows to have come in.
void SendAndSettle(Driver& app, const Send& send)
{
    const qsizetype before = app.server().all(send.route).size();
    send.send(app);
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all(send.route).size() > before; }, 5s)) << "the send went";
    app.Advance(1s);
}

/// How a fault reads in a failure message.
std::string FaultName(const Fault& fault)
{
    switch (fault.kind) {
    case Fault::Kind::ServerError:
        return "HTTP 500";
    case Fault::Kind::Empty:
        return "an empty reply";
    case Fault::Kind::Garbage:
        return "a cut reply";
    case Fault::Kind::HtmlError:
        return "an HTML page";
    case Fault::Kind::Late:
        return "a late reply";
    case Fault::Kind::Never:
        return "no reply";
    case Fault::Kind::Says:
        return "the reply " + fault.body.toStdString();
    case Fault::Kind::Drop:
        return "a dropped connection";
    case Fault::Kind::Endless:
        return "a reply without end";
    }
    return "a fault";
}

/// Puts away the warning of a failed send as the user would, with its button where it has one.
void DismissWarning(Driver& app)
{
    if (app.Find("Aceptar"))
        app.Tap("Aceptar");
    WaitForWarningClosed(app);
    app.Advance(0.5s);
}

} // namespace

// A send that fails keeps what the user entered and does not show as done; answered, the same send goes through.
TEST_P(Sends, AFailedSendKeepsWhatWasEnteredAndIsNotShownAsDone)
{
    const Send& send = GetParam();
    Driver app(options());
    OpenFromHome(app, send);
    send.fill(app);
    if (HasFatalFailure()) {
        app.Snap(QString::fromUtf8(send.name) + u"-sin-llenar"_qs, u"envios"_qs);
        return;
    }
    for (const Fault& fault : send.faults) {
        SCOPED_TRACE(FaultName(fault));
        app.server().fault(send.route, fault);
        SendAndSettle(app, send);
        if (!send.failure.isEmpty()) {
            EXPECT_TRUE(app.WaitFor(send.failure, 3s)) << "the failure is told";
        }
        EXPECT_FALSE(send.done(app)) << "a failed send is not shown as done, even for a moment";
        app.Snap(QString::fromUtf8(send.name) + u"-fallido"_qs, u"envios"_qs);
        DismissWarning(app);
        EXPECT_FALSE(send.done(app)) << "a failed send is not shown as done";
        if (send.reopen)
            send.reopen(app);
        for (const QString& entered : send.entered)
            EXPECT_TRUE(FindAnywhere(app, entered) || app.Shows(entered)) << "still there: " << entered.toStdString();
        if (send.kept) {
            EXPECT_TRUE(send.kept(app)) << "what was chosen is still chosen";
        }
        if (HasFailure())
            return;
    }

    app.server().clearFaults();
    SendAndSettle(app, send);
    EXPECT_TRUE(app.AdvanceUntil([&] { return send.done(app); }, 3s)) << "answered, it is done";
    app.Snap(QString::fromUtf8(send.name) + u"-enviado"_qs, u"envios"_qs);
}

INSTANTIATE_TEST_SUITE_P(Replies, Sends, testing::ValuesIn(AllSends),
                         [](const testing::TestParamInfo<Send>& info) { return std::string(info.param.name); });

// Someone added in this visit is a member once saved: taking that row out again is a removal that is sent, not one
// that only hides the row.
TEST_F(FromHome, AMemberSavedInTheVisitIsRemovedByTheNextSave)
{
    const Send& adding = *std::find_if(std::begin(AllSends), std::end(AllSends), [](const Send& send) {
        return send.name == std::string("miembro_agregado_al_grupo");
    });
    Driver app(options());
    OpenFromHome(app, adding);
    adding.fill(app);
    ASSERT_FALSE(HasFatalFailure());
    Reveal(app, u"Quitar a "_qs + Nicolas);
    app.Snap(u"miembro-por-agregar"_qs, u"envios"_qs);
    ASSERT_TRUE(FindAnywhere(app, u"Por agregar"_qs)) << "a colleague only chosen is not shown as a member";
    SendAndSettle(app, adding);
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Chat()->perfil.isComitePerfil; }, 3s));

    app.Tap("Administrar grupo");
    app.Advance(0.7s);
    EXPECT_FALSE(FindAnywhere(app, u"Por agregar"_qs)) << "saved, the colleague is a member like the others";
    app.Tap(u"Quitar a "_qs + Nicolas);
    EXPECT_EQ(Chat()->perfil.PendingRemovals(), QList<int>{NicolasId(app)});
    app.Tap("Guardar");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Chat()->perfil.isComitePerfil; }, 3s));
    EXPECT_EQ(app.server().last(u"chat/post_remove_usuario_grupo.php"_qs).value(u"id_usuario"_qs),
              QString::number(NicolasId(app)));
    EXPECT_EQ(app.server()
                  .db()
                  .scalar("SELECT COUNT(*) FROM grupo_miembros m JOIN grupos g ON g.id = m.id_grupo"
                          " WHERE g.nombre = 'Comité Paritario Cerro Alto' AND m.id_usuario = ?",
                          {NicolasId(app)})
                  .toInt(),
              0);
}

// A supervisor's team request waits up to two minutes under the busy indicator, while the back key leaves any
// section whose indicator has been up for 20 s. Leaving so takes the indicator away with the section, and the
// reply that comes later shows nothing, on the home or on the next visit.
class TeamSendLeft : public EPPSection {};

TEST_F(TeamSendLeft, LeavingUnderTheIndicatorTakesItAwayAndTheLateReplyShowsNothing)
{
    const QString teamSend = u"EPP/jefe/post_request_epp_new.php"_qs;
    SignIn(2);
    Driver app(options());
    open(app);
    tap(app, "Solicitar para mi equipo");
    tap(app, "Repetir última solicitud");
    settle(app);
    tap(app, "Continuar");
    settle(app);
    tap(app, "Continuar");
    settle(app);
    tap(app, "Revisar");
    ASSERT_EQ(*section()->nuevaSolicJefe.etapa, 4);

    app.server().fault(teamSend, Fault::Late(60s));
    tap(app, "Enviar solicitud");
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(teamSend).isEmpty(); }, 2s));
    app.Back();
    app.Advance(0.5s);
    EXPECT_TRUE(section() && *section()->isLoadingShown) << "before 20 s the back key does not leave";
    app.Advance(20s);
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !section(); }, 5s)) << "after 20 s it does";
    app.Advance(0.5s);
    EXPECT_FALSE(GenericLoading::instance && *GenericLoading::instance->isEnabled) << "the indicator left too";
    EXPECT_TRUE(app.Find(u"EPP"_qs)) << "the home's buttons take taps";

    // The late reply finds no section: nothing shows as sent, nothing breaks, and the home takes taps.
    app.Advance(45s);
    EXPECT_FALSE(app.Shows(u"Tu número de solicitud es 21005"_qs));
    EXPECT_FALSE(GenericLoading::instance && *GenericLoading::instance->isEnabled);
    app.Snap(u"equipo-abandonado"_qs, u"envios"_qs);

    // The next visit starts afresh, without the panel of the send that was given up.
    app.server().clearFaults();
    TapRevealed(app, u"EPP"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return section() && *section()->menuListo; }, 10s));
    settle(app);
    EXPECT_FALSE(*section()->veloExitoEnvio) << "the success panel of the abandoned send does not come back";
    EXPECT_FALSE(*section()->veloNotExitoEnvio);
    EXPECT_FALSE(*section()->isLoadingShown);
}

// The sign-in is a send too: a dropped connection gives the form back as typed, and the next tap signs in.
TEST(SignInSend, AFailedSignInKeepsTheRutAndThePassword)
{
    LoginManager::skipLoad = false;
    ProfileManager::Clear();
    QTemporaryDir folder;
    Driver::Options options;
    options.settings = {u"login.folder="_qs + folder.path()};
    Driver app(options);
    ASSERT_TRUE(app.WaitFor(u"Ingresar"_qs));
    ASSERT_TRUE(app.AdvanceUntil([] { return LoginManager::instance && LoginManager::instance->splashXValue() > 0; }));
    app.TypeInto(u"RUT"_qs, u"183914227"_qs);
    app.TypeInto(u"Contraseña"_qs, u"jefe123"_qs);
    app.server().fault(u"login/login.php"_qs, Fault::Drop());
    app.Tap(u"Ingresar"_qs);
    ASSERT_TRUE(app.WaitFor(u"Ha ocurrido un problema. Inténtelo mas tarde"_qs, 5s));
    WaitForWarningClosed(app);
    EXPECT_EQ(LoginManager::instance->rutTextValue(), u"18.391.422-7"_qs);
    EXPECT_EQ(LoginManager::instance->passTextValue(), u"jefe123"_qs);
    EXPECT_TRUE(app.Shows(u"18.391.422-7"_qs)) << "the RUT is still shown";
    EXPECT_FALSE(ProfileManager::CheckIfProfileExist());

    app.server().clearFaults();
    app.Tap(u"Ingresar"_qs);
    EXPECT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Loaded().contains(u"Main"_qs); }, 10s));
    ProfileManager::Clear();
}
