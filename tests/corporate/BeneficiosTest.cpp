#include "CorporateJourney.h"
#include "RequestCount.h"

#include "core/profile/ProfileManager.h"
#include "core/ui/GenericLoading.h"
#include "corporate/beneficios/BeneficiosIframe.h"
#include "corporate/beneficios/BeneficiosQnManager.h"
#include "device/TestDevice.h"
#include "server/Server.h"

#include <QJsonDocument>

using StandIn::Fault;

namespace {

class Beneficios : public CorporateJourney {
protected:
    static int count(Driver& app, const QString& path) { return RequestCount(app, path); }
    // Lets a panel finish moving before the next tap or back key. The tests call it after waiting
    // for content, because a text can be found while its panel is still sliding.
    static void settle(Driver& app) { app.Advance(0.7s); }
    // These paths serve as keys to count requests, read the last one and set faults, so they have
    // to match what the section asks for.
    static inline const QString lista = u"Beneficios/get_lista_beneficios.php"_qs;
    static inline const QString detalle = u"Beneficios/get_beneficio_detalle.php"_qs;
    static inline const QString formulario = u"Beneficios/post_formulario_beneficio.php"_qs;
};

} // namespace

TEST_F(Beneficios, OpensListsDetailAndDocumentAndGoesBackInOrder)
{
    Driver app(options());
    auto* section = open<BeneficiosQnManager>(app, "BeneficiosQN");
    ASSERT_TRUE(section);
    app.Snap("menu", "beneficios");

    app.Tap("Salud");
    ASSERT_TRUE(app.WaitFor("Seguro complementario"));
    EXPECT_EQ(app.server().last(lista).rawQuery, "id_categoria=1");
    settle(app);
    EXPECT_TRUE(*section->isList);
    app.Snap("salud", "beneficios");

    app.Tap("Atención dental");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isBeneficio; }));
    // The list sends its category in the query, while the detail sends its id in the body, so the
    // two are checked in different fields.
    EXPECT_EQ(app.server().last(detalle).body, "id_beneficio=2");
    // The picture is fetched apart from the detail and may arrive after the panel has opened, so
    // it gets a wait of its own.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->infoPic->isNull(); }));
    EXPECT_FALSE(*section->loadingPic);
    settle(app);
    EXPECT_TRUE(app.Shows("Agende su hora con su RUT; el descuento se aplica en la misma clínica."));
    app.Snap("detalle", "beneficios");
    const auto& events = TestDevice::analytics()->events;
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.constLast().value("name").toString(), "Beneficios QN - ");
    // The event name ends in a bare separator; the benefit's title travels elsewhere in the event,
    // so the whole of it is searched as JSON.
    EXPECT_TRUE(QJsonDocument(events.constLast()).toJson().contains("Atención dental"));

    app.Tap("Abrir en el navegador");
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_TRUE(
        TestDevice::links()->opened.constLast().toString().endsWith("/media/corporate/beneficios/documento.html"));

    app.Tap("Ver documento");
    // Full opacity marks the end of the page's fade-in; a back key pressed sooner would test a
    // different state.
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->iFrameAlpha == 1; }, 2s));
    EXPECT_TRUE(section->iFramePdf->endsWith("documento.html"));
    app.Snap("documento", "beneficios");

    // Back: the page, then the detail, then the list, then the section.
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->isIFrame);
    EXPECT_TRUE(section->iFramePdf->isEmpty());
    EXPECT_TRUE(*section->isBeneficio);
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->isBeneficio);
    EXPECT_TRUE(*section->isList);
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->isList);
    EXPECT_FALSE(left());
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(Beneficios, AsksForACategoryOnlyWhenAnotherWasLoaded)
{
    Driver app(options());
    auto* section = open<BeneficiosQnManager>(app, "BeneficiosQN");
    ASSERT_TRUE(section);
    // Opens a category, waits for one of its rows and returns to the menu, so that visits can
    // follow one another.
    const auto visit = [&](const QString& menu, const QString& row) {
        app.Tap(menu);
        ASSERT_TRUE(app.WaitFor(row));
        settle(app);
        app.Back();
        settle(app);
    };
    // Only the latest category is kept. Salud asks once and its repeat asks nothing; Convenios
    // replaces it, so the third visit to Salud asks again, which makes three requests in all.
    visit("Salud", "Lentes ópticos");
    visit("Salud", "Lentes ópticos");
    EXPECT_EQ(count(app, lista), 1);
    visit("Convenios", "Librería Andina");
    EXPECT_EQ(app.server().last(lista).rawQuery, "id_categoria=2");
    visit("Salud", "Lentes ópticos");
    EXPECT_EQ(count(app, lista), 3);
    // The last row of a list has no separator.
    const int last = section->beneficiosStored.Size() - 1;
    EXPECT_FALSE(section->beneficiosStored.At(last).toMap()["separator"].toBool());
    EXPECT_TRUE(section->beneficiosStored.At(0).toMap()["separator"].toBool());
}

TEST_F(Beneficios, AFailedListClearsTheCategoryAndHidesTheLoading)
{
    Driver app(options());
    auto* section = open<BeneficiosQnManager>(app, "BeneficiosQN");
    ASSERT_TRUE(section);
    // The fault applies to one request, so the same tap succeeds the second time without the fault
    // being cleared.
    app.server().fault(lista, Fault::ServerError().once());
    app.Tap("Salud");
    ASSERT_TRUE(app.AdvanceUntil([&] { return count(app, lista) == 1; }));
    // The count rises when the request reaches the server; this time lets the failed reply get
    // back to the section.
    app.Advance(0.5s);
    // With the category left set, the second tap on Salud would count as already loaded and send
    // no request.
    EXPECT_EQ(*section->listID, -1);
    EXPECT_FALSE(*section->loading->isEnabled);
    EXPECT_FALSE(left());
    app.Tap("Salud");
    ASSERT_TRUE(app.WaitFor("Seguro complementario"));
    EXPECT_EQ(count(app, lista), 2);
}

