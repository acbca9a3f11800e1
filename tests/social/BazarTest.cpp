/*
 * Follows one sale from end to end in a single running app: a user publishes an article, another
 * buys it, and the first accepts the order. The driver and its server database live through the
 * whole test, and only the signed-in profile changes, always after the marketplace has been left.
 * Each stage therefore works on what the previous one stored. Screen state, recorded requests,
 * database rows and pushes are checked along the way.
 */
#include "BazarFixture.h"

namespace {

const QString Publish = QStringLiteral("bazar/post_producto_bazar.php");
const QString Buy = QStringLiteral("bazar/post_comprar_producto.php");
const QString Answer = QStringLiteral("bazar/put_edit_estado_orden.php");
const QString Push = QStringLiteral("post_push_generico.php");

using BazarFlow = BazarJourney;

TEST_F(BazarFlow, OneColleaguePublishesAnotherBuysAndTheSellerAccepts)
{
    Driver app(Options());
    Tokens(app);
    ArriveHome(app);
    Open(app);
    app.Snap("catalogo", "bazar");

    // Camila publishes a bicycle with a cover and a third photo.
    app.Tap("Mis artículos");
    app.Advance(0.6s);
    app.Snap("mis-articulos", "bazar");
    app.Tap("Publicar artículo");
    app.Advance(0.6s);
    EXPECT_EQ(*Section()->bazarPublish.categoria, 1) << "the form opens on the first category";
    app.Tap("Deportes");
    app.TypeInto("Título", "Bicicleta de ruta talla M");
    app.TypeInto("Descripción", "Cuadro de aluminio, poco uso. Se entrega en la garita.");
    app.TypeInto("Unidades", "2");
    app.TypeInto("Precio", "185000");
    // Tapping another field ends the price entry, and that is when 185000 is regrouped as 185.000.
    app.Tap("Título");
    EXPECT_EQ(*Section()->bazarPublish.valorText, "185.000");
    // The title has 25 characters, spaces included, out of the 40 allowed.
    EXPECT_EQ(*Section()->bazarPublish.tituloCount, "25/40");
    PickPhoto(app, "Foto 1", QColor("#F0B383"));
    // Slot 2 stays empty on purpose: the request must number the photos without a gap, as image1
    // and image2, whatever slots they came from.
    PickPhoto(app, "Foto 3", QColor("#9FCFD2"));
    app.Snap("publicar", "bazar");
    TapScrolled(app, "Publicar");
    ASSERT_TRUE(app.WaitFor("¿Estás seguro que deseas publicar este artículo?", 2s));
    app.Advance(0.4s);
    app.Snap("publicar-confirmar", "bazar");
    app.Tap("Sí, publicar");
    ASSERT_TRUE(app.WaitFor("¡Tu artículo fue publicado con éxito!", 5s));
    app.Advance(0.4s);
    app.Snap("publicar-exito", "bazar");

    const StandIn::RecordedRequest sent = app.server().last(Publish);
    EXPECT_EQ(
        Keys(sent),
        (QStringList{"id_usuario", "id_categoria", "nombre", "descripcion", "valor", "cantidad", "image1", "image2"}));
    EXPECT_EQ(sent.value("id_usuario"), "1");
    EXPECT_EQ(sent.value("id_categoria"), "5");
    EXPECT_EQ(sent.value("nombre"), "Bicicleta de ruta talla M");
    // The dots shown in the field are for display; the plain number is what goes to the server.
    EXPECT_EQ(sent.value("valor"), "185000");
    EXPECT_EQ(sent.value("cantidad"), "2");
    for (const char* field : {"image1", "image2"}) {
        // A photo travels as base64 text of a JPEG, so decoding it back into an image proves that
        // the field holds a whole picture.
        const QImage photo = QImage::fromData(QByteArray::fromBase64(sent.value(field).toLatin1()), "JPEG");
        EXPECT_FALSE(photo.isNull()) << field;
    }
    // The newest row is the article just published. Its id identifies the article for the rest of
    // the test.
    const int id = app.server().db().scalar("SELECT max(id) FROM bazar_productos").toInt();
    EXPECT_EQ(app.server().db().scalar("SELECT count(*) FROM bazar_imagenes WHERE id_producto = ?", {id}).toInt(), 2);

    app.Tap("Cerrar");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Section()->isAddStatusPanel && !*Section()->isOpeningAddStatus; }, 3s));
    EXPECT_EQ(*Section()->currentMode, 0);
    Settle(app);
    ASSERT_TRUE(app.WaitFor("Bicicleta de ruta talla M", 2s));

    // Her own article shows neither the buy button nor her contact data.
    OpenArticle(app, "Bicicleta de ruta talla M");
    EXPECT_FALSE(*Section()->canBuy);
    EXPECT_FALSE(app.Find("Comprar"));
    EXPECT_EQ(*Section()->precioText, "185.000");
    app.Snap("detalle-propio", "bazar");
    // The section must be gone before the user changes, so that the next Open builds it anew for
    // the other profile.
    Leave(app);

    // Matías buys one.
    SignIn(2);
    Open(app);
    OpenArticle(app, "Bicicleta de ruta talla M");
    EXPECT_TRUE(*Section()->canBuy);
    EXPECT_EQ(*Section()->nombreVendedorText, "Camila Andrea Rojas Fuentes");
    EXPECT_EQ(Section()->carrusel.Texturas().size(), 2);
    app.Snap("detalle", "bazar");
    // Counted here so that the purchase can be checked as exactly one more push, whatever was sent
    // before.
    const qsizetype pushesBefore = Pushes(app);
    TapScrolled(app, "Comprar");
    ASSERT_TRUE(app.WaitFor("Sí, comprar", 2s));
    app.Advance(0.6s);
    app.Snap("comprar-pregunta", "bazar");
    // Holding the reply for 1 s makes the loading state observable 0.3 s after the tap. The once()
    // leaves later purchases undelayed.
    app.server().fault(Buy, StandIn::Fault::Late(1s).once());
    app.Tap("Sí, comprar");
    app.Advance(0.3s);
    EXPECT_TRUE(*BazarBuyWarningPanel::instance->isLoading);
    app.Snap("comprar-enviando", "bazar");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*BazarBuyWarningPanel::instance->isLoading; }, 3s));
    EXPECT_EQ(*BazarBuyWarningPanel::instance->warningText,
              "<b>¡Felicidades!</b>\nEl vendedor se pondrá en contacto para finalizar la compra");
    app.Advance(0.6s);
    app.Snap("comprar-exito", "bazar");
    // One unit is bought although two are on sale, because the quantity was left at its starting
    // value.
    EXPECT_EQ(app.server().last(Buy).body,
              QByteArray("id_producto=") + QByteArray::number(id) + "&id_usuario=2&cantidad=1");
    ASSERT_EQ(Pushes(app), pushesBefore + 1);
    const StandIn::RecordedRequest push = app.server().last(Push);
    // The push goes to the seller, user 1, with the buyer's short name in the title. On acceptance
    // below it runs the other way: to user 2, with the article as the title.
    EXPECT_EQ(push.value("token"), "token-1");
    EXPECT_EQ(push.value("titulo"), QString::fromUtf8("\xF0\x9F\x9B\x92 Matías González"));
    EXPECT_EQ(push.value("mensaje"), "Te ha comprado el artículo Bicicleta de ruta talla M");
    EXPECT_EQ(push.value("id_modulo"), "19");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Section()->isProductSelected && !*Section()->isOpeningProduct; }, 2s));
    EXPECT_EQ(*Section()->tipo, 0);
    ASSERT_TRUE(WaitForWarningClosed(app));
    Leave(app);

    // Camila sees the pending order and accepts it.
    SignIn(1);
    Open(app);
    OpenPublications(app);
    app.Snap("mis-publicaciones", "bazar");
    // A reference to the live list, so the checks after the answer see the updated row. It must be
    // taken after Open, since leaving the marketplace removed the earlier section.
    const BazarStatusList& rows = Section()->statusList;
    const int row = rows.IndexOf(id);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(rows.At(row).Pending());
    OpenRow(app, "Bicicleta de ruta talla M");
    app.Snap("fila-pendiente", "bazar");
    // Remembered before the answer is sent, so that the request can be matched to this very order.
    const int order = rows.At(row).compradores.value(0).data.id_bazar_comprador;
    app.Tap("Aceptar");
    Settle(app);
    // The answer carries its parameters in the query string, not in a body. Here estado=2 stands
    // for accepted; a rejection sends 3.
    EXPECT_EQ(app.server().last(Answer).rawQuery, QStringLiteral("id_compra=%1&estado=2").arg(order));
    const StandIn::RecordedRequest accepted = app.server().last(Push);
    EXPECT_EQ(accepted.value("token"), "token-2");
    EXPECT_EQ(accepted.value("titulo"), QString::fromUtf8("\xF0\x9F\x9B\x92 Bicicleta de ruta talla M"));
    EXPECT_EQ(accepted.value("mensaje"), "¡Su compra ha sido aceptada!");
    EXPECT_EQ(accepted.value("id_modulo"), "19");
    // The index is looked up again, so the check does not depend on the row keeping its place in
    // the list.
    EXPECT_FALSE(rows.At(rows.IndexOf(id)).Pending());
    app.Snap("fila-aceptada", "bazar");
}

} // namespace
