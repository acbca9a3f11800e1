/*
 * Exercises the footwear size panel, the item quantity row, the size drop-down, the older stock
 * row and the detail list by calling their methods and reading their public fields. The quantity
 * row points to the panel: it opens it with its own number as the most, and accepting there writes
 * sizes, codes and quantities back to the row. The older stock row reads a prepared wizard
 * instead, so workers, EPP and earlier lines must be set before it. The last test walks the
 * footwear path again by taps in a running app.
 */
#include "engine/VirtualClock.h"
#include "equipment/EPPSection.h"
#include "equipment/epp/EPPCalzado.h"
#include "equipment/epp/EPPCatalogo.h"
#include "equipment/epp/EPPModuloDetalleSolicitud.h"
#include "equipment/epp/EPPNuevaSolicitudJefe.h"
#include "equipment/epp/eppCantidadSeleciconada.h"
#include "equipment/epp/quantityeppmanager.h"
#include <QCoreApplication>

using namespace EPPObject;
using namespace std::chrono_literals;

namespace {

TallasDisponibles Talla(int id, const QString& name, int stock = 0)
{
    TallasDisponibles t;
    t.id_talla = id;
    t.name_size = name;
    t.code_qn_size = QStringLiteral("CAL-") + name;
    Stock s;
    s.stock = stock;
    t.stock = {s};
    return t;
}

// Stocks 4, 1 and 0 give one ample size, one with a single unit and one empty. The footwear panel
// is still expected to add units to the empty 42: its rows follow the most passed to it, not this
// stock.
NewEPPFRomServer Zapato(int limit)
{
    NewEPPFRomServer e;
    e.id_epp = 7;
    e.name_epp = QStringLiteral("Zapato de seguridad");
    e.code_epp = QStringLiteral("ZAP-7");
    e.limit = limit;
    e.size_epp = 1;
    e.sizes = {Talla(40, "40", 4), Talla(41, "41", 1), Talla(42, "42", 0)};
    return e;
}

/// The sum, each row's plus and minus and the accept, as the panel shows them.
struct PanelState {
    QString sum;
    QList<bool> plus;
    QList<bool> minus;
    bool accept;
    bool operator==(const PanelState&) const = default;
};

PanelState Shown(const EPPCalzado& panel)
{
    PanelState state{*panel.cantidadActualTxt, {}, {}, *panel.aceptartallaBtn};
    for (const numeroCalzadoList& row : panel.calzadosDisponibles) {
        state.plus.append(row.increaseEnabled);
        state.minus.append(row.decreaseEnabled);
    }
    return state;
}

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of PanelState. The plus and minus lists count in the comparison but are not printed in a failure
// message.
void PrintTo(const PanelState& s, std::ostream* os)
{
    *os << s.sum.toStdString() << " accept " << s.accept;
}

QString Sum(int n)
{
    return QStringLiteral("Cantidad seleccionada \n<b>%1").arg(n);
}

} // namespace

TEST(EPPLegacyWidgets, TheFootwearPanelAddsItsRowsUpAgainstTheMost)
{
    EPPCalzado panel;
    panel.Abrir(Zapato(3).sizes, 3);
    EXPECT_TRUE(*panel.abierto);
    EXPECT_EQ(*panel.maxCantidadTxt, QStringLiteral("Cantidad máxima \n<b>3"));
    EXPECT_EQ(Shown(panel), (PanelState{Sum(0), {true, true, true}, {false, false, false}, false}));

    panel.Increase(0);
    panel.Increase(0);
    EXPECT_EQ(Shown(panel), (PanelState{Sum(2), {true, true, true}, {true, false, false}, true}));
    // At the most every plus locks, and a locked plus does nothing.
    panel.Increase(2);
    EXPECT_EQ(Shown(panel), (PanelState{Sum(3), {false, false, false}, {true, false, true}, true}));
    panel.Increase(1);
    EXPECT_EQ(*panel.cantidadActualTxt, Sum(3));
    // The row holds 2, so the third minus does nothing: the sum falls from 3 to 1, the unit left
    // on size 42, and being below the most unlocks the pluses again.
    panel.Decrease(0);
    panel.Decrease(0);
    panel.Decrease(0);
    EXPECT_EQ(Shown(panel), (PanelState{Sum(1), {true, true, true}, {false, false, true}, true}));
    panel.Decrease(2);
    EXPECT_EQ(Shown(panel), (PanelState{Sum(0), {true, true, true}, {false, false, false}, false}));

    panel.Seleccionar(1);
    EXPECT_EQ(*panel._currentNumeroCalzado, QStringLiteral("41"));
    EXPECT_EQ(*panel._currentNumeroCalzadoId, 1);
    EXPECT_TRUE(panel.calzadosDisponibles[1].CircleSelected);
    EXPECT_FALSE(panel.calzadosDisponibles[0].CircleSelected);

    // Outside the supervisor's wizard the sum only decides the accept; each row keeps its own plus.
    panel.jefe = false;
    // With a most of 1, row 0 locks its plus at 1 although its stock is 4, while the other rows
    // stay open. A unit on row 1 takes the sum to 2, past the most, and that turns the accept off.
    panel.Abrir(Zapato(3).sizes, 1);
    panel.Increase(0);
    EXPECT_EQ(Shown(panel), (PanelState{Sum(1), {false, true, true}, {true, false, false}, true}));
    panel.Increase(1);
    EXPECT_EQ(Shown(panel), (PanelState{Sum(2), {false, false, true}, {true, true, false}, false}));
}

