/*
 * Checks the arithmetic of the team request without screen or server: how a quantity row is
 * bounded, how workers share one stock, and which lines end up in the body. The helpers build
 * catalogue items, running stock and earlier lines from plain numbers. The row tests call SetData
 * first, press the buttons through their methods and then read quantity, rest and maximum. The
 * wizard tests load the catalogue, then the workers, then choose articles, and read the result
 * from the valid lines, the totals or the JSON text.
 */
#include "engine/Record.h"
#include "equipment/epp/EPPCatalogo.h"
#include "equipment/epp/EPPNuevaSolicitudJefe.h"
#include "equipment/epp/eppCantidadSolicitudJefe.h"

#include <gtest/gtest.h>

using namespace EPPObject;

namespace {

// Builds a catalogue article. With sizes, each one gets its own stock entry and `units` is
// ignored; without sizes, size_epp is 0 and `units` becomes the article's own stock. For example,
// Epp(2, 4, {{12, 3}, {13, 1}}) has a limit of 4, with 3 units of T12 and 1 of T13.
NewEPPFRomServer Epp(int id, int limit, QList<std::pair<int, int>> sizes, int units = 0)
{
    NewEPPFRomServer e;
    e.id_epp = id;
    e.name_epp = QStringLiteral("Artículo %1").arg(id);
    e.limit = limit;
    e.size_epp = sizes.isEmpty() ? 0 : 1;
    for (auto [talla, stock] : sizes) {
        TallasDisponibles t;
        t.id_talla = talla;
        t.name_size = QStringLiteral("T%1").arg(talla);
        Stock s;
        s.stock = stock;
        t.stock = {s};
        e.sizes.append(t);
    }
    if (sizes.isEmpty()) {
        Stock s;
        s.stock = units;
        e.stock = {s};
    }
    return e;
}

// Fills the item through SetearInfo from a list with one entry, hence index 0, so that the row
// gets an item made the same way as those in the wizard's list.
EPPSelect Item(const NewEPPFRomServer& e)
{
    ListaEPPDisponibles list;
    list.epp = {e};
    EPPSelect item;
    item.SetearInfo(list, 0, true);
    return item;
}

// Builds the running stock as pairs of size id and units. Articles without sizes use size id 0,
// and a negative figure is valid input: it is what a bulk fill leaves when it runs short.
QList<StockEPPSTmp> Sto(QList<std::pair<int, int>> sizes)
{
    QList<StockEPPSTmp> list;
    for (auto [talla, stock] : sizes) {
        StockEPPSTmp s;
        s.idTalla = talla;
        s.stock = stock;
        list.append(s);
    }
    return list;
}

// Builds one worker's lines from article id, size id and quantity. The size_epp field keeps its
// default, which is why the expected body below shows 0 for it even on the gloves.
ListadoEPP Entry(const QString& user, QList<std::tuple<QString, QString, int>> lines)
{
    ListadoEPP entry;
    entry.id_usuario = user;
    for (auto [epp, size, quantity] : lines) {
        ListEPPEnvioNew line;
        line.id_epp = epp;
        line.id_size = size;
        line.quantity = quantity;
        entry.listado_epp.append(line);
    }
    return entry;
}

} // namespace

// The quantity row: bounds, rests and the stock that the workers share.

TEST(EPPTeamRow, ABulkRowTakesOneUnitPerWorkerAndMayRunBelowZero)
{
    eppCantidadSolicitudJefe row;
    // The last argument is the number of workers, so each press takes 5 units: 12, 7, 2, -3, -8.
    // The limit of 4 is the only thing that stops the presses.
    row.SetData(Item(Epp(1, 4, {}, 12)), Sto({{0, 12}}), 5);
    EXPECT_EQ(row.cantidadMaxima, 4);
    struct Step {
        int quantity;
        QString rest;
        int running;
    };
    const Step steps[] = {{1, "Quedan 7 en el stock", 7},
                          {2, "Quedan 2 en el stock", 2},
                          {3, "Quedan 0 en el stock", -3},
                          {4, "Quedan 0 en el stock", -8}};
    for (const Step& step : steps) {
        row.Increase();
        EXPECT_EQ(row.indexCantidadSelect, step.quantity);
        EXPECT_EQ(row.textoCantidadMax(), step.rest);
        // The running figure keeps its sign while the text stops at 0. The wizard needs the
        // negative figure to work out how many workers the fill can serve.
        EXPECT_EQ(row.stocks.first().stock, step.running);
    }
    EXPECT_FALSE(row.plusOn());
    // The maximum has followed the running stock down, below the limit of 4. Another press must
    // leave the quantity at 4 and not pull it down to that figure.
    EXPECT_EQ(row.cantidadMaxima, -8);
    row.Increase();
    EXPECT_EQ(row.indexCantidadSelect, 4);
}

