#include "ExtrasFixture.h"

#include "server/Fault.h"
#include "shell/home/inbox/NotificationInbox.h"

namespace {

// Builds a readable reply with one entry per id, all of module 5. One arg call fills both %1
// markers, so id 3 gives "id":3 and "Aviso 3". An empty list still gives valid JSON, with an empty
// array.
QString List(const QList<int>& ids)
{
    QStringList entries;
    for (const int id : ids)
        entries.append(
            QStringLiteral(R"({"id":%1,"mensaje":"Aviso %1","fecha":"","modulo":{"id":5,"nombre":"Noticias"}})")
                .arg(id));
    return QStringLiteral(R"({"notificaciones":[%1]})").arg(entries.join(u','));
}

// Index 0 comes first, which is the row the tests treat as the top one.
QList<int> Shown(const NotificationInbox& inbox)
{
    QList<int> ids;
    for (const auto& row : inbox.rows.Rows())
        ids.append(row.id);
    return ids;
}

using InboxJourney = ExtrasJourney;

} // namespace

// Replies are compared with the rows by number, not by id. In the case found by count, {9, 2} has
// as many entries as the two rows shown, so 9 is never added. {8, 9, 2} has one more, so its first
// entry goes on top and the result is 8, 2, 1.
TEST(InboxRows, GrowOnTopByCountAndNeverRebuild)
{
    struct Case {
        const char* name;
        QList<QList<int>> replies; ///< the lists the poll receives, one after another
        QList<int> shown;
    };
    const std::vector<Case> cases{
        {"identical replies change nothing", {{3, 2, 1}, {3, 2, 1}}, {3, 2, 1}},
        {"two more on top in reply order", {{3, 2, 1}, {5, 4, 3, 2, 1}}, {5, 4, 3, 2, 1}},
        {"fewer entries add and remove nothing", {{3, 2, 1}, {3}}, {3, 2, 1}},
        {"after an empty first list all of the next", {{}, {2, 1}}, {2, 1}},
        {"new rows are found by count", {{2, 1}, {9, 2}, {8, 9, 2}}, {8, 2, 1}},
        {"an unreadable reply is skipped", {{2, 1}, {}}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationInbox inbox;
        // The case name picks the unreadable text for the second reply, so the name here and in
        // the table must stay equal; the empty list in that row is not used. Wrapping one side in
        // std::string compares the characters, not the pointers.
        for (qsizetype i = 0; i < c.replies.size(); ++i)
            inbox.GenerateNotificaciones(c.name == std::string("an unreadable reply is skipped") && i == 1
                                             ? QStringLiteral("<html>error</html>")
                                             : List(c.replies[i]));
        EXPECT_EQ(Shown(inbox), c.shown);
    }
}

// One reply covers three kinds of row: a full date with a known module, an empty date, and an
// unreadable date with a module that has no icon. All three rows must be kept, whatever is blank
// in them.
TEST(InboxRows, ShowTheModuleIconDateAndName)
{
    NotificationInbox inbox;
    inbox.GenerateNotificaciones(QStringLiteral(
        R"({"notificaciones":[)"
        R"({"id":4,"mensaje":"Hola","fecha":"2021-03-05T08:30:00.000Z","modulo":{"id":9,"nombre":"Chat"}},)"
        R"({"id":3,"mensaje":"General","fecha":"","modulo":{"id":1,"nombre":"General"}},)"
        R"({"id":2,"mensaje":"Sin icono","fecha":"ayer","modulo":{"id":77,"nombre":"Otro"}}]})"));
    ASSERT_EQ(inbox.rows.Count(), 3);
    EXPECT_EQ(inbox.rows.At(0).fecha, "05 - 03 - 2021");
    EXPECT_EQ(inbox.rows.At(0).icon, NotificationInbox::GetIcon(9));
    // The comparison above would also hold if both icons were empty, so this check is what proves
    // that module 9 has one.
    EXPECT_FALSE(inbox.rows.At(0).icon.isEmpty());
    EXPECT_EQ(inbox.rows.At(1).fecha, "");
    EXPECT_EQ(inbox.rows.At(1).icon, NotificationInbox::GetIcon(1)); // the general icon
    EXPECT_FALSE(inbox.rows.At(1).icon.isEmpty());
    EXPECT_EQ(inbox.rows.At(2).fecha, ""); // a date that cannot be read
    EXPECT_EQ(inbox.rows.At(2).icon, "");
    EXPECT_EQ(NotificationInbox::GetIcon(0), "");
    EXPECT_EQ(NotificationInbox::GetIcon(-3), "");
}

TEST_F(InboxJourney, TheInboxPollsCountsAndMarksTheNewestAsSeen)
{
    Driver app(Options());
    Arrive(app);
    // The 6 is the count on the home badge; it must be gone once the inbox has been opened.
    ASSERT_TRUE(app.WaitFor("6", 2s));
    EXPECT_EQ(app.server().last("notificationPush/get_lista_notificaciones.php").body, "is_test=0&id_usuario=1");
    EXPECT_EQ(app.server().last("notificationPush/get_visto_notificaciones.php").body, "id_usuario=1");
    app.Snap("home-badge", "inbox");

    // The next poll comes 10 s after the reply; an unchanged list changes nothing.
    EXPECT_EQ(app.server().all("notificationPush/get_lista_notificaciones.php").size(), 1);
    // 8.5 s stays within the 10 s gap and 1.5 s more completes it, so the second request has to
    // fall between the two checks.
    app.Advance(8.5s);
    EXPECT_EQ(app.server().all("notificationPush/get_lista_notificaciones.php").size(), 1);
    app.Advance(1.5s);
    EXPECT_EQ(app.server().all("notificationPush/get_lista_notificaciones.php").size(), 2);
    // Taken before the panel opens, to show later that neither opening nor a new row disturbs the
    // older ones.
    const QList<int> before = Ids();

    app.Tap("Notificaciones");
    app.Advance(0.6s);
    EXPECT_TRUE(*Home()->inbox.isNotification);
    EXPECT_FALSE(app.Shows("6"));
    EXPECT_EQ(app.server().last("notificationPush/post_actualizar_visto_notificaciones.php").body,
              QStringLiteral("is_test=0&id_usuario=1&id_notificacion=%1").arg(before.first()));
    app.Snap("open", "inbox");

    // While open, no counts are asked for; a new notification comes on top and is marked seen.
    const qsizetype counts = app.server().all("notificationPush/get_visto_notificaciones.php").size();
    // The 9 is the module of the new notification; it comes back in the calls recorded when the
    // row is tapped. The 12 s wait below outlasts one poll gap of 10 s.
    Send(app, 1, 9, QStringLiteral("Matías González te escribió por el chat."));
    ASSERT_TRUE(app.WaitFor("Matías González te escribió por el chat.", 12s));
    app.Snap("new-on-top", "inbox");
    // Without its new top row the list must equal the earlier one, in ids and in order.
    EXPECT_EQ(Ids().mid(1), before);
    EXPECT_EQ(app.server().all("notificationPush/get_visto_notificaciones.php").size(), counts);
    EXPECT_EQ(app.server().last("notificationPush/post_actualizar_visto_notificaciones.php").value("id_notificacion"),
              QString::number(Ids().first()));

    // A row of a module opens it; a general one does nothing.
    app.Tap("Matías González te escribió por el chat.");
    EXPECT_EQ(ExtrasHome::calls, (QStringList{"open 9", "module 9"}));
    // Called directly with the row's id. The recorded calls must stay at the two made by the chat
    // row.
    Home()->inbox.TapRow(Ids().last()); // the general welcome, at the bottom
    EXPECT_EQ(ExtrasHome::calls.size(), 2);

    // Closing slides the panel up; it goes transparent only at the end.
    app.Tap("Cerrar notificaciones");
    app.Advance(0.3s);
    EXPECT_EQ(*Home()->inbox.alpha, 1);
    app.Advance(0.3s);
    EXPECT_EQ(*Home()->inbox.alpha, 0);
    EXPECT_FALSE(*Home()->inbox.interactable);
}

TEST_F(InboxJourney, RemovingOneAndThenAllLastsOnTheServer)
{
    Driver app(Options());
    Arrive(app);
    app.Tap("Notificaciones");
    app.Advance(0.6s);
    const QList<int> ids = Ids();

    // A notification that came since the last poll shows as soon as the removal has reloaded the list.
    Send(app, 1, 3, QStringLiteral("Tu pedido de guantes anticorte fue despachado."));
    app.Tap("Eliminar notificación");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Home()->inbox.isDeletingNoti; }, 3s));
    EXPECT_EQ(app.server().last("notificationPush/post_remove_notificaciones.php").body,
              QStringLiteral("id_usuario=1&notificaciones=%1").arg(ids.first()));
    // One row went and one came, so the size is unchanged; the next two checks tell this apart
    // from a removal that did nothing.
    EXPECT_EQ(Ids().size(), ids.size());
    EXPECT_FALSE(Ids().contains(ids.first()));
    EXPECT_TRUE(app.Shows("Tu pedido de guantes anticorte fue despachado."));
    app.Advance(0.5s);
    app.Snap("after-removal", "inbox");

    // All rows go by their ids in the order they were added: the new one last.
    const int newest = Ids().first();
    app.Tap("Eliminar todas");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Home()->inbox.isDeletingNoti; }, 3s));
    const QString removed =
        app.server().last("notificationPush/post_remove_notificaciones.php").value("notificaciones");
    EXPECT_EQ(removed.split(',').size(), ids.size());
    EXPECT_EQ(removed.split(',').last(), QString::number(newest));
    EXPECT_EQ(Home()->inbox.rows.Count(), 0);
    app.Advance(1.5s);
    EXPECT_TRUE(app.Shows("No tienes notificaciones"));
    app.Snap("empty", "inbox");
    // The server marks removed notifications in the eliminada column, so the query counts those
    // not marked.
    EXPECT_EQ(
        app.server().db().scalar("SELECT count(*) FROM notificaciones WHERE id_usuario = 1 AND eliminada = 0").toInt(),
        0);

    // With nothing left, removing all sends nothing; the poll goes on.
    const qsizetype removals = app.server().all("notificationPush/post_remove_notificaciones.php").size();
    Home()->inbox.RemoveNotificaciones();
    EXPECT_EQ(app.server().all("notificationPush/post_remove_notificaciones.php").size(), removals);
    const qsizetype polls = app.server().all("notificationPush/get_lista_notificaciones.php").size();
    app.Advance(11s);
    EXPECT_GT(app.server().all("notificationPush/get_lista_notificaciones.php").size(), polls);
}

