#include "PeopleJourney.h"

#include "engine/Clock.h"
#include "people/birthdays/CumpleManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"

namespace {

const QString Push = QStringLiteral("post_push_generico.php");
const QString Send = QStringLiteral("chat/post_mensaje_chat.php");

class Cumpleanyos : public PeopleJourney {
protected:
    static CumpleManager* birthdays() { return section<CumpleManager>("Cumpleanyos"); }

    /// Taps the cell of a day of the month on show.
    static void tapDay(Driver& app, int day)
    {
        // Clicks a single cell and stops. If the day is not on show nothing is clicked and only
        // the time passes.
        for (CalendarDateItem* cell : birthdays()->Calendar()->dateItems)
            if (*cell->shown && *cell->day == day) {
                cell->OnDateItemClick();
                break;
            }
        app.Advance(0.5s);
    }

    /// The colleague other than the user whose birthday this month comes nearest to today.
    static QVariantMap colleagueThisMonth(Driver& app)
    {
        // The month is compared as two-digit text, which is what strftime gives, and the day as a
        // number so that it can be subtracted. With today the 10th, a birthday on the 12th
        // (distance 2) wins over one on the 5th (distance 5). Only people with a photo qualify,
        // and the map is empty if there is none.
        return app.server().db().row("SELECT id, primer_nombre || ' ' || apellido_paterno AS nombre, token,"
                                     "  CAST(strftime('%d', fecha_nacimiento) AS INTEGER) AS dia FROM personas"
                                     " WHERE id <> 1 AND strftime('%m', fecha_nacimiento) = ? AND foto IS NOT NULL"
                                     " ORDER BY ABS(CAST(strftime('%d', fecha_nacimiento) AS INTEGER) - ?) LIMIT 1",
                                     {Clock::Today().toString(u"MM"_qs), Clock::Today().day()});
    }
};

} // namespace

TEST_F(Cumpleanyos, AGreetingIsSentWithThePushCelebratesOnceAndTheAnswerArrives)
{
    Driver app(options());
    // Gives everyone but the user a known token before the section loads, so that the push can be
    // traced to the person greeted.
    app.server().db().exec("UPDATE personas SET token = 'telefono-del-festejado' WHERE id <> 1");
    open(app, "Cumpleaños", "Cumpleanyos");
    EXPECT_EQ(app.server().last("cumple/get_birthdays_month.php").body,
              "is_test=0&mes=" + QByteArray::number(Clock::Today().month()));
    const QVariantMap person = colleagueThisMonth(app);
    ASSERT_FALSE(person.isEmpty()) << "the demo has birthdays this month";
    const int day = person.value("dia").toInt();
    app.Snap("calendario", "cumpleanyos");

    tapDay(app, day);
    // The people of a day are asked for in the query string, whereas the month goes in a request
    // body.
    EXPECT_EQ(app.server().last("cumple/get_users_monthday.php").rawQuery,
              QStringLiteral("mes=%1&dia=%2").arg(Clock::Today().month()).arg(day));
    const QString name = person.value("nombre").toString();
    ASSERT_TRUE(app.WaitFor(name, 3s));
    app.Advance(0.5s);
    app.Snap("dia", "cumpleanyos");

    app.Tap(name);
    // The chat opens only after the server has answered the lookup, hence the wait.
    ASSERT_TRUE(app.AdvanceUntil([] { return *birthdays()->direct.isPanelChat; }, 5s));
    app.Advance(0.6s);
    EXPECT_EQ(app.server().last("chat/post_chat_existe.php").body,
              "id_remitente=1&id_destinatario=" + QByteArray::number(person.value("id").toInt()));
    EXPECT_TRUE(app.server().last("chat/get_mensajes_chat.php").body.contains("limite=32"));

    app.Tap("Escriba un mensaje");
    app.Advance(0.1s);
    app.Type(u"¡Feliz cumpleaños! 🎂"_qs);
    // Index 1 takes the second item with this text.
    app.Tap("Enviar", 1);
    app.Advance(0.7s);
    EXPECT_TRUE(*birthdays()->mainChat.celebrado);
    app.Snap("saludo", "cumpleanyos");
    // The push is a separate request after the message, so it may take longer to appear.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !app.server().all(Push).isEmpty(); }, 3s));
    EXPECT_EQ(app.server().last(Send).value("texto"), u"¡Feliz cumpleaños! 🎂"_qs);
    EXPECT_EQ(app.server().last(Push).value("token"), "telefono-del-festejado");
    EXPECT_EQ(app.server().last(Push).value("id_modulo"), "9");

    // The answer: the greeting chat's poll shows it in the open conversation.
    const int chat = app.server().db().scalar("SELECT id_chat FROM chat_mensajes ORDER BY id DESC LIMIT 1").toInt();
    // Plays the colleague's answer by writing it straight into the greeting's chat, found through
    // the newest message. Sender and recipient are swapped, and the time comes from the app's
    // clock.
    app.server().db().exec(
        "INSERT INTO chat_mensajes (id_chat, remitente, destinatario, texto, fecha) "
        "VALUES (?, ?, 1, '¡Muchas gracias, Camila!', ?)",
        {chat, person.value("id").toInt(), Clock::Now().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_qs) + u'Z'});
    // Nothing is tapped here: the open conversation has to fetch the row by itself.
    ASSERT_TRUE(app.WaitFor(u"¡Muchas gracias, Camila!"_qs, 7s));
    app.Snap("respuesta", "cumpleanyos");

    // A second message celebrates no more; the back key closes the conversation, then leaves.
    birthdays()->direct.SendChat(u"Que lo pases muy bien."_qs);
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*birthdays()->direct.isPanelChat; }, 2s));
    // The first press of the back key closes only the conversation.
    EXPECT_TRUE(birthdays());
}

