/*
 * Drives the EPP section against a test server that can be told to fail, and checks that the user
 * gets a message, loading ends and earlier choices survive. A test signs in, builds a `Driver`,
 * opens the section, taps by visible label and lets things settle; it then reads the section's
 * state, the requests the server recorded and the database. A fault has to be planted before the
 * tap that triggers its request, and after any step that needs the same route to work. Where one
 * test signs in repeatedly, the profile is usually cleared first.
 */
#include "core/ui/PanelWarning.h"
#include "equipment/EPPSection.h"

#include <QTest>

#include <functional>

namespace {

const QString Generic = QStringLiteral("HA OCURRIDO UN ERROR AL ENVIAR TU SOLICITUD");
const QString Second = QStringLiteral("Por favor intenta nuevamente o revisa tu conexión");

// Gives the text of the warning on display, or an empty string when the panel does not exist or is
// not enabled, so an empty result means that no warning is showing.
QString Warning()
{
    return GenericPanelWarning::instance && *GenericPanelWarning::instance->isEnabled
        ? *GenericPanelWarning::instance->warningText
        : QString();
}

/// Replaces what a field holds with `text`, as a user selecting all of it and typing would.
void Retype(Driver& app, const QString& field, const QString& text)
{
    app.Tap(field);
    // The tap has to come first: it gives the field the focus, without which the select-all key
    // would go elsewhere and the typing would add to the old text.
    QTest::keyClick(app.window(), Qt::Key_A, Qt::ControlModifier);
    app.Type(text);
}

} // namespace

/// Opens the worker's request with every size on file and takes `article` with one unit to the review.
void ToReview(Driver& app, const QString& article)
{
    // Without a size for article 3 the size panel would come up before the catalogue and the taps
    // below would miss. REPLACE lets this run whether or not the row exists.
    app.server().db().exec(
        "INSERT OR REPLACE INTO epp_tallas_usuario (id_usuario, id_epp, id_talla) VALUES (6, 3, 25)");
    EPPSection::open(app);
    EPPSection::tap(app, "Solicitar EPP");
    EPPSection::settle(app);
    EPPSection::tap(app, article);
    EPPSection::tap(app, "Continuar");
    // The quantity step starts its rows at zero, so the one chosen article needs a single press to
    // have one unit.
    EPPSection::tap(app, "Sumar", 0);
    EPPSection::tap(app, "Continuar");
}