TEST(EPPLegacyWidgets, TheItemQuantityReachesTheLimitOfEveryWorkerAndSplitsFootwearIntoSizes)
{
    EPPCalzado panel;
    quantityeppmanager item;
    QStringList told;
    item.onSeleccion = [&](const QString& id) { told.append(id); };
    item.veloCalzado = &panel;
    // A limit of 2 for each of 3 workers lets the item climb to 6.
    item.SetearInfo(Zapato(2), 3);
    EXPECT_EQ(item.limitancia, 6);
    EXPECT_TRUE(item._isCalzado);

    item.increase();
    EXPECT_EQ(item.currentNumber, 0) << "not chosen yet";
    item.selected();
    EXPECT_EQ(item.currentNumber, 1);
    EXPECT_FALSE(item.decreaseEnabled);
    for (int i = 0; i < 8; ++i)
        item.increase();
    EXPECT_EQ(item.currentNumber, 6);
    EXPECT_FALSE(item.increaseEnabled);
    item.decrease();
    item.decrease();
    EXPECT_EQ(item.currentNumber, 4);

    // The panel opens with the current number 4 as its most, not with the limit 6.
    item.changeNumeroCalzado();
    ASSERT_TRUE(*panel.abierto);
    EXPECT_EQ(*panel.maxCantidad, 4);
    // One unit of 40 and two of 42 make 3, under the most of 4, and that is enough to accept. Size
    // 41 stays at 0 and is left out of the codes, the description and the quantities, which share
    // one order: CAL-40 with 1, CAL-42 with 2.
    panel.Increase(0);
    panel.Increase(2);
    panel.Increase(2);
    panel.Aceptar();
    EXPECT_FALSE(*panel.abierto);
    EXPECT_EQ(item.code, QStringLiteral("CAL-40,CAL-42"));
    EXPECT_EQ(item.descCalzado, QStringLiteral("40, 42 - Editar"));
    EXPECT_EQ(item.quantity, (QList<int>{1, 2}));

    item.selected();
    EXPECT_EQ(item.currentNumber, 0);
    EXPECT_EQ(told, (QStringList{"7", "7"}));
    // Released, it opens no footwear panel.
    item.changeNumeroCalzado();
    EXPECT_FALSE(*panel.abierto);
}

