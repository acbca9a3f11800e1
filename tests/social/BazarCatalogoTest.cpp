/*
 * Drives the bazaar section from the catalogue grid through filter, search, detail, purchase and
 * publication, and checks the section's state beside the requests the test server recorded. Tests
 * arrive home, open the section and then act by taps or by setting fields directly, with waits
 * between steps so that moves and replies finish first. Faults are set just before the step they
 * should hit, so that the earlier loads succeed. The tests that loop over cases call SetUp again
 * and build a new Driver for each one.
 */
#include "BazarFixture.h"

#include <QSignalSpy>

namespace {

// These paths serve both to set a fault on an endpoint and to look up the requests it received.
const QString Catalogue = QStringLiteral("bazar/get_productos_bazar.php");
const QString Search = QStringLiteral("bazar/get_busqueda_bazar.php");
const QString Buy = QStringLiteral("bazar/post_comprar_producto.php");
const QString Publish = QStringLiteral("bazar/post_producto_bazar.php");

using BazarCatalogue = BazarJourney;

TEST_F(BazarCatalogue, TheFilterAndTheSearchPickFromTheWholeCatalogue)
{
    Driver app(Options());
    ArriveHome(app);
    Open(app);
    BazarManager* s = Section();
    EXPECT_EQ(s->catalogo.Count(), 16);
    // The grid's list and the full list are separate: the filter below shortens the first, while
    // the second remains the one its entries point into.
    EXPECT_EQ(s->FullList().productos.size(), 16);

    // A filter tap refreshes the grid where it stands: scrolled down, it stays there.
    auto* grid = s->findChild<QQuickItem*>("catalogo");
    ASSERT_NE(grid, nullptr);
    // Scrolls by setting the property, which gives an exact position to compare after the refresh.
    grid->setProperty("contentY", 400);
    app.Advance(0.1s);
    TapScrolled(app, "Todos");
    app.Advance(0.1s);
    EXPECT_EQ(s->catalogo.Count(), 16);
    EXPECT_DOUBLE_EQ(grid->property("contentY").toDouble(), 400);

    TapScrolled(app, "Música");
    EXPECT_EQ(*s->categoriaText, "Música");
    EXPECT_EQ(s->catalogo.Count(), 2);
    for (int i = 0; i < s->catalogo.Count(); ++i)
        EXPECT_EQ(s->catalogo.At(i).categoria, 4);
    // Each shown article keeps its place in the full list.
    EXPECT_EQ(s->FullList().productos[s->catalogo.At(1).index].id, s->catalogo.At(1).id);
    app.Advance(0.2s);
    app.Snap("filtro", "bazar");

    // An empty search sends nothing.
    app.Tap("Buscar en el bazar");
    app.PressKey(Qt::Key_Return);
    app.Advance(0.3s);
    EXPECT_TRUE(app.server().all(Search).isEmpty());

    app.Type("bici ");
    app.PressKey(Qt::Key_Return);
    Settle(app);
    // The trailing space survives as %20, and the category goes out as 0 although Música was
    // chosen just before.
    EXPECT_EQ(app.server().last(Search).rawQuery, "id_categoria=0&nombre=bici%20") << "sent as typed";
    EXPECT_EQ(*s->tipo, 0) << "results come with every category";
    EXPECT_EQ(s->catalogo.Count(), 1);
    EXPECT_TRUE(app.Shows("Bicicleta aro 29"));
    app.Snap("busqueda", "bazar");

    // Clearing loads the whole catalogue again, and the very next search is not swallowed.
    const qsizetype loads = app.server().all(Catalogue).size();
    app.Tap("Limpiar búsqueda");
    Settle(app);
    EXPECT_EQ(app.server().all(Catalogue).size(), loads + 1);
    EXPECT_EQ(s->catalogo.Count(), 16);
    EXPECT_EQ(*s->searchText, "");
    app.Tap("Buscar en el bazar");
    app.Type("guitarra acústica");
    app.PressKey(Qt::Key_Return);
    Settle(app);
    // Two requests in all, bici and guitarra: the empty search sent none, and clearing did not
    // block the second.
    ASSERT_EQ(app.server().all(Search).size(), 2);
    EXPECT_EQ(app.server().last(Search).rawQuery, "id_categoria=0&nombre=guitarra%20ac%C3%BAstica");
    EXPECT_EQ(s->catalogo.Count(), 1);

    // A category without articles shows an empty grid under its name.
    TapScrolled(app, "Deportes");
    EXPECT_EQ(s->catalogo.Count(), 0);
    EXPECT_EQ(*s->categoriaText, "Deportes");
    app.Advance(0.2s);
    EXPECT_TRUE(app.Shows("No hay artículos aquí"));
    app.Snap("vacio", "bazar");
}

TEST_F(BazarCatalogue, TheDetailBrowsesItsPicturesAndLimitsTheQuantity)
{
    Driver app(Options());
    ArriveHome(app);
    Open(app);
    OpenArticle(app, "Sofá de tres cuerpos");
    BazarManager* s = Section();
    // A reference into the section, so it follows the carousel from one article to the next
    // without being fetched again.
    const BazarCarrusel& pics = s->carrusel;
    ASSERT_EQ(pics.Texturas().size(), 3);
    EXPECT_TRUE(*pics.arrows);
    EXPECT_EQ(*pics.current, 0);
    app.Snap("detalle-tres-fotos", "bazar");
    // Waits 0.6 s after each tap so that a slide has ended before the next one starts or the state
    // is read.
    const auto step = [&app](const char* arrow) {
        app.Tap(arrow);
        app.Advance(0.6s);
    };
    // With three pictures the steps run 0, 1, 2 and back to 0; one step backwards from 0 then
    // gives 2.
    step("Foto siguiente");
    EXPECT_EQ(*pics.current, 1);
    // Shown names the slot in view and PictureOf the picture that slot holds; together they must
    // agree with current.
    EXPECT_EQ(pics.Sequence().PictureOf(pics.Sequence().Shown()), 1);
    step("Foto siguiente");
    step("Foto siguiente");
    EXPECT_EQ(*pics.current, 0) << "three steps come back to the first";
    step("Foto anterior");
    EXPECT_EQ(*pics.current, 2) << "before the first comes the last";
    // The shown slot sits in the frame and holds the picture said.
    const int shown = pics.Sequence().Shown();
    EXPECT_EQ(shown == 0 ? *pics.slot0X : *pics.slot1X, 0);
    EXPECT_EQ(shown == 0 ? *pics.slot0 : *pics.slot1, pics.Texturas()[2]);

    // With a single unit the quantity is held at 1 from both sides: adding cannot pass the
    // maximum, and subtracting cannot reach 0.
    EXPECT_EQ(*s->compraMax, 1);
    s->AddCompraCount(1);
    EXPECT_EQ(*s->compraCount, 1);
    s->AddCompraCount(-1);
    EXPECT_EQ(*s->compraCount, 1);
    auto* detail = s->findChild<QQuickItem*>("detalle");
    ASSERT_NE(detail, nullptr);
    // Leaves the detail scrolled down, so that the check on the next article proves a reset and
    // not just an untouched position.
    detail->setProperty("contentY", 300);
    app.Back();
    // Waits for both flags, so the next tap does not land while the detail is still opening or
    // closing.
    ASSERT_TRUE(app.AdvanceUntil([s] { return !*s->isProductSelected && !*s->isOpeningProduct; }, 2s));

    // The next article starts afresh: one picture, no arrows; four units to choose from.
    TapScrolled(app, "Deportes");
    OpenArticle(app, "Balón de fútbol");
    EXPECT_EQ(detail->property("contentY").toDouble(), 0) << "the next article opens at its top";
    EXPECT_EQ(pics.Texturas().size(), 0);
    EXPECT_FALSE(*pics.arrows);
    EXPECT_FALSE(*pics.slot0Shown);
    EXPECT_FALSE(*pics.slot1Shown);
    // Five additions are more than the four units on offer, so the count stops at 4.
    for (int i = 0; i < 5; ++i)
        s->AddCompraCount(1);
    EXPECT_EQ(*s->compraCount, 4);
    app.Snap("detalle-sin-fotos", "bazar");
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([s] { return !*s->isProductSelected && !*s->isOpeningProduct; }, 2s));
    TapScrolled(app, "Todos");
    OpenArticle(app, "Notebook 14 pulgadas");
    EXPECT_EQ(pics.Texturas().size(), 1);
    EXPECT_FALSE(*pics.arrows);
    // A lone picture is placed in slot 1, so that is the slot to look at here.
    EXPECT_TRUE(*pics.slot1Shown);
}