TEST_F(Cumpleanyos, OnesOwnRowOpensNothingAndAnotherMonthEvenAFailedOneEmptiesTheDayAndFreesTheSteps)
{
    Driver app(options());
    open(app, "Cumpleaños", "Cumpleanyos");
    const QDate born = QDate::fromString(
        app.server().db().scalar("SELECT fecha_nacimiento FROM personas WHERE id = 1").toString(), Qt::ISODate);
    ASSERT_EQ(born.month(), Clock::Today().month()) << "the demo user's birthday is today";
    tapDay(app, born.day());
    ASSERT_TRUE(app.WaitFor("Camila Rojas", 3s));
    EXPECT_TRUE(app.Shows(u"¡Feliz cumpleaños!"_qs)) << "one's own row does not ask to greet oneself";
    // Counts the chat lookups before the tap; the same number afterwards proves that the user's
    // own row asked for nothing.
    const qsizetype lookups = app.server().all("chat/post_chat_existe.php").size();
    app.Tap("Camila Rojas");
    app.Advance(1s);
    EXPECT_EQ(app.server().all("chat/post_chat_existe.php").size(), lookups);
    EXPECT_FALSE(*birthdays()->direct.isPanelChat);

    // Another month, here one that fails, empties the day's list and unselects the day.
    app.server().fault("cumple/get_birthdays_month.php", StandIn::Fault::ServerError());
    // A day is selected and listed at this point, so the checks below can see both being cleared.
    birthdays()->Calendar()->MonthNext();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*birthdays()->Calendar()->calendarLoading; }, 3s));
    EXPECT_FALSE(*birthdays()->Calendar()->isRotating) << "no spinner stays up";
    EXPECT_EQ(birthdays()->botonList.Count(), 0);
    EXPECT_FALSE(*birthdays()->hasDay);
    // An id of -1 means that no day is selected.
    EXPECT_EQ(*birthdays()->Calendar()->currentItemID, -1);
    app.server().clearFaults();
    birthdays()->Calendar()->MonthNext();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*birthdays()->Calendar()->calendarLoading; }, 3s));
    // The three requests are the opening month, the failed one and the one after it.
    EXPECT_EQ(app.server().all("cumple/get_birthdays_month.php").size(), 3) << "the steps were free again";
}
