/*
 * Follows one chat group through its whole life as user 1: made, written to, given a member and a
 * picture, stripped of that member, then deleted. The steps run on one driver and build on each
 * other, so an early failure stops the rest. Most steps tap what the screen shows, some call the
 * chat objects directly, and the checks read the requests that reached the server.
 */
#include "ChatJourney.h"

#include "core/photo/PhotoManager.h"

namespace {

class Grupo : public ChatJourney {};

} // namespace

// The new group's id, 3, is written into the calls and checks below, so they hold only while the
// server gives it that id.
TEST_F(Grupo, AGroupIsMadeEditedAndDeletedByItsModerator)
{
    Driver app(options());
    open(app);
    app.Tap("Grupos");
    app.Advance(0.7s);
    app.Snap("grupos", "chat");
    app.Tap("Crear grupo");
    app.Advance(0.8s);
    app.TypeInto("Nombre del grupo", "Turno B Rajo Norte");
    app.Snap("crear-grupo", "chat");
    app.Tap("Crear");
    ASSERT_TRUE(app.WaitFor("Turno B Rajo Norte", 3s));
    EXPECT_EQ(app.server().last("chat/post_nuevo_grupo.php").value("id_moderador"), "1");
    EXPECT_EQ(app.server().last("chat/post_nuevo_grupo.php").value("nombre_grupo"), "Turno B Rajo Norte");
    app.Advance(1s);

    app.Tap("Turno B Rajo Norte");
    // A one-to-one conversation opens the same panel, so the second flag is what tells that this
    // is a group.
    ASSERT_TRUE(app.AdvanceUntil([] { return *chat()->direct.isPanelChat && *chat()->isComiteChat; }, 5s));
    app.Advance(0.6s);
    ASSERT_TRUE(*chat()->showAdmin) << "the moderator administers the group";
    // Four letters, all from the Base64 alphabet, form one complete group that would decode to
    // three bytes without an error.
    typeAndSend(app, "Hola");
    app.Advance(0.5s);
    EXPECT_TRUE(app.Shows("Hola")) << app.server().all("chat/post_mensaje_grupo.php").size()
                                   << "a group echo is shown as typed, even when it reads as Base64";
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all("chat/post_mensaje_grupo.php").isEmpty(); }, 2s));

    // The profile: a colleague is added, then one more who is removed again before saving.
    app.Tap("Administrar grupo");
    app.Advance(0.7s);
    app.Tap("Agregar");
    app.Advance(0.6s);
    app.TypeInto("Nombre del colega", "Daniela");
    chat()->perfil.SearchComiteContacts();
    ASSERT_TRUE(app.WaitFor("Daniela Paz Torres Díaz", 3s));
    app.Tap("Daniela Paz Torres Díaz");
    app.Advance(0.6s);
    // The second search sets its text directly instead of typing it. The wait for a result comes
    // first because the colleague is then added by position, and row 0 has to exist.
    chat()->perfil.EnableComiteContactSearch(true);
    chat()->perfil.comiteSearchText = QStringLiteral("Nicolás");
    chat()->perfil.SearchComiteContacts();
    ASSERT_TRUE(app.AdvanceUntil([] { return chat()->perfil.comitePerfilSearchList.Count() > 0; }, 3s));
    chat()->perfil.AddComiteMember(0);
    app.Advance(0.6s);
    app.Tap("Quitar a Nicolás Esteban Muñoz Pinto");
    EXPECT_EQ(chat()->perfil.PendingAdditions(), QList<int>{10});
    EXPECT_TRUE(chat()->perfil.PendingRemovals().isEmpty()) << "someone only going to be added leaves nothing pending";

    // And a picture from the gallery.
    app.Tap("Cambiar foto");
    app.Advance(0.5s);
    app.Tap("Elegir de la galería");
    app.Advance(0.3s);
    QImage photo(800, 800, QImage::Format_RGB32);
    photo.fill(QColor(0x2E, 0x7F, 0x89));
    TestDevice::gallery()->choose(photo, "faena.jpg");
    app.Advance(0.5s);
    app.Tap("Usar foto");
    app.Advance(0.5s);
    app.Snap("perfil-grupo", "chat");
    app.Tap("Guardar");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*chat()->perfil.isComitePerfil; }, 3s));
    const auto edit = app.server().last("chat/post_edit_grupo.php");
    // Only the start is compared, up to where the picture's data begins, and a failure prints no
    // more than 40 characters of the body.
    EXPECT_TRUE(edit.body.startsWith("id_chat=3&usuarios=10&img=")) << edit.body.left(40).toStdString();
    EXPECT_TRUE(app.server().all("chat/post_remove_usuario_grupo.php").isEmpty());

    // Removing a member: saved, and that member gets no more pushes.
    app.Advance(0.6s);
    // Loads the members again after the save. Two are expected, the moderator and Daniela, and her
    // row must be there before it can be tapped.
    chat()->GetGrupoUsers(3, 1, QStringLiteral("Turno B Rajo Norte"), QString());
    ASSERT_TRUE(app.AdvanceUntil([] { return chat()->perfil.comiteUserList.Count() == 2; }, 3s));
    chat()->perfil.EnableComitePerfil(true);
    app.Advance(0.7s);
    app.Tap("Quitar a Daniela Paz Torres Díaz");
    app.Tap("Guardar");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*chat()->perfil.isComitePerfil; }, 3s));
    EXPECT_EQ(app.server().last("chat/post_remove_usuario_grupo.php").rawQuery, "id_chat=3&id_usuario=10");
    chat()->SendChat(QStringLiteral("¿Siguen ahí?"));
    // The second message to the group, after "Hola", hence the count of two.
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all("chat/post_mensaje_grupo.php").size() == 2; }, 2s));
    app.Advance(0.5s);
    // Holds in two cases: the last push carries no token, or its token lacks this fragment. The
    // half second before it gives a push time to follow the message.
    EXPECT_TRUE(app.server().last("post_push_generico.php").value("token").isEmpty()
                || !app.server().last("post_push_generico.php").value("token").contains("6f5e4d3c"));

    // Deleting the group.
    chat()->perfil.EnableComitePerfil(true);
    app.Advance(0.7s);
    app.Tap("Eliminar grupo");
    app.Advance(0.8s);
    app.Snap("eliminar-grupo", "chat");
    app.Tap("Eliminar");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*chat()->direct.isPanelChat && !*chat()->isDeletingGroup; }, 3s));
    EXPECT_EQ(app.server().last("chat/put_remove_grupo.php").body, "id_chat=3&id_usuario=1");
    app.Advance(0.5s);
    EXPECT_FALSE(app.Shows("Turno B Rajo Norte"));
}