// Stacks panels and presses back once for each, checking every time that the top one closes and
// the one beneath stays. The waits let each panel finish moving before the next press.
TEST_F(BazarCatalogue, TheBackKeyClosesTheInnerPanelsFirst)
{
    Driver app(Options());
    ArriveHome(app);
    Open(app);
    BazarManager* s = Section();
    OpenArticle(app, "Guitarra acústica");
    // A buy question open over the detail is what the key closes first.
    TapScrolled(app, "Comprar");
    app.Advance(0.6s);
    ASSERT_TRUE(*BazarBuyWarningPanel::instance->confirmShown);
    app.Back();
    app.Advance(0.7s);
    EXPECT_FALSE(BazarBuyWarningPanel::instance->IsActive());
    EXPECT_TRUE(*s->isProductSelected);
    // Closing the question must not count as a yes, so no purchase may have been sent.
    EXPECT_TRUE(app.server().all(QStringLiteral("bazar/post_comprar_producto.php")).isEmpty());
    TapScrolled(app, "Conversar con el vendedor");
    ASSERT_TRUE(app.AdvanceUntil([s] { return *s->direct.isPanelChat; }, 3s));
    app.Advance(0.6s);
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*s->direct.isPanelChat);
    EXPECT_TRUE(*s->isProductSelected) << "only the chat closes";
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*s->isProductSelected);

    // The same rule on the publications side: the edit panel lies over the status panel and closes
    // first. With nothing left open, the last press leaves the section itself and Section returns
    // null.
    OpenPublications(app);
    app.Tap("Escritorio con cajonera");
    app.Advance(0.7s);
    TapScrolled(app, "Editar");
    app.Advance(0.6s);
    EXPECT_TRUE(*s->isEditPanel);
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*s->isEditPanel);
    EXPECT_TRUE(*s->isAddStatusPanel);
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*s->isAddStatusPanel);
    EXPECT_NE(Section(), nullptr);
    app.Back();
    app.Advance(0.7s);
    EXPECT_EQ(Section(), nullptr);
}

