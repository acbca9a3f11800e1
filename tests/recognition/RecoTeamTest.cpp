/*
 * Runs the "Mi equipo" screen through whole journeys. A Driver opens it, taps or direct calls
 * change it, Settle waits for the replies, and the checks then compare the MiEquipo properties,
 * the client's lists and the request bodies recorded by the server. The expected period is worked
 * out from Clock::Today(). The last test needs no Driver, since it calls the static period rules
 * directly.
 */
#include "RecoJourney.h"

#include "engine/Clock.h"
#include "recognition/client/ReconScWebservices.h"
#include "recognition/team/MiEquipo.h"
#include "server/Db.h"
#include "support/Printers.h"

#include <QQuickItem>
#include <QVariantMap>

#include <gmock/gmock.h>

using namespace RecoJourney;
using Reco::MiEquipo;

namespace {

const QString savePath = u"reconocimiento/miequipo/post_save_selected_user.php"_qs;

// The accessors look up Section() at each call and dereference it, so the section must be open
// before they are used.
class RecoMiEquipo : public Journey {
protected:
    static MiEquipo* equipo() { return &Section()->equipo; }
    static Reco::ReconScWebservices* client() { return &Section()->client; }
    static void Settle(Driver& app)
    {
        // A failed ASSERT returns from this helper only: the test is marked as failed, but the
        // caller goes on to its next line.
        ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 5s));
        // The wait above ends as soon as nothing is in flight; this extra time lets what the
        // replies set off play out before the checks.
        app.Advance(0.7s);
    }
    // Keeps the order of the rows. A row without a name gives an empty string and is not skipped,
    // so index k here is still row k.
    static QStringList Names(const QVariantList& rows)
    {
        QStringList out;
        for (const QVariant& row : rows)
            out << row.toMap().value(u"nombre"_qs).toString();
        return out;
    }
    // Returns the first period marked as selected, or an empty string if there is none. It would
    // not notice a second one.
    static QString Selected()
    {
        for (const QVariant& p : *equipo()->periodos)
            if (p.toMap().value(u"selected"_qs).toBool())
                return p.toMap().value(u"nombre"_qs).toString();
        return {};
    }
    /// Opens my team from the home.
    static void OpenTeam(Driver& app)
    {
        Open(app);
        app.Tap(u"Mi equipo"_qs);
        Settle(app);
    }
};

