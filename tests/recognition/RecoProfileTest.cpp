/*
 * Drives the profile view of the recognition section from user taps down to the HTTP queries and
 * back to the rows on screen. A test starts a Driver, opens the section, taps or calls into the
 * view, lets Settle run the replies and the delayed rows out, then compares queries, row counts
 * and texts. The helpers look the section up at the moment of the call, so they need Open to have
 * run first. Faults are put on the server ahead of the request they should hit. The closing test
 * needs no application: it calls the row builder directly with a fixed clock.
 */
#include "RecoJourney.h"

#include "engine/Sound.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/profile/ItemReconocimiento.h"
#include "recognition/profile/ReconocimientosCreator.h"
#include "recognition/profile/ScMedallasComite.h"
#include "recognition/wall/MuroManager.h"
#include "server/Db.h"
#include "support/Printers.h"

#include <QQuickItem>
#include <QVariantMap>

#include <gmock/gmock.h>

using namespace RecoJourney;
using Reco::ItemReconocimiento;
using Reco::ReconocimientosCreator;

namespace {

// The wall asks this same path with tipo=0, the profile with tipo=1 for received and tipo=2 for
// sent. Reading the last request on it therefore makes sense once the profile's own request has
// gone out.
const QString listPath = u"reconocimiento/get_reconocimientos_update_externo.php"_qs;

// The helpers are static and keep nothing between calls, so lambdas without a capture can use
// them, as the table of cases in NoneAndFailures does.
class RecoProfile : public Journey {
protected:
    static ReconocimientosCreator* perfil() { return &Section()->perfil; }
    static Reco::ReconScWebservices* client() { return &Section()->client; }
    // Hands out the client's own list by reference, not a copy. Another request may change it, so
    // a value needed afterwards has to be taken first, as lastId is in the paging test.
    static QList<Reco::UsuariosReconocidosInternosExternos>& held()
    {
        return client()->reconocimientos_Nuevos_Internal_External_Recibidos.reconocimientos;
    }
    // Lets a profile request finish completely. The 1.6 s after the last reply cover the one
    // second delay of the rows and the half second fade, with 0.1 s to spare. A failed wait leaves
    // this helper, not the test that called it.
    static void Settle(Driver& app)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 5s));
        // The rows come a second after the reply, and the loading overlay fades in half a second.
        app.Advance(1.6s);
    }
    /// The profile list's last row is laid out: the list asks for its next page, if any.
    static void ShowLast(Driver& app)
    {
        // The list is a QML item, so its method is called by name through the meta-object. The
        // short advance afterwards gives it frames in which to lay out the last row, which is what
        // triggers the request.
        QQuickItem* list = Section()->findChild<QQuickItem*>(u"recoPerfilLista"_qs);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        app.Advance(0.1s);
    }
    // Turns the medal places into short texts: the count where a medal is lit, "-" where it is
    // dim. One comparison thus checks the number of places, their order and their light: {"2",
    // "1", "1"} means three lit places.
    static QStringList Medals()
    {
        QStringList out;
        for (const QVariant& m : *perfil()->iconMedals) {
            const QVariantMap medal = m.toMap();
            out << (medal.value(u"lit"_qs).toBool() ? medal.value(u"count"_qs).toString() : u"-"_qs);
        }
        return out;
    }
    // The wall's own requests are on the same path and are counted too, so tests compare the
    // number before and after a step instead of expecting a fixed one.
    static int ListGets(const Driver& app) { return int(app.server().all(listPath).size()); }
};

