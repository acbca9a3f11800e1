/*
 * Exercises the seller's side of the marketplace: editing and deleting articles and answering the
 * orders placed on them. A test opens the user's publications, works on a row and compares three
 * views of the result: the row's state in the live list, the requests the server recorded, and the
 * server's database. Failure cases check that the list does not run ahead of the server. Where one
 * test plays several scenarios, each has its own driver, and SetUp is run again between them.
 */
#include "BazarFixture.h"

namespace {

const QString Edit = QStringLiteral("bazar/post_producto_edit_bazar.php");
const QString Answer = QStringLiteral("bazar/put_edit_estado_orden.php");
const QString Delete = QStringLiteral("bazar/put_eliminar_producto.php");
const QString Detail = QStringLiteral("bazar/get_producto_detalle.php");
const QString Mine = QStringLiteral("bazar/get_productos_usuario.php");
const QString Catalogue = QStringLiteral("bazar/get_productos_bazar.php");
const QString Push = QStringLiteral("post_push_generico.php");

using BazarSeller = BazarJourney;

// Finds the row by article id, not by position, and looks it up anew on each call, so it shows the
// list's present state even inside a waiting condition. The id must be in the list, because the
// index is used as it comes.
const BazarStatusList::Row& Row(int id)
{
    const BazarStatusList& rows = BazarJourney::Section()->statusList;
    return rows.At(rows.IndexOf(id));
}

/// How opaque `item` is on the screen, through every item that holds it.
double Opacity(const QQuickItem* item)
{
    // QQuickItem::opacity() gives an item's own value, while on screen the values of its ancestors
    // multiply in: 0.5 inside a parent of 0.5 is seen as 0.25. A fade applied to a containing item
    // is therefore noticed too.
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

/// Opens the edit form of article `id` from its open row, and waits for its detail.
void OpenEdit(Driver& app, const QString& title)
{
    BazarJourney::OpenRow(app, title);
    BazarJourney::TapScrolled(app, "Editar");
    app.Advance(0.6s);
}

TEST_F(BazarSeller, AnEditSendsOnlyThePhotosReplacedInIt)
{
    Driver app(Options());
    ArriveHome(app);
    Open(app);
    OpenPublications(app);
    OpenEdit(app, "Escritorio con cajonera");
    ASSERT_TRUE(app.AdvanceUntil([] { return *Section()->bazarEdit.loaded; }, 2s));
    Settle(app);
    BazarEditArticle& form = Section()->bazarEdit;
    EXPECT_EQ(*form.titulo, "Escritorio con cajonera");
    EXPECT_EQ(*form.valorText, "45.000");
    EXPECT_EQ(*form.cantidadText, "1");
    EXPECT_EQ(*form.categoria, 1);
    EXPECT_FALSE(form.foto0.tex->isNull()) << "the article's picture is in the first slot";
    app.Snap("editar", "bazar");

    PickPhoto(app, "Foto 3", QColor("#F2AC74"));
    // Written straight into the form's fields, with the grouping dot kept. The request must still
    // carry 52000.
    form.valorText = QStringLiteral("52.000");
    form.descripcion = QStringLiteral("Escritorio de 120 x 60 cm, con cajonera. Se retira en Antofagasta.");
    TapScrolled(app, "Guardar cambios");
    ASSERT_TRUE(app.WaitFor("Los datos de tu artículo han sido actualizados exitosamente", 3s));
    const StandIn::RecordedRequest sent = app.server().last(Edit);
    // A single photo was replaced, in the third slot, and it is sent as image1. The picture
    // already loaded into the first slot is not sent back.
    EXPECT_EQ(Keys(sent),
              (QStringList{"id_producto", "nombre", "descripcion", "id_categoria", "valor", "cantidad", "image1"}));
    EXPECT_EQ(sent.value("id_producto"), "1");
    EXPECT_EQ(sent.value("valor"), "52000");
    EXPECT_EQ(sent.value("cantidad"), "1");
    EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(sent.value("image1").toLatin1()), "JPEG").isNull());
    ASSERT_TRUE(app.AdvanceUntil([] { return !*Section()->isEditPanel; }, 2s));
    Settle(app);
    // The first load came from opening the publications, the second from the successful save.
    EXPECT_EQ(app.server().all(Mine).size(), 2) << "the publications load again";
    EXPECT_EQ(app.server().db().scalar("SELECT valor FROM bazar_productos WHERE id = 1").toInt(), 52000);
    ASSERT_TRUE(WaitForWarningClosed(app));

