#include "PeopleJourney.h"

#include "core/sections/MarginsManager.h"
#include "device/Device.h"
#include "people/roster/CalendarioTurnosManager.h"
#include "people/roster/MesViewer.h"
#include "server/Fault.h"
#include "server/Server.h"

#include <QVariantMap>

namespace {

const QString Turnos = QStringLiteral("calendarioturnos/get_turnos.php");
const QString Calendario = QStringLiteral("calendarioturnos/get_calendario_turnos.php");

class Roster : public PeopleJourney {
protected:
    static CalendarioTurnosManager* roster() { return section<CalendarioTurnosManager>("CalendarioTurnos"); }
    static bool landscape() { return *Device::orientation()->landscape; }
    static bool bars() { return *MarginsManager::instance->barsShown; }

    /// Opens the roster and waits until a shift is drawn and the cover is gone, or only the cover is gone.
    static void openRoster(Driver& app)
    {
        tapModule(app, "Turnos");
        ASSERT_TRUE(app.AdvanceUntil([] { return roster() != nullptr; }, 5s));
        app.Advance(0.1s);
        ASSERT_TRUE(app.AdvanceUntil([] { return !*roster()->coverShown; }, 10s));
        app.Advance(0.2s);
    }

    /// The roster opened with a route failing: the cover goes, the buttons that came stay without strips, and
    /// the section's button still leaves.
    static void failedStart(const QString& route, int buttons)
    {
        Driver app(options());
        app.server().fault(route, StandIn::Fault::ServerError());
        openRoster(app);
        EXPECT_EQ(roster()->botonesTurno->size(), buttons);
        EXPECT_TRUE(roster()->mesesInstanced->isEmpty());
        ASSERT_TRUE(app.Shows("Volver"));
        app.Tap("Volver");
        EXPECT_FALSE(landscape());
        EXPECT_TRUE(bars());
    }
};

} // namespace

TEST_F(Roster, ShowsTheShiftsInLandscapeAndItsButtonRestoresPortraitAndTheBars)
{
    // The device turned as the roster holds it.
    Driver::Options wide = options();
    wide.window = {1920, 1080};
    Driver app(wide);
    openRoster(app);
    EXPECT_TRUE(landscape());
    EXPECT_FALSE(bars());
    EXPECT_EQ(app.server().last(Turnos).body, "cualquiercosa");
    QStringList bodies;
    for (const auto& request : app.server().all(Calendario))
        bodies << QString::fromUtf8(request.body);
    EXPECT_EQ(bodies, (QStringList{"id_turno=1", "id_turno=2", "id_turno=3"}));
    EXPECT_EQ(*roster()->selectedTurno, 0);
    EXPECT_EQ(roster()->botonesTurno->size(), 3);
    EXPECT_EQ(roster()->botonesTurno->at(0).toMap().value("segunda"), "1");
    EXPECT_EQ(roster()->mesesInstanced->size(), 12);
    // Every strip is drawn by the time the cover goes.
    EXPECT_EQ(roster()->meses.rowCount(), 12);
    EXPECT_TRUE(app.Shows(roster()->mesesInstanced->first().toMap().value("fecha").toString()));
    app.Snap("turno-a", "turnos");

    // A shift chosen while another is still coming in replaces it: its strips only, once each.
    roster()->DesplegarCalendarioTurnos(1);
    app.Advance(0.55s);
    roster()->DesplegarCalendarioTurnos(2);
    app.Advance(0.3s);
    EXPECT_TRUE(*roster()->coverShown);
    app.Advance(1s);
    EXPECT_FALSE(*roster()->coverShown);
    EXPECT_EQ(*roster()->selectedTurno, 2);
    EXPECT_EQ(roster()->meses.rowCount(), 12);
    app.Snap("turno-c", "turnos");

    // The device back key does nothing here; the section's own button leaves.
    app.Back();
    app.Advance(1s);
    EXPECT_TRUE(roster());
    EXPECT_TRUE(landscape());
    app.Tap("Volver");
    EXPECT_TRUE(bars());
    EXPECT_FALSE(landscape());
    ASSERT_TRUE(app.AdvanceUntil([] { return !roster(); }, 3s));
}

TEST_F(Roster, LeavingByTheHomeRestoresPortraitAndTheBars)
{
    {
        Driver app(options());
        openRoster(app);
        // The home closes it, as it does to follow a notification.
        roster()->ExitSection(true, true);
        EXPECT_TRUE(bars());
        EXPECT_FALSE(landscape());
        ASSERT_TRUE(app.AdvanceUntil([] { return !roster(); }, 3s));
    }
}

TEST_F(Roster, AFailedShiftListTakesTheCoverDownAndKeepsTheWayOut)
{
    failedStart(Turnos, 0);
}

TEST_F(Roster, FailedCalendarsUpToTheLastTakeTheCoverDownAndKeepTheButtons)
{
    failedStart(Calendario, 3);
}

TEST_F(Roster, MonthsRunFromDayOneAndShapeTheirRuns)
{
    using CalendarioTurnos::MesTurno;
    using CalendarioTurnos::Rango;
    struct Case {
        const char* name;
        MesTurno mes;
        QString shapes; // one letter a drawn day: I start, M middle, F end, S single
        QString letters;
        int width;
    };
    const auto month = [](int id, int weekday, QList<Rango> rangos) {
        MesTurno mes;
        mes.id_mes = id;
        mes.nombre_year = "2027";
        mes.dia_semana_inicio = weekday;
        mes.rangos = rangos;
        return mes;
    };
    const Case cases[] = {
        {"a 30-day month", month(4, 4, {{1, 1, 4, 1}, {2, 5, 11, 3}, {3, 12, 15, 2}, {4, 16, 30, 3}}),
         "IMMFIMMMMMFIMMFIMMMMMMMMMMMMMF", "JVSDLMMJVSDLMMJVSDLMMJVSDLMMJV", 31 * 28},
        {"a one-day range", month(2, 1, {{1, 1, 1, 2}, {2, 2, 3, 3}}), "SIF", "LMM", 4 * 28},
        {"a Sunday start", month(3, 7, {{1, 1, 2, 1}}), "IF", "DL", 3 * 28},
        {"a range that starts late runs on from day 1", month(5, 1, {{1, 3, 4, 1}}), "MMIF", "LMMJ", 5 * 28},
        {"a range past day 31 stops at the last cell", month(13, 1, {{1, 1, 40, 3}}), "IMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",
         "LMMJVSDLMMJVSDLMMJVSDLMMJVSDLMM", 32 * 28},
    };
    for (const Case& c : cases) {
        MesViewer viewer;
        viewer.InstanciarDias(c.mes);
        QString shapes, letters;
        for (const MesViewer::Dia& dia : viewer.dias) {
            shapes += QString("IMFS").at(dia.tipoDia);
            letters += dia.letra;
        }
        EXPECT_EQ(shapes, c.shapes) << c.name;
        EXPECT_EQ(letters, c.letters) << c.name;
        EXPECT_EQ(viewer.Ancho(), c.width) << c.name;
    }
    MesViewer viewer;
    viewer.InstanciarDias(month(1, 1, {}));
    EXPECT_EQ(viewer.fecha, "Ene 2027");
    viewer.InstanciarDias(month(13, 1, {}));
    EXPECT_EQ(viewer.fecha, "13 2027");
}