// Follows one's own received list from its first page to the reported total, then checks that
// paging stops there, and ends with the detail window of a row.
TEST_F(RecoProfile, OwnReceivedPagesByTenWithCounterAndMedals)
{
    Driver app(Options());
    Open(app);
    app.Tap(u"Mi perfil"_qs);
    Settle(app);
    // uid=0 asks from the start of the list, since no row is held yet; limite=10 is the page size
    // that the counts below rely on.
    EXPECT_EQ(app.server().last(listPath).rawQuery, "tipo=1&id_usuario=1&uid=0&limite=10&interno_externo=1");
    EXPECT_EQ(app.server().last(u"reconocimiento/get_total.php"_qs).rawQuery, "tipo=1&id_usuario=1&interno_externo=1");
    EXPECT_EQ(app.server().last(u"reconocimiento/get_medallas_reco.php"_qs).rawQuery, "id_usuario=1");
    // Fatal on a mismatch, because the next lines read row 0 and the first held record.
    ASSERT_EQ(perfil()->Count(), 10);
    EXPECT_EQ(perfil()->Row(0)->textoItemText,
              u"Has sido <sprite=0> por <font=Display-Bold>"_qs + held()[0].nombre_valor);
    // The counter follows the rows loaded so far. It reads 10 here although the reported total,
    // checked below, is higher.
    EXPECT_EQ(*perfil()->reconocimientosText, u"10"_qs);
    // Camila's medals: two of the first kind, one of each other.
    EXPECT_EQ(Medals(), (QStringList{u"2"_qs, u"1"_qs, u"1"_qs}));
    EXPECT_TRUE(perfil()->nombreText->startsWith(u"Camila Rojas"_qs));
    EXPECT_EQ(*perfil()->canvasCargandoRecibidos, 0);
    app.Snap(u"perfil-recibidos"_qs);

    // Each time the last row shows, the next ten after the last held one, until the reported total.
    const int total = client()->recoTotales.reconocimientos;
    // A precondition on the server's data: with ten or fewer there would be no second page to
    // test.
    ASSERT_GT(total, 10);
    // Taken before the next page is asked for, because the last held record is a different one
    // afterwards. Its id is the cursor that the next request must carry as uid.
    const int lastId = held().last().id;
    ShowLast(app);
    Settle(app);
    EXPECT_EQ(app.server().last(listPath).value(u"uid"_qs), QString::number(lastId));
    // The second page may be a short one: a total of 14 gives 14 rows here, a total of 25 gives
    // 20.
    EXPECT_EQ(perfil()->Count(), std::min(total, 20));
    EXPECT_EQ(*perfil()->reconocimientosText, QString::number(std::min(total, 20)));
    // Brings in the remaining pages one at a time: with a total of 25 the count goes from 20 to 25
    // and the loop ends. With 20 or fewer it does not run.
    while (perfil()->Count() < total) {
        ShowLast(app);
        Settle(app);
    }
    EXPECT_EQ(perfil()->Count(), total);
    // With the total reached, showing the last row again must send nothing. Going to the top and
    // back down makes the list show its end a second time, so a repeated request would raise this
    // count.
    const int gets = ListGets(app);
    ShowLast(app);
    QMetaObject::invokeMethod(Section()->findChild<QQuickItem*>(u"recoPerfilLista"_qs), "positionViewAtBeginning");
    app.Advance(0.1s);
    ShowLast(app);
    Settle(app);
    EXPECT_EQ(ListGets(app), gets);

    // A row's detail.
    QMetaObject::invokeMethod(Section()->findChild<QQuickItem*>(u"recoPerfilLista"_qs), "positionViewAtBeginning");
    app.Advance(0.1s);
    // Opened by row index instead of a tap, so the test does not depend on where the row lies on
    // screen. The 0.6 s let the window finish opening.
    perfil()->MostrarInfo(0);
    app.Advance(0.6s);
    EXPECT_TRUE(app.Shows(u"Otorgado por\n"_qs + perfil()->Row(0)->nombre_lider));
    EXPECT_TRUE(*perfil()->ventanaInfo.active);
    app.Snap(u"perfil-detalle"_qs);
    app.Tap(u"Cerrar"_qs);
    // The window stays active while it closes, so its state is read after the closing has run.
    app.Advance(0.6s);
    EXPECT_FALSE(*perfil()->ventanaInfo.active);
}

