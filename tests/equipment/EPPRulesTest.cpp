/*
 * Checks the rules behind quantities, stock, receipts, request bodies and state texts by feeding
 * plain values to the classes and static helpers, with no app running. Small helpers build the
 * input: Item makes an EPPSelect, Tallies turns its branch stock into the per-size list a quantity
 * row takes, and Line stands for what was asked before. A table of cases then drives the row with
 * step strings and compares its fields, its buttons and what its callback last reported.
 */
#include "engine/Record.h"
#include "equipment/epp/EPPCatalogo.h"
#include "equipment/epp/EPPEstadoSolicitud.h"
#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPQNManager.h"
#include "equipment/epp/EPPVisualizerVariant.h"
#include "equipment/epp/eppCantidadSeleccionadaNuevaSolicitud.h"
#include "equipment/epp/quantityepprecibido.h"

#include <gtest/gtest.h>

using namespace EPPObject;

namespace {

Stock Branch(int units)
{
    Stock s;
    s.stock = units;
    return s;
}

TallasDisponibles Size(int id, const char* name, QList<int> branches)
{
    TallasDisponibles t;
    t.id_talla = id;
    t.name_size = QString::fromUtf8(name);
    for (int b : branches)
        t.stock.append(Branch(b));
    return t;
}

/// A catalogue item with the given limit and either sizes or branch stock.
EPPSelect Item(int id, int limit, QList<TallasDisponibles> sizes, QList<int> branches = {})
{
    NewEPPFRomServer entry;
    entry.id_epp = id;
    entry.name_epp = QStringLiteral("Artículo %1").arg(id);
    entry.limit = limit;
    entry.sizes = sizes;
    for (int b : branches)
        entry.stock.append(Branch(b));
    ListaEPPDisponibles list;
    // SetearInfo reads an entry out of a catalogue by position, so the single entry is wrapped in
    // a list and taken at 0.
    list.epp = {entry};
    EPPSelect item;
    item.SetearInfo(list, 0, false);
    return item;
}

// Runs the item through BuildStockTable and flattens the result, so the rows under test count from
// totals made by the real code. Gloves with S {2, 1}, M {2} and L {4} come out as 3, 2 and 4; an
// item without stock rows gives an empty list.
QList<StockEPPSTmp> Tallies(const EPPSelect& item)
{
    NewEPPFRomServer entry;
    entry.id_epp = item.id;
    entry.sizes = item.tallas;
    entry.stock = item.stock;
    QList<StockEPPSTmp> copy;
    for (const EPPStock& e : EPPCatalogo::BuildStockTable({entry}))
        for (const StockEPPS& s : e.eppStock) {
            StockEPPSTmp t;
            t.idTalla = s.idTalla;
            t.stock = s.stock;
            copy.append(t);
        }
    return copy;
}

ListadoEPPFSend Line(int id, int cantidad, int talla = 0, const char* nameTalla = "")
{
    ListadoEPPFSend line;
    line.id_epp = id;
    line.cantidad_solicitada = cantidad;
    line.id_talla = talla;
    line.name_talla = QString::fromUtf8(nameTalla);
    return line;
}

} // namespace

TEST(EppStock, TheTableSumsTheBranchesOfEachSizeAndSkipsArticlesWithoutStockRows)
{
    NewEPPFRomServer sized;
    sized.id_epp = 2;
    sized.sizes = {Size(11, "S", {3, 2}), Size(12, "M", {0, 4})};
    NewEPPFRomServer plain;
    plain.id_epp = 4;
    plain.stock = {Branch(1), Branch(1)};
    NewEPPFRomServer none;
    none.id_epp = 5;
    // S adds up to 3 + 2 = 5 and M to 0 + 4 = 4. The article without sizes gets one tally under
    // size 0, 1 + 1 = 2, and the one without stock rows gets no entry, which leaves two.
    const QList<EPPStock> table = EPPCatalogo::BuildStockTable({sized, plain, none});
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0].idEPP, 2);
    ASSERT_EQ(table[0].eppStock.size(), 2);
    EXPECT_EQ(table[0].eppStock[0].idTalla, 11);
    EXPECT_EQ(table[0].eppStock[0].stock, 5);
    EXPECT_EQ(table[0].eppStock[1].stock, 4);
    EXPECT_EQ(table[1].idEPP, 4);
    EXPECT_EQ(table[1].eppStock[0].idTalla, 0);
    EXPECT_EQ(table[1].eppStock[0].stock, 2);
}