TEST_F(BazarCatalogue, AFailedFirstCatalogueClosesTheSectionWithTheHomeWarning)
{
    for (const StandIn::Fault& fault : {StandIn::Fault::ServerError(), StandIn::Fault::Garbage()}) {
        SetUp();
        Driver app(Options());
        ArriveHome(app);
        // Set after the home has loaded and before the section is tapped, because opening the
        // section is what requests the catalogue.
        app.server().fault(Catalogue, fault);
        app.Tap("Bazar");
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente", 5s));
        // The warning may appear before the section has gone, so a second passes before its
        // absence is checked.
        app.Advance(1s);
        EXPECT_EQ(Section(), nullptr);
    }
}

/// A detail that cannot be read leaves the catalogue as it was, with the problem message.
TEST_F(BazarCatalogue, AnUnreadableDetailStaysClosed)
{
    // Two ways to fail: a reply that cannot be parsed, and an article switched off in the database
    // after the grid was loaded, so its cell can still be tapped but the server no longer offers
    // it.
    for (const char* reply : {"garbage", "no record"}) {
        SCOPED_TRACE(reply);
        SetUp();
        Driver app(Options());
        ArriveHome(app);
        Open(app);
        if (std::string(reply) == "garbage")
            app.server().fault(QStringLiteral("bazar/get_producto_detalle.php"), StandIn::Fault::Garbage());
        else
            app.server().db().exec("UPDATE bazar_productos SET activo = 0 WHERE nombre = 'Guitarra acústica'");
        TapScrolled(app, "Guitarra acústica");
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema. Inténtelo nuevamente", 3s));
        Settle(app);
        EXPECT_FALSE(*Section()->isProductSelected);
        // The loading cover must go away on failure as well, or the catalogue would stay blocked
        // beneath it.
        EXPECT_FALSE(*Section()->GetLoading()->isEnabled);
    }
}