// Switches the sent list from staff to contractors, then leaves and reopens it to check that the
// choice of contractors is not carried over.
TEST_F(RecoProfile, OwnSentSwitchesBetweenStaffAndContractors)
{
    Driver app(Options());
    Open(app);
    app.Tap(u"Mi perfil"_qs);
    Settle(app);
    app.Tap(u"Enviados"_qs);
    Settle(app);
    EXPECT_EQ(app.server().last(listPath).rawQuery, "tipo=2&id_usuario=1&uid=0&limite=10&interno_externo=1");
    // The total must be asked for the same kind of list as the rows, or the paging would stop at
    // the wrong count.
    EXPECT_EQ(app.server().last(u"reconocimiento/get_total.php"_qs).value(u"tipo"_qs), u"2"_qs);
    ASSERT_GT(perfil()->Count(), 0);
    EXPECT_TRUE(perfil()->Row(0)->textoItemText.startsWith(u"Has <sprite=0> a <font=Display-Bold>"_qs));
    EXPECT_TRUE(app.Shows(u"Dotación"_qs));
    app.Snap(u"perfil-enviados"_qs);

    app.Tap(u"Contratistas"_qs);
    Settle(app);
    // Switching keeps tipo=2 and changes interno_externo from 1 to 2. uid is 0 again, so the
    // contractors start at their own first page and not after the last staff row.
    EXPECT_EQ(app.server().last(listPath).rawQuery, "tipo=2&id_usuario=1&uid=0&limite=10&interno_externo=2");
    EXPECT_TRUE(*perfil()->externo);
    EXPECT_EQ(*perfil()->btnLider, 1);
    ASSERT_GT(perfil()->Count(), 0);
    // The record itself says it concerns a contractor, which shows that the rows come from the new
    // answer and are not left over from the staff list.
    EXPECT_EQ(held()[0].interno_externo, 2);
    app.Snap(u"perfil-enviados-externos"_qs);

    // Opened again, the sent list is internal, and so are its further pages.
    app.Tap(u"Recibidos"_qs);
    Settle(app);
    app.Tap(u"Enviados"_qs);
    Settle(app);
    EXPECT_FALSE(*perfil()->externo);
    EXPECT_EQ(app.server().last(listPath).value(u"interno_externo"_qs), u"1"_qs);
    // A further page is requested separately from the first one, so it has to pick up the reset
    // choice as well.
    ShowLast(app);
    Settle(app);
    EXPECT_EQ(app.server().last(listPath).value(u"interno_externo"_qs), u"1"_qs);
    // A uid other than 0 proves that the request just checked was a further page and not the first
    // page seen again.
    EXPECT_NE(app.server().last(listPath).value(u"uid"_qs), u"0"_qs);
}

