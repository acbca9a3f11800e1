/*
 * Drives the voting section inside the running app, from choosing candidates and confirming to
 * sending, failing and coming back. Tests mix real taps with direct calls on the section's
 * manager, which the fixture looks up afresh through vote(); that lookup gives null once the
 * section has closed, so the other helpers need it open. What was sent is read back from the
 * requests the test server recorded. The server also keeps the vote, and that is what closes the
 * next visit and refuses a second send.
 */
#include "SurveysJourney.h"

#include "core/ui/GenericLoading.h"
#include "people/vote/QNVotaManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"

namespace {

const QString Election = QStringLiteral("qnvota/get_qnvota.php");
const QString Vote = QStringLiteral("qnvota/post_qnvota.php");
const QString NoConnection = QStringLiteral("No se pudo enviar tu voto.\nRevisa tu conexión e inténtalo nuevamente.");
const QString Later = QStringLiteral("No se pudo enviar tu voto.\nInténtalo mas tarde.");

class Votaciones : public SurveysJourney {
protected:
    static QNVotaManager* vote() { return section<QNVotaManager>("QNVota"); }
    static QNVotaCandidatoManager& candidates() { return vote()->candidatoManager; }
    // The instance is tested first, so an overlay that does not exist counts as not shown.
    static bool loadingShown() { return GenericLoading::instance && *GenericLoading::instance->isEnabled; }

    static void openVote(Driver& app) { openModule(app, "Votaciones", "QNVota"); }

    /// Opens the vote again after leaving it.
    static void reopen(Driver& app)
    {
        // Leaves out the ArriveHome step of openModule, because the app is already on the home
        // once the section has closed.
        tapModuleButton(app, "Votaciones");
        ASSERT_TRUE(app.AdvanceUntil([] { return vote() && !*vote()->isStarting; }, 5s));
        app.Advance(0.2s);
    }

    static void leave(Driver& app)
    {
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([] { return !vote(); }, 3s));
        app.Advance(0.5s);
    }

    /// The row of the candidate with that id.
    static int rowOf(int idCandidato)
    {
        // Push and rows.At take a row of the drawn list, which also counts titles and the
        // separator, so neither an id nor a position in candidatoList will do. An unknown id gives
        // -1.
        for (const auto& candidato : candidates().candidatoList)
            if (candidato.idCandidato == idCandidato)
                return candidato.row;
        return -1;
    }

    static void push(int idCandidato) { candidates().Push(rowOf(idCandidato)); }
};

} // namespace

TEST_F(Votaciones, ExactlyTheAskedNumberIsChosenConfirmedAndSentOnce)
{
    Driver app(options());
    openVote(app);
    EXPECT_EQ(app.server().last(Election).rawQuery, "id_usuario=1");
    EXPECT_FALSE(*vote()->closingMode);
    EXPECT_FALSE(vote()->logo->isNull());
    ASSERT_EQ(candidates().candidatoList.size(), 6);
    EXPECT_EQ(candidates().rows.Size(), 9) << "two titles, a separator and six candidates";
    EXPECT_TRUE(*vote()->scrollEnabled);
    EXPECT_FALSE(*vote()->votaPinned);
    app.Snap("candidatos", "votaciones");

    // With nothing chosen, the button raises the shared warning and must not open the confirmation
    // panel.
    reveal(app, "Votar");
    app.Tap("Votar");
    app.Advance(0.8s);
    EXPECT_EQ(sharedWarning(), "Debe elegir 2 candidatos\nantes de votar.");
    EXPECT_FALSE(vote()->AtencionWarning()->IsActive());
    ASSERT_TRUE(WaitForWarningClosed(app));

    const QString first = candidates().rows.At(rowOf(12)).value("titulo").toString();
    reveal(app, first);
    app.Tap(first);
    // 12 and 18 fill the two places, so 23 is ignored. Pushing 18 again frees its place and 40
    // takes it, which leaves "12,40".
    push(18);
    push(23);
    EXPECT_EQ(*candidates().countRespuestas, 2) << "a third choice does nothing";
    EXPECT_FALSE(candidates().rows.At(rowOf(23)).value("isTog").toBool());
    push(18);
    push(40);
    EXPECT_EQ(candidates().GetCandidatosID(), "12,40");
    tapRevealed(app, "Votar");
    app.Advance(0.8s);
    EXPECT_TRUE(vote()->AtencionWarning()->IsActive());
    app.Snap("atencion", "votaciones");
    app.Tap("Enviar voto");
    ASSERT_TRUE(app.AdvanceUntil([] { return vote()->ExitoWarning()->IsActive(); }, 5s));
    app.Advance(0.8s);
    EXPECT_FALSE(loadingShown());
    app.Snap("exito", "votaciones");
    const auto request = app.server().last(Vote);
    EXPECT_EQ(fieldNames(request), QStringList({"id_usuario", "candidatos", "id_votacion"}));
    EXPECT_EQ(request.value("candidatos"), "12,40");
    EXPECT_EQ(request.value("id_votacion"), "cp-2027");
    EXPECT_EQ(events("QN Vota - Votacion realizada"), 1);

    app.Tap("Volver al inicio");
    ASSERT_TRUE(app.AdvanceUntil([] { return !vote(); }, 3s));
    app.Advance(0.5s);
    // Counted after the section has gone, so a second send made while leaving would show up too.
    EXPECT_EQ(app.server().all(Vote).size(), 1);

    // The next visit shows the closing area.
    reopen(app);
    EXPECT_TRUE(*vote()->closingMode);
    EXPECT_FALSE(*vote()->scrollEnabled);
    EXPECT_TRUE(app.Shows("Esta votación ya no recibe su voto"));
    app.Snap("cierre", "votaciones");
}