TEST(EPPLegacyWidgets, TheSizeDropDownUnfoldsAndShowsTheChoice)
{
    // Time moves when the test advances it, so the height can be read at known points of the
    // unfolding: between its ends after 0.2 s, settled by 0.5 s.
    VirtualClock clock{QDateTime(QDate(2026, 3, 5), QTime(8, 30))};
    DropManagerEPP drop;
    drop.titulo1 = QStringLiteral("Talla de referencia");
    // Closed height plus option height gives the open height: 132 + 360 = 492.
    drop.defaultSize = 132;
    drop.opcionesHeight = 360;
    drop.SetOpciones({"40", "41", "42"});
    drop.OnStarted();
    EXPECT_EQ(*drop.altura, 132);
    EXPECT_EQ(*drop.tituloText, QStringLiteral("<font=Text-Medium>Talla de referencia"));

    drop.Seleccionar();
    EXPECT_TRUE(*drop.isOn);
    EXPECT_EQ(*drop.tituloText, QStringLiteral("<font=Display-Bold>Talla de referencia"));
    clock.Advance(0.2s, [] { QCoreApplication::processEvents(); });
    EXPECT_GT(*drop.altura, 132);
    EXPECT_LT(*drop.altura, 492);
    clock.Advance(0.3s, [] { QCoreApplication::processEvents(); });
    EXPECT_DOUBLE_EQ(*drop.altura, 492);

    // Closing without a choice gives the title its medium weight back.
    drop.Seleccionar();
    EXPECT_FALSE(*drop.isOn);
    EXPECT_EQ(*drop.tituloText, QStringLiteral("<font=Text-Medium>Talla de referencia"));
    clock.Advance(0.5s, [] { QCoreApplication::processEvents(); });
    EXPECT_DOUBLE_EQ(*drop.altura, 132);

    drop.Seleccionar();
    drop.Activar(1, false);
    EXPECT_FALSE(*drop.opcionOn) << "a toggle turned off chooses nothing";
    // Turning on position 2 stores that index as the id, shows its label 42 and folds the list in
    // the same call.
    drop.Activar(2, true);
    EXPECT_EQ(*drop.id, 2);
    EXPECT_TRUE(*drop.opcionOn);
    EXPECT_FALSE(*drop.isOn);
    EXPECT_EQ(*drop.tituloText, QStringLiteral("<b>42"));
    // With a choice made the title stays as chosen while it opens and closes.
    drop.Seleccionar();
    drop.MoveOff();
    EXPECT_EQ(*drop.tituloText, QStringLiteral("<b>42"));
    clock.Advance(0.5s, [] { QCoreApplication::processEvents(); });
    EXPECT_DOUBLE_EQ(*drop.altura, 132);
}

TEST(EPPLegacyWidgets, TheOlderQuantityRowTakesItsUnitsOffTheSizeItShows)
{
    EPPNuevaSolicitudJefe wizard;
    ListaEPPDisponibles catalogue;
    catalogue.epp = {Zapato(3)};
    wizard.eppDisponibles = catalogue;
    EPPSelect shoe;
    shoe.SetearInfo(catalogue, 0, true);
    wizard.eppList = {shoe};
    for (int id : {21, 22}) {
        NuevoTrabajadorInfo info;
        info.id_user = id;
        EPPTrabajador card;
        card.SetearInfo(info, 0);
        wizard.trabajadoresVisualizers.append(card);
        wizard.SeleccionarTrabajadores(id, true);
    }
    wizard.SeleccionarNewEPPS("7");
    ListadoEPP earlier;
    earlier.id_usuario = "22";
    ListEPPEnvioNew line;
    line.id_epp = "7";
    line.id_size = "41";
    line.quantity = 2;
    earlier.listado_epp = {line};
    wizard.listadoEpps = {earlier};
    HaveEPP have;
    have.id_epp = 7;
    have.sizes_user.id_size = 41;
    wizard.listadoHasEPP.epp = {have};
    // Builds a new list at each call, so both rows start from 4, 1 and 0 units whatever the other
    // one has taken.
    const auto stock = [] {
        QList<StockEPPSTmp> list;
        for (auto [talla, units] : {std::pair{40, 4}, {41, 1}, {42, 0}}) {
            StockEPPSTmp s;
            s.idTalla = talla;
            s.stock = units;
            list.append(s);
        }
        return list;
    };

    // One worker: his earlier units, the size on his list.
    eppCantidadSeleciconada row;
    // The 2 earlier units come off the single unit of size 41, so Left is 1 - 2 = -1, while the
    // text shows 0.
    row.SetearInfo(wizard, 0, "22", stock());
    EXPECT_EQ(row.indexCantidadSelect, 2);
    EXPECT_EQ(row.idT, 41);
    EXPECT_EQ(row.nombreTallas, QStringLiteral("41"));
    EXPECT_EQ(row.Left(), -1);
    EXPECT_EQ(row.textoCantidadMax(), QStringLiteral("Quedan 0 en el stock"));
    row.Increase();
    EXPECT_EQ(row.indexCantidadSelect, 2) << "nothing is left of the size";
    // Leaving size 41 puts its 2 units back, -1 + 2 = 1. Size 42 has none, so the quantity drops
    // to 0.
    row.IncreaseTalla();
    EXPECT_EQ(row.idT, 42);
    EXPECT_EQ(row.indexCantidadSelect, 0) << "the next size has none";
    EXPECT_EQ(row.stock[1].stock, 1) << "the units went back to the size left";
    row.DecreaseTalla();
    row.DecreaseTalla();
    EXPECT_EQ(row.idT, 40);
    row.Increase();
    row.Increase();
    row.Increase();
    row.Increase();
    EXPECT_EQ(row.indexCantidadSelect, 3) << "never past the limit";
    EXPECT_EQ(row.Left(), 1);

    // Every chosen worker at once: each unit counts twice.
    eppCantidadSeleciconada bulk;
    // Without a user id the row covers both chosen workers and starts on the first size. Quantity
    // 2 uses 2 x 2 = 4 units, the whole stock of size 40.
    bulk.SetearInfo(wizard, 0, stock());
    EXPECT_EQ(bulk.idT, 40);
    EXPECT_EQ(bulk.indexCantidadSelect, 2);
    EXPECT_EQ(bulk.Left(), 0);
    // One step down frees 2 units. Of the two steps up, the second is refused: 3 would need 6 of
    // the 4 units, even though the limit of 3 allows it.
    bulk.Decrease();
    EXPECT_EQ(bulk.Left(), 2);
    bulk.Increase();
    bulk.Increase();
    EXPECT_EQ(bulk.indexCantidadSelect, 2);

    // Its toggle drops and chooses the EPP in the wizard.
    row.Seleccionar();
    EXPECT_TRUE(wizard.listasTrabajadoresEpp.listado_epp.isEmpty());
    row.Seleccionar();
    EXPECT_EQ(wizard.listasTrabajadoresEpp.listado_epp, QStringList{"7"});
    EXPECT_TRUE(wizard.listado_epp2.isEmpty());
}

