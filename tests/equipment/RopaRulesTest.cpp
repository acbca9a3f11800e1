/*
 * Checks the clothing section's rules as plain function calls, without a screen or a server: the
 * options of a garment, the check before leaving the garment step, the lists of a post, contact
 * and state texts, failure wording and size chart values. The last test joins an edit line with
 * the list builder, to show that an untouched order is posted back as it was. Expected texts are
 * spelled out in full, so a change of wording fails here.
 */
#include "engine/Http.h"
#include "equipment/clothing/RopaCorporativaResumenEditItem.h"
#include "equipment/clothing/RopaReglas.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace RopaReglas;

TEST(RopaRules, OptionsOfAGarment)
{
    // The id of an option is its position, and the caption gets the prefix "Talla " that
    // ArmarListas later strips.
    EXPECT_EQ(TallaOpciones({"S", "42"}), (QList<RopaCorpPopupOBJ>{{0, "Talla S"}, {1, "Talla 42"}}));
    EXPECT_TRUE(TallaOpciones({}).isEmpty());
    // A limit of 3 gives four options, since 0 can be picked too, and id and quantity agree. A
    // limit of 0 or below gives an empty list and not a lone "0".
    EXPECT_EQ(CantidadOpciones(3), (QList<RopaCorpPopupOBJ>{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}));
    EXPECT_TRUE(CantidadOpciones(0).isEmpty());
    EXPECT_TRUE(CantidadOpciones(-1).isEmpty());
}

