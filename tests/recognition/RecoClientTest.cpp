/*
 * Runs ReconScWebservices with recorders in place of its screens, and checks the bytes it sends,
 * the data it holds and the screen calls it makes. A test usually arranges the server's database
 * or a fault on a route, starts a request, lets Settle() run the clock until the reply has been
 * handled, and then compares. The signed-in user lives in static state that the fixture sets again
 * before each test. RecoTeam builds on the same fixture and first loads the leader settings that
 * the team requests send.
 */
#include "RecoFakeScreens.h"
#include "RecoJourney.h"

#include "recognition/client/ReconScWebservices.h"
#include "server/Db.h"
#include "support/Printers.h"

#include <QImage>

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

using Reco::ReconScWebservices;

namespace {

// One route serves the wall, the received list and the sent list, told apart by tipo 0, 1 and 2. A
// fault set on it therefore hits whichever of them asks next.
const QString Lista = u"reconocimiento/get_reconocimientos_update_externo.php"_qs;
// Individual and group sends share this route; the field tipo_r is 1 for the first and 2 for the
// second.
const QString Enviar = u"reconocimiento/post_reconocer_usuario_interno_externo.php"_qs;

/// The client on its own, over the running app's stand-in, with every screen a recorder.
class RecoClient : public testing::Test {
protected:
    void SetUp() override
    {
        // This state is static and outlives a test, so it is emptied before the app starts and
        // could read it.
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
        app = std::make_unique<Driver>(RecoJourney::Options());
        client = std::make_unique<ReconScWebservices>();
        // The id is read only once the app is up, since the profile was cleared above. Some tests
        // set this static field to another user and rely on its being set again here.
        ReconScWebservices::datosUsuario.id_usuario = ProfileManager::GetID();
    }
    void TearDown() override
    {
        // The client goes before the app whose server and clock it works with.
        client.reset();
        app.reset();
        ProfileManager::Clear();
    }

    /// Lets every request be answered and every wait after it pass.
    void Settle()
    {
        // Having nothing in flight is not the end: the client may still be waiting before its next
        // step, or start a follow-up request from a reply. The fixed 1.2 s covers those.
        ASSERT_TRUE(app->AdvanceUntil([] { return Http::InFlight() == 0; }, 5s));
        app->Advance(1.2s);
    }
    StandIn::RecordedRequest Last(const QString& path) const { return app->server().last(path); }
    StandIn::Db& Db() const { return app->server().db(); }