// Goes from a wall row to that person's profile and back to one's own, checking that the queries,
// the card and the sentences follow the person shown.
TEST_F(RecoProfile, AColleagueOpenedFromTheWall)
{
    Driver app(Options());
    Open(app);
    // Wall row 1 recognises a colleague; his picture opens his received recognitions.
    Reco::MuroManager* muro = &Section()->muro;
    // Copied by value, so that the expected name and id stay the same whatever happens to the
    // wall's rows once the profile opens.
    const Reco::ReconWallItem row = *muro->Row(1);
    // Guards the server's data: the steps below need a row that recognises a single person with a
    // profile to open.
    ASSERT_EQ(row.modalidad, 1);
    // The first argument is the row, the second the list's position mode, where 1 is Center.
    // Centring keeps the picture clear of the screen's edges for the tap.
    QMetaObject::invokeMethod(Section()->findChild<QQuickItem*>(u"recoMuro"_qs), "positionViewAtIndex", Q_ARG(int, 1),
                              Q_ARG(int, 1));
    // The row offers the profile link once its VerPerfil role turns true, so the tap has to wait
    // for it.
    ASSERT_TRUE(
        app.AdvanceUntil([muro] { return muro->data(muro->index(1), Reco::MuroManager::VerPerfil).toBool(); }, 5s));
    app.Tap(u"Ver perfil de "_qs + row.nombre_reconocido);
    Settle(app);
    EXPECT_EQ(*Section()->seccion, 1);
    // For someone else's profile the view drops what belongs to its owner: isLider is false and
    // the tab for sent recognitions is not shown.
    EXPECT_FALSE(*perfil()->isLider);
    EXPECT_EQ(perfil()->Persona(), row.id_reconocido);
    EXPECT_EQ(app.server().last(listPath).value(u"id_usuario"_qs), QString::number(row.id_reconocido));
    EXPECT_EQ(app.server().last(u"reconocimiento/get_medallas_reco.php"_qs).rawQuery,
              "id_usuario=" + QByteArray::number(row.id_reconocido));
    EXPECT_TRUE(perfil()->nombreText->startsWith(row.nombre_reconocido));
    EXPECT_FALSE(perfil()->usuarioImagen->isNull()) << "the card shows the row's picture";
    EXPECT_FALSE(app.Shows(u"Enviados"_qs));
    ASSERT_GT(perfil()->Count(), 0);
    // Refers into the held list, which is fine here because no request is made before its last
    // use. The sentence is in the third person and names the recipient, where one's own list says
    // "Has sido".
    const Reco::ReconocidoInternalExternal& p = held()[0].reconocido.first();
    EXPECT_EQ(perfil()->Row(0)->textoItemText,
              u"<font=Display-Bold>"_qs + p.primer_nombre_usuario + u' ' + p.apellido_pat_usuario
                  + u"</font> ha sido <sprite=0> por "
                    "<font=Display-Bold>"_qs
                  + held()[0].nombre_valor);
    app.Snap(u"perfil-otro"_qs);

    // His list has no total of its own: a short page is its last.
    if (perfil()->Count() < 10) {
        const int gets = ListGets(app);
        ShowLast(app);
        Settle(app);
        EXPECT_EQ(ListGets(app), gets);
    }

    // Back home, one's own received view shows one's own card and none of his medals.
    app.Back();
    // Waits for the slide back to end before the next tap. The wall was scrolled to row 1, so it
    // is also moved to its top to bring the profile button into view.
    app.Advance(0.6s);
    QMetaObject::invokeMethod(Section()->findChild<QQuickItem*>(u"recoMuro"_qs), "positionViewAtBeginning");
    app.Advance(0.1s);
    app.Tap(u"Mi perfil"_qs);
    // None of his rows stays while hers load.
    EXPECT_EQ(perfil()->Count(), 0);
    Settle(app);
    EXPECT_TRUE(*perfil()->isLider);
    EXPECT_TRUE(perfil()->nombreText->startsWith(u"Camila Rojas"_qs));
    EXPECT_EQ(*perfil()->usuarioImagen, ProfileManager::GetUserPic()) << "one's own picture, not his";
}