TEST(EPPTeamRow, AWorkerRowNeverPassesWhatIsLeftPlusHisOwnEarlierUnits)
{
    struct Case {
        const char* name;
        // A function per case, because the cases use different overloads of SetData. The lambdas
        // hold the items below by reference, and those live until the loop ends.
        std::function<void(eppCantidadSolicitudJefe&)> build;
        QList<int> steps; // +1 plus, -1 minus, +2 next size, -2 previous size
        int quantity;
        QString rest;
        int maximum;
    };
    const EPPSelect gloves = Item(Epp(2, 4, {{12, 3}, {13, 1}}));
    const EPPSelect helmet = Item(Epp(1, 5, {}, 2));
    // Worker 7 already holds 2 units of size 12. The running stock passed in the cases is what is
    // left after those units were taken.
    const QList<ListadoEPP> earlier = {Entry("7", {{"2", "12", 2}})};
    const Case cases[] = {
        {"unsized, stock 2: + + - + + stops at 2",
         [&](auto& r) {
             // The quantity goes 1, 2, 1, 2, and the last press is refused because the stock of 2
             // is lower than the limit of 5.
             r.SetData(helmet, 7, Sto({{0, 2}}), {});
         },
         {1, 1, -1, 1, 1},
         2,
         "Quedan 0 en el stock",
         2},
        {"reopened with 2 of M while 3 are left: the rest counts his back, the maximum stays 3",
         [&](auto& r) {
             // His 2 units go back on top of the 3 left, which makes 5. With 2 still chosen, the
             // rest is 5 - 2 = 3.
             r.SetData(gloves, 12, 12, "T12", 7, Sto({{12, 3}, {13, 1}}), earlier);
         },
         {},
         2,
         "Quedan 3 en el stock",
         3},
        {"from M to L with 1 unit: the quantity follows L",
         [&](auto& r) {
             // Size 13 has a single unit, so his quantity drops from 2 to 1, and that unit leaves
             // a rest of 0.
             r.SetData(gloves, 12, 12, "T12", 7, Sto({{12, 3}, {13, 1}}), earlier);
         },
         {2},
         1,
         "Quedan 0 en el stock",
         1},
        {"3 moved to a size with 2 leaves nothing",
         [&](auto& r) {
             // Three units fit in size 12, with 5 in stock and a limit of 4. In size 13 only 2
             // exist, so the quantity is cut to 2.
             r.SetData(Item(Epp(2, 4, {{12, 5}, {13, 2}})), 12, 12, "T12", 8, Sto({{12, 5}, {13, 2}}), {});
         },
         {1, 1, 1, 2},
         2,
         "Quedan 0 en el stock",
         2},
        {"a template line's empty size is no earlier size: the size on file stays",
         [&](auto& r) {
             // The rest of 1 proves that the row stands on size 13; size 12 would show 3.
             r.SetData(gloves, 13, 13, "T13", 7, Sto({{12, 3}, {13, 1}}), {Entry("7", {{"2", "", 0}})});
         },
         {},
         0,
         "Quedan 1 en el stock",
         1},
        {"a bulk fill that ran short leaves a served worker his units",
         [&](auto& r) {
             // The figure of -3 plus his own 3 units gives 0, so nothing is free for him to add.
             // He may still go down to 2 and back up to 3, because those units are already his.
             r.SetData(helmet, 7, Sto({{0, -3}}), {Entry("7", {{"1", "0", 3}})});
         },
         {-1, 1},
         3,
         "Quedan 0 en el stock",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eppCantidadSolicitudJefe row;
        c.build(row);
        for (int step : c.steps) {
            if (step == 1)
                row.Increase();
            else if (step == -1)
                row.Decrease();
            else if (step == 2)
                row.IncreaseTalla();
            else
                row.DecreaseTalla();
        }
        EXPECT_EQ(row.indexCantidadSelect, c.quantity);
        EXPECT_EQ(row.textoCantidadMax(), c.rest);
        EXPECT_EQ(row.cantidadMaxima, c.maximum);
    }
}

TEST(EPPTeamRow, SizesGiveBackAndTheReferenceCountsTheEarlierUnits)
{
    eppCantidadSolicitudJefe row;
    row.SetData(Item(Epp(2, 4, {{12, 3}, {13, 1}})), 12, 12, "T12", 7, Sto({{12, 3}, {13, 1}}),
                {Entry("7", {{"2", "12", 2}})});
    // The reference is the stock as if he had taken nothing, 3 + 2 = 5, while the running figure
    // leaves his units out.
    EXPECT_EQ(row.Reference(12), 5);
    EXPECT_EQ(row.Running(12), 3);
    row.IncreaseTalla();
    // Moving to size 13 returns his 2 units to size 12, 3 + 2 = 5. It then takes the only unit of
    // size 13, 1 - 1 = 0.
    EXPECT_EQ(row.Running(12), 5);
    EXPECT_EQ(row.Running(13), 0);
    EXPECT_FALSE(row.nextTallaOn());
    EXPECT_TRUE(row.previousTallaOn());
}

TEST(EPPTeamRow, ASizeOnFileThatIsNotOfferedLocksTheRow)
{
    eppCantidadSolicitudJefe row;
    // The size on file is 10, and the article offers 12 and 13. The row shows the first offered
    // size but names the size on file in its message. There are 10 units in stock, so the lock
    // comes from the size and not from the stock.
    row.SetData(Item(Epp(2, 2, {{12, 4}, {13, 6}})), 0, 10, "XS", 29, Sto({{12, 4}, {13, 6}}), {});
    EXPECT_TRUE(row.sinStock);
    EXPECT_EQ(row.nombreTallas, "T12");
    EXPECT_EQ(row.textoNoHay, "No hay stock disponible para la talla XS seleccionada por el colaborador.");
    row.Increase();
    EXPECT_EQ(row.indexCantidadSelect, 0);
    EXPECT_FALSE(row.plusOn() || row.minusOn() || row.nextTallaOn() || row.previousTallaOn());
}

TEST(EPPTeamRow, ButtonsFollowTheBounds)
{
    eppCantidadSolicitudJefe row;
    // With a limit of 5 and 9 units, the limit is the bound that counts. A single size leaves
    // nowhere to move to, so both size buttons stay off.
    row.SetData(Item(Epp(8, 5, {{41, 9}})), 41, 41, "T41", 7, Sto({{41, 9}}), {});
    EXPECT_FALSE(row.minusOn());
    EXPECT_TRUE(row.plusOn());
    EXPECT_FALSE(row.nextTallaOn() || row.previousTallaOn());
    row.Increase();
    row.Increase();
    EXPECT_TRUE(row.plusOn() && row.minusOn());
    // Seven presses in all, of which the last two do nothing.
    for (int i = 0; i < 5; ++i)
        row.Increase();
    EXPECT_EQ(row.indexCantidadSelect, 5);
    EXPECT_FALSE(row.plusOn());
    EXPECT_TRUE(row.minusOn());
}

// The wizard's lines, bulk fill, totals and body, without a screen.

class EPPTeamWizard : public testing::Test {
public:
    // Each test gets a new wizard, because the test library builds the fixture again for each one.
    // A test that runs several cases has to clear it between them.
    EPPNuevaSolicitudJefe wizard;

    void Catalogue(QList<NewEPPFRomServer> epps)
    {
        // The catalogue has to be in place before the loop, since SetearInfo reads it by index.
        // Items are appended, so a second call without LimpiarTodo would leave duplicates. The
        // stock table follows the order of `epps`, not the order in which articles are chosen
        // later.
        wizard.eppDisponibles.epp = epps;
        for (int i = 0; i < epps.size(); ++i) {
            EPPSelect item;
            item.SetearInfo(wizard.eppDisponibles, i, true);
            wizard.eppList.append(item);
        }
        wizard.stock = EPPCatalogo::BuildStockTable(epps);
    }
    void Workers(QList<int> ids)
    {
        for (int id : ids) {
            NuevoTrabajadorInfo info;
            info.id_user = id;
            info.first_name = QStringLiteral("T%1").arg(id);
            wizard.listaTrabajadores.users.append(info);
            EPPTrabajador card;
            card.SetearInfo(info, 0);
            wizard.trabajadoresVisualizers.append(card);
        }
        // Choosing is a toggle, so each id is passed once. All workers are registered before the
        // first one is chosen.
        for (int id : ids)
            wizard.SeleccionarTrabajadores(id, true);
    }
    /// Runs the bulk fill of EPP `epp` with `q` units after the panel left `figure` in the table.
    void Bulk(int epp, int q, int figure)
    {
        for (EPPStock& entry : wizard.stock)
            if (entry.idEPP == epp)
                entry.eppStock.first().stock = figure;
        wizard.refAutorelleno.listaEpps.clear();
        eppCantidadSolicitudJefe row;
        // The row's own 100 units only keep its stock from getting in the way. What decides the
        // fill is `figure`, set in the wizard's table above. The quantity is written directly,
        // without going through the row's presses.
        row.SetData(*wizard.Item(QString::number(epp)), Sto({{0, 100}}), 1);
        row.indexCantidadSelect = q;
        wizard.refAutorelleno.listaEpps.append(row);
        wizard.AddEPPS(wizard.refAutorelleno);
    }
    QList<int> Served(const QString& epp)
    {
        // Reads the lines that count for the body, so articles or workers that are not chosen do
        // not show up here.
        QList<int> ids;
        for (const ListadoEPP& entry : wizard.LineasVigentes())
            for (const ListEPPEnvioNew& line : entry.listado_epp)
                if (line.id_epp == epp)
                    ids.append(entry.id_usuario.toInt());
        return ids;
    }
};

TEST_F(EPPTeamWizard, ABulkFillReachesAsManyWorkersAsTheUnitsLeft)
{
    struct Case {
        int workers;
        int q;
        int figure;
        QList<int> served;
    };
    // A figure below zero tells how many units are short. With 5 workers at 3 each and 12 units,
    // the figure is 12 - 15 = -3, and the units reach 12 / 3 = 4 workers. At 0 the units fit
    // exactly and all five are served; a quantity of 0 makes no lines.
    const Case cases[] = {
        {3, 1, -1, {1, 2}},         {3, 1, 4, {1, 2, 3}}, {3, 0, 0, {}}, {5, 3, 12 - 15, {1, 2, 3, 4}},
        {5, 3, 0, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.workers << " workers, " << c.q << " each, figure " << c.figure);
        wizard.LimpiarTodo();
        Catalogue({Epp(1, 5, {}, 12)});
        QList<int> ids;
        for (int i = 1; i <= c.workers; ++i)
            ids.append(i);
        Workers(ids);
        // The article must be chosen, or its lines would not count and nobody would appear as
        // served.
        wizard.SeleccionarNewEPPS("1");
        Bulk(1, c.q, c.figure);
        EXPECT_EQ(Served("1"), c.served);
    }
}

TEST_F(EPPTeamWizard, ABulkFillReplacesAWorkersLineAndAddsOneToTheNext)
{
    Catalogue({Epp(1, 5, {}, 20), Epp(4, 2, {}, 20)});
    Workers({1, 2});
    wizard.SeleccionarNewEPPS("1");
    // Worker 1 starts with one unit and worker 2 with no entry. The fill of 2 each leaves 20 - 4 =
    // 16, and worker 1 must end with 2, not with 1 + 2 = 3.
    wizard.listadoEpps = {Entry("1", {{"4", "0", 1}, {"1", "0", 1}})};
    Bulk(1, 2, 16);
    const QList<ListadoEPP> lines = wizard.LineasVigentes();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].listado_epp.size(), 1); // only selected EPPs count: line 4 is not chosen
    EXPECT_EQ(lines[0].listado_epp[0].quantity, 2);
    EXPECT_EQ(lines[1].id_usuario, "2");
    EXPECT_EQ(lines[1].listado_epp[0].quantity, 2);
}