TEST_F(Votaciones, FailedVotesKeepTheChoicesAndCanBeSentAgain)
{
    struct Case {
        const char* what;
        StandIn::Fault fault;
        Seconds wait;
        QString text;
    };
    // One second is enough for replies that come at once. The other two waits end at 10.5 s, when
    // the client has given up but the 12 s reply is still to come.
    const QList<Case> cases = {
        {"server error", StandIn::Fault::ServerError(), 1s, Later},
        {"empty reply", StandIn::Fault::Empty(), 1s, Later},
        {"no reply", StandIn::Fault::Never(), 10.5s, NoConnection},
        {"a reply after 10 s", StandIn::Fault::Late(12s), 10.5s, NoConnection},
    };
    Driver app(options());
    openVote(app);
    push(12);
    push(31);
    for (const Case& c : cases) {
        app.server().fault(Vote, c.fault);
        vote()->SetVotar();
        app.Advance(0.8s);
        vote()->SetSendVotar();
        // Checked before any time passes: the send itself shows the loading, not the reply.
        EXPECT_TRUE(loadingShown()) << c.what;
        app.Advance(c.wait);
        EXPECT_FALSE(loadingShown()) << c.what;
        EXPECT_EQ(sharedWarning(), c.text) << c.what;
        EXPECT_FALSE(vote()->isSendingData) << c.what;
        EXPECT_EQ(candidates().GetCandidatosID(), "12,31") << c.what;
        app.server().clearFaults();
        ASSERT_TRUE(WaitForWarningClosed(app));
        // The late reply lands 12 s after its send, and the waits up to here pass 13.5 s, so it
        // arrives while no other send is running.
        app.Advance(3s);
    }
    // The late vote reached the server after all: a second vote is refused.
    vote()->SetVotar();
    app.Advance(0.8s);
    vote()->SetSendVotar();
    app.Advance(1s);
    EXPECT_EQ(app.server().last(Vote).status, 400);
    EXPECT_EQ(sharedWarning(), Later);
}

TEST_F(Votaciones, AShortListPinsTheVoteAreaAndAnEmptyOneStillOpens)
{
    Driver app(options());
    StandIn::Db& db = app.server().db();
    db.exec("DELETE FROM votaciones_candidatos WHERE id <> 12");
    db.exec("DELETE FROM votaciones_categorias WHERE id = 2");
    app.server().fault("/media/people/votacion-logo.png", StandIn::Fault::ServerError());
    openVote(app);
    EXPECT_TRUE(vote()->logo->isNull()) << "a failed logo leaves the drawing";
    EXPECT_TRUE(*vote()->votaPinned);
    EXPECT_FALSE(*vote()->scrollEnabled);
    app.Snap("lista-corta", "votaciones");
    leave(app);

    db.exec("DELETE FROM votaciones_candidatos");
    reopen(app);
    EXPECT_TRUE(candidates().candidatoList.isEmpty());
    EXPECT_TRUE(app.Shows("Aún no hay candidatos inscritos en esta votación."));
    app.Snap("sin-candidatos", "votaciones");
    leave(app);

    // With a category left, the empty list showed a notice. Without categories there are no rows
    // at all, and that must still not be taken for a closed vote.
    db.exec("DELETE FROM votaciones_categorias");
    reopen(app);
    EXPECT_EQ(candidates().rows.Size(), 0);
    EXPECT_FALSE(*vote()->closingMode);
}

TEST_F(Votaciones, TheBackKeyClosesThePanelsFirst)
{
    Driver app(options());
    openVote(app);
    push(12);
    push(18);
    vote()->SetVotar();
    app.Advance(0.8s);
    app.Back();
    app.Advance(0.8s);
    EXPECT_FALSE(vote()->AtencionWarning()->IsActive());
    EXPECT_TRUE(vote());
    vote()->SetVotar();
    app.Advance(0.8s);
    vote()->SetSendVotar();
    ASSERT_TRUE(app.AdvanceUntil([] { return vote()->ExitoWarning()->IsActive(); }, 5s));
    app.Advance(0.8s);
    // Over the success panel the back key leaves the section, whereas over the confirmation it
    // only closed the panel.
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !vote(); }, 3s));
    // The confirmation that was dismissed sent nothing.
    EXPECT_EQ(app.server().all(Vote).size(), 1);
}