TEST(RopaRules, GarmentStepCheck)
{
    struct Case {
        const char* name;
        // A row is garment id, size caption and quantity; "" stands for no size and -1 for no
        // quantity.
        QList<Eleccion> rows;
        // An empty message means that the step may be left.
        QString message;
        // Holds row positions, not garment ids: in the last case garments 1 and 3 are marked as 0
        // and 2, while row 1, without a size, is left out.
        QList<int> red;
    };
    const QString none = "Debes seleccionar al menos una prenda para continuar.";
    const QString quantity = "Debes seleccionar la cantidad de prendas para continuar.";
    const Case cases[] = {
        {"no garments at all", {}, none, {}},
        {"nothing chosen", {{"1", "", -1}, {"2", "", -1}}, none, {}},
        {"a size and a quantity", {{"1", "Talla M", 2}, {"2", "", -1}}, "", {}},
        {"quantity 0 counts as ready", {{"1", "Talla M", 0}}, "", {}},
        {"two sizes without quantity are both marked",
         {{"1", "Talla M", -1}, {"2", "", -1}, {"3", "Talla 40", -1}},
         quantity,
         {0, 2}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that marks of one case cannot reach the next.
        QList<int> red;
        EXPECT_EQ(RevisarPrendas(c.rows, &red), c.message) << c.name;
        EXPECT_EQ(red, c.red) << c.name;
    }
}

TEST(RopaRules, ListsOfAnOrderPost)
{
    // Garment 5 has no size and drops out of the three lists together, which keeps them aligned:
    // entry 2 is garment 7, size 42, one piece.
    const Listas two = ArmarListas({{"3", "Talla M", 2}, {"5", "", -1}, {"7", "Talla 42", 1}});
    EXPECT_EQ(two.tipo, "3,7");
    EXPECT_EQ(two.tallas, "M,42");
    EXPECT_EQ(two.cantidad, "2,1");
    const Listas zero = ArmarListas({{"4", "Talla XL", 0}});
    EXPECT_EQ(zero.cantidad, "0") << "a row with a size and quantity 0 is sent";
    EXPECT_EQ(ArmarListas({}).tipo, "");
    // The prefix is removed as often as it occurs, not just once.
    EXPECT_EQ(SinTalla("Talla Talla S"), "S");
}

TEST(RopaRules, ContactAndStateTexts)
{
    // The prefix goes together with the space after it. A number received without spaces is not
    // regrouped, as the next line shows.
    EXPECT_EQ(FonoVisible("+56 9 6123 4578"), "9 6123 4578");
    EXPECT_EQ(FonoVisible("+56961234578"), "961234578");
    EXPECT_EQ(LinkTelefono("+56 9 6123"), "tel:+56%209%206123");
    EXPECT_EQ(LinkCorreo("ana@talvora.cl?cc=x&y"), "mailto:ana@talvora.cl%3Fcc%3Dx%26y")
        << "a received address cannot add fields to the link";
    EXPECT_EQ(EstadoTexto(1), "Solicitud en proceso");
    EXPECT_EQ(EstadoTexto(2), "Entrega realizada");
    // State 7 stands for a value the app does not know: it gets a neutral text and tone and cannot
    // be edited, so the worker is promised nothing about it.
    EXPECT_EQ(EstadoTexto(7), "Estado por confirmar");
    EXPECT_TRUE(EsEditable(1));
    EXPECT_FALSE(EsEditable(2));
    EXPECT_FALSE(EsEditable(7));
    EXPECT_EQ(EstadoTono(1), "warn");
    EXPECT_EQ(EstadoTono(2), "ok");
    EXPECT_EQ(EstadoTono(7), "info") << "an unknown state does not look delivered";
    EXPECT_EQ(EntregaTexto(EntregadoState(1)), "Pendiente");
    EXPECT_EQ(EntregaTexto(EntregadoState(2)), "Entregado");
    EXPECT_EQ(EntregaTexto(EntregadoState(9)), "Pendiente");
}

// An empty result means success, which takes both no error and a body that is not empty; what the
// body says is not read. CannotConnect and Timeout advise checking the connection, while an empty
// body, Status and Transport advise trying later.
TEST(RopaRules, FailureWordingOfAPost)
{
    const auto reply = [](Reply::Error error, QByteArray body) {
        Reply r;
        r.error = error;
        r.body = std::move(body);
        return r;
    };
    const QString check = "No se pudo enviar tu solicitud.\nRevisa tu conexión e inténtalo nuevamente.";
    const QString later = "No se pudo enviar tu solicitud.\nInténtalo mas tarde.";
    EXPECT_EQ(FalloPost(reply(Reply::Error::None, "true"), "No se pudo enviar tu solicitud."), "");
    EXPECT_EQ(FalloPost(reply(Reply::Error::None, "cualquier cosa"), "No se pudo enviar tu solicitud."), "");
    EXPECT_EQ(FalloPost(reply(Reply::Error::None, ""), "No se pudo enviar tu solicitud."), later);
    EXPECT_EQ(FalloPost(reply(Reply::Error::Status, "error"), "No se pudo enviar tu solicitud."), later);
    EXPECT_EQ(FalloPost(reply(Reply::Error::Transport, ""), "No se pudo enviar tu solicitud."), later);
    EXPECT_EQ(FalloPost(reply(Reply::Error::CannotConnect, ""), "No se pudo enviar tu solicitud."), check);
    EXPECT_EQ(FalloPost(reply(Reply::Error::Timeout, ""), "No se pudo enviar tu solicitud."), check);
}

TEST(RopaRules, ChartValuesOfOneSize)
{
    using RopaObject::TallasLetras;
    using RopaObject::TallasNumero;
    const auto row = [](QList<TallasLetras> values) {
        TallasNumero r;
        r.tallas = std::move(values);
        return r;
    };
    // The second row holds a single value with id 1. Asking for size 1 finds its "80", so values
    // are matched by id and not by position in the row.
    const QList<TallasNumero> rows = {row({{0, "S", "90"}, {1, "M", "96"}}), row({{1, "M", "80"}}), row({}),
                                      row({{1, "M", "extra"}})};
    QStringList texts = {"a", "b", "c"};
    Valores(rows, 1, false, texts);
    EXPECT_EQ(texts, (QStringList{"96", "80", "c"})) << "a row without values keeps its text; surplus rows are left";
    texts = {"a", "b", "c"};
    Valores(rows, 1, true, texts);
    EXPECT_EQ(texts, (QStringList{"96", "80", ""})) << "jackets and fleece empty a row without values";
    texts = {"a", "b", "c"};
    Valores(rows, 0, false, texts);
    EXPECT_EQ(texts, (QStringList{"90", "b", "c"})) << "a size missing from a row keeps that row's text";
    texts = {"a", "b", "c", "d", "e"};
    Valores(rows.mid(0, 1), 1, false, texts);
    EXPECT_EQ(texts, (QStringList{"96", "b", "c", "d", "e"})) << "missing rows leave their texts";
}

TEST(RopaRules, AnOrderLineInEditModeStartsFromWhatWasOrdered)
{
    struct Case {
        const char* what;
        QStringList offered;
        int limite;
        QString talla;
        int cantidad;
    };
    const Case cases[] = {
        {"a size on offer", {"S", "M", "L"}, 3, "M", 2},
        {"a size no longer offered", {"S", "L"}, 3, "M", 2},
        {"more pieces than the limit now allows", {"M"}, 1, "M", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the line that receives its address, so it is destroyed after it.
        RopaObject::Prenda prenda;
        prenda.id_prenda = "4";
        prenda.tallas = c.offered;
        prenda.limite = c.limite;
        RopaCorporativaResumenEditItem line;
        // The ordered size and quantity go in before the options. They must survive the options: M
        // stays although S and L are offered, and 3 pieces stay under a limit of 1.
        line.SetData("4", "Camisa", "camisas", c.talla, c.cantidad);
        line.SetEditOptions(&prenda);
        const Eleccion eleccion = line.Eleccion();
        EXPECT_EQ(eleccion.talla, "Talla " + c.talla);
        EXPECT_EQ(eleccion.cantidad, c.cantidad);
        EXPECT_EQ(ArmarListas({eleccion}).tallas, c.talla) << "the untouched line is posted as it was";
    }
}