TEST_F(Beneficios, AFormIsAskedByMailAndItsFailuresShowTheProblem)
{
    struct Case {
        std::optional<Fault> fault;
        QString message;
    };
    // A server error, an empty reply, a bare false and an object with "enviado" false all show the
    // problem. Other text, as in the last case, shows the same message as a normal reply, which is
    // the case without a fault.
    const QList<Case> cases{
        {std::nullopt, u"Dentro de poco recibirá un\nmail con el formulario."_qs},
        {Fault::ServerError(), u"Ha ocurrido un problema.\nInténtelo nuevamente."_qs},
        {Fault::Empty(), u"Ha ocurrido un problema.\nInténtelo nuevamente."_qs},
        {Fault::Says("false"), u"Ha ocurrido un problema.\nInténtelo nuevamente."_qs},
        {Fault::Says("{\"enviado\":false}"), u"Ha ocurrido un problema.\nInténtelo nuevamente."_qs},
        {Fault::Says("error de servidor"), u"Dentro de poco recibirá un\nmail con el formulario."_qs},
    };
    for (const Case& c : cases) {
        // A new Driver for each case starts with no faults and no earlier requests, which the
        // count at the end relies on.
        Driver app(options());
        auto* section = open<BeneficiosQnManager>(app, "BeneficiosQN");
        ASSERT_TRUE(section);
        if (c.fault)
            app.server().fault(formulario, *c.fault);
        app.Tap("Formularios");
        ASSERT_TRUE(app.WaitFor("Inscripción de cargas familiares"));
        EXPECT_EQ(app.server().last(lista).rawQuery, "id_categoria=3");
        settle(app);
        if (!c.fault)
            app.Snap("formularios", "beneficios");
        app.Tap("Inscripción de cargas familiares");
        ASSERT_TRUE(app.WaitFor(c.message)) << c.message.toStdString();
        // The form's path is percent-encoded in the body: the slash in
        // formularios/cargas-familiares.pdf is sent as %2F.
        EXPECT_EQ(app.server().last(formulario).body,
                  "id_usuario=" + QByteArray::number(ProfileManager::GetID())
                      + "&url=formularios%2Fcargas-familiares.pdf");
        EXPECT_FALSE(*section->loading->isEnabled);
        // The forms are loaded once a visit.
        app.Back();
        settle(app);
        app.Tap("Formularios");
        settle(app);
        EXPECT_EQ(count(app, lista), 1);
    }
}

TEST_F(Beneficios, SchoolGrantsShowTheirPageAndBackOnlyRemovesIt)
{
    Driver app(options());
    auto* section = open<BeneficiosIframe>(app, "Becas");
    ASSERT_TRUE(section);
    app.Snap("becas", "becas");
    app.Tap("Postular en línea");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->iFrameAlpha == 1 && !*section->salirShown; }, 3s));
    // The leading slash makes resolved() replace the whole path of pagesUrl and keep only its host
    // and port.
    EXPECT_EQ(*section->iFrame, app.server().pagesUrl().resolved(QUrl("/WebBecasEscolares/")).toString());
    app.Advance(0.6s);
    EXPECT_FALSE(*section->loading->isEnabled);
    app.Snap("pagina", "becas");
    app.Back();
    app.Advance(0.1s);
    EXPECT_TRUE(section->iFrame->isEmpty());
    // With the page gone, another back key does nothing: a second later the section is still open.
    // Leaving takes the Volver button and then Salir.
    app.Back();
    app.Advance(1s);
    EXPECT_FALSE(left());
    app.Tap("Volver");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->salirShown; }, 2s));
    app.Advance(1.2s);
    app.Tap("Salir");
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(Beneficios, AFailedPictureHidesItsSpinnerAndShowsNothing)
{
    Driver app(options());
    auto* section = open<BeneficiosQnManager>(app, "BeneficiosQN");
    ASSERT_TRUE(section);
    // Only the picture's address fails, so the list and the detail load as usual and the text must
    // still appear.
    app.server().fault("/media/corporate/beneficios/dental.svg", Fault::ServerError());
    app.Tap("Salud");
    ASSERT_TRUE(app.WaitFor("Atención dental"));
    settle(app);
    app.Tap("Atención dental");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isBeneficio && !*section->loadingPic; }));
    settle(app);
    EXPECT_TRUE(section->infoPic->isNull());
    EXPECT_FALSE(*section->loadingPic);
    EXPECT_TRUE(app.Shows("Más información"));
}

// A detail that comes after its list was closed by the back key is not opened over the menu, where no back step
// would close it: the section goes on as the menu, and the back key leaves it.
TEST_F(Beneficios, ADetailThatComesAfterItsListClosedIsNotOpened)
{
    Driver app(options());
    auto* section = open<BeneficiosQnManager>(app, "BeneficiosQN");
    ASSERT_TRUE(section);
    app.Tap("Salud");
    ASSERT_TRUE(app.WaitFor("Atención dental"));
    settle(app);
    // The reply is held for 2 s and the list is closed after 0.3 s. The further 3 s run to 3.3 s,
    // well past the reply's arrival.
    app.server().fault(detalle, Fault::Late(2s));
    app.Tap("Atención dental");
    app.Advance(0.3s);
    app.Back();
    app.Advance(3s);
    EXPECT_FALSE(*section->isList);
    EXPECT_FALSE(*section->isBeneficio);
    // The shared loading indicator must be off as well, though the detail it was shown for never
    // opened.
    EXPECT_FALSE(*GenericLoading::instance->isEnabled);
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}