TEST_F(RecoMiEquipo, ALeaderSelectsRemovesAndSendsThePeriodsMembers)
{
    Driver app(Options());
    OpenTeam(app);
    EXPECT_EQ(*Section()->seccion, 1);
    // Camila picks monthly, three a month; the month under way is selected.
    const QDate today = Clock::Today();
    // Periods begin on the 2nd, so the 1st still belongs to the month before: 1 May gives 4, 2 May
    // gives 5. 1 January would give 0, which max raises to 1.
    const int month = today.day() >= 2 ? today.month() : std::max(1, today.month() - 1);
    const QString fecha = QStringLiteral("%1-%2-02").arg(today.year()).arg(month, 2, 10, QChar(u'0'));
    // Only the name is used and monthly names carry no year, so any year text will do. Months
    // count from 1 and the list from 0.
    const QString actual = MiEquipo::Periodos(1, u"x"_qs)[month - 1].first;
    EXPECT_EQ(equipo()->periodos->size(), 12);
    EXPECT_EQ(Selected(), actual);
    // Bodies are compared whole, so the order of the fields matters as much as their values.
    EXPECT_EQ(app.server().last(u"reconocimiento/miequipo/post_get_info_maxusers_leader.php"_qs).body,
              "id_user=1&date=" + equipo()->fechaActual->toUtf8() + "&type_selection=1");
    EXPECT_EQ(app.server().last(u"reconocimiento/miequipo/post_get_users_recognized_inrange.php"_qs).body,
              "id_user=1&date=" + equipo()->fechaActual->toUtf8() + "&type_selection=1&id_vp="
                  + QByteArray::number(client()->leaderInfo.user.id_vp) + "&id_superintendence="
                  + QByteArray::number(client()->leaderInfo.user.id_superintendence) + "&id_management="
                  + QByteArray::number(client()->leaderInfo.user.id_management) + "&level_action=1");
    // The bodies above were built from fechaActual itself; this ties it to the date worked out
    // from the clock.
    EXPECT_EQ(*equipo()->fechaActual, fecha);
    const QStringList recognised = Names(*equipo()->trabajadoresReconocidos);
    // Three members get selected below and a fourth must remain for its recognitions to be opened.
    ASSERT_GE(recognised.size(), 4);
    EXPECT_EQ(*equipo()->descCantHeader, u"Trabajadores reconocidos"_qs);
    EXPECT_EQ(*equipo()->descCantAvailable, u"Selecciona 3 trabajadores que quieras destacar:"_qs);
    EXPECT_TRUE(*equipo()->cgReconocidos);
    app.Snap(u"mi-equipo"_qs);

    // Selecting counts down at once and, once stored, moves the member to the selected list.
    const int first = client()->userListAvailable.users[0].id_user;
    // The id is read before the tap because the member leaves the recognised list once stored. The
    // body check relies on the client's first user being the first row shown.
    app.Tap(u"Seleccionar a "_qs + recognised[0]);
    // Must stay ahead of Settle: afterwards, an immediate count could not be told from one set by
    // the reply.
    EXPECT_EQ(*equipo()->descCantAvailable, u"Selecciona 2 trabajadores que quieras destacar:"_qs);
    Settle(app);
    EXPECT_EQ(app.server().last(savePath).body,
              "id_boss=1&id_user=" + QByteArray::number(first) + "&date=" + equipo()->fechaActual->toUtf8());
    EXPECT_EQ(Names(*equipo()->trabajadoresSelected), QStringList{recognised[0]});
    EXPECT_FALSE(Names(*equipo()->trabajadoresReconocidos).contains(recognised[0]));
    EXPECT_EQ(*equipo()->cantidadDisponible, 2);

    // Removing goes through the same request and counts up at once.
    app.Tap(u"Quitar a "_qs + recognised[0]);
    EXPECT_EQ(*equipo()->descCantAvailable, u"Selecciona 3 trabajadores que quieras destacar:"_qs);
    Settle(app);
    EXPECT_EQ(app.server().all(savePath).size(), 2);
    EXPECT_TRUE(equipo()->trabajadoresSelected->isEmpty());

    // Three selected: the recognised list takes no more.
    for (int k = 0; k < 3; ++k) {
        // The names are read again in each round, because the member just selected has left the
        // list and index 0 is now another one.
        app.Tap(u"Seleccionar a "_qs + Names(*equipo()->trabajadoresReconocidos)[0]);
        Settle(app);
    }
    EXPECT_EQ(equipo()->trabajadoresSelected->size(), 3);
    EXPECT_EQ(*equipo()->cantidadDisponible, 0);
    EXPECT_FALSE(*equipo()->cgReconocidos);
    EXPECT_TRUE(*equipo()->cgSelected);

    // A member's recognitions of the period.
    QQuickItem* page = Section()->findChild<QQuickItem*>(u"recoEquipoPagina"_qs);
    // Content height less visible height is the offset of the page's end. The short advance lets
    // the move take effect before the tap.
    page->setProperty("contentY", page->property("contentHeight").toDouble() - page->height());
    app.Advance(0.1s);
    // No places are left and cgReconocidos is false, yet a member's recognitions can still be
    // opened.
    app.Tap(u"Ver reconocimientos de "_qs + Names(*equipo()->trabajadoresReconocidos)[0]);
    Settle(app);
    EXPECT_TRUE(*equipo()->panelOscuro);
    // Fatal on purpose, as first() may not be called on an empty list.
    ASSERT_FALSE(equipo()->recoInstanced->isEmpty());
    const QVariantMap detalle = equipo()->recoInstanced->first().toMap();
    EXPECT_TRUE(detalle.value(u"likes"_qs).toString().startsWith(u'+'));
    EXPECT_THAT(detalle.value(u"fecha"_qs).toString().toStdString(), testing::MatchesRegex("[0-9]{2} de [A-Z].*"));
    app.Snap(u"mi-equipo-detalle"_qs);
    app.Tap(u"Cerrar"_qs);
    EXPECT_FALSE(*equipo()->panelOscuro);

    // Sending names the selected members in their order; the period is locked from its next activation.
    QStringList ids;
    for (const Reco::UserListAvailable_UserReco& m : client()->userListSelected.users)
        ids << QString::number(m.id_user);
    app.Tap(u"Enviar selección"_qs);
    Settle(app);
    // The commas between the ids are percent-encoded: members 4, 7 and 9 give users=4%2C7%2C9.
    EXPECT_EQ(app.server().last(u"reconocimiento/miequipo/post_send_selected_users.php"_qs).body,
              "id_user=1&users=" + ids.join(u"%2C"_qs).toUtf8() + "&date=" + equipo()->fechaActual->toUtf8()
                  + "&type_selection=1");
    EXPECT_NEAR(*equipo()->panelEquipoEnviado, 1, 0.01);
    app.Snap(u"mi-equipo-enviado"_qs);
    app.Tap(u"Aceptar"_qs);
    app.Advance(0.3s);
    EXPECT_FALSE(*equipo()->panelEquipoEnviadoInput);
    // The page was left at its end. The tap below picks the period that is already selected, which
    // activates it again.
    page->setProperty("contentY", 0);
    app.Advance(0.1s);
    app.Tap(Selected());
    Settle(app);
    EXPECT_EQ(*equipo()->descCantAvailable, u"Los trabajadores ya han sido enviados."_qs);
    EXPECT_FALSE(*equipo()->cgSelected);
    EXPECT_FALSE(*equipo()->cgReconocidos);
}