    // The next article's edit sends none of the first one's photos.
    OpenEdit(app, "Caja de herramientas");
    ASSERT_TRUE(app.AdvanceUntil([] { return *Section()->bazarEdit.loaded; }, 2s));
    Settle(app);
    // The first edit may have left the form scrolled down to its save button, so the position has
    // to be reset for the next article.
    EXPECT_EQ(Section()->findChild<QQuickItem*>("editar")->property("contentY").toDouble(), 0)
        << "the next article's form opens at its top";
    TapScrolled(app, "Guardar cambios");
    ASSERT_TRUE(app.WaitFor("Los datos de tu artículo han sido actualizados exitosamente", 3s));
    // The replacement photo of the previous edit must be forgotten, so no image field appears at
    // all.
    EXPECT_EQ(Keys(app.server().last(Edit)),
              (QStringList{"id_producto", "nombre", "descripcion", "id_categoria", "valor", "cantidad"}));
    EXPECT_EQ(app.server().last(Edit).value("id_producto"), "5");
}

TEST_F(BazarSeller, ARejectedOrderIsPushedFadesAndLocksTheEditButtons)
{
    Driver app(Options());
    Tokens(app);
    ArriveHome(app);
    Open(app);
    OpenPublications(app);
    // The stored data covers three situations: article 2 has an order waiting, article 1 has none,
    // and article 4 has one that was already rejected.
    EXPECT_TRUE(Row(2).Pending());
    EXPECT_FALSE(Row(1).Pending()) << "no orders, no mark";
    EXPECT_TRUE(Row(4).EditLocked()) << "a rejected order from the reply locks the buttons";
    OpenRow(app, "Chaqueta térmica talla M");
    // Guards the indexing below: buyer 0 is read several times.
    ASSERT_EQ(Row(2).compradores.size(), 2);
    app.Snap("fila-dos-pedidos", "bazar");
    // The order id and the buyer's name are copied before the rejection, because they are needed
    // once the row has begun to change.
    const int order = Row(2).compradores[0].data.id_bazar_comprador;
    const QString buyer = Row(2).compradores[0].data.primer_nombre + u' ' + Row(2).compradores[0].data.apellido_paterno;
    TapScrolled(app, "Rechazar");
    // Once the server agrees, the buyer's row is seen to fade out over half a second.
    ASSERT_TRUE(app.AdvanceUntil([] { return Row(2).compradores[0].fading; }, 3s));
    // This is 0.1 s into a fade of half a second, so the opacity must lie strictly between its two
    // ends. The wide bounds avoid tying the check to the exact curve of the animation.
    app.Advance(0.1s);
    const QQuickItem* fading = Anywhere(app, buyer);
    ASSERT_NE(fading, nullptr) << "still on show while it fades";
    EXPECT_GT(Opacity(fading), 0.05);
    EXPECT_LT(Opacity(fading), 0.95);
    Settle(app);
    EXPECT_EQ(app.server().last(Answer).rawQuery, QStringLiteral("id_compra=%1&estado=3").arg(order));
    const StandIn::RecordedRequest push = app.server().last(Push);
    EXPECT_EQ(push.value("token"), "token-2");
    EXPECT_EQ(push.value("titulo"), QString::fromUtf8("\xF0\x9F\x9B\x92 Chaqueta térmica talla M"));
    EXPECT_EQ(push.value("mensaje"), "¡El vendedor ha rechazado su compra!");
    EXPECT_EQ(push.value("id_modulo"), "19");
    EXPECT_TRUE(Row(2).compradores[0].hidden);
    EXPECT_FALSE(Row(2).Pending());
    // One rejected order is enough to lock editing, although the article still has another buyer.
    EXPECT_TRUE(Row(2).EditLocked());
    // Offscreen, the row lays out what is left when a frame is drawn: draw one and let its height follow.
    app.window()->grabWindow();
    app.Advance(0.6s);
    app.Snap("fila-rechazada", "bazar");
    // The locked article opens no edit form.
    Section()->EditRow(2);
    app.Advance(0.6s);
    EXPECT_FALSE(*Section()->isEditPanel);
}