TEST_F(EPPTeamWizard, TheBodyHoldsEachChosenWorkerOnceWithTheChosenEppsOnly)
{
    Catalogue({Epp(1, 1, {}, 9), Epp(2, 2, {{12, 4}, {13, 4}})});
    Workers({3, 4, 5});
    wizard.SeleccionarNewEPPS("1");
    wizard.SeleccionarNewEPPS("2");
    // Worker 3 appears twice and only his first entry goes out. Worker 4 has no helmet line and
    // none is made up for him.
    wizard.listadoEpps = {Entry("3", {{"1", "0", 1}, {"2", "12", 2}}), Entry("4", {{"2", "13", 3}}),
                          Entry("3", {{"1", "0", 1}}), Entry("5", {{"1", "0", 1}})};
    wizard.SeleccionarTrabajadores(5, true); // dropped after his lines were made
    wizard.SetFullInfoForSend();
    EXPECT_EQ(Json::Write(wizard.envioTyEppNew),
              R"({"id_applicant":"1","listado_usuarios_epp":[)"
              R"({"id_usuario":"3","listado_epp":[{"id_epp":"1","size_epp":0,"id_size":"0","quantity":1},)"
              R"({"id_epp":"2","size_epp":0,"id_size":"12","quantity":2}]},)"
              R"({"id_usuario":"4","listado_epp":[{"id_epp":"2","size_epp":0,"id_size":"13","quantity":3}]}]})");

    // Totals go by EPP: 2 and 3 of the gloves in two sizes are 5, with the first line's size.
    wizard.VerEPPSeleccionados();
    ASSERT_EQ(wizard.listaEPPCantidad.size(), 2);
    EXPECT_EQ(wizard.listaEPPCantidad[1].quantity, 5);
    EXPECT_EQ(wizard.listaEPPCantidad[1].id_size, "12");
    // One helmet and five pairs of gloves. The repeated entry of worker 3 and the dropped worker 5
    // add nothing.
    EXPECT_EQ(*wizard.totalUnidades, 6);
}