/// What each list answered "error" shows, and what a failure leaves.
TEST_F(RecoProfile, NoneAndFailures)
{
    Driver app(Options());
    Open(app);
    app.Tap(u"Mi perfil"_qs);
    Settle(app);
    // Rows have to be there first; otherwise the count of 0 below would not show that they were
    // removed.
    ASSERT_EQ(perfil()->Count(), 10);

    // Felipe has none: the rows shown before go, and the medals stay dim.
    perfil()->DatosOtroUsuario(9, u"Felipe Núñez"_qs, u"Mantenedor Mecánico"_qs, u"Faena Cerro Alto"_qs, {}, {});
    Settle(app);
    EXPECT_EQ(perfil()->Count(), 0);
    EXPECT_TRUE(*perfil()->sinRecibidos);
    EXPECT_EQ(*perfil()->sinRecibidosText, u"Aún no tiene\n reconocimientos\n..."_qs);
    // With nothing to count the counter is blank, not "0".
    EXPECT_EQ(*perfil()->reconocimientosText, QString());
    EXPECT_EQ(Medals(), (QStringList{u"-"_qs, u"-"_qs, u"-"_qs}));
    EXPECT_EQ(*perfil()->canvasCargandoRecibidos, 0);
    app.Snap(u"perfil-sin-reconocimientos"_qs);

    // Pairs a way of opening a list with the message expected when it is empty. The last two cases
    // open the same list and differ in the reply: a single character counts as none, just as
    // "error" does.
    const struct {
        const char* name;
        std::function<void()> open;
        QString text;
    } none[] = {
        {"own received", [] { perfil()->DatosUsuarioRecibidos(); }, u"Aún no tienes\n reconocimientos\n..."_qs},
        {"own sent", [] { perfil()->DatosUsuario(); }, u"Aún no has hecho\n reconocimientos\n..."_qs},
        {"one character", [] { perfil()->DatosUsuario(); }, u"Aún no has hecho\n reconocimientos\n..."_qs},
    };
    for (const auto& c : none) {
        SCOPED_TRACE(c.name);
        // Set before the list is opened, because opening it sends the request. The reply is chosen
        // by the case's name: "x" for the one-character case, "error" for the others.
        app.server().fault(listPath, StandIn::Fault::Says(QByteArray(c.name) == "one character" ? "x" : "error"));
        c.open();
        Settle(app);
        EXPECT_EQ(perfil()->Count(), 0);
        EXPECT_TRUE(*perfil()->sinRecibidos);
        EXPECT_EQ(*perfil()->sinRecibidosText, c.text);
        // Lifted at the end of the round, so that after the last one the list below gets its
        // normal first page.
        app.server().clearFaults();
    }

    // A further page answered "error" only ends the paging: the rows and the count stay, and it is not asked
    // again.
    perfil()->DatosUsuarioRecibidos();
    Settle(app);
    ASSERT_EQ(perfil()->Count(), 10);
    // Placed after the first page has arrived, so the error meets the further page and the ten
    // rows are there to be kept.
    app.server().fault(listPath, StandIn::Fault::Says("error"));
    ShowLast(app);
    Settle(app);
    EXPECT_EQ(perfil()->Count(), 10);
    EXPECT_EQ(*perfil()->reconocimientosText, u"10"_qs);
    // The message for an empty list must stay away: "error" means none on a first page, but the
    // end of the list on a later one.
    EXPECT_FALSE(*perfil()->sinRecibidos);
    EXPECT_EQ(*perfil()->canvasCargandoRecibidos, 0);
    const int gets = ListGets(app);
    QMetaObject::invokeMethod(Section()->findChild<QQuickItem*>(u"recoPerfilLista"_qs), "positionViewAtBeginning");
    app.Advance(0.1s);
    ShowLast(app);
    Settle(app);
    EXPECT_EQ(ListGets(app), gets);

    // A medal kind without a place is skipped; the others light.
    app.server().fault(u"reconocimiento/get_medallas_reco.php"_qs,
                       StandIn::Fault::Says(R"({"medals":[{"id":7,"cantidad":2},{"id":2,"cantidad":1}]})"));
    perfil()->DatosUsuarioRecibidos();
    Settle(app);
    // Kind 7 has no place and leaves no trace. Kind 2 lights the second place with its count of 1,
    // and the first and third stay dim.
    EXPECT_EQ(Medals(), (QStringList{u"-"_qs, u"1"_qs, u"-"_qs}));
    app.server().clearFaults();

    // A failed first page takes the loading overlay away and shows no message.
    app.server().fault(listPath, StandIn::Fault::ServerError());
    perfil()->DatosUsuario();
    Settle(app);
    EXPECT_EQ(*perfil()->canvasCargandoRecibidos, 0);
    // The faded overlay alone would not show that loading has ended, so the two flags behind it
    // are checked as well.
    EXPECT_FALSE(*perfil()->loadingOnRecibidos);
    EXPECT_FALSE(*perfil()->cargarReconocimientos);
    EXPECT_EQ(perfil()->Count(), 0);
}