TEST_F(InboxJourney, AFailedRemovalKeepsTheRowsSaysWhyAndPollsOn)
{
    struct Case {
        const char* name;
        StandIn::Fault fault;
        bool all;
        const char* message;
    };
    const std::vector<Case> cases{
        {"one, server error", StandIn::Fault::ServerError(), false,
         "No se pudo eliminar la notificación.\nInténtalo mas tarde."},
        {"one, empty reply", StandIn::Fault::Empty(), false,
         "No se pudo eliminar la notificación.\nInténtalo mas tarde."},
        {"one, no answer in 10 s", StandIn::Fault::Never(), false,
         "No se pudo eliminar la notificación.\nRevisa tu conexión e inténtalo nuevamente."},
        {"all, server error", StandIn::Fault::ServerError(), true,
         "No se pudieron eliminar las notificaciones.\nInténtalo mas tarde."},
        {"all, no answer in 10 s", StandIn::Fault::Never(), true,
         "No se pudieron eliminar las notificaciones.\nRevisa tu conexión e inténtalo nuevamente."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // googletest runs SetUp once per test, so each case calls it again before it builds its
        // own Driver.
        SetUp();
        Driver app(Options());
        Arrive(app);
        app.Tap("Notificaciones");
        app.Advance(0.6s);
        const QList<int> ids = Ids();
        // Set after the inbox has been opened and for the removal address alone, so the list polls
        // still get answers.
        app.server().fault("notificationPush/post_remove_notificaciones.php", c.fault);
        app.Tap(c.all ? "Eliminar todas" : "Eliminar notificación");
        // 11 s leaves room for the case in which the app gives up after 10 s without an answer.
        ASSERT_TRUE(app.AdvanceUntil([] { return !*Home()->inbox.isDeletingNoti; }, 11s));
        app.Advance(0.5s);
        EXPECT_TRUE(app.Shows(c.message));
        EXPECT_EQ(Ids(), ids);
        if (std::string(c.name) == "one, no answer in 10 s")
            app.Snap("removal-failed", "inbox");
        const qsizetype polls = app.server().all("notificationPush/get_lista_notificaciones.php").size();
        // Long enough for another poll and for the warning to close by itself.
        app.Advance(11s);
        EXPECT_GT(app.server().all("notificationPush/get_lista_notificaciones.php").size(), polls);
        EXPECT_FALSE(app.Shows(c.message));
    }
}