/// One quantity row driven by a sequence of steps: "+" and "-" for the quantity, ">" and "<" for the size.
struct RowCase {
    const char* name;
    EPPSelect item;
    int preselected;
    // What was asked before. SetData restores the quantity and size found here, and this size goes
    // ahead of the preselected one: 13 wins over 11 in the restored case.
    QList<ListadoEPPFSend> lines;
    const char* steps;
    int quantity;
    QString rest;
    bool up;
    bool down;
    int size;
};

TEST(EppStock, AQuantityRowKeepsWithinTheLimitAndTheStockOfItsSize)
{
    const auto gloves = Item(2, 5, {Size(11, "S", {2, 1}), Size(12, "M", {2}), Size(13, "L", {4})});
    // The quantity stops at the smaller of the limit and the stock of the size: limit 5 with stock
    // 3 gives 3, limit 1 with stock 10 gives 1 and leaves 9. Restored units are taken off the
    // total, so 2 of 3 leaves 1. On the gloves, +++ takes all 3 of S; > moves to M and cuts the
    // quantity to its 2; < goes back with 2, leaving 3 - 2 = 1.
    const RowCase cases[] = {
        {"unsized: cap is the stock",
         Item(4, 5, {}, {2, 1}),
         0,
         {Line(4, 0)},
         "",
         0,
         "Quedan 3 en el stock",
         true,
         false,
         0},
        {"unsized: two up", Item(4, 5, {}, {2, 1}), 0, {Line(4, 0)}, "++", 2, "Quedan 1 en el stock", true, true, 0},
        {"unsized: up stops at the stock",
         Item(4, 5, {}, {2, 1}),
         0,
         {Line(4, 0)},
         "++++",
         3,
         "Quedan 0 en el stock",
         false,
         true,
         0},
        {"no stock rows", Item(5, 5, {}), 0, {Line(5, 0)}, "+", 0, "Quedan 0 en el stock", false, false, 0},
        {"limit 1 of stock 10", Item(1, 1, {}, {10}), 0, {Line(1, 0)}, "++", 1, "Quedan 9 en el stock", false, true, 0},
        {"negative stock shows 0",
         Item(1, 2, {}, {-3}),
         0,
         {Line(1, 0)},
         "",
         0,
         "Quedan 0 en el stock",
         false,
         false,
         0},
        // Back in step 2 a row counts from the catalogue total, whatever was chosen or dropped before.
        {"unsized: restored", Item(4, 5, {}, {2, 1}), 0, {Line(4, 2)}, "", 2, "Quedan 1 en el stock", true, true, 0},
        {"unsized: restored, up to the total",
         Item(4, 5, {}, {2, 1}),
         0,
         {Line(4, 2)},
         "++",
         3,
         "Quedan 0 en el stock",
         false,
         true,
         0},
        {"sized: first size when none chosen", gloves, 0, {Line(2, 0)}, "", 0, "Quedan 3 en el stock", true, false, 11},
        {"sized: the profile's size", gloves, 13, {Line(2, 0)}, "", 0, "Quedan 4 en el stock", true, false, 13},
        {"sized: restored size and quantity",
         gloves,
         11,
         {Line(2, 2, 13, "L")},
         "",
         2,
         "Quedan 2 en el stock",
         true,
         true,
         13},
        {"sized: moving to a smaller size lowers the quantity",
         gloves,
         11,
         {Line(2, 0)},
         "+++>",
         2,
         "Quedan 0 en el stock",
         false,
         true,
         12},
        {"sized: moving back gives the first size its total again",
         gloves,
         11,
         {Line(2, 0)},
         "+++><",
         2,
         "Quedan 1 en el stock",
         true,
         true,
         11},
        {"sized: no stock for the size",
         Item(3, 2, {Size(21, "38", {})}),
         0,
         {Line(3, 0)},
         "+",
         0,
         "Quedan 0 en el stock",
         false,
         false,
         21},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a case without steps passes only if SetData itself
        // reports through the callback.
        int reported = -1;
        int reportedSize = -1;
        // The callback writes to the two locals above by reference, so they must outlive the row;
        // being declared first, they do.
        eppCantidadSeleccionadaNuevaSolicitud row(
            [&](int, int cantidad, int talla, const QString&, const QString&, const QList<StockEPPSTmp>&) {
                reported = cantidad;
                reportedSize = talla;
            });
        if (c.item.tallas.isEmpty())
            row.SetData(c.item, Tallies(c.item), c.lines);
        else
            row.SetData(c.item, c.preselected, Tallies(c.item), c.lines);
        for (const char* s = c.steps; *s; ++s) {
            if (*s == '+')
                row.Increase();
            else if (*s == '-')
                row.Decrease();
            else if (*s == '>')
                row.IncreaseTalla();
            else
                row.DecreaseTalla();
        }
        EXPECT_EQ(row.indexCantidadSelect, c.quantity);
        EXPECT_EQ(row.textoCantidadMax(), c.rest);
        EXPECT_EQ(row.canIncrease(), c.up);
        EXPECT_EQ(row.canDecrease(), c.down);
        EXPECT_EQ(row.idT, c.size);
        EXPECT_EQ(reported, c.quantity);
        EXPECT_EQ(reportedSize, c.size);
        EXPECT_TRUE(row.hasSizes() || row.nombreTallas.isEmpty());
    }
}