TEST_F(EPPSection, AFailedOrRefusedSendShowsTheFailurePanelAndKeepsTheRequest)
{
    // `before` runs at the review step, just ahead of sending; `first` is the first line the
    // failure panel must then show.
    struct Case {
        const char* name;
        const char* article;
        std::function<void(Driver&)> before;
        QString first;
    };
    const Case cases[] = {
        {"the transfer fails", "Lentes con filtro UV",
         [](Driver& app) { app.server().fault(Route::Send, StandIn::Fault::ServerError()); }, Generic},
        {"the reply is unreadable", "Lentes con filtro UV",
         [](Driver& app) { app.server().fault(Route::Send, StandIn::Fault::Garbage()); }, Generic},
        {"the stock ran out meanwhile", "Lentes con filtro UV",
         [](Driver& app) { app.server().db().exec("UPDATE epp_stock SET stock = 0 WHERE id_epp = 4"); }, Generic},
        {"no request was made", "Chaleco reflectante", [](Driver&) {},
         QStringLiteral("Ya tienes una solicitud en proceso con Chaleco reflectante.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile is static state that outlives the `Driver`, so it is emptied before each
        // case signs in again.
        ProfileManager::Clear();
        SignIn(6);
        Driver app(options());
        ToReview(app, c.article);
        ASSERT_EQ(*section()->nuevasolicitudepp.paso, 3);
        // The request is spoiled only now, so the catalogue, quantities and review load normally.
        // In the stock case the article could still be chosen, and it is the server that refuses
        // it on sending.
        c.before(app);
        tap(app, "Enviar solicitud");
        settle(app);
        EXPECT_TRUE(*section()->veloNotExitoEnvio);
        EXPECT_EQ(*section()->mensajeNotExito, c.first);
        EXPECT_EQ(*section()->mensajeNotExito2, Second);
        EXPECT_FALSE(*section()->isLoadingShown);
        // A refusal must not count as a finished request, whether the transfer failed or the
        // server answered with a reason.
        EXPECT_FALSE(section()->terminoSol);
        if (c.first == Generic && QString(c.name) == "the transfer fails")
            app.Snap("envio-fallido");
        tap(app, "Entendido");
        // Closing the panel leads back to the review with the article still listed, so the user
        // can send again without starting over.
        EXPECT_EQ(*section()->nuevasolicitudepp.paso, 3);
        EXPECT_TRUE(app.Shows(QString::fromUtf8(c.article)));
    }
}

TEST_F(EPPSection, APickUpIsConfirmedOnlyOnceItsDecidingPostHasGoneThrough)
{
    // `faulted` is the post whose failure must stop the confirmation, and `stateUpdateSent` tells
    // whether the state update goes out at all in that case.
    struct Case {
        const char* name;
        int user;
        const char* code;
        QString faulted;
        bool stateUpdateSent;
    };
    // A worker's pick-up sends the receipt first, and its failure holds the state update back. A
    // team's receipt goes through and its state update is the one that fails, so there both posts
    // are recorded.
    const Case cases[] = {
        {"a worker's receipt fails", 6, "24004", Route::Receipt, false},
        {"a team's state update fails", 2, "20001", Route::State, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileManager::Clear();
        SignIn(c.user);
        Driver app(options());
        open(app);
        tap(app, "Retiro de EPP");
        settle(app);
        // Planted after the list has loaded, so only the confirmation meets the fault.
        app.server().fault(c.faulted, StandIn::Fault::ServerError());
        tap(app, u"N.º "_qs + c.code);
        // Only a worker ticks off articles. All three lines are ticked and two of them raised by
        // one unit, because an incomplete receipt would bring up a question instead of posting.
        for (const char* line : {"Casco de seguridad blanco", "Guantes anticorte", "Lentes con filtro UV"})
            if (c.user == 6)
                tap(app, line);
        if (c.user == 6) {
            tap(app, "Sumar", 1);
            tap(app, "Sumar", 2);
        }
        tap(app, "Confirmar retiro");
        settle(app);
        EXPECT_FALSE(*section()->veloSendSolicitudDespacho);
        EXPECT_EQ(Warning(), "No pudimos confirmar tu retiro. Inténtalo nuevamente.");
        // The receipt panel stays open for another try: the worker's or the team's, depending on
        // who signed in.
        EXPECT_TRUE(*section()->veloEpprecibidos || *section()->veloEpprecibidosJefe);
        EXPECT_EQ(!app.server().all(Route::State).isEmpty(), c.stateUpdateSent);
        // A post that fails is still recorded by the server, so one receipt is expected in both
        // cases.
        EXPECT_EQ(app.server().all(Route::Receipt).size(), 1);
        // State 4 is that of a request ready for pick-up; a failed confirmation must leave it
        // there.
        EXPECT_EQ(app.server().db().scalar("SELECT id_estado FROM epp_solicitudes WHERE codigo = ?", {c.code}).toInt(),
                  4);
    }
}

TEST_F(EPPSection, AContactEditPostsTheOtherValueAsShownAndAFailedOneIsUndone)
{
    SignIn(6);
    Driver app(options());
    open(app);
    // The values on file have replaced the profile's in the shown lines.
    EXPECT_EQ(*section()->display_fono, "+56978854682");
    // Kept for two uses: the phone edit must post this address unchanged, and the failed mail edit
    // must return to it.
    const QString mail = *section()->display_email;
    Retype(app, "Teléfono", "+56 9 7000 1111");
    tap(app, "Guardar teléfono");
    settle(app);
    EXPECT_EQ(Field(app.server().last(Route::Contact), "datos"),
              u"{\"id_usuario\":6,\"correo\":\""_qs + mail + u"\",\"telefono\":\"+56 9 7000 1111\"}"_qs);
    EXPECT_EQ(*section()->display_fono, "+56 9 7000 1111");

    // The fault comes after the phone was saved, so the next post carries the new number and only
    // the address is rolled back.
    app.server().fault(Route::Contact, StandIn::Fault::ServerError());
    Retype(app, "Correo", "jp.perez@talvora.cl");
    EXPECT_TRUE(*section()->emailButton);
    tap(app, "Guardar correo");
    settle(app);
    EXPECT_EQ(Field(app.server().last(Route::Contact), "datos"),
              uR"({"id_usuario":6,"correo":"jp.perez@talvora.cl","telefono":"+56 9 7000 1111"})"_qs);
    EXPECT_EQ(*section()->display_email, mail);
    EXPECT_EQ(Warning(), "No pudimos actualizar tu correo. Inténtalo nuevamente.");
    app.Snap("contacto-fallido");
    app.Advance(4s);

    // A domain without a dot is not accepted as an address, so the save button goes off.
    Retype(app, "Correo", "jp.perez@talvora");
    EXPECT_FALSE(*section()->emailButton);
    // The button follows the address alone, also when it is the one on file.
    Retype(app, "Correo", mail);
    EXPECT_TRUE(*section()->emailButton);

    tap(app, "Escribir a EPP");
    // Asserted, since taking the last element of an empty list is not allowed.
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    // The encoded form is compared because it keeps the percent escapes as they would be handed to
    // the mail program.
    EXPECT_EQ(TestDevice::links()->opened.last().toEncoded(),
              "mailto:bodega.epp@talvora.cl?subject=Duda%20con%20la%20seccion%20EPP%20de%20la%20app%20Velunda&body=");
}

TEST_F(EPPSection, TheContactAddressAsReceivedIsEscapedInTheMailLink)
{
    struct Case {
        const char* address;
        const char* link;
    };
    // What an address is made of stays; what could change the link's meaning does not.
    const Case cases[] = {
        {"ana+epp@talvora.cl",
         "mailto:ana+epp@talvora.cl?subject=Duda%20con%20la%20seccion%20EPP%20de%20la%20app%20Velunda&body="},
        {"bodega@talvora.cl?cc=otro@x.cl&body=hola",
         "mailto:bodega@talvora.cl%3Fcc%3Dotro@x.cl%26body%3Dhola?subject=Duda%20con%20la%20seccion%20EPP%20de%20la%"
         "20app%20"
         "Velunda&body="},
        {"", "mailto:?subject=Duda%20con%20la%20seccion%20EPP%20de%20la%20app%20Velunda&body="},
    };
    // In the second address `?`, `=` and `&` become `%3F`, `%3D` and `%26`, so `cc` and `body`
    // remain part of the recipient and the subject is the first real parameter. `+` and `@` stay
    // as they are, and an empty address still gives a link with subject and body.
    for (const Case& c : cases) {
        SignIn(6);
        Driver app(options());
        // The server answers this route with exactly the given text, so the address reaches the
        // section as a reply would bring it.
        app.server().fault("EPP/general/mailcontacto.php", StandIn::Fault::Says(c.address));
        open(app);
        EXPECT_EQ(*section()->contactar,
                  u"Si tu área no es correcta comunícate con <color #00BDD380><u>"_qs + QString::fromUtf8(c.address)
                      + u"</u></color>"_qs);
        tap(app, "Escribir a EPP");
        ASSERT_FALSE(TestDevice::links()->opened.isEmpty()) << c.address;
        EXPECT_EQ(TestDevice::links()->opened.last().toEncoded(), QByteArray(c.link)) << c.address;
    }
}

TEST_F(EPPSection, AnUnknownRoleLeavesWithTheHomeWarningAndAFailedCountOnlyEndsTheLoading)
{
    {
        // The block ends the first `Driver` before the second one is built.
        SignIn(6);
        Driver app(options());
        ArriveHome(app);
        // The role is asked for as the section opens, so the fault is planted on the home screen
        // and the section is entered by hand instead of through `open`.
        app.server().fault("EPP/general/get_verifica_jefe.php", StandIn::Fault::Garbage());
        app.Tap("EPP");
        // The section has to be seen first: the later wait for it to be gone would otherwise
        // succeed before it had ever come up.
        ASSERT_TRUE(app.AdvanceUntil([] { return section() != nullptr; }, 5s));
        EXPECT_TRUE(app.WaitFor("Ha ocurrido un problema.\nInténtelo nuevamente", 5s));
        EXPECT_TRUE(app.AdvanceUntil([] { return section() == nullptr; }, 5s));
    }
    ProfileManager::Clear();
    SignIn(6);
    Driver app(options());
    ArriveHome(app);
    app.server().fault("EPP/usuarios/get_contador_solicitudes_espera.php", StandIn::Fault::ServerError());
    app.Tap("EPP");
    ASSERT_TRUE(app.AdvanceUntil([] { return section() && *section()->menuListo; }, 5s));
    settle(app);
    EXPECT_FALSE(*section()->isLoadingShown);
    // This worker does have a request ready, but without the count the menu cannot know it, so the
    // icon stays off and no warning is raised.
    EXPECT_FALSE(*section()->boss2.iconoRetiroEPP);
    EXPECT_TRUE(Warning().isEmpty());
    EXPECT_EQ(*section()->baseX, 0);
}

TEST_F(EPPSection, AFailedCatalogueOrTemplateEndsTheLoadingAndKeepsTheChoices)
{
    SignIn(6);
    Driver app(options());
    app.server().db().exec(
        "INSERT OR REPLACE INTO epp_tallas_usuario (id_usuario, id_epp, id_talla) VALUES (6, 3, 25)");
    open(app);
    app.server().fault("EPP/general/get_lista_epp.php", StandIn::Fault::ServerError());
    tap(app, "Solicitar EPP");
    settle(app);
    EXPECT_FALSE(*section()->isLoadingShown);
    EXPECT_EQ(Warning(), "No pudimos cargar el catálogo de EPP. Inténtalo nuevamente.");
    app.Advance(4s);
    tap(app, "Volver");
    settle(app);

    // With the fault gone the same tap loads the catalogue, so the earlier failure leaves nothing
    // blocked.
    app.server().clearFaults();
    tap(app, "Solicitar EPP");
    settle(app);
    tap(app, "Casco de seguridad blanco");
    app.server().fault("EPP/Templates/get_epp_templates_epps.php", StandIn::Fault::Garbage());
    tap(app, "Plantillas");
    tap(app, "Ruido y polvo");
    tap(app, "Aplicar plantilla");
    settle(app);
    // Only the helmet, article 1, was chosen by hand. An unreadable template must neither clear it
    // nor be shown as applied.
    EXPECT_EQ(section()->nuevasolicitudepp.idsEPP, QStringList{"1"});
    EXPECT_TRUE(section()->nuevasolicitudepp.plantillaAplicada->isEmpty());
    EXPECT_EQ(Warning(), "No pudimos cargar la plantilla. Inténtalo nuevamente.");
    app.Advance(4s);

    // A template article that the area does not offer is skipped.
    app.server().clearFaults();
    tap(app, "Plantillas");
    tap(app, "Ruido y polvo");
    tap(app, "Aplicar plantilla");
    settle(app);
    // A template that loads replaces the choice instead of adding to it: article 1 is gone.
    EXPECT_EQ(section()->nuevasolicitudepp.idsEPP, (QStringList{"5", "7", "4"}));
}

TEST_F(EPPSection, TheSizePanelComesBackAfterAFailedSaveButNotForSizesNotOnOffer)
{
    {
        SignIn(6);
        Driver app(options());
        open(app);
        app.server().fault(Route::Sizes, StandIn::Fault::ServerError());
        tap(app, "Solicitar EPP");
        tap(app, "Guardar tallas");
        settle(app);
        EXPECT_FALSE(*section()->panelSelectTallas);
        EXPECT_EQ(Warning(), "No pudimos guardar tus tallas. Inténtalo nuevamente.");
        // The failed save does not let the user through to the request, which stays invisible.
        EXPECT_EQ(*section()->solicitaAlpha, 0);
        app.server().clearFaults();
        app.Advance(4s);
        // The size is still missing after the failed save, so asking again has to bring the panel
        // back.
        tap(app, "Solicitar EPP");
        EXPECT_TRUE(*section()->panelSelectTallas);
    }
    // Shoe sizes are not on offer yet: the missing shoe size cannot be given, and does not hold the request up.
    ProfileManager::Clear();
    SignIn(6);
    Driver app(options());
    app.server().db().exec("UPDATE epp_articulos SET tallas_publicadas = 0 WHERE id = 3");
    open(app);
    tap(app, "Solicitar EPP");
    settle(app);
    EXPECT_FALSE(*section()->panelSelectTallas);
    EXPECT_TRUE(app.Shows("Casco de seguridad blanco"));
}

TEST_F(EPPSection, WithoutTheSizesOnOfferTheRequestGoesStraightToTheCatalogue)
{
    // The sizes on offer never came: the panel would have no rows to give the missing size with.
    for (const StandIn::Fault& fault : {StandIn::Fault::ServerError(), StandIn::Fault::HtmlError()}) {
        ProfileManager::Clear();
        SignIn(6);
        Driver app(options());
        app.server().fault("EPP/tallas/get_tallasEpp_Basic.php", fault);
        open(app);
        tap(app, "Solicitar EPP");
        settle(app);
        EXPECT_FALSE(*section()->panelSelectTallas);
        // No sizes may be posted, since the user was given no panel to choose them in.
        EXPECT_TRUE(app.server().all(Route::Sizes).isEmpty());
        EXPECT_TRUE(app.Shows("Casco de seguridad blanco"));
    }
}

TEST_F(EPPSection, TheFrequencyCheckWarnsOfAnArticleAskedWithinItsPeriod)
{
    SignIn(6);
    Driver app(options());
    open(app);
    // Called directly, without going through the wizard. The user ids travel as numbers and the
    // article ids as strings, and the posted JSON must keep that difference.
    section()->CheckFrecuenciaEPP({6}, {"2", "9"}, false);
    settle(app);
    EXPECT_EQ(Field(app.server().last("EPP/usuarios/checkFrecuencia.php"), "mis_epp"),
              R"({"id_usuario":[6],"arrEpp":["2","9"]})");
    EXPECT_TRUE(*section()->panelAlerta);
    EXPECT_TRUE(app.Shows("Ya has solicitado uno de los items dentro de su periodo"));
    tap(app, "Entendido");
    EXPECT_FALSE(*section()->panelAlerta);
}

// A panel opened again while it is still leaving, or left while it is still coming, ends where the last tap sent
// it: neither it nor the menu is left hidden with the other.
TEST_F(EPPSection, APanelTurnedBackInMidSlideEndsWhereTheLastTapSentIt)
{
    SignIn(6);
    Driver app(options());
    open(app);
    tap(app, "Retiro de EPP");
    app.Advance(1s);
    ASSERT_EQ(*section()->retiroX, 0);

    // The way out is interrupted after 0.2 s, while the panel is still moving. A leftover step of
    // the first slide would later hide the panel or bring the menu back over it.
    section()->goOutRetiro();
    app.Advance(0.2s);
    section()->goRetiro();
    app.Advance(1.5s);
    EXPECT_EQ(*section()->retiroX, 0);
    EXPECT_EQ(*section()->retiroAlpha, 1);
    EXPECT_EQ(*section()->mainAlpha, 0);

    section()->goRetiro();
    app.Advance(1s);
    // Three calls with no time between them: the last one, out, has to win although each replaces
    // a slide that has not yet moved.
    section()->goOutRetiro();
    section()->goRetiro();
    section()->goOutRetiro();
    app.Advance(1.5s);
    // 1080 is the place off screen where the panel rests when closed; 0 is where it rests when
    // open.
    EXPECT_EQ(*section()->retiroX, 1080);
    EXPECT_EQ(*section()->retiroAlpha, 0);
    EXPECT_EQ(*section()->mainAlpha, 1);
    EXPECT_TRUE(app.Shows("Retiro de EPP"));
}