TEST_F(BazarSeller, ADeletedArticleLeavesTheListAndTheCatalogue)
{
    Driver app(Options());
    ArriveHome(app);
    Open(app);
    // Counted before the deletion, so that the check below can ask for exactly one further load of
    // the catalogue.
    const qsizetype loads = app.server().all(Catalogue).size();
    OpenPublications(app);
    OpenRow(app, "Caja de herramientas");
    TapScrolled(app, "Eliminar");
    app.Advance(0.7s);
    // The first tap only asks for confirmation within the row; the request waits for the second.
    EXPECT_TRUE(Row(5).confirmDelete);
    app.Snap("eliminar-confirmar", "bazar");
    app.Tap("Sí, eliminar");
    Settle(app);
    EXPECT_EQ(app.server().last(Delete).body, "id_producto=5");
    // The row stays in the list and is marked hidden, which is why it can still be found by its
    // id.
    EXPECT_TRUE(Row(5).hidden);
    EXPECT_EQ(app.server().all(Catalogue).size(), loads + 1);
    // The server keeps the article's row as well and merely switches it to inactive.
    EXPECT_EQ(app.server().db().scalar("SELECT activo FROM bazar_productos WHERE id = 5").toInt(), 0);
}

TEST_F(BazarSeller, AColleagueWithoutArticlesIsToldSoAndThePanelStaysShut)
{
    // Replaces the user signed in by SetUp, and does so before the driver starts the app.
    SignIn(9);
    Driver app(Options());
    ArriveHome(app);
    Open(app);
    app.Tap("Mis artículos");
    app.Advance(0.6s);
    // Tapped directly instead of through OpenPublications, which asserts that the panel opens.
    app.Tap("Mis publicaciones");
    ASSERT_TRUE(app.WaitFor("Aún no has publicado productos", 2s));
    app.Advance(0.6s);
    EXPECT_FALSE(*Section()->isAddStatusPanel);
}