TEST_F(EPPTeamWizard, StageOneAndTwoRules)
{
    Catalogue({Epp(1, 1, {}, 9), Epp(2, 2, {{12, 4}})});
    Workers({3, 4});
    // All workers twice: all, then none; ids chosen that way are not the one-by-one ids.
    wizard.idsTemporalesUser.clear();
    wizard.SeleccionarTodosLosTrabajadores();
    EXPECT_EQ(*wizard.contadorTrabajadoresSeleccionados, 2);
    EXPECT_TRUE(wizard.idsTemporalesUser.isEmpty());
    wizard.SeleccionarTrabajadores(3, true); // one off: the tick goes, the toggle stays on
    EXPECT_FALSE(*wizard.btnTodos);
    EXPECT_TRUE(*wizard.siguienteTrabajadorActivo);
    // One worker is off at this moment, yet the press clears everybody instead of completing the
    // choice, because the toggle is still on.
    wizard.SeleccionarTodosLosTrabajadores();
    EXPECT_EQ(*wizard.contadorTrabajadoresSeleccionados, 0);

    // Confirming one worker twice keeps one entry, with the second lines; the shared stock counts him once.
    wizard.SeleccionarTrabajadores(3, true);
    // The gloves are chosen before the helmet, so in the panel row 0 is the gloves and row 1 the
    // helmet. The stock table keeps the catalogue order, where the helmet is 0 and the gloves are
    // 1.
    wizard.SeleccionarNewEPPS("2");
    wizard.SeleccionarNewEPPS("1");
    wizard.VisualizarUSERSEPP();
    wizard.panelEpps.SetData(0);
    wizard.panelEpps.Increase(0);
    wizard.panelEpps.Confirmar();
    EXPECT_FALSE(wizard.usersEPPs[0].completo);
    // Reopening starts from the unit confirmed before, so one more press makes 2. The stock ends
    // at 4 - 2 = 2 gloves and 9 - 1 = 8 helmets; counting the first confirmation again would leave
    // 1 pair of gloves.
    wizard.panelEpps.SetData(0);
    wizard.panelEpps.Increase(0);
    wizard.panelEpps.Increase(1);
    wizard.panelEpps.Confirmar();
    ASSERT_EQ(wizard.listadoEpps.size(), 1);
    EXPECT_EQ(wizard.listadoEpps[0].listado_epp[0].quantity, 2);
    EXPECT_EQ(wizard.stock[1].eppStock[0].stock, 2);
    EXPECT_EQ(wizard.stock[0].eppStock[0].stock, 8);
    EXPECT_TRUE(wizard.usersEPPs[0].check);
    EXPECT_TRUE(wizard.usersEPPs[0].completo);
}