TEST(EppStock, SizeButtonsFollowThePositionAmongTheSizes)
{
    const auto one = Item(6, 1, {Size(31, "Única", {5})});
    const auto three = Item(2, 2, {Size(11, "S", {1}), Size(12, "M", {1}), Size(13, "L", {1})});
    eppCantidadSeleccionadaNuevaSolicitud row;
    // With a single size there is nowhere to go in either direction. The same row is then filled
    // with three sizes, so SetData has to set both buttons anew; two steps reach the last size, L.
    row.SetData(one, 0, Tallies(one), {});
    EXPECT_FALSE(row.canNextTalla());
    EXPECT_FALSE(row.canPreviousTalla());
    row.SetData(three, 0, Tallies(three), {});
    EXPECT_TRUE(row.canNextTalla());
    EXPECT_FALSE(row.canPreviousTalla());
    row.IncreaseTalla();
    row.IncreaseTalla();
    EXPECT_FALSE(row.canNextTalla());
    EXPECT_TRUE(row.canPreviousTalla());
    EXPECT_EQ(row.nombreTallas, "L");
}

TEST(EppPickUp, AReceiptRowHoldsFromOneToTheQuantityAsked)
{
    EPPLectura line;
    line.id_epp = 2;
    line.nombre_epp = "Guantes anticorte";
    line.cantidad_solicitada = 3;
    line.id_talla = "12";
    line.nombre_talla = "M";
    quantityepprecibido row;
    row.SetearInfo(line);
    EXPECT_EQ(row.descCalzado, "M\nCantidad solicitada: 3");
    // Ticking starts the row at 1, which is also the floor for the minus, so that stays locked.
    // Ticking again sets 0 and locks both buttons.
    row.selected();
    EXPECT_EQ(row.currentNumber, 1);
    EXPECT_TRUE(row.increaseEnabled);
    EXPECT_FALSE(row.decreaseEnabled);
    row.increase();
    row.increase();
    EXPECT_EQ(row.currentNumber, 3);
    EXPECT_FALSE(row.increaseEnabled);
    row.decrease();
    EXPECT_TRUE(row.increaseEnabled);
    row.decrease();
    EXPECT_EQ(row.currentNumber, 1);
    EXPECT_FALSE(row.decreaseEnabled);
    row.selected();
    EXPECT_EQ(row.currentNumber, 0);
    EXPECT_FALSE(row.increaseEnabled || row.decreaseEnabled);

    line.cantidad_solicitada = 1;
    // The size id decides whether a size is shown: with 0 the text leaves out the name M that the
    // line still carries. Asked for 1, the row starts at its ceiling and both buttons stay locked.
    for (const char* talla : {"0", ""}) {
        line.id_talla = QString::fromUtf8(talla);
        quantityepprecibido single;
        single.SetearInfo(line);
        EXPECT_EQ(single.descCalzado, "Cantidad solicitada: 1");
        single.selected();
        EXPECT_FALSE(single.increaseEnabled || single.decreaseEnabled);
    }

    // A line asked at 0 is received at 0: ticking it can neither show 1 nor climb.
    line.cantidad_solicitada = 0;
    quantityepprecibido none;
    none.SetearInfo(line);
    none.selected();
    EXPECT_EQ(none.currentNumber, 0);
    none.increase();
    EXPECT_EQ(none.currentNumber, 0);
    EXPECT_FALSE(none.increaseEnabled || none.decreaseEnabled);
}