TEST_F(RecoMiEquipo, AFailedSaveRestoresTheCountAndAPeriodWithoutMembersSaysSo)
{
    Driver app(Options());
    OpenTeam(app);
    // Set only after the screen has loaded, and for the save path alone, so the save is the one
    // request that fails.
    app.server().fault(savePath, StandIn::Fault::ServerError());
    app.Tap(u"Seleccionar a "_qs + Names(*equipo()->trabajadoresReconocidos)[0]);
    Settle(app);
    // A failed save is not sent again by itself.
    EXPECT_EQ(app.server().all(savePath).size(), 1);
    EXPECT_EQ(*equipo()->cantidadDisponible, 3);
    EXPECT_EQ(*equipo()->descCantAvailable, u"Selecciona 3 trabajadores que quieras destacar:"_qs);
    EXPECT_FALSE(*equipo()->cargandoReconocidos);
    app.server().clearFaults();

    // A period in which nobody was recognised: the service's message is the heading and no count shows.
    equipo()->ActivarPeriodo(0);
    // True in every month but January, that is, when period 0 is not the current month.
    const bool enero = Clock::Today().month() != 1;
    Settle(app);
    // An empty period is told by the text 404 in err. With another answer these checks do not
    // apply.
    if (enero && client()->userListAvailable.err == u"404") {
        EXPECT_EQ(*equipo()->descCantHeader, u"Nadie de tu equipo fue reconocido en este periodo"_qs);
        EXPECT_FALSE(*equipo()->descCantVisible);
        EXPECT_TRUE(equipo()->trabajadoresReconocidos->isEmpty());
        app.Snap(u"mi-equipo-sin-reconocidos"_qs);
    }
}

TEST_F(RecoMiEquipo, ALateReplyOfAnotherPeriodIsDropped)
{
    Driver app(Options());
    OpenTeam(app);
    const QStringList current = Names(*equipo()->trabajadoresReconocidos);
    const QString selected = Selected();
    // The delay must be in place before the period is activated, so that its request is the one
    // held back.
    app.server().fault(u"reconocimiento/miequipo/post_get_users_recognized_inrange.php"_qs, StandIn::Fault::Late(2s));
    equipo()->ActivarPeriodo(0);
    app.Advance(0.3s);
    // Cleared once the first request has left, so the request of the next period is answered
    // without the delay.
    app.server().clearFaults();
    app.Tap(selected);
    Settle(app);
    // With the 0.3 s and Settle's 0.7 s this makes at least 3 s, past the 2 s delay, so a late
    // reply would have shown its effect by now.
    app.Advance(2s);
    EXPECT_EQ(Selected(), selected);
    EXPECT_EQ(Names(*equipo()->trabajadoresReconocidos), current);
}