// Asks for another person's list with a delayed reply, then for one's own, so that the replies
// arrive in the opposite order to the requests.
TEST_F(RecoProfile, ALateListOfAnotherPersonIsDropped)
{
    Driver app(Options());
    Open(app);
    app.Tap(u"Mi perfil"_qs);
    Settle(app);
    app.server().fault(listPath, StandIn::Fault::Late(2s));
    perfil()->DatosOtroUsuario(15, u"Uno"_qs, {}, {}, {}, {});
    app.Advance(0.5s);
    // Cleared before one's own list is asked for, so that this second request is answered promptly
    // and the delayed one comes in after it.
    app.server().clearFaults();
    perfil()->DatosUsuarioRecibidos();
    Settle(app);
    // Extra time beyond Settle: rows come a second after their reply, so wrongly accepted ones
    // would have appeared by now.
    app.Advance(2s);
    EXPECT_EQ(perfil()->Persona(), 1);
    ASSERT_GT(perfil()->Count(), 0);
    // One's own rows begin with "Has sido", another person's with the name, so a single row from
    // the late reply would be noticed.
    for (int k = 0; k < perfil()->Count(); ++k)
        EXPECT_TRUE(perfil()->Row(k)->textoItemText.startsWith(u"Has sido"_qs));
}

// Follows the medal through its three states, in, mid and out, and checks which touches count and
// when the server is told.
TEST_F(RecoProfile, ANewMedalIsAnnouncedOnceAndTappedAway)
{
    Driver app(Options());
    // Remembers how many sounds had played before the section opened, so that the check below
    // looks at later ones.
    const qsizetype sounds = Sound::Played().size();
    // Keeps the announcement open; by default Open would tap it away before the test could look at
    // it.
    Open(app, true);
    Reco::ScMedallasComite* medal = &Section()->medalla;
    app.Advance(1.2s);
    ASSERT_TRUE(*medal->active);
    EXPECT_NEAR(*medal->alpha, 1, 0.01);
    EXPECT_TRUE(app.Shows(u"¡Ganaste una medalla del comité!"_qs));
    // A touch before the medal has played does not stop it.
    app.TapAt({540, 960});
    EXPECT_EQ(*medal->estado, u"MedallaOro_in"_qs);
    ASSERT_TRUE(app.AdvanceUntil([medal] { return *medal->isPlay; }, 3s));
    // isPlay turns true as the medal reaches its middle state, and from then on a touch sends it
    // away.
    EXPECT_EQ(*medal->estado, u"MedallaOro_mid"_qs);
    app.Snap(u"medalla"_qs);
    app.TapAt({540, 960});
    EXPECT_EQ(*medal->estado, u"MedallaOro_out"_qs);
    // The touch by itself does not mark the medal as seen. The request has been sent by the time
    // the animation has ended and the replies are in.
    EXPECT_TRUE(app.server().all(u"reconocimiento/update_visto_medalla.php"_qs).isEmpty());
    ASSERT_TRUE(app.AdvanceUntil([medal] { return !*medal->active; }, 3s));
    // It lands on the home's medal, which bounces down and back.
    app.Advance(0.2s);
    // The home's medal rests at 8. A value above 9 after 0.2 s catches it on its way down, and 0.6
    // s later it must be back.
    EXPECT_GT(*Section()->muro.medallaY, 9);
    app.Advance(0.6s);
    EXPECT_NEAR(*Section()->muro.medallaY, 8, 0.01);
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 3s));
    EXPECT_EQ(app.server().last(u"reconocimiento/update_visto_medalla.php"_qs).rawQuery, "id_medalla_usuario=4");
    EXPECT_THAT(Sound::Played().mid(sounds),
                testing::IsSupersetOf({u"qrc:/Velunda/Recognition/sounds/medal_in.wav"_qs,
                                       u"qrc:/Velunda/Recognition/sounds/medal_out.wav"_qs}));
    // The home takes taps again.
    app.Tap(u"Mi perfil"_qs);
    EXPECT_EQ(*Section()->seccion, 1);
    // Reads the server's table for the same id 4 as in the query, so the medal is known to be
    // stored as seen and not merely reported.
    EXPECT_EQ(app.server().db().scalar("SELECT visto FROM reco_medallas WHERE id = 4"), 1);
}