TEST(EPPLegacyWidgets, TheOlderDetailListTakesTheFormOfEachLine)
{
    QList<EPPLectura> lines;
    for (const char* size : {"0", "M", "", "42"}) {
        EPPLectura line;
        line.nombre_talla = QString::fromLatin1(size);
        lines.append(line);
    }
    EPPModuloDetalleSolicitud detail;
    detail.SetearDetalle(lines);
    // A size name of 0 marks a line without a size, so its flag is false; M and 42 get true.
    EXPECT_EQ(detail.conTalla, (QList<bool>{false, true, true, true}));
    detail.SetearDetalle({});
    EXPECT_TRUE(detail.conTalla.isEmpty());
}

TEST_F(EPPSection, TheFootwearPanelShowsOverTheTeamRequest)
{
    SignIn(2);
    Driver app(options());
    open(app);
    EPPNuevaSolicitudJefe& wizard = section()->nuevaSolicJefe;
    quantityeppmanager item;
    item.veloCalzado = &wizard.veloCalzado;
    item.SetearInfo(Zapato(2), 2);
    item.selected();
    item.increase();
    item.increase();
    item.changeNumeroCalzado();
    app.Advance(0.6s);
    ASSERT_TRUE(app.WaitFor("Tallas de calzado"));
    // The number picks among equally labelled buttons: 0 is the row of size 40, 1 that of 41. The
    // sum of 2 stays under the 3 units the item holds.
    tap(app, "Sumar", 0);
    tap(app, "Sumar", 1);
    EXPECT_EQ(*wizard.veloCalzado.cantidadActualTxt, QStringLiteral("Cantidad seleccionada \n<b>2"));
    tap(app, "Talla de referencia");
    app.Advance(0.5s);
    app.Snap("equipo-calzado");
    // Choosing 42 as the reference size sets the drop-down's id to its position, 2, and adds no
    // unit: the accepted description still lists 40 and 41.
    tap(app, "42");
    EXPECT_EQ(*wizard.veloCalzado.tallaDrop.id, 2);
    app.Advance(0.5s);
    app.Snap("equipo-calzado-talla");
    tap(app, "Aceptar tallas");
    app.Advance(0.6s);
    EXPECT_FALSE(*wizard.veloCalzado.abierto);
    EXPECT_EQ(item.descCalzado, QStringLiteral("40, 41 - Editar"));
}