TEST(EppRecords, BodiesAreWrittenInDeclarationOrderWithoutBlanks)
{
    CambiadorDatos datos;
    datos.id_usuario = 12;
    datos.correo = "a@b.cl";
    // Whole strings are compared, so a reordered or renamed field in the record breaks the test.
    // telefono was not set and is still written, as an empty text.
    EXPECT_EQ(Json::Write(datos), R"({"id_usuario":12,"correo":"a@b.cl","telefono":""})");

    CheckFrecuencia check;
    check.id_usuario = {12};
    check.arrEpp = {"4", "9"};
    EXPECT_EQ(Json::Write(check), R"({"id_usuario":[12],"arrEpp":["4","9"]})");

    EPPSizes sizes;
    sizes.id_user = 12;
    EPPSize a;
    a.id_epp = 4;
    a.id_size = 2;
    EPPSize b;
    b.id_epp = 9;
    b.id_size = 15;
    sizes.epp = {a, b};
    EXPECT_EQ(Json::Write(sizes), R"({"id_user":12,"epp":[{"id_epp":4,"id_size":2},{"id_epp":9,"id_size":15}]})");

    SolicitudEPPIndividual body;
    body.id_usuario = 12;
    ListadoEPPFSend line = Line(7, 2, 3, "M");
    line.name_epp = "Guantes";
    body.listado_epp = {line};
    EXPECT_EQ(
        Json::Write(body),
        R"({"id_usuario":12,"listado_epp":[{"id_epp":7,"name_epp":"Guantes","cantidad_solicitada":2,"id_talla":3,"name_talla":"M"}]})");

    // The reply carries no epp part: reading it still succeeds, and epp keeps an empty code.
    const auto reply = Json::Read<ServerReader>(QByteArray(R"({"err":""})"));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->epp.code_request.isEmpty());
}

TEST(EppContact, TheMailCheckAndTheEscapedSubject)
{
    // Endings of 2 and 4 letters pass, those of 1 and 5 fail, a domain without a dot fails, and a
    // bracketed IP address is accepted as the host. A space is refused.
    const std::pair<const char*, bool> mails[] = {
        {"juan.perez@talvora.cl", true},  {"j-p_2@mina.talvora.info", true},
        {"juan@talvora", false},          {"juan@talvora.c", false},
        {"juan@talvora.chile", false},    {"juan@[10.0.0.1]", true},
        {"juan perez@talvora.cl", false}, {"", false},
    };
    for (const auto& [mail, valid] : mails)
        EXPECT_EQ(EPPQNManager::IsValidEmail(QString::fromUtf8(mail)), valid) << mail;
    EXPECT_EQ(EPPQNManager::MyEscapeURL("Duda con la seccion EPP de la app Velunda"),
              "Duda%20con%20la%20seccion%20EPP%20de%20la%20app%20Velunda");
    // Many form decoders read a bare plus as a space, so it has to be escaped as %2B, while real
    // spaces become %20.
    EXPECT_EQ(EPPQNManager::MyEscapeURL("1+1"), "1%2B1");
}