/// Failures of the seller's requests: each leaves things as they are on the server and says so.
TEST_F(BazarSeller, FailedAnswersAndDeletesKeepWhatTheServerKept)
{
    // Each case runs arrange, act and check in that order, after the publications have loaded. The
    // warning, the push count and the loading cover are common to the cases and are checked in the
    // loop.
    struct Case {
        const char* name;
        std::function<void(Driver&)> arrange;
        std::function<void(Driver&)> act;
        std::function<void(Driver&)> check;
    };
    const auto failAnswer = [](Driver& app) { app.server().fault(Answer, StandIn::Fault::ServerError()); };
    // Changes the orders behind the app's back: the list on screen still holds them as waiting,
    // while the server finds them already answered and refuses. This works only after the list has
    // loaded.
    const auto refuseAnswer = [](Driver& app) { app.server().db().exec("UPDATE bazar_pedidos SET estado = 2"); };
    const auto accept = [](Driver& app) {
        OpenRow(app, "Chaqueta térmica talla M");
        TapScrolled(app, "Aceptar");
    };
    const auto reject = [](Driver& app) {
        OpenRow(app, "Chaqueta térmica talla M");
        TapScrolled(app, "Rechazar");
    };
    const auto stillPending = [](Driver& app) {
        // State 1 is an order still waiting for the seller. It is read from the app's list, which
        // must not change when the answer fails, even in the refused case, where the database
        // already holds 2.
        EXPECT_EQ(Row(2).compradores[0].estadoCompra, 1);
        EXPECT_TRUE(Row(2).Pending());
        EXPECT_FALSE(Row(2).EditLocked());
        EXPECT_TRUE(app.Shows("Aceptar")) << "the buttons are back";
    };
    const std::vector<Case> cases{
        {"accept, server error", failAnswer, accept, stillPending},
        {"accept, refused", refuseAnswer, accept, stillPending},
        {"reject, server error", failAnswer, reject, stillPending},
        {"delete, server error", [](Driver& app) { app.server().fault(Delete, StandIn::Fault::ServerError()); },
         [](Driver& app) {
             OpenRow(app, "Caja de herramientas");
             TapScrolled(app, "Eliminar");
             app.Advance(0.7s);
             app.Tap("Sí, eliminar");
         },
         [](Driver&) {
             EXPECT_FALSE(Row(5).hidden);
             // The question is withdrawn as well, so the row returns to its ordinary buttons.
             EXPECT_FALSE(Row(5).confirmDelete);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, so the later cases need it again to restore the
        // shortcut state and the signed-in user.
        SetUp();
        Driver app(Options());
        Tokens(app);
        ArriveHome(app);
        Open(app);
        OpenPublications(app);
        // The comparison is with this count, taken before the action, so that earlier pushes
        // cannot disturb it.
        const qsizetype pushes = Pushes(app);
        c.arrange(app);
        c.act(app);
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente.", 3s));
        Settle(app);
        EXPECT_EQ(Pushes(app), pushes) << "no push for what did not happen";
        EXPECT_FALSE(*Section()->GetLoading()->isEnabled);
        c.check(app);
    }
}

/// The edit form saves nothing it has not loaded, nor a price that is no number.
TEST_F(BazarSeller, TheEditFormSavesOnlyALoadedArticleWithANumericPrice)
{
    {
        SCOPED_TRACE("detail fails");
        Driver app(Options());
        ArriveHome(app);
        Open(app);
        OpenPublications(app);
        app.server().fault(Detail, StandIn::Fault::Garbage());
        OpenEdit(app, "Escritorio con cajonera");
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente.", 3s));
        Settle(app);
        EXPECT_FALSE(*Section()->isEditPanel);
        EXPECT_FALSE(*Section()->bazarEdit.loaded);
        // Calls the save directly, past the closed form, to show that the method itself refuses
        // while nothing is loaded.
        Section()->bazarEdit.EditArticle();
        app.Advance(0.5s);
        EXPECT_TRUE(app.server().all(Edit).isEmpty());
    }
    {
        SCOPED_TRACE("detail still on its way");
        SetUp();
        Driver app(Options());
        ArriveHome(app);
        Open(app);
        OpenPublications(app);
        // With the reply held for 2 s, the 0.6 s spent in OpenEdit and the 0.3 s after the save
        // call both fall before the detail arrives.
        app.server().fault(Detail, StandIn::Fault::Late(2s));
        OpenEdit(app, "Escritorio con cajonera");
        EXPECT_FALSE(app.Find("Guardar cambios")) << "the save button waits for the detail";
        Section()->bazarEdit.EditArticle();
        app.Advance(0.3s);
        EXPECT_TRUE(app.server().all(Edit).isEmpty());
        // The refused save must not disturb the load under way: the detail still arrives and fills
        // the form.
        ASSERT_TRUE(app.AdvanceUntil([] { return *Section()->bazarEdit.loaded; }, 3s));
    }
    {
        SCOPED_TRACE("price is no number");
        SetUp();
        Driver app(Options());
        ArriveHome(app);
        Open(app);
        OpenPublications(app);
        OpenEdit(app, "Escritorio con cajonera");
        ASSERT_TRUE(app.AdvanceUntil([] { return *Section()->bazarEdit.loaded; }, 2s));
        // A price field turns such text into 0 when its entry ends. Here the value is set
        // directly, so the save meets the text itself and must send nothing rather than a price of
        // 0.
        Section()->bazarEdit.valorText = QStringLiteral("cuarenta mil");
        TapScrolled(app, "Guardar cambios");
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente.", 3s));
        EXPECT_TRUE(app.server().all(Edit).isEmpty());
        EXPECT_TRUE(*Section()->isEditPanel) << "the form stays for a correction";
    }
    {
        SCOPED_TRACE("refused");
        SetUp();
        Driver app(Options());
        ArriveHome(app);
        Open(app);
        OpenPublications(app);
        OpenEdit(app, "Escritorio con cajonera");
        ASSERT_TRUE(app.AdvanceUntil([] { return *Section()->bazarEdit.loaded; }, 2s));
        // Set after the detail has loaded, so the save alone fails. Unlike the bad price above, a
        // failure on the server closes the form.
        app.server().fault(Edit, StandIn::Fault::ServerError());
        TapScrolled(app, "Guardar cambios");
        ASSERT_TRUE(app.WaitFor("No se pudo actualizar los datos, vuelva a intentarlo mas tarde", 3s));
        ASSERT_TRUE(app.AdvanceUntil([] { return !*Section()->isEditPanel; }, 2s));
        // The one load is that of opening the publications; only a successful save is followed by
        // another.
        EXPECT_EQ(app.server().all(Mine).size(), 1) << "nothing is loaded again";
    }
}

/// The pending mark shows exactly while an order on the article waits for the seller.
TEST_F(BazarSeller, ThePendingMarkShowsWhileAnyOrderWaits)
{
    Driver app(Options());
    // Puts both orders on the article into the waiting state before the list loads, so that one
    // can be answered while the other still waits.
    app.server().db().exec("UPDATE bazar_pedidos SET estado = 1 WHERE id_producto = 2");
    ArriveHome(app);
    Open(app);
    OpenPublications(app);
    OpenRow(app, "Chaqueta térmica talla M");
    ASSERT_EQ(Row(2).compradores.size(), 2);
    TapScrolled(app, "Aceptar");
    Settle(app);
    EXPECT_EQ(Row(2).compradores[0].estadoCompra, 2);
    EXPECT_TRUE(Row(2).Pending()) << "another order still waits";
    EXPECT_NE(Anywhere(app, "Pedidos pendientes"), nullptr);
    // The first order has lost its buttons by now, so this tap reaches the second one.
    TapScrolled(app, "Aceptar");
    Settle(app);
    EXPECT_FALSE(Row(2).Pending());
    EXPECT_EQ(Anywhere(app, "Pedidos pendientes"), nullptr);
}

/// An article with more pictures than the form has slots fills the four slots and saves none of them.
TEST_F(BazarSeller, AnArticleWithFivePicturesFillsTheFourSlots)
{
    Driver app(Options());
    // Adds four copies of the article's first picture to the one it has, five in all. The original
    // keeps the lowest id, so each round copies that one, and i + 1 places the copies 1 to 4
    // positions after it. This has to happen before the app loads the article.
    for (int i = 0; i < 4; ++i)
        app.server().db().exec(
            "INSERT INTO bazar_imagenes (id_producto, nombre, ruta, orden) SELECT 1, nombre, ruta, orden + ? "
            "FROM bazar_imagenes WHERE id_producto = 1 ORDER BY id LIMIT 1",
            {i + 1});
    ArriveHome(app);
    Open(app);
    OpenPublications(app);
    OpenEdit(app, "Escritorio con cajonera");
    ASSERT_TRUE(app.AdvanceUntil([] { return *Section()->bazarEdit.loaded; }, 2s));
    Settle(app);
    BazarEditArticle& form = Section()->bazarEdit;
    // All five pictures arrive in the detail, so it is the form that must stop at its four slots,
    // 0 to 3, and leave the fifth unplaced.
    ASSERT_EQ(form.bazarDetalleData.producto->imagenes.size(), 5);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_FALSE(form.Foto(slot)->tex->isNull()) << "slot " << slot;
    TapScrolled(app, "Guardar cambios");
    ASSERT_TRUE(app.WaitFor("Los datos de tu artículo han sido actualizados exitosamente", 3s));
    // Pictures loaded from the server do not count as replaced, so the save carries no image field
    // even with all slots filled.
    EXPECT_EQ(Keys(app.server().last(Edit)),
              (QStringList{"id_producto", "nombre", "descripcion", "id_categoria", "valor", "cantidad"}));
}

} // namespace
