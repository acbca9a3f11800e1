#include "CorporateJourney.h"

#include "core/data/DateValues.h"
#include "corporate/resultados/ResultadosManager.h"
#include "engine/Clock.h"
#include "server/Fault.h"
#include "server/Server.h"

using StandIn::Fault;

namespace {

class Results : public CorporateJourney {
protected:
    static QString monthRow(const QDate& month)
    {
        return QStringLiteral("Resultados - %1 %2").arg(DateValues::GetMonth(month.month())).arg(month.year());
    }
    // A failed ASSERT here returns from this helper only; the calling test runs on with the
    // failure recorded.
    static void settle(Driver& app, ResultadosManager* section)
    {
        ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->isAnimating; }, 3s));
    }
};

} // namespace

TEST_F(Results, ListsTheMonthsOpensEveryTabAndGoesBack)
{
    Driver app(options());
    auto* section = open<ResultadosManager>(app, "Resultados");
    ASSERT_TRUE(section);
    // The names first, then the months.
    const auto requests = app.server().requests();
    QStringList paths;
    // Keeps only the file name of each path, in order of arrival. The whole list is compared, so a
    // repeated or additional results request fails as well.
    for (const auto& r : requests)
        if (r.path.contains("resultados/"))
            paths << r.path.section('/', -1);
    EXPECT_EQ(paths, (QStringList{"get_generic_names.php", "get_dates_resultados.php"}));
    // In January this is December of the year before, which is why the year is always taken from
    // the same date.
    const QDate last = Clock::Today().addMonths(-1);
    ASSERT_TRUE(app.WaitFor(monthRow(last)));
    EXPECT_EQ(section->buttonTitlesText->first(), "TRIFR");
    app.Snap("meses", "resultados");

    app.Tap(monthRow(last));
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isResultados; }, 3s));
    settle(app, section);
    // The month goes as a plain number from 1, without a leading zero: April 2027 gives
    // "month=4&year=2027".
    EXPECT_EQ(app.server().last("resultados/get_resultado_by_date_string.php").rawQuery,
              QStringLiteral("month=%1&year=%2").arg(last.month()).arg(last.year()));
    // Tab 0 is the safety indicator, position 7, titled with the month.
    EXPECT_EQ(*section->currentID, 0);
    // Tabs and reply positions are numbered apart: tab 0 reads position 7, KPI reads 1 and Costos
    // reads 3.
    const auto trifr = section->data.resultados[7];
    EXPECT_EQ(*section->seguridadTitleLines,
              "TRIFR\n" + DateValues::GetMonth(last.month()) + " = " + trifr.promedio_actual);
    // The services write their figures with a decimal comma; the app shows them as they come.
    EXPECT_THAT(trifr.real_resultado.toStdString(), testing::MatchesRegex("[0-9]+,[0-9][0-9]"));
    EXPECT_TRUE(app.Shows(trifr.real_resultado));
    EXPECT_EQ(*section->colorBanner, QColor(trifr.color_real));
    app.Snap("seguridad", "resultados");

    app.Tap("KPI");
    EXPECT_EQ(*section->kpiPanel.alpha, 1);
    EXPECT_EQ(*section->trifrPanel.alpha, 0);
    EXPECT_TRUE(app.Shows(section->data.resultados[1].real_resultado));
    app.Snap("kpi", "resultados");

    // A further indicator after another: the same panel, refilled from its own position, name and icon.
    app.Tap("Cobre");
    app.Tap("Costos");
    EXPECT_EQ(*section->genericPanel.alpha, 1);
    EXPECT_EQ(*section->genericTitleText, "Costo C1");
    EXPECT_EQ(*section->genericIcon, 1);
    EXPECT_EQ(*section->genericAcumuladoText, section->data.resultados[3].real_resultado);
    EXPECT_EQ(*section->genericColor, QColor(section->data.resultados[3].color_promedio));
    app.Snap("costos", "resultados");

    // Back works in two steps: the first closes the results and stays in the section, the second
    // leaves it.
    app.Back();
    settle(app, section);
    EXPECT_FALSE(*section->isResultados);
    EXPECT_EQ(*section->genericPanel.alpha, 0);
    EXPECT_FALSE(left());
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(Results, OddRepliesShowWhatExists)
{
    Driver app(options());
    auto* section = open<ResultadosManager>(app, "Resultados");
    ASSERT_TRUE(section);
    const QDate last = Clock::Today().addMonths(-1);
    ASSERT_TRUE(app.WaitFor(monthRow(last)));

    // Replies that fail: the month list stays and nothing opens.
    const std::pair<const char*, Fault> failures[] = {{"server error", Fault::ServerError()},
                                                      {"empty", Fault::Empty()},
                                                      {"cut off", Fault::Garbage()},
                                                      {"html", Fault::HtmlError()}};
    for (const auto& [name, fault] : failures) {
        SCOPED_TRACE(name);
        app.server().fault("resultados/get_resultado_by_date_string.php", fault);
        app.Tap(monthRow(last));
        // Nothing is expected to change, so there is no condition to wait for; a fixed span gives
        // the reply time to do harm.
        app.Advance(1.5s);
        EXPECT_FALSE(*section->isResultados);
        EXPECT_FALSE(left());
        EXPECT_TRUE(app.Shows(monthRow(last)));
    }

    // Short replies: what exists is shown, the rest stays empty, empty colours are transparent black.
    struct Case {
        const char* name;
        const char* body;
        QString kpi;
    };
    const Case cases[] = {
        {"one result, no colours", R"({"resultados":[{"real_resultado":"97 %","color_real":""}]})", "97 %"},
        {"no list", R"({"otro":1})", ""},
        {"unreadable colour", R"({"resultados":[{"real_resultado":"1","color_real":"verdoso"}]})", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        section->SetJSON(QString::fromUtf8(c.body), 1);
        // This returns at once if nothing moves yet. The short advance and the second wait catch
        // an animation that starts a little later.
        settle(app, section);
        app.Advance(0.2s);
        settle(app, section);
        ASSERT_TRUE(*section->isResultados);
        EXPECT_EQ(*section->mesAcumuladoText, c.kpi);
        EXPECT_TRUE(section->acumuladoText->isEmpty());
        // An invalid QColor does not equal this one, so an unreadable name such as "verdoso" has
        // to end as a real transparent black.
        EXPECT_EQ(*section->mesAcumuladoBanner, QColor(0, 0, 0, 0));
        section->SetResultados(4); // a further tab whose position is missing
        EXPECT_TRUE(section->genericAcumuladoText->isEmpty());
        // The title does not depend on the reply: it is set even though position 4 is missing.
        EXPECT_EQ(*section->genericTitleText, "Consumo de agua fresca");
        // Closes the results, so that the next case has to open them again; left open,
        // isResultados would be true whatever the reply did.
        app.Back();
        settle(app, section);
    }
}

TEST_F(Results, ALateReplyOfAnEarlierMonthIsDropped)
{
    Driver app(options());
    auto* section = open<ResultadosManager>(app, "Resultados");
    ASSERT_TRUE(section);
    const QDate last = Clock::Today().addMonths(-1);
    const QDate before = Clock::Today().addMonths(-2);
    ASSERT_TRUE(app.WaitFor(monthRow(before)));
    // Only the first request is held back, so the later month's reply overtakes it.
    app.server().fault("resultados/get_resultado_by_date_string.php", Fault::Late(3s).once());
    app.Tap(monthRow(before));
    app.Advance(0.2s);
    app.Tap(monthRow(last));
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isResultados; }, 3s));
    const QString shown = *section->acumuladoText;
    // The held reply is due 3 s after the first tap. At least 0.2 s have passed and 4 s more
    // follow, so it has arrived by the checks below.
    app.Advance(4s);
    EXPECT_EQ(*section->currentMonth, last.month());
    EXPECT_EQ(*section->acumuladoText, shown);
    EXPECT_TRUE(section->seguridadTitle->contains(DateValues::GetMonth(last.month())));
}