TEST(EppStates, DotsAndQuantityLinesFollowTheState)
{
    // States 1 to 6 have a tone, 2 sharing info with 3 and 4 sharing ok with 5; numbers outside
    // that range, 0 and 7 here, get none.
    const std::pair<int, const char*> dots[] = {{1, "warn"}, {2, "info"},  {3, "info"}, {4, "ok"},
                                                {5, "ok"},   {6, "error"}, {0, ""},     {7, ""}};
    for (const auto& [state, tone] : dots)
        EXPECT_EQ(EPPEstadoSolicitud::Tono(state), QString::fromUtf8(tone)) << state;

    SoliEpp line;
    line.name_epp = "Casco";
    line.quantity_requested = 3;
    line.quantity_given = 2;
    // The state is matched with its letter case: En proceso gives a text without the flag, En
    // Proceso needs the flag set. The differing quantities tell the source: Espera Retiro and
    // Finalizada print the 2 given, the other texts the 3 requested.
    const std::tuple<const char*, bool, const char*> lines[] = {
        {"Espera Retiro", false, "Cantidad a Retirar: 2"},
        {"Finalizada", false, "Cantidad Retirada: 2"},
        {"Rechazada", false, "Cantidad solicitada: 3"},
        {"En proceso", false, "Cantidad Solicitada: 3"},
        {"En Proceso", true, "Cantidad Solicitada: 3"},
        {"En Proceso", false, ""},
        {"Modificada / En proceso", true, "Cantidad Solicitada: 3"},
    };
    for (const auto& [state, pickUp, text] : lines)
        EXPECT_EQ(EPPVisualizerVariant::SetearInfo2(line, QString::fromUtf8(state), pickUp).value("detalle").toString(),
                  QString::fromUtf8(text))
            << state;
    EXPECT_EQ(EPPVisualizerVariant::SetearInfo2(line, "Finalizada").value("talla").toString(), "");

    EPPLectura removed;
    removed.nombre_epp = "Respirador";
    removed.cantidad_solicitada = 1;
    // This state raises the alert to 1 and adds a coloured note on a second line, with the
    // quantity line kept above it.
    removed.nombre_estado_epp = "Eliminado";
    const QVariantMap shown = EPPVisualizerVariant::SetearInfo(removed);
    EXPECT_EQ(shown.value("alerta").toInt(), 1);
    EXPECT_EQ(shown.value("detalle").toString(),
              "Cantidad solicitada: 1\n<color #676767FF>Epp eliminado por encargado bodega</color>");

    // A row with missing texts, or a team request without persons, shows the fallback texts and no dot.
    SolicitudDeEpp2 empty;
    // The code is the one field filled in, so it passes through while state and date fall back one
    // by one; a request with no code gets a fallback text of its own.
    empty.code_request = "20009";
    const QVariantMap row = EPPEstadoSolicitud::SetearDetalle2(empty);
    EXPECT_EQ(row.value("codigo").toString(), "20009");
    EXPECT_EQ(row.value("estado").toString(), "status no definido");
    EXPECT_EQ(row.value("fecha").toString(), "fecha no definida");
    EXPECT_EQ(row.value("tono").toString(), "");
    EXPECT_EQ(EPPEstadoSolicitud::SetearDetalle(SolicitudDeEpp()).value("codigo").toString(), "id no definido");
}
