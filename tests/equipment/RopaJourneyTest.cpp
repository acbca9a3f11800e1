/*
 * Drives the clothing section from the home screen in the roles it serves: workers without an
 * order, with one in process and with one delivered, and the distributor. SignIn comes before the
 * Driver, so that the section's requests carry that user's id, gender and shift. The tests then
 * act on visible captions and check two sides: the texts on the page, and the requests the test
 * server recorded. A settle after a send waits for replies, while a plain Advance gives slides and
 * pop-ups time to end.
 */
#include "RopaSection.h"

#include "equipment/clothing/RopaCorporativaPopup.h"
#include "equipment/clothing/TallasRopa.h"

TEST_F(RopaSection, WorkerOrdersInThreeStepsAndSeesTheOrder)
{
    SignIn(Ropa::Juan);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    // The query repeats what SignIn stored: genero M, turno 2, id 6. Signing in another user
    // changes which garments are asked for.
    EXPECT_EQ(app.server().last(RopaRoute::Prendas).rawQuery, "genero=M&turno=2&id_usuario=6");
    EXPECT_TRUE(app.Shows("Turno: 7x7 Noche"));
    EXPECT_TRUE(app.Shows("Camisa manga larga"));
    EXPECT_FALSE(app.Shows("Parka térmica")) << "a garment with limit 0 gets no row";
    app.Snap("prendas");

    // A drop is found by the caption it shows at that moment. Once the first garment reads "Talla
    // M", the same "Selecciona tu talla" finds the second garment below, so neither call needs an
    // index. The quantity drops work alike.
    choose(app, "Selecciona tu talla", "Talla M");
    app.Snap("popup-cantidad-antes");
    choose(app, "Número de prendas", "2");
    choose(app, "Selecciona tu talla", "Talla 42");
    choose(app, "Número de prendas", "1");
    app.Snap("prendas-elegidas");

    tap(app, "Continuar");
    app.Advance(0.5s);
    choose(app, "Selecciona tu pabellón", "Pabellón Los Aromos");
    choose(app, "Selecciona tu habitación", "203");
    app.Snap("entrega");
    tap(app, "Continuar");
    app.Advance(0.5s);
    EXPECT_TRUE(app.Shows("Talla 42"));
    app.Snap("resumen");

    tap(app, "Enviar solicitud");
    settle(app);
    // The three lists run in parallel: garment 1 in size M twice, garment 2 in size 42 once. The
    // room goes as its id, 3, and not as the "203" that was picked.
    EXPECT_EQ(Fields(app.server().last(RopaRoute::Enviar)),
              (QStringList{"id_usuario=6", "tipo_prendas=1,2", "cantidad_prendas=2,1", "tallas_prendas=M,42",
                           "habitacion=3"}));
    EXPECT_TRUE(app.Shows("Solicitud en proceso"));
    EXPECT_FALSE(*section()->isSendingSolicitud);
    EXPECT_TRUE(sawEvent("Ropa Corporativa - Solicitud enviada"));
    app.Snap("enviada");
    tap(app, "Aceptar");
    app.Advance(0.6s);
    app.Snap("pedido");
}

TEST_F(RopaSection, OrderInProcessIsCalledAboutEditedAndResent)
{
    SignIn(Ropa::Francisca);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    EXPECT_EQ(app.server().last(RopaRoute::Solicitud).rawQuery, "id_solicitud=1");
    EXPECT_TRUE(app.Shows("Solicitud en proceso"));
    EXPECT_TRUE(app.Shows("Blusa manga larga"));
    EXPECT_TRUE(app.Shows("9 6123 4578")) << "the phone is shown without its country prefix";
    app.Snap("pedido-en-proceso");

    tap(app, "9 6123 4578");
    tap(app, "ropa.corporativa@talvora.cl");
    const QList<QUrl>& links = TestDevice::links()->opened;
    // A fatal check, because the two lines below index the list. Links stand in the order they
    // were tapped.
    ASSERT_EQ(links.size(), 2);
    // FullyEncoded keeps the spaces as %20; the default form of toString would decode them and
    // hide a badly built link.
    EXPECT_EQ(links[0].toString(QUrl::FullyEncoded), "tel:+56%209%206123%204578") << "dialled with the prefix";
    EXPECT_EQ(links[1].toString(QUrl::FullyEncoded), "mailto:ropa.corporativa@talvora.cl");

    tap(app, "Modificar solicitud");
    EXPECT_TRUE(app.Shows("Enviar cambios"));
    app.Back();
    app.Advance(0.2s);
    EXPECT_TRUE(app.Shows("Modificar solicitud")) << "the back key only leaves edit mode";
    // No edit post was recorded, so leaving edit mode drops the changes without sending them. The
    // next line proves that the back key did not also close the section.
    EXPECT_FALSE(app.server().last(RopaRoute::Editar).isValid());
    EXPECT_TRUE(section() != nullptr);

    tap(app, "Modificar solicitud");
    // In edit mode a drop is captioned with the ordered size. Two lines read "Talla M", garments
    // 11 and 13; index 0 takes the first, which is why the post below reads L,40,M.
    choose(app, "Talla M", "Talla L");
    app.Snap("pedido-editando");
    tap(app, "Enviar cambios");
    settle(app);
    // An edit sends the whole order again, unchanged lines included, and names it by id_solicitud
    // where a new order names the user.
    EXPECT_EQ(Fields(app.server().last(RopaRoute::Editar)),
              (QStringList{"id_solicitud=1", "tipo_prendas=11,12,13", "cantidad_prendas=2,1,1", "tallas_prendas=L,40,M",
                           "habitacion=4"}));
    EXPECT_TRUE(app.Shows("Tu solicitud fue\nmodificada con éxito"));
    EXPECT_TRUE(app.Shows("Modificar solicitud"));
    EXPECT_TRUE(app.Shows("Talla L")) << "the view shows what was sent";
    EXPECT_TRUE(sawEvent("Ropa Corporativa - Solicitud editada"));
    app.Snap("pedido-modificado");
}