/// A purchase that does not go through leaves the detail open, says so, and tells the seller nothing.
TEST_F(BazarCatalogue, AFailedPurchaseKeepsTheDetailAndSendsNoPush)
{
    struct Case {
        const char* name;
        std::function<void(Driver&)> arrange;
    };
    // The first two cases break the reply. The third leaves the server working but sets the stock
    // to 0 after the detail was read, so the app still offers an article the server will refuse.
    const std::vector<Case> cases{
        {"server error", [](Driver& app) { app.server().fault(Buy, StandIn::Fault::ServerError()); }},
        {"empty reply", [](Driver& app) { app.server().fault(Buy, StandIn::Fault::Empty()); }},
        {"refused", [](Driver& app) { app.server().db().exec("UPDATE bazar_productos SET cantidad = 0"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Driver app(Options());
        Tokens(app);
        ArriveHome(app);
        Open(app);
        OpenArticle(app, "Guitarra acústica");
        // Counted before the purchase, so pushes from earlier steps do not matter; only a new one
        // would change the number.
        const qsizetype pushes = Pushes(app);
        // Runs only once the detail is open, so that loading the article succeeds and the purchase
        // alone fails.
        c.arrange(app);
        TapScrolled(app, "Comprar");
        app.Advance(0.6s);
        app.Tap("Sí, comprar");
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema. Inténtelo nuevamente", 3s));
        Settle(app);
        EXPECT_TRUE(*Section()->isProductSelected);
        EXPECT_EQ(Pushes(app), pushes);
        // A recorded body shows that the purchase did reach the server, so the failure lies in the
        // answer and not in a tap that missed.
        EXPECT_FALSE(app.server().last(Buy).body.isEmpty());
    }
}

/// A publication the server does not take ends in the error state, with the form as typed.
TEST_F(BazarCatalogue, ARefusedPublicationShowsTheErrorAndKeepsTheForm)
{
    // User 99 has no fault set and is turned down by the server's own answer; user 1 is accepted
    // by the server, so that case needs the injected error.
    struct Case {
        const char* name;
        int user;
        std::optional<StandIn::Fault> fault;
    };
    const std::vector<Case> cases{
        {"refused by the server", 99, std::nullopt},
        {"server error", 1, StandIn::Fault::ServerError()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SignIn(c.user);
        Driver app(Options());
        ArriveHome(app);
        Open(app);
        if (c.fault)
            app.server().fault(Publish, *c.fault);
        app.Tap("Mis artículos");
        app.Advance(0.6s);
        app.Tap("Publicar artículo");
        app.Advance(0.6s);
        BazarPublishArticle& form = Section()->bazarPublish;
        // Publishing an empty form first stops at the title warning. It has to be closed before
        // the form is filled in, or it would still lie over the button.
        TapScrolled(app, "Publicar");
        ASSERT_TRUE(app.WaitFor("Escribe un título para continuar", 2s));
        ASSERT_TRUE(WaitForWarningClosed(app));
        // Fills the fields directly instead of typing. The photo goes through its picker, since it
        // has no text field to set.
        form.titulo = QStringLiteral("Casco de bicicleta");
        form.descripcion = QStringLiteral("Talla L, sin golpes.");
        form.cantidadText = QStringLiteral("1");
        form.valorText = QStringLiteral("20000");
        PickPhoto(app, "Foto 1", QColor("#DCF0F2"));
        TapScrolled(app, "Publicar");
        ASSERT_TRUE(app.WaitFor("Sí, publicar", 2s));
        app.Advance(0.4s);
        app.Tap("Sí, publicar");
        ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema\nInténtelo nuevamente", 3s));
        // State 4 is the error outcome, reached alike by a refusal and by a server error.
        EXPECT_EQ(*form.publishState, 4);
        EXPECT_EQ(app.server().last(Publish).value("valor"), "20000");
        // The refusal arrives with status 200, so the form has to judge by the content of the
        // reply; the status alone would look like a success.
        if (!c.fault) {
            EXPECT_EQ(app.server().last(Publish).status, 200);
        }
        app.Advance(0.4s);
        app.Tap("Cerrar");
        app.Advance(1.2s);
        // Closing the error returns to mode 0 but keeps the typed title, so the user can try again
        // without starting over.
        EXPECT_EQ(*form.titulo, "Casco de bicicleta");
        EXPECT_EQ(*Section()->currentMode, 0);
    }
}

/// Over the publish form, the back key closes the photo source and the question, and leaves a sending or its
/// outcome to their own button, so that closing the outcome returns to the catalogue and not out of the section.
TEST_F(BazarCatalogue, TheBackKeyOverThePublishFormClosesItsQuestionAndWaitsForItsOutcome)
{
    Driver app(Options());
    ArriveHome(app);
    Open(app);
    BazarManager* s = Section();
    BazarPublishArticle& form = s->bazarPublish;
    app.Tap("Mis artículos");
    app.Advance(0.6s);
    app.Tap("Publicar artículo");
    app.Advance(0.6s);
    form.titulo = QStringLiteral("Casco de bicicleta");
    form.descripcion = QStringLiteral("Talla L, sin golpes.");
    form.cantidadText = QStringLiteral("1");
    form.valorText = QStringLiteral("20000");

    // First layer: with the photo source open over the form, back closes the source only. The
    // photo is then picked, so that the form is complete for the question.
    TapScrolled(app, "Foto 1");
    app.Advance(0.3s);
    ASSERT_TRUE(*s->isPhotoEdit);
    app.Back();
    app.Advance(0.4s);
    EXPECT_FALSE(*s->isPhotoEdit);
    EXPECT_TRUE(*s->isAddStatusPanel) << "only the photo source closes";
    PickPhoto(app, "Foto 1", QColor("#DCF0F2"));

    TapScrolled(app, "Publicar");
    ASSERT_TRUE(app.WaitFor("Sí, publicar", 2s));
    app.Advance(0.4s);
    app.Back();
    app.Advance(0.8s);
    // State -1 with an inactive panel means that no question, sending or outcome is left over the
    // form.
    EXPECT_EQ(*form.publishState, -1);
    EXPECT_FALSE(*form.panelActive);
    EXPECT_TRUE(*s->isAddStatusPanel) << "the question closes, the form stays";
    EXPECT_TRUE(app.server().all(Publish).isEmpty());

    // Delays only the next publication by two seconds, which leaves time to press back while the
    // sending is under way.
    app.server().fault(Publish, StandIn::Fault::Late(2s).once());
    TapScrolled(app, "Publicar");
    ASSERT_TRUE(app.WaitFor("Sí, publicar", 2s));
    app.Advance(0.4s);
    app.Tap("Sí, publicar");
    app.Advance(0.3s);
    // Pressed about 0.3 s into the two-second delay. State 1, the sending, must survive it, and
    // the form must stay beneath.
    app.Back();
    app.Advance(0.3s);
    EXPECT_EQ(*form.publishState, 1);
    EXPECT_TRUE(*s->isAddStatusPanel) << "a sending is waited for";
    ASSERT_TRUE(app.WaitFor("¡Tu artículo fue publicado con éxito!", 4s));
    app.Advance(0.4s);
    // The outcome ignores the back key too: the form panel is still there until Cerrar is tapped,
    // which then closes it and returns to mode 0.
    app.Back();
    app.Advance(0.3s);
    EXPECT_TRUE(*s->isAddStatusPanel);
    app.Tap("Cerrar");
    app.Advance(1.5s);
    EXPECT_FALSE(*s->isAddStatusPanel);
    EXPECT_EQ(*s->currentMode, 0);
    EXPECT_NE(Section(), nullptr) << "closing the outcome leaves the section open";

    // The form, left scrolled down to its button, opens afresh at its top.
    app.Tap("Mis artículos");
    app.Advance(0.6s);
    app.Tap("Publicar artículo");
    app.Advance(0.6s);
    EXPECT_EQ(s->findChild<QQuickItem*>("publicar")->property("contentY").toDouble(), 0);
}

/// The catalogue emptied and filled again while the grid still glides from a flick.
TEST_F(BazarCatalogue, EmptyingTheCatalogueWhileItScrollsLeavesItWorking)
{
    Driver app(Options());
    ArriveHome(app);
    Open(app);
    BazarManager* s = Section();
    auto* grid = s->findChild<QQuickItem*>("catalogo");
    ASSERT_NE(grid, nullptr);
    // Starts at four fifths of the grid's height to leave room for the upward swipe of 900.
    // Covering that in 0.15 s makes it a flick, so the grid keeps moving after the release.
    const QPointF middle = grid->mapToScene(QPointF(grid->width() / 2, grid->height() * 0.8));
    app.Swipe(middle, middle - QPointF(0, 900), 0.15s);
    // The rest of the test means nothing on a grid at rest, so it stops here if the flick did not
    // take.
    ASSERT_TRUE(grid->property("moving").toBool()) << "the grid still glides";
    s->ClearSearch();
    // ClearSearch empties the list at once, before any reply. The short advance that follows lets
    // the moving grid meet the empty list before the articles return.
    EXPECT_EQ(s->catalogo.Count(), 0);
    app.Advance(0.05s);
    Settle(app);
    EXPECT_EQ(s->catalogo.Count(), 16);
    // The glide must not leave the grid above its top edge, whatever position it stopped at.
    EXPECT_GE(grid->property("contentY").toDouble(), 0);
    // Wherever the glide ended, back at the top a cell still opens its article.
    grid->setProperty("contentY", 0);
    app.Advance(0.1s);
    TapScrolled(app, "Guitarra acústica");
    EXPECT_TRUE(app.AdvanceUntil([s] { return *s->isProductSelected; }, 3s)) << "a cell still opens its article";
}

} // namespace