    std::unique_ptr<Driver> app;
    std::unique_ptr<ReconScWebservices> client;
    // The recorders write to one common list, so the order of calls can be compared across
    // screens. Settle() does not empty it; a test clears it before the step it wants to look at.
    RecoFakeScreens screens;
};

// One row of the request table. The call is held as a function so that it runs only when its row's
// turn comes, with the server's records already reset.
struct Sent {
    const char* name;
    std::function<void(ReconScWebservices&)> start;
    const char* path;
    const char* wire; // the query of a GET, the body of a POST
};

TEST_F(RecoClient, EveryRequestSendsItsFieldsInOrder)
{
    // User 2 at level 13 is what the table expects as id_usuario=2 and nivel=13.
    ProfileData profile;
    profile.id = 2;
    profile.nivel = 13;
    ProfileManager::SetProfileData(profile);
    ReconScWebservices::datosUsuario.id_usuario = 2;
    // Filled by hand instead of through GetInfoLeader, because the team requests copy these values
    // into their bodies. The "team recognised" row sends all six of them.
    client->leaderInfo.user.id_user = u"2"_qs;
    client->leaderInfo.user.type_selection = 2;
    client->leaderInfo.user.id_vp = 1;
    client->leaderInfo.user.id_superintendence = 3;
    client->leaderInfo.user.id_management = 12;
    client->leaderInfo.user.level_action = 1;
    client->medallaComite.id_medalla = 4;

    const Sent cases[] = {
        {"may give", [](auto& c) { c.GetReconocer(); }, "reconocimiento/get_canReconocer.php", "id_usuario=2"},
        {"externals", [](auto& c) { c.CanREXT(); }, "reconocimiento/checkUsuarioExterno.php", "id_usuario=2"},
        {"teams", [](auto& c) { c.GetDropGrupo(); }, "reconocimiento/get_equipo_reconocimiento.php", ""},
        {"managements", [](auto& c) { c.GetGerencia(); }, "reconocimiento/get_gerencias_reco.php", ""},
        {"staff", [](auto& c) { c.FiltrarUsuarios(u"José Ñuñez&x"_qs, u"a"_qs, u"b"_qs, u"c"_qs, 7, 1); },
         "reconocimiento/get_usuarios_nuevoreco.php",
         "nombre_reconocido=Jos%C3%A9%20%C3%91u%C3%B1ez%26x&nivel=13&num_trab=1&tipo_reconocimiento=1"},
        {"staff group", [](auto& c) { c.FiltrarUsuariosGrupo(u""_qs, {}, {}, {}, 0, 2); },
         "reconocimiento/get_usuarios_nuevoreco.php", "nombre_reconocido=&nivel=13&num_trab=2&tipo_reconocimiento=2"},
        {"contractors", [](auto& c) { c.FiltarUsuariosExternos(u"Rosa"_qs, u"Montajes del Norte Limitada"_qs); },
         "reconocimiento/get_usuario_externo.php", "nombre_usuario=Rosa&empresa=Montajes+del+Norte+Limitada"},
        {"companies", [](auto& c) { c.SearchExterno(u"md\u200B"_qs); }, "reconocimiento/post_search_empresa.php",
         "name=md"},
        {"company of one letter", [](auto& c) { c.BuscarFiltrosUsuarioExterno(u"m"_qs); },
         "reconocimiento/post_search_empresa.php", "name="},
        {"boss", [](auto& c) { c.BuscarJefeEx(u"501"_qs); }, "reconocimiento/get_jefe_usuario_externo.php",
         "id_externo=501"},
        {"leaders", [](auto& c) { c.GetLideres(u"matías g"_qs); }, "reconocimiento/get_jefes_reconocimiento.php",
         "nombre_jefe=mat%C3%ADas%20g"},
        {"values", [](auto& c) { c.GetExternalValorModalidad(2, 3); },
         "reconocimiento/post_valores_comportamiento_interno_externo.php", "num_tipo=2&num_trab=3&zelta_vovev=1"},
        {"values, first version", [](auto& c) { c.GetValorModalidad(1, 1); },
         "reconocimiento/post_valores_comportamiento_filtrado_nuevos.php", "num_tipo=1&num_trab=1&zelta_vovev=1"},
        {"wall", [](auto& c) { c.GetInternalReconocimientos(); },
         "reconocimiento/get_reconocimientos_update_externo.php",
         "tipo=0&id_usuario=2&uid=0&limite=30&interno_externo=1"},
        {"received", [](auto& c) { c.GetReconRecibidos(7); }, "reconocimiento/get_reconocimientos_update_externo.php",
         "tipo=1&id_usuario=7&uid=0&limite=10&interno_externo=1"},
        {"received, more", [](auto& c) { c.GetMoreReconRecibidos(7, u"40"_qs); },
         "reconocimiento/get_reconocimientos_update_externo.php",
         "tipo=1&id_usuario=7&uid=40&limite=10&interno_externo=1"},
        {"sent", [](auto& c) { c.GetReconEnviados(7, 2); }, "reconocimiento/get_reconocimientos_update_externo.php",
         "tipo=2&id_usuario=2&uid=0&limite=10&interno_externo=2"},
        {"sent, more", [](auto& c) { c.GetMoreReconEnviados(7, 1, u"33"_qs); },
         "reconocimiento/get_reconocimientos_update_externo.php",
         "tipo=2&id_usuario=2&uid=33&limite=10&interno_externo=1"},
        {"total", [](auto& c) { c.GetTotalReconocimientos(2, 1); }, "reconocimiento/get_total.php",
         "tipo=2&id_usuario=2&interno_externo=1"},
        {"like", [](auto& c) { c.DarLike(15, 2); }, "reconocimiento/post_like_reco.php",
         "id_reconocimiento=15&id_usuario=2"},
        {"medal", [](auto& c) { c.IsMedal(2); }, "reconocimiento/is_medal.php", "id_usuario=2"},
        {"medal seen", [](auto& c) { c.UpdateMedalla(); }, "reconocimiento/update_visto_medalla.php",
         "id_medalla_usuario=4"},
        {"medals", [](auto& c) { c.GetMedallas(8); }, "reconocimiento/get_medallas_reco.php", "id_usuario=8"},
        {"team maximum", [](auto& c) { c.GetTeamMaxQuant(u"2027-04-02"_qs); },
         "reconocimiento/miequipo/post_get_info_maxusers_leader.php", "id_user=2&date=2027-04-02&type_selection=2"},
        {"team selected count", [](auto& c) { c.GetTeamQuantActual(u"2027-04-02"_qs); },
         "reconocimiento/miequipo/post_get_quantity_users_selected.php", "id_user=2&date=2027-04-02&type_selection=2"},
        {"team status", [](auto& c) { c.GetTeamStatus(u"2027-04-02"_qs); },
         "reconocimiento/miequipo/post_get_check_selectedusers.php", "id_user=2&date=2027-04-02&type_selection=2"},
        {"team recognised", [](auto& c) { c.GetUserListAvailable(u"2027-04-02"_qs); },
         "reconocimiento/miequipo/post_get_users_recognized_inrange.php",
         "id_user=2&date=2027-04-02&type_selection=2&id_vp=1&id_superintendence=3&id_management=12&level_action=1"},
        {"team selected", [](auto& c) { c.GetUserListSelected(u"2027-04-02"_qs); },
         "reconocimiento/miequipo/post_get_users_selected.php", "id_user=2&date=2027-04-02&type_selection=2"},
        {"team save", [](auto& c) { c.SaveUserSelected(u"2027-04-02"_qs, 4); },
         "reconocimiento/miequipo/post_save_selected_user.php", "id_boss=2&id_user=4&date=2027-04-02"},
        {"team member", [](auto& c) { c.GetRecoUserSelected(u"2027-04-02"_qs, 4); },
         "reconocimiento/miequipo/post_get_user_recognitions.php", "id_user=4&date=2027-04-02&type_selection=2"},
        // Last: its answer replaces the leader settings that the team requests above send.
        {"leader", [](auto& c) { c.GetInfoLeader(); }, "reconocimiento/miequipo/post_get_info_leader.php", "id_user=2"},
    };
    for (const Sent& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous row recorded, so a valid request below can only come from this
        // row.
        app->server().reset();
        c.start(*client);
        Settle();
        const StandIn::RecordedRequest r = Last(QString::fromLatin1(c.path));
        ASSERT_TRUE(r.isValid());
        // Compared as raw bytes, so the order of the fields and their escaping are part of the
        // check, not just their values.
        EXPECT_EQ(r.method == u"GET" ? r.rawQuery : r.body, QByteArray(c.wire));
    }
    EXPECT_THAT(app->server().unknownRoutes(), testing::IsEmpty());
}

TEST_F(RecoClient, StartUpAnswersChooseButtonsAndExternalSwitches)
{
    struct Case {
        const char* name;
        const char* canReconocer; // the reply, or null for the stand-in's
        bool expected;
        bool activated;
    };
    const Case cases[] = {
        {"false", R"({"reconocimientos":false})", false, true},
        {"true", R"({"reconocimientos":true})", true, true},
        {"no JSON leaves the buttons", "<html>", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new home for each case, so that a button switched on by the case before cannot pass
        // for this one's.
        Reco::ReconScMain home;
        client->scMain = &home;
        app->server().clearFaults();
        // This text is not sent as it stands. It picks the server's own reply: "<html>" sets a
        // fault, a text with "true" writes 1 to the permission, and anything else writes 0.
        const QByteArray body = c.canReconocer;
        if (body == "<html>")
            app->server().fault(u"reconocimiento/get_canReconocer.php"_qs, StandIn::Fault::HtmlError());
        else
            Db().exec("UPDATE reco_permisos SET puede_reconocer = ? WHERE id_usuario = 1",
                      {body.contains("true") ? 1 : 0});
        client->GetReconocer();
        Settle();
        EXPECT_EQ(*home.canReconocer, c.expected);
        // Level 14 shows the senior button once the answer has been applied.
        EXPECT_EQ(home.showBtnsGrupal->at(2), c.activated);
        // The individual button runs against the reply: false shows it, true hides it, and a reply
        // that is not JSON leaves it hidden.
        EXPECT_EQ(*home.showBtnIndividual, c.activated && !c.expected);
    }

    // Giving to externals is off, yet viewing them is on for everyone who gets an answer.
    Db().exec("UPDATE reco_permisos SET puede_externos = 0 WHERE id_usuario = 1");
    client->CanREXT();
    Settle();
    EXPECT_EQ(screens.calls,
              (QStringList{u"muro.CanExternos(true)"_qs, u"paso1.canReconocerExternos(false)"_qs,
                           u"perfil.CanReconocerExterno(true)"_qs}));
    screens.calls.clear();
    // An empty reply must call none of the three screens, so their switches stay as the last good
    // answer set them.
    app->server().fault(u"reconocimiento/checkUsuarioExterno.php"_qs, StandIn::Fault::Empty());
    client->CanREXT();
    Settle();
    EXPECT_THAT(screens.calls, testing::IsEmpty());
}

TEST_F(RecoClient, SearchesShowRowsOrTheNotFoundNotice)
{
    struct Case {
        const char* name;
        std::function<void(ReconScWebservices&, RecoFakeScreens&)> start;
        QStringList calls;
    };
    // The staff and contractor searches show the loader and hide it before their result is drawn;
    // the other look-ups do not touch it. The argument of ShowNotFound tells whom the notice is
    // for: true after a group search, false after an individual one.
    const Case cases[] = {
        {"staff found",
         [](auto& c, auto&) { c.FiltrarUsuarios(u"soto"_qs, {}, {}, {}, 0, 1); },
         {u"paso1.loader(true)"_qs, u"paso1.loader(false)"_qs, u"paso1.CrearUsuariosFiltrados()"_qs}},
        {"staff group found",
         [](auto& c, auto&) { c.FiltrarUsuariosGrupo(u""_qs, {}, {}, {}, 0, 1); },
         {u"paso1.loader(true)"_qs, u"paso1.loader(false)"_qs, u"paso1.CrearUsuariosFiltradosGrupo()"_qs}},
        {"staff nobody",
         [](auto& c, auto&) { c.FiltrarUsuarios(u"zzz"_qs, {}, {}, {}, 0, 1); },
         {u"paso1.loader(true)"_qs, u"paso1.loader(false)"_qs, u"paso1.ShowNotFound(false)"_qs}},
        {"group nobody",
         [](auto& c, auto&) { c.FiltrarUsuariosGrupo(u"zzz"_qs, {}, {}, {}, 0, 1); },
         {u"paso1.loader(true)"_qs, u"paso1.loader(false)"_qs, u"paso1.ShowNotFound(true)"_qs}},
        {"contractor found",
         [](auto& c, auto&) { c.FiltarUsuariosExternos(u"rosa"_qs, u"Montajes del Norte Limitada"_qs); },
         {u"paso1.loader(true)"_qs, u"paso1.loader(false)"_qs, u"paso1.CrearUsuariosFiltradosExternos()"_qs}},
        {"contractor found for a group",
         [](auto& c, auto& s) {
             // The contractor search has no argument for groups. It reads modalidad from step one,
             // and 2 sends the same rows to the group list instead of the individual one.
             s.one.modalidad = 2;
             c.FiltarUsuariosExternos(u""_qs, u"Montajes del Norte Limitada"_qs);
         },
         {u"paso1.loader(true)"_qs, u"paso1.loader(false)"_qs, u"paso1.CrearUsuariosFiltradosGrupo()"_qs}},
        {"contractor nobody for a group",
         [](auto& c, auto& s) {
             s.one.modalidad = 2;
             c.FiltarUsuariosExternos(u"zzz"_qs, u"Montajes del Norte Limitada"_qs);
         },
         {u"paso1.loader(true)"_qs, u"paso1.loader(false)"_qs, u"paso1.ShowNotFound(true)"_qs}},
        {"companies", [](auto& c, auto&) { c.SearchExterno(u"tr\u200B"_qs); }, {u"paso1.SetFiltrosExternos()"_qs}},
        {"leaders", [](auto& c, auto&) { c.GetLideres(u"matías"_qs); }, {u"paso1.CrearFiltroSociedad(true)"_qs}},
        {"no leaders", [](auto& c, auto&) { c.GetLideres(u"zzz"_qs); }, {u"paso1.CrearFiltroSociedad(false)"_qs}},
        {"teams", [](auto& c, auto&) { c.GetEquipos(); }, {u"paso1.EquiposCreator()"_qs}},
        {"managements", [](auto& c, auto&) { c.GetGerencia(); }, {u"paso1.GerenciasCreator()"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens.calls.clear();
        // Put back for each case, because the two contractor cases for a group leave it at 2.
        screens.one.modalidad = 1;
        c.start(*client, screens);
        Settle();
        EXPECT_EQ(screens.calls, c.calls);
    }
    // Still the result of the "companies" case; the rows that ran after it leave this list alone.
    EXPECT_EQ(client->empresasExternas.empresas.size(), 1);
    EXPECT_EQ(client->empresasExternas.empresas[0].acronimo, u"TRASA"_qs);

    // A failed search hides the loader and changes nothing.
    const int held = int(client->filtroUsuarios.usuario.size());
    screens.calls.clear();
    // Set after the table has run, so there is an earlier result that the failed search could
    // wrongly replace.
    app->server().fault(u"reconocimiento/get_usuarios_nuevoreco.php"_qs, StandIn::Fault::ServerError());
    client->FiltrarUsuarios(u"soto"_qs, {}, {}, {}, 0, 1);
    Settle();
    EXPECT_EQ(screens.calls, (QStringList{u"paso1.loader(true)"_qs, u"paso1.loader(false)"_qs}));
    EXPECT_EQ(client->filtroUsuarios.usuario.size(), held);
}

TEST_F(RecoClient, RepliesThatHoldRowsAreDataWhateverTheirWords)
{
    // Texts that contain the service's answer words must not throw away a good reply.
    Db().exec("UPDATE personas SET apellido_materno = 'no encontrado' WHERE id = 3");
    // The name holds the word "error", which the service also uses as a bare answer. A client that
    // looked for the word anywhere in a reply would throw the values away.
    Db().exec("UPDATE reco_comportamientos SET nombre = 'Corrige el error antes de que sea un incidente' WHERE id = 7");
    // The newest internal recognition received by user 1 is the one changed. Both lists page from
    // the highest id down, so it is sure to be on the first page of the wall and of the received
    // list.
    Db().exec("UPDATE reco_reconocimientos SET comentario = 'Sin error en todo el turno' WHERE id = "
              "(SELECT max(r.id) FROM reco_reconocimientos r JOIN reco_reconocidos x ON x.id_reconocimiento = r.id "
              "WHERE x.id_usuario = 1 AND r.interno_externo = 1)");
    const auto hasComment = [](const Reco::ReconocimientosInternalExternal& list) {
        return std::any_of(list.reconocimientos.cbegin(), list.reconocimientos.cend(),
                           [](const auto& r) { return r.comentario == u"Sin error en todo el turno"; });
    };

    client->FiltrarUsuarios(u"francisca"_qs, {}, {}, {}, 0, 1);
    Settle();
    ASSERT_EQ(client->filtroUsuarios.usuario.size(), 1);
    EXPECT_EQ(client->filtroUsuarios.usuario[0].apellido_materno, u"no encontrado"_qs);

    client->GetExternalValorModalidad(1, 1);
    Settle();
    EXPECT_EQ(client->conductasNew.valores.size(), 5);

    // Both requests use the same route and are in flight together; each reply must end up in its
    // own list.
    client->GetReconRecibidos(1);
    client->GetInternalReconocimientos();
    Settle();
    EXPECT_TRUE(hasComment(client->reconocimientos_Nuevos_Internal_External));
    EXPECT_TRUE(hasComment(client->reconocimientos_Nuevos_Internal_External_Recibidos));
    // The comment with "error" in it must not raise the notice that there is nothing to show.
    EXPECT_EQ(screens.Only(u"perfil.sinRecibidos"_qs), QStringList{u"perfil.sinRecibidos(false)"_qs});
}

TEST_F(RecoClient, ValuesFollowTheFamilyAndKeepTheLastGoodAnswer)
{
    // Step one's zelta picks the family to ask for: false sends zelta_vovev=2, true sends 1.
    screens.one.zelta = false;
    client->GetExternalValorModalidad(1, 1);
    Settle();
    EXPECT_EQ(Last(u"reconocimiento/post_valores_comportamiento_interno_externo.php"_qs).value("zelta_vovev"), u"2"_qs);
    EXPECT_EQ(client->valorSeleccionado, 2);
    ASSERT_EQ(client->conductasNew.valores.size(), 4);
    EXPECT_EQ(client->conductasNew.valores[0].nombre, u"Visión"_qs);

    screens.calls.clear();
    app->server().fault(u"reconocimiento/post_valores_comportamiento_interno_externo.php"_qs,
                        StandIn::Fault::ServerError());
    screens.one.zelta = true;
    client->GetExternalValorModalidad(1, 1);
    Settle();
    // The chosen family changes to 1 even though the request fails, while the four values held are
    // still those of family 2. A good answer for family 1 would have brought five.
    EXPECT_EQ(client->valorSeleccionado, 1);
    EXPECT_EQ(client->conductasNew.valores.size(), 4);
    EXPECT_THAT(screens.calls, testing::IsEmpty());
}

TEST_F(RecoClient, LeaderNamesAreRebuiltFromTheirParts)
{
    Db().exec("UPDATE personas SET apellido_materno = '' WHERE id = 2");
    client->GetLideres(u"matías"_qs);
    Settle();
    ASSERT_EQ(client->lideres.Lider.size(), 1);
    // The name is its parts joined by spaces, so an empty apellido_materno leaves the space that
    // stood before it. The match is exact, trailing space included.
    EXPECT_EQ(client->lideres.Lider[0].nombre, u"Matías González "_qs);
    EXPECT_EQ(client->lideres.Lider[0].nivel, 13);
}

TEST_F(RecoClient, BossesAreListedOnceAndAFailedLookUpForgetsTheLastOne)
{
    // Rosa and Juan Pablo of one company share their boss.
    client->BuscarJefeEx(u"501"_qs);
    Settle();
    client->BuscarJefeEx(u"502"_qs);
    Settle();
    // Both look-ups found boss 2, and the second added nothing: step two lists a boss by id only
    // once.
    EXPECT_EQ(screens.two.Jefes(), (QList<Reco::StepTwoScreen::JefesList>{{u"2"_qs, u"Matías González"_qs}}));
    EXPECT_EQ(client->jefeExterno.jefes.id_usuario, 2);

    // Luis has no boss: nothing is added, and the earlier boss is not kept as his.
    client->BuscarJefeEx(u"503"_qs);
    Settle();
    EXPECT_EQ(screens.two.Jefes().size(), 1);
    // Zero stands for no boss. An old 2 left here would do harm later, because an individual send
    // to a contractor goes by this id when it picks the wall to reload.
    EXPECT_EQ(client->jefeExterno.jefes.id_usuario, 0);

    // A look-up that fails forgets the earlier boss as well.
    client->BuscarJefeEx(u"501"_qs);
    Settle();
    // Set only after 501 has filled in the boss again; otherwise there would be nothing for the
    // failed look-up to forget.
    app->server().fault(u"reconocimiento/get_jefe_usuario_externo.php"_qs, StandIn::Fault::ServerError());
    client->BuscarJefeEx(u"504"_qs);
    Settle();
    EXPECT_EQ(client->jefeExterno.jefes.id_usuario, 0);

    // Mirta's boss is another: the list grows to two, in the order found.
    app->server().clearFaults();
    client->BuscarJefeEx(u"504"_qs);
    Settle();
    // The list in step two outlives failed and empty look-ups; only the boss held by the client is
    // reset by them.
    EXPECT_EQ(screens.two.Jefes().size(), 2);
    EXPECT_EQ(screens.two.Jefes().last().id, u"12"_qs);
}

// One send from start to finish. The step arrange sets what the client reads besides its
// arguments, namely the state of steps one and two and the boss it holds; start then makes the
// call.
struct Send {
    const char* name;
    std::function<void(ReconScWebservices&, RecoFakeScreens&)> arrange;
    std::function<void(ReconScWebservices&)> start;
    QStringList fields; // "key=value" in order; "url_img=…" stands for any photo
    QString wall;       // the wall reloaded after: "1" internal, "2" external, "" none
    QStringList calls;  // screen calls after the reply
};

// Turns the form into "key=value" lines in the order sent. A photo value of more than 40
// characters is shortened to "…", while an empty one stays as it is, so "img_grupo=" in a table
// means no photo and "img_grupo=…" means one was sent.
QStringList FieldsOf(const StandIn::RecordedRequest& request)
{
    QStringList lines;
    for (const auto& [key, value] : request.form)
        lines << key + u'=' + ((key == u"url_img" || key == u"img_grupo") && value.size() > 40 ? u"…"_qs : value);
    return lines;
}

TEST_F(RecoClient, SendsCarryTheirFieldsAndReloadTheWall)
{
    // Any picture will do, since only the presence of its data is compared.
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // A good send gives the loader and the button back before it confirms, resets the first two
    // steps only after that, and opens the gate last.
    const QStringList okIndividual = {u"paso3.loader(true)"_qs,
                                      u"paso3.loader(false)"_qs,
                                      u"paso3.boton(true)"_qs,
                                      u"paso3.ReconocimientoConfirmado()"_qs,
                                      u"muro.CambiarEstadoBotones(false)"_qs,
                                      u"paso1.ResetParametros()"_qs,
                                      u"paso2.ResetParametros()"_qs,
                                      u"paso3.gate(true)"_qs};
    QStringList okExternal = okIndividual;
    // Entry 4 is the wall's button call, the one thing that differs when the external wall is
    // reloaded. The index has to follow if the list above changes.
    okExternal[4] = u"muro.CambiarEstadoBotones(true)"_qs;

    // Individual sends carry img_grupo in every case, empty, and nombre_grupo=0. Group sends put
    // the group's id there and leave img_grupo out when there is no group photo. An empty boss
    // list goes out as jefe=0.
    const Send cases[] = {
        {"to a colleague, after an earlier boss look-up",
         [](auto& c, auto&) { c.jefeExterno.jefes.id_usuario = 2; },
         [](auto& c) {
             // The client still holds boss 2 from the earlier look-up, yet a send to a colleague
             // reloads the internal wall. The held boss counts only for contractors.
             c.SetReconocimientoIndividualInternalExternal(1, 3, 1, u"¡Gracias, Fran!"_qs, u"2,12"_qs, 7, 1);
         },
         {u"interno_externo=1"_qs, u"reconocido=3"_qs, u"reconocedor=1"_qs, u"comentario=¡Gracias, Fran!"_qs,
          u"valor_comportamiento=7"_qs, u"jefe=2,12"_qs, u"zelta_vovev=1"_qs, u"nombre_grupo=0"_qs, u"tipo_r=1"_qs,
          u"formato=.jpg"_qs, u"formato2=.jpg"_qs, u"img_grupo="_qs},
         u"1"_qs,
         okIndividual},
        {"to a contractor with a boss, with a hidden photo",
         [photo](auto& c, auto& s) {
             s.one.equipo = 3;
             // The false marks the photo as hidden. An individual send carries it all the same, as
             // url_img.
             s.two.foto = {photo, false};
             // A contractor together with a known boss is the one case that reloads the external
             // wall. The next case, with the boss at 0, goes back to the internal one.
             c.jefeExterno.jefes.id_usuario = 2;
         },
         [](auto& c) { c.SetReconocimientoIndividualInternalExternal(3, 501, 1, u"Buen trabajo"_qs, u"2"_qs, 8, 1); },
         {u"interno_externo=3"_qs, u"reconocido=501"_qs, u"reconocedor=1"_qs, u"comentario=Buen trabajo"_qs,
          u"valor_comportamiento=8"_qs, u"jefe=2"_qs, u"zelta_vovev=1"_qs, u"url_img=…"_qs, u"nombre_grupo=0"_qs,
          u"tipo_r=1"_qs, u"formato=.jpg"_qs, u"formato2=.jpg"_qs, u"img_grupo="_qs},
         u"2"_qs,
         okExternal},
        {"to a contractor whose boss was not found",
         [](auto&, auto& s) { s.one.equipo = 3; },
         [](auto& c) { c.SetReconocimientoIndividualInternalExternal(3, 503, 1, u"Gracias"_qs, u""_qs, 8, 1); },
         {u"interno_externo=3"_qs, u"reconocido=503"_qs, u"reconocedor=1"_qs, u"comentario=Gracias"_qs,
          u"valor_comportamiento=8"_qs, u"jefe=0"_qs, u"zelta_vovev=1"_qs, u"nombre_grupo=0"_qs, u"tipo_r=1"_qs,
          u"formato=.jpg"_qs, u"formato2=.jpg"_qs, u"img_grupo="_qs},
         u"1"_qs,
         okIndividual},
        {"to a staff group, photo hidden and group photo shown",
         [photo](auto&, auto& s) {
             // Unlike an individual send, a group send leaves a hidden photo out: its fields have
             // no url_img, only the img_grupo of the photo that is shown.
             s.two.foto = {photo, false};
             s.two.fotoGrupo = {photo, true};
         },
         [](auto& c) {
             c.SetReconocimientoGrupoInternalExternal(1, u"3,4,5"_qs, 1, u"Gran turno"_qs, u"2"_qs, 9, 6, 1);
         },
         {u"interno_externo=1"_qs, u"reconocido=3,4,5"_qs, u"reconocedor=1"_qs, u"comentario=Gran turno"_qs,
          u"valor_comportamiento=9"_qs, u"jefe=2"_qs, u"zelta_vovev=1"_qs, u"img_grupo=…"_qs, u"nombre_grupo=6"_qs,
          u"tipo_r=2"_qs, u"formato=.jpg"_qs, u"formato2=.jpg"_qs},
         u"1"_qs,
         okIndividual},
        {"to contractors: the company's id names the group",
         [](auto&, auto& s) { s.one.empresaId = u"1"_qs; },
         [](auto& c) {
             // The 6 passed here as the group is not sent. The empresaId of step one takes its
             // place, so nombre_grupo is 1, whereas the staff group above sends its 6.
             c.SetReconocimientoGrupoInternalExternal(3, u"501,502"_qs, 1, u"Equipo MDN"_qs, u"2, 12"_qs, 10, 6, 1);
         },
         {u"interno_externo=3"_qs, u"reconocido=501,502"_qs, u"reconocedor=1"_qs, u"comentario=Equipo MDN"_qs,
          u"valor_comportamiento=10"_qs, u"jefe=2, 12"_qs, u"zelta_vovev=1"_qs, u"nombre_grupo=1"_qs, u"tipo_r=2"_qs,
          u"formato=.jpg"_qs, u"formato2=.jpg"_qs},
         u"1"_qs,
         okIndividual},
    };
    for (const Send& c : cases) {
        SCOPED_TRACE(c.name);
        app->server().reset();
        screens.calls.clear();
        // Everything that arrange may touch goes back to its start first. Without this, boss 2 of
        // the second case would still be held in the third, which needs none.
        screens.one.equipo = 1;
        screens.one.empresaId.clear();
        screens.two.foto = {};
        screens.two.fotoGrupo = {};
        client->jefeExterno = {};
        c.arrange(*client, screens);
        c.start(*client);
        Settle();
        EXPECT_EQ(FieldsOf(Last(Enviar)), c.fields);
        EXPECT_EQ(Last(Lista).value("interno_externo"), c.wall);
        QStringList calls = screens.calls;
        // Reloading the wall makes wall calls of its own, which are not the subject here. All of
        // them are dropped but CambiarEstadoBotones, which belongs to the send.
        calls.removeIf([](const QString& s) { return s.startsWith(u"muro.") && !s.contains(u"Estado"); });
        EXPECT_EQ(calls, c.calls);
        // The service stored it.
        const QString comentario = c.fields[3].mid(QStringLiteral("comentario=").size());
        // The comment text is the key of this look-up, so each case needs one that no other stored
        // recognition has. It is cut from the fourth field, so comentario must stay in that place
        // in the table.
        EXPECT_EQ(Db().scalar("SELECT count(*) FROM reco_reconocimientos WHERE comentario = ?", {comentario}).toInt(),
                  1);
    }
}

TEST_F(RecoClient, FailedSendsWarnAndKeepTheChoices)
{
    struct Case {
        const char* name;
        std::function<void()> fault;
        bool grupo;
        QStringList calls;
    };
    const QString route = Enviar;
    // The order of calls is not the same throughout. A refused group gives the button back before
    // the warning and then opens the gate; the other four cases warn first and do not call the
    // gate.
    const Case cases[] = {
        {"individual, refused",
         [] {},
         false,
         {u"paso3.loader(true)"_qs, u"paso3.loader(false)"_qs, u"paso3.PanelWarning()"_qs, u"paso3.boton(true)"_qs}},
        {"individual, no connection",
         [&] { app->server().fault(route, StandIn::Fault::ServerError()); },
         false,
         {u"paso3.loader(true)"_qs, u"paso3.loader(false)"_qs, u"paso3.PanelWarning()"_qs, u"paso3.boton(true)"_qs}},
        {"individual, empty",
         [&] { app->server().fault(route, StandIn::Fault::Empty()); },
         false,
         {u"paso3.loader(true)"_qs, u"paso3.loader(false)"_qs, u"paso3.PanelWarning()"_qs, u"paso3.boton(true)"_qs}},
        {"group, refused",
         [] {},
         true,
         {u"paso3.loader(true)"_qs, u"paso3.loader(false)"_qs, u"paso3.boton(true)"_qs, u"paso3.PanelWarning()"_qs,
          u"paso3.gate(true)"_qs}},
        {"group, no connection",
         [&] { app->server().fault(route, StandIn::Fault::ServerError()); },
         true,
         {u"paso3.loader(true)"_qs, u"paso3.loader(false)"_qs, u"paso3.PanelWarning()"_qs, u"paso3.boton(true)"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->server().reset();
        screens.calls.clear();
        c.fault();
        // An empty comment is refused by the service with "false".
        if (c.grupo)
            client->SetReconocimientoGrupoInternalExternal(1, u"3,4"_qs, 1, u""_qs, u"2"_qs, 9, 6, 1);
        else
            client->SetReconocimientoIndividualInternalExternal(1, 3, 1, u""_qs, u"2"_qs, 7, 1);
        Settle();
        EXPECT_EQ(screens.calls, c.calls);
        // A failed send does not reload the wall. Together with the lists above, which hold no
        // ResetParametros, this shows that the choices stay for another try.
        EXPECT_FALSE(Last(Lista).isValid());
    }
}

TEST_F(RecoClient, ADryRunSendsNothing)
{
    client->prueba = true;
    client->SetReconocimientoIndividualInternalExternal(1, 3, 1, u"Hola"_qs, u"2"_qs, 7, 1);
    client->SetReconocimientoGrupoInternalExternal(1, u"3,4"_qs, 1, u"Hola"_qs, u"2"_qs, 7, 6, 1);
    Settle();
    EXPECT_FALSE(Last(Enviar).isValid());
    // Not even the loader is called, so the flag has to be looked at before a send touches any
    // screen.
    EXPECT_THAT(screens.calls, testing::IsEmpty());
}

TEST_F(RecoClient, VerifyingPreparesStepTwoThenSlidesItIn)
{
    client->VerificarReconocimiento(3, 1);
    // Checked without letting time pass: step two is prepared within the call itself, before it
    // can be seen.
    EXPECT_EQ(screens.calls, (QStringList{u"paso2.OpcionesNuevasConductas()"_qs, u"paso2.InitGrupo()"_qs}));
    // The slide is due between 0.45 s and 0.55 s after the call. The two checks hold it to that
    // window, so a change to the delay shows up here.
    app->Advance(0.45s);
    EXPECT_EQ(screens.calls.size(), 2);
    app->Advance(0.1s);
    EXPECT_EQ(screens.calls.last(), u"paso1.OpenStepTwo()"_qs);
}

TEST_F(RecoClient, WallPagesReplaceAppendAndDropStaleTabs)
{
    client->GetInternalReconocimientos();
    Settle();
    // The old pictures are cleared only once a good reply is there, and the loading goes after the
    // new rows have been drawn.
    EXPECT_EQ(screens.calls,
              (QStringList{u"muro.cargando(true)"_qs, u"muro.ClearPictures()"_qs, u"muro.flags(false,true,true)"_qs,
                           u"muro.Init()"_qs, u"muro.cargando(false)"_qs}));
    ASSERT_EQ(client->reconocimientos_Nuevos_Internal_External.reconocimientos.size(), 30);

    for (int page = 2; page <= 3; ++page) {
        // The cursor is the id of the last row held, taken before the request because the reply
        // appends to the same list. The first page sends uid=0 instead.
        const int cursor = client->reconocimientos_Nuevos_Internal_External.reconocimientos.last().id;
        client->GetMasInternalReconocimientos();
        Settle();
        EXPECT_EQ(Last(Lista).value("uid"), QString::number(cursor));
    }
    // The first page gave 30 rows and the two after it bring the list to 75, which shows that they
    // are appended to it.
    EXPECT_EQ(client->reconocimientos_Nuevos_Internal_External.reconocimientos.size(), 75);

    // The internal tab asked, then the external one: the internal answer comes last and is dropped.
    screens.calls.clear();
    // The fault counts for one request only, so it delays the internal answer and lets the
    // external one through at once.
    app->server().fault(Lista, StandIn::Fault::Late(2s).once());
    client->GetInternalReconocimientos();
    // Lets the internal request leave first and use up the delay.
    app->Advance(0.1s);
    client->GetExternalReconocimientos();
    Settle();
    // Makes sure that the delayed answer has arrived before the checks; otherwise they could pass
    // because it had not come yet.
    app->Advance(2s);
    EXPECT_EQ(client->reconocimientos_Nuevos_Internal_External.reconocimientos.first().interno_externo, 2);
    // A dropped answer must not draw anything either, so only the external tab's Init is there.
    EXPECT_EQ(screens.Only(u"muro.Init"_qs).size(), 1);

    // A failure keeps what is held, and its loading indicator goes.
    for (const StandIn::Fault& fault : {StandIn::Fault::ServerError(), StandIn::Fault::Garbage()}) {
        screens.calls.clear();
        app->server().fault(Lista, fault);
        client->GetInternalReconocimientos();
        Settle();
        // The failed request was for the internal tab, but the external rows are what was held,
        // and they stay.
        EXPECT_EQ(client->reconocimientos_Nuevos_Internal_External.reconocimientos.first().interno_externo, 2);
        // There is no ClearPictures in between, so the pictures of the rows that stay are kept as
        // well.
        EXPECT_EQ(screens.calls, (QStringList{u"muro.cargando(true)"_qs, u"muro.cargando(false)"_qs}));
    }
}

TEST_F(RecoClient, ProfileListsTellWhenThereAreNone)
{
    struct Case {
        const char* name;
        std::function<void(ReconScWebservices&)> start;
        QStringList calls;
    };
    const QString tienes = u"perfil.sinRecibidos(true,Aún no tienes\n reconocimientos\n...)"_qs;
    // ResetValor gets the number of rows. Refresh gets that number and the list shown, 0 for
    // received and 1 for sent. Ten is a full first page, and an empty list still goes through the
    // same calls with 0.
    const Case cases[] = {
        {"own received",
         [](auto& c) { c.GetReconRecibidos(1); },
         {u"perfil.sinRecibidos(false)"_qs, u"perfil.ResetValor(10)"_qs, u"perfil.cargar(false)"_qs,
          u"perfil.Refresh(10,0)"_qs}},
        {"another's received, none",
         [](auto& c) { c.GetReconRecibidos(9); },
         {u"perfil.sinRecibidos(true,Aún no tiene\n reconocimientos\n...)"_qs, u"perfil.ResetValor(0)"_qs,
          u"perfil.cargar(false)"_qs, u"perfil.Refresh(0,0)"_qs}},
        {"sent",
         [](auto& c) { c.GetReconEnviados(1, 1); },
         {u"perfil.sinRecibidos(false)"_qs, u"perfil.ResetValor(10)"_qs, u"perfil.cargar(false)"_qs,
          u"perfil.Refresh(10,1)"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens.calls.clear();
        c.start(*client);
        Settle();
        EXPECT_EQ(screens.Only(u"perfil."_qs), c.calls);
    }
    // The case before this one found no received rows, so these are the sent ones: both lists are
    // held in the same member, whatever its name says.
    EXPECT_FALSE(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.isEmpty());

    // Felipe signed in: his own received list is empty, and so are his sent ones.
    ReconScWebservices::datosUsuario.id_usuario = 9;
    screens.calls.clear();
    // The same request for 9 gave "Aún no tiene" above, when user 1 was signed in. The notice
    // turns to "tienes" because the id asked for is now the user's own.
    client->GetReconRecibidos(9);
    Settle();
    EXPECT_EQ(screens.Only(u"perfil.sinRecibidos"_qs), QStringList{tienes});
    // Nothing of the list shown before may stay.
    EXPECT_TRUE(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.isEmpty());
    screens.calls.clear();
    client->GetReconEnviados(9, 1);
    Settle();
    EXPECT_EQ(screens.Only(u"perfil.sinRecibidos"_qs),
              QStringList{u"perfil.sinRecibidos(true,Aún no has hecho\n reconocimientos\n...)"_qs});
}

TEST_F(RecoClient, AFailedFirstProfilePageTellsNothingAndKeepsNoRows)
{
    struct Case {
        const char* name;
        std::function<void(ReconScWebservices&)> start;
    };
    const Case lists[] = {
        {"received", [](auto& c) { c.GetReconRecibidos(2); }},
        {"sent", [](auto& c) { c.GetReconEnviados(1, 1); }},
    };
    for (const Case& c : lists) {
        for (const StandIn::Fault& fault : {StandIn::Fault::ServerError(), StandIn::Fault::Garbage()}) {
            SCOPED_TRACE(c.name);
            // Fills the list first, so that there are rows which the failure has to remove.
            client->GetReconRecibidos(1);
            Settle();
            ASSERT_FALSE(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.isEmpty());
            screens.calls.clear();
            // The fault is used up by the request under test, so the load that opens the next
            // round gets a good reply.
            app->server().fault(Lista, fault.once());
            c.start(*client);
            Settle();
            // No "none" notice for a failure, and no row of the list shown before.
            EXPECT_EQ(screens.Only(u"perfil."_qs), QStringList{u"perfil.ListFailed()"_qs});
            // The wall keeps its rows after a failure, but a first profile page does not: the rows
            // held belong to another person or to the other list.
            EXPECT_TRUE(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.isEmpty());
        }
    }
}

TEST_F(RecoClient, FurtherProfilePagesAppendOrOnlyEndThePaging)
{
    client->GetReconRecibidos(1);
    Settle();
    const int first = int(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.size());
    ASSERT_EQ(first, 10);
    // Asking for the first page brings the total too, without a call of its own here. It counts
    // all internal recognitions received, not just the ten of the page.
    EXPECT_EQ(client->recoTotales.reconocimientos,
              Db().scalar("SELECT count(*) FROM reco_reconocidos x JOIN reco_reconocimientos r ON r.id = "
                          "x.id_reconocimiento WHERE x.id_usuario = 1 AND r.interno_externo = 1")
                  .toInt());

    screens.calls.clear();
    const QString last =
        QString::number(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.last().id);
    // The caller passes the cursor here, unlike GetMasInternalReconocimientos, which takes it from
    // the rows held.
    client->GetMoreReconRecibidos(1, last);
    Settle();
    EXPECT_EQ(Last(Lista).value("uid"), last);
    const int held = int(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.size());
    EXPECT_GT(held, first);
    // The counter and Refresh get the number of all rows held, old and new together, not the size
    // of the page that came.
    EXPECT_EQ(screens.Only(u"perfil."_qs),
              (QStringList{u"perfil.sinRecibidos(false)"_qs, "perfil.ResetValor(" + QString::number(held) + ")",
                           u"perfil.cargar(false)"_qs, "perfil.Refresh(" + QString::number(held) + ",0)"}));

    // Past the end the service answers "error": the list, the counter and the notice stay; only the paging ends.
    struct Case {
        const char* name;
        std::function<void(ReconScWebservices&)> start;
    };
    // Pages run down from the cursor, and 1 leaves nothing below it.
    const Case ends[] = {
        {"received", [](auto& c) { c.GetMoreReconRecibidos(1, u"1"_qs); }},
        {"sent", [](auto& c) { c.GetMoreReconEnviados(1, 1, u"1"_qs); }},
    };
    for (const Case& c : ends) {
        SCOPED_TRACE(c.name);
        screens.calls.clear();
        c.start(*client);
        Settle();
        EXPECT_EQ(screens.calls, QStringList{u"perfil.PagingEnded()"_qs});
        // Holds for the sent case as well, which would otherwise add to or empty the same list.
        EXPECT_EQ(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.size(), held);
    }

    // A failure takes the loading state away and changes nothing.
    screens.calls.clear();
    app->server().fault(Lista, StandIn::Fault::ServerError());
    client->GetMoreReconRecibidos(1, last);
    Settle();
    EXPECT_EQ(screens.calls, QStringList{u"perfil.ListFailed()"_qs});
}

TEST_F(RecoClient, ALateListForAnotherPersonIsDropped)
{
    // Only the first request, for person 1, is held back, so its answer comes after that for
    // person 9.
    app->server().fault(Lista, StandIn::Fault::Late(2s).once());
    client->GetReconRecibidos(1);
    app->Advance(0.1s);
    client->GetReconRecibidos(9);
    Settle();
    app->Advance(3s);
    // Person 9 has received nothing, so a single row in the list would have to come from the late
    // answer for person 1.
    EXPECT_TRUE(client->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos.isEmpty());
    EXPECT_EQ(screens.Only(u"perfil.Refresh"_qs), QStringList{u"perfil.Refresh(0,0)"_qs});
}

TEST_F(RecoClient, MedalsAreAnnouncedCountedAndSeen)
{
    client->IsMedal(1);
    Settle();
    EXPECT_EQ(screens.calls, QStringList{u"medalla.Init()"_qs});
    // IsMedal keeps the id of the medal it announces, and UpdateMedalla, which takes no argument,
    // marks that one as seen. The id is copied for the database check below.
    const int medal = client->medallaComite.id_medalla;
    EXPECT_GT(medal, 0);
    client->UpdateMedalla();
    Settle();
    EXPECT_EQ(Db().scalar("SELECT visto FROM reco_medallas WHERE id = ?", {medal}).toInt(), 1);

    screens.calls.clear();
    client->IsMedal(1); // none left: "false"
    client->IsMedal(9);
    Settle();
    EXPECT_THAT(screens.calls, testing::IsEmpty());

    client->GetMedallas(1);
    Settle();
    EXPECT_EQ(screens.calls, QStringList{u"perfil.SetMedallasComite()"_qs});
    ASSERT_EQ(client->medalsReco.medals.size(), 3);
    EXPECT_EQ(client->medalsReco.medals[0].cantidad, 2);
    screens.calls.clear();
    client->GetMedallas(9); // "error": the counts stay
    Settle();
    EXPECT_THAT(screens.calls, testing::IsEmpty());
    // These are still the three entries of user 1, although the last request was for user 9.
    EXPECT_EQ(client->medalsReco.medals.size(), 3);
}

TEST_F(RecoClient, ALikeIsSentOnce)
{
    // Picks a recognition that user 1 neither gave nor has liked yet, so that a like from user 1
    // must add exactly one row.
    const int id = Db().scalar("SELECT max(id) FROM reco_reconocimientos WHERE id_reconocedor <> 1 AND id NOT IN "
                               "(SELECT id_reconocimiento FROM reco_likes WHERE id_usuario = 1)")
                       .toInt();
    const int before = Db().scalar("SELECT count(*) FROM reco_likes WHERE id_reconocimiento = ?", {id}).toInt();
    client->DarLike(id, 1);
    Settle();
    EXPECT_EQ(Db().scalar("SELECT count(*) FROM reco_likes WHERE id_reconocimiento = ?", {id}).toInt(), before + 1);
    // The requests are counted as well as the rows, since the table alone need not show that a
    // like was sent twice.
    EXPECT_EQ(app->server().all(u"reconocimiento/post_like_reco.php"_qs).size(), 1);
}

// Starts each test with user 1's leader settings loaded. The team requests take id_user and
// type_selection from them, so without this step they would go out with the wrong fields.
class RecoTeam : public RecoClient {
protected:
    void SetUp() override
    {
        RecoClient::SetUp();
        client->GetInfoLeader();
        Settle();
        // A fatal failure in SetUp keeps the test body from running, so no test of this group goes
        // on without its leader.
        ASSERT_EQ(client->leaderInfo.user.id_user, u"1"_qs);
        // Removes the calls made by loading the leader, so that the tests can compare the whole
        // list.
        screens.calls.clear();
    }
    // The period is named by a date in the current year as Clock gives it. The initialiser runs
    // when the fixture is constructed, before SetUp builds the app.
    const QString date = QString::number(Clock::Today().year()) + u"-01-02"_qs;
};

TEST_F(RecoTeam, TheLeaderAnswerShowsMyTeam)
{
    Reco::ReconScMain home;
    // The load in SetUp ran without this home, so the leader is asked for again to let the answer
    // reach its buttons.
    client->scMain = &home;
    client->GetInfoLeader();
    Settle();
    EXPECT_TRUE(home.showBtnsGrupal->at(3));
    EXPECT_EQ(screens.calls, QStringList{u"equipo.CrearPeriodos()"_qs});

    // User 6 is not a leader: the answer carries err 404. The home is the same as before, so the
    // button has to be switched off, not just left alone.
    ReconScWebservices::datosUsuario.id_usuario = 6;
    client->GetInfoLeader();
    Settle();
    EXPECT_FALSE(home.showBtnsGrupal->at(3));
    EXPECT_EQ(client->leaderInfo.err, u"404"_qs);
}

TEST_F(RecoTeam, TheAvailableCountIsTheMaximumLessTheSelected)
{
    Db().exec("UPDATE reco_lideres SET max_users = 10 WHERE id_usuario = 1");
    // Four members selected out of the maximum of 10 leave 6.
    for (int id : {3, 4, 5, 10})
        Db().exec("INSERT INTO reco_seleccion VALUES (1, ?, ?)", {id, date});
    client->GetTeamMaxQuant(date);
    Settle();
    // One call brings both numbers. The maximum is shown as soon as it is known, and the client
    // then asks for the selected count by itself and shows the difference.
    EXPECT_EQ(screens.calls, (QStringList{u"equipo.cantidad(10)"_qs, u"equipo.cantidad(6)"_qs}));
    EXPECT_EQ(screens.team.CantidadDisponible(), 6);
}

TEST_F(RecoTeam, ASentPeriodLocksTheListsAndStaysLocked)
{
    // Nothing has been sent for this period yet, so the first status leaves the buttons on (true).
    // The row added to reco_envios below turns the second one to false.
    client->GetTeamStatus(date);
    Settle();
    Db().exec("INSERT INTO reco_envios VALUES (1, ?, '3,4')", {date});
    client->GetTeamStatus(date);
    Settle();
    // Needs no Settle(): it repeats the last known status without asking the server, so a locked
    // period stays locked.
    client->GetOfflineTeamStatus();
    EXPECT_EQ(screens.Only(u"equipo.CambioBotonesTeam"_qs),
              (QStringList{u"equipo.CambioBotonesTeam(true)"_qs, u"equipo.CambioBotonesTeam(false)"_qs,
                           u"equipo.CambioBotonesTeam(false)"_qs}));
}

TEST_F(RecoTeam, SelectingAndRemovingGoThroughOneRouteAndReloadBothLists)
{
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "select" : "remove");
        screens.calls.clear();
        // Both passes make exactly the same call. The first selects person 4 and the second
        // removes the same person, so the selected list holds 1 and then 0.
        client->SaveUserSelected(date, 4);
        Settle();
        // The two reloads are separate requests, and the order of their answers is left open.
        EXPECT_THAT(screens.calls,
                    testing::UnorderedElementsAre(u"equipo.CrearSeleccionados()"_qs, u"equipo.CrearReconocidos()"_qs));
        EXPECT_EQ(client->userListSelected.users.size(), pass == 0 ? 1 : 0);
    }
    // A failed save gives the count back.
    screens.calls.clear();
    app->server().fault(u"reconocimiento/miequipo/post_save_selected_user.php"_qs, StandIn::Fault::ServerError());
    client->SaveUserSelected(date, 4);
    Settle();
    // Neither list is reloaded after a failure; the screen only gets the id whose change did not
    // go through.
    EXPECT_EQ(screens.calls, QStringList{u"equipo.SaveFailed(4)"_qs});
}

TEST_F(RecoTeam, SendingJoinsTheSelectedIds)
{
    struct Case {
        QList<int> ids;
        const char* users;
    };
    // An empty selection is sent too, with an empty users field, and makes the same screen calls.
    const Case cases[] = {{{5, 12, 40}, "5,12,40"}, {{}, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.users);
        // The list is filled by hand, so the ids need not be selected on the server. They are
        // joined with commas in the order held.
        client->userListSelected.users.clear();
        for (int id : c.ids) {
            Reco::UserListAvailable_UserReco member;
            member.id_user = id;
            client->userListSelected.users.append(member);
        }
        screens.calls.clear();
        client->SendUsersSelected(date);
        Settle();
        EXPECT_EQ(Last(u"reconocimiento/miequipo/post_send_selected_users.php"_qs).value("users"),
                  QString::fromLatin1(c.users));
        EXPECT_EQ(screens.calls, (QStringList{u"equipo.CrearPanelEnviar()"_qs, u"equipo.CrearReconocimientos()"_qs}));
    }
}

TEST_F(RecoTeam, ALateReplyForAnotherPeriodIsDropped)
{
    const QString other = QString::number(Clock::Today().year()) + u"-04-02"_qs;
    app->server().fault(u"reconocimiento/miequipo/post_get_users_recognized_inrange.php"_qs,
                        StandIn::Fault::Late(2s).once());
    // This request takes the delay, so its answer comes back when the other period is already the
    // one asked for.
    client->GetUserListAvailable(date);
    app->Advance(0.1s);
    client->GetUserListAvailable(other);
    Settle();
    app->Advance(3s);
    // Two answers arrived but only one was drawn: the date sent with a request decides whether its
    // answer still counts.
    EXPECT_EQ(screens.Only(u"equipo.CrearReconocidos"_qs).size(), 1);
    EXPECT_EQ(Last(u"reconocimiento/miequipo/post_get_users_recognized_inrange.php"_qs).value("date"), other);
}

TEST_F(RecoTeam, FailuresTakeTheLoadingAway)
{
    const QString route = u"reconocimiento/miequipo/post_get_user_recognitions.php"_qs;
    for (const StandIn::Fault& fault : {StandIn::Fault::ServerError(), StandIn::Fault::Garbage()}) {
        screens.calls.clear();
        app->server().fault(route, fault);
        client->GetRecoUserSelected(date, 4);
        Settle();
        // A server error and an unreadable body end in the same single call, and nothing is drawn
        // from either.
        EXPECT_EQ(screens.calls, QStringList{u"equipo.RequestFailed()"_qs});
    }
}

} // namespace