TEST_F(RopaSection, DeliveredOrderCannotBeEdited)
{
    SignIn(Ropa::Jose);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    EXPECT_TRUE(app.Shows("Entrega realizada"));
    EXPECT_FALSE(app.Shows("Modificar solicitud"));
    app.Snap("pedido-entregado");
}

TEST_F(RopaSection, DistributorBrowsesTabsAndRecordsADelivery)
{
    SignIn(Ropa::Nicolas);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    EXPECT_EQ(app.server().last(RopaRoute::Lista).rawQuery, "id_usuario=18&id_pabellon=1&tipo=0");
    // An invalid record means that the route was not asked: the distributor lands on the delivery
    // list without loading garments to order.
    EXPECT_FALSE(app.server().last(RopaRoute::Prendas).isValid());
    EXPECT_TRUE(app.Shows("Pabellón Los Aromos"));
    EXPECT_TRUE(app.Shows("Habitaciones 201 - 212"));
    // Rooms in reply order, each order under its room: 202, then the two of 204, 207 and 209.
    const QStringList rooms = {"Habitación 202", "Habitación 204", "Habitación 204", "Habitación 207",
                               "Habitación 209"};
    // Repeated captions are kept, as room 204 holds two orders. The prefix with its accented "ó"
    // leaves out the range line "Habitaciones 201 - 212".
    QStringList shown;
    for (const QString& t : app.Texts())
        if (t.startsWith("Habitación 2"))
            shown << t;
    EXPECT_EQ(shown, rooms);
    app.Snap("reparto");

    // Index 0 takes the first of the two orders in 204, the one posted below as solicitud=1.
    tap(app, "Habitación 204");
    app.Advance(1s);
    EXPECT_TRUE(app.Shows("Francisca Soto Contreras"));
    EXPECT_TRUE(app.Shows("Blusa manga larga"));
    app.Snap("reparto-detalle");
    tap(app, "Registrar entrega");
    settle(app);
    EXPECT_EQ(Fields(app.server().last(RopaRoute::Entrega)), (QStringList{"solicitud=1", "estado=2"}));
    EXPECT_TRUE(app.Shows("Entrega realizada\ncon éxito"));
    EXPECT_TRUE(sawEvent("Ropa Corporativa - Entrega finalizada"));
    // One load came from opening and one from the delivery. The count has to be taken here, before
    // the other tab adds a third.
    EXPECT_EQ(app.server().all(RopaRoute::Lista).size(), 2) << "the same tab is loaded again";
    EXPECT_EQ(app.server().last(RopaRoute::Lista).rawQuery, "id_usuario=18&id_pabellon=1&tipo=0");
    app.Back();
    app.Advance(1s);

    tap(app, "Entregadas");
    settle(app);
    EXPECT_EQ(app.server().last(RopaRoute::Lista).rawQuery, "id_usuario=18&id_pabellon=1&tipo=2");
    tap(app, "Habitación 204");
    app.Advance(1s);
    EXPECT_TRUE(app.Shows("Francisca Soto Contreras"));
    EXPECT_FALSE(app.Shows("Registrar entrega")) << "a delivered order offers no delivery";
    app.Snap("reparto-entregada");
}

TEST_F(RopaSection, SizeChartShowsTheValuesOfTheSizePressed)
{
    SignIn(Ropa::Juan);
    Driver app(options());
    ASSERT_NO_FATAL_FAILURE(open(app));
    tap(app, "Selecciona tu talla");
    app.Advance(0.9s);
    EXPECT_TRUE(app.Shows("Ver tabla de tallas"));
    tapTop(app, "Ver tabla de tallas");
    settle(app);
    EXPECT_EQ(app.server().last(RopaRoute::Tallas).method, "POST");
    // The chart is asked for without fields, so its reply depends on neither the user nor the
    // garment.
    EXPECT_TRUE(app.server().last(RopaRoute::Tallas).body.isEmpty());
    EXPECT_TRUE(app.Shows("Hombre"));
    EXPECT_TRUE(app.Shows("76-79 cm")) << "the first number size's waist";
    app.Snap("tallas-hombre");

    tap(app, "Chaquetas L");
    EXPECT_TRUE(app.Shows("108-113 cm")) << "the jacket chest of L";
    app.Snap("tallas-chaqueta");
    TallasRopa* chart = TallasRopa::GetInstance();
    // The count is taken on the first opening. If a second one added its buttons to those already
    // there, the later comparison would find twice as many.
    const qsizetype numeros = chart->botonesNumero->size();
    app.Back();
    app.Advance(0.5s);
    EXPECT_FALSE(*chart->isOpen) << "the back key closes the chart first";
    EXPECT_TRUE(RopaCorporativaPopup::GetInstance()->GetIsEnabled()) << "and leaves the size list below it";

    tapTop(app, "Ver tabla de tallas");
    settle(app);
    EXPECT_TRUE(*chart->isOpen);
    EXPECT_EQ(chart->botonesNumero->size(), numeros) << "a second opening shows each size once";
    tap(app, "Volver");
    app.Advance(0.5s);
    EXPECT_FALSE(*chart->isOpen);
    EXPECT_TRUE(app.Shows("Tallas disponibles")) << "the size list is still open below the chart";
}