TEST_F(RecoProfile, AMedalCheckAnsweredFalseAnnouncesNothing)
{
    Driver app(Options());
    app.server().fault(u"reconocimiento/is_medal.php"_qs, StandIn::Fault::Says("false"));
    Open(app, true);
    // Longer than the 1.2 s in which the test above sees its announcement, so a missing one here
    // is not just late.
    app.Advance(1.5s);
    EXPECT_FALSE(*Section()->medalla.active);
}

// Checks the texts of a row without starting the application. The clock is passed in, so the
// results do not depend on the day the test runs.
TEST(RecoProfileRules, DatesAndSentences)
{
    const QDateTime now(QDate(2027, 4, 14), QTime(10, 0));
    // Both sides of the one-year limit: 364 days before 14 April 2027 is 15 April 2026, written
    // without its year; 365 days before is 14 April 2026, and the year is added.
    EXPECT_EQ(ItemReconocimiento::Fecha(now.addDays(-364).toString(u"yyyy-MM-dd HH:mm:ss"_qs), now), u"15 de abril"_qs);
    EXPECT_EQ(ItemReconocimiento::Fecha(now.addDays(-365).toString(u"yyyy-MM-dd HH:mm:ss"_qs), now),
              u"14 de abril del 2026"_qs);
    EXPECT_EQ(ItemReconocimiento::Fecha(u"2021-03-03 08:00:00"_qs, now), u"03 de marzo del 2021"_qs);
    // Text that is not a date gives an empty string.
    EXPECT_EQ(ItemReconocimiento::Fecha(u"--"_qs, now), QString());

    Reco::ReconocidoInternalExternal p;
    p.nombre_gerencia = u"Gerencia Mina"_qs;
    p.acronimo = u"MDN"_qs;
    p.primer_nombre_usuario = u"Rosa"_qs;
    p.apellido_pat_usuario = u"Araya"_qs;
    Reco::UsuariosReconocidosInternosExternos r;
    r.tipo_rec = 2;
    r.interno_externo = 1;
    r.nombre_valor = u"Enfoque"_qs;
    r.reconocido = {p};
    // With tipo_rec 2 the sentence names the group and leaves out the personal name, although the
    // record has one. For interno_externo 1 the name is nombre_gerencia, for 2 it is acronimo.
    EXPECT_EQ(ItemReconocimiento::SetData(r, 1, false, now).textoItemText,
              u"Has <sprite=0> a <font=Display-Bold>Gerencia Mina </font> por <font=Display-Bold>Enfoque"_qs);
    r.interno_externo = 2;
    EXPECT_EQ(ItemReconocimiento::SetData(r, 1, false, now).nombre_grupo, u"MDN"_qs);
    EXPECT_EQ(ItemReconocimiento::SetData(r, 1, false, now).textoItemText,
              u"Has <sprite=0> a <font=Display-Bold>MDN </font> por <font=Display-Bold>Enfoque"_qs);
    // An empty group photo counts as none: the recipient's picture is used.
    p.img_perfil_usuario = u"http://x/p.png"_qs;
    // The list holds its own copy of p, made before the picture was set, so the changed record has
    // to be put in again.
    r.reconocido = {p};
    r.img_grupo = QString();
    EXPECT_EQ(ItemReconocimiento::SetData(r, 0, true, now).urlFotoPerfil, u"http://x/p.png"_qs);
    EXPECT_EQ(ItemReconocimiento::SetData(r, 0, true, now).cantidadLikesText, u"+0 <sprite=1>"_qs);
    // Without a recipient the row is still built, and its recipient id is 0.
    r.reconocido.clear();
    EXPECT_EQ(ItemReconocimiento::SetData(r, 0, false, now).id_reconocido_fk, 0);
}

} // namespace