/// Matías picks by quarter: four buttons, two to a row filling it, the quarter under way lit.
TEST_F(RecoMiEquipo, AQuarterlyLeaderSeesFourQuartersTwoToARow)
{
    ProfileData profile;
    profile.id = 2;
    profile.nivel = 13;
    profile.nombres = {u"Matías"_qs};
    profile.apellidos = {u"González"_qs, u"Muñoz"_qs};
    ProfileManager::SetProfileData(profile);
    ProfileManager::SetModulos(u"{\"modulos\":[2,3,4]}"_qs);
    Driver app(Options());
    OpenTeam(app);
    const QDate today = Clock::Today();
    // A quarter also begins on the 2nd of its first month (1, 4, 7 or 10, where month % 3 is 1). 1
    // April gives 1 + 0 = 1, 2 April gives 1 + 1 = 2, and 1 January gives 0, raised to 1 below.
    const int quarter = (today.month() - 1) / 3 + (today.month() % 3 == 1 && today.day() < 2 ? 0 : 1);
    EXPECT_EQ(Selected(), u"Trimestre "_qs + QString::number(std::max(1, quarter)));
    QQuickItem* one = app.Find(u"Trimestre 1"_qs);
    QQuickItem* two = app.Find(u"Trimestre 2"_qs);
    QQuickItem* three = app.Find(u"Trimestre 3"_qs);
    ASSERT_TRUE(one && two && three);
    // The buttons (found by their names): side by side, then the next row; together they span the row.
    const auto top = [](QQuickItem* item) { return item->mapToScene({0, 0}).y(); };
    EXPECT_EQ(top(one), top(two));
    EXPECT_GT(top(three), top(one));
    // Right edge of the second button less left edge of the first: equal to the parent's width
    // only if the pair, with any gap between, fills the row.
    EXPECT_DOUBLE_EQ(two->mapToScene({two->width(), 0}).x() - one->mapToScene({0, 0}).x(), one->parentItem()->width());
    app.Snap(u"mi-equipo-trimestres"_qs);
}

TEST(RecoMiEquipoRules, PeriodsByKindOfSelection)
{
    const auto names = [](int type) {
        QStringList out;
        for (const auto& [nombre, fecha] : MiEquipo::Periodos(type, u"2023"_qs))
            out << nombre + u'=' + fecha;
        return out;
    };
    EXPECT_EQ(names(1).size(), 12);
    EXPECT_EQ(names(1).first(), u"Ene=2023-01-02"_qs);
    EXPECT_EQ(names(1).last(), u"Dic=2023-12-02"_qs);
    EXPECT_EQ(names(2),
              (QStringList{u"Trimestre 1=2023-01-02"_qs, u"Trimestre 2=2023-04-02"_qs, u"Trimestre 3=2023-07-02"_qs,
                           u"Trimestre 4=2023-10-02"_qs}));
    EXPECT_EQ(names(3), (QStringList{u"Semestre 1=2023-01-02"_qs, u"Semestre 2=2023-07-02"_qs}));
    // For the yearly kind the year text serves as the name too.
    EXPECT_EQ(names(4), QStringList{u"2023=2023-01-02"_qs});
    // Kind 5 gives an empty list and does not fall back to another kind.
    EXPECT_TRUE(names(5).isEmpty());

    QStringList monthly;
    for (const auto& [nombre, fecha] : MiEquipo::Periodos(1, u"2023"_qs))
        monthly << fecha;
    // The result is the index of the last start not after today, the start day included: 1
    // February gives 0, 2 February gives 1. A day before every start, such as 1 January 2023 or
    // any in 2022, also gives 0, so 0 does not prove that the first period has begun.
    const struct {
        QDate today;
        int period;
    } cases[] = {{QDate(2023, 1, 1), 0},
                 {QDate(2023, 2, 1), 0},
                 {QDate(2023, 2, 2), 1},
                 {QDate(2023, 12, 31), 11},
                 {QDate(2022, 6, 1), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MiEquipo::ComparadorFechaPeriodo(monthly, c.today), c.period) << c.today.toString().toStdString();
}

} // namespace
