/*
 * Runs the real ZOR section from the home: its start page, forms, questions, dashboard and news,
 * and its behaviour when requests fail. A tap opens a panel or puts a page in the web view, whose
 * current use is told by webArea, and Back undoes one level at a time. The tests follow that
 * nesting down and up again, and count the server's requests to tell lists that are kept from
 * lists that are asked for again. The tap and back helpers advance 0.8 s, so that a slide is over
 * before the next step.
 */
#include "HomeJourney.h"

#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "news/zor/ZORManager.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QColor>
#include <QQmlEngine>

using StandIn::Fault;

namespace {

const QString NewsList = QStringLiteral("noticia/get_lista_noticias_v2.php");

class Zor : public HomeJourney {
protected:
    // Null when the section is not loaded; the tests rely on this to see that it has closed.
    static ZORManager* zor() { return qobject_cast<ZORManager*>(Scenes::Instance()->Root("ZOR")); }

    static void open(Driver& app)
    {
        OpenScene(app, u"ZOR"_qs, [] { return zor() && !*zor()->isStarting; });
        app.Advance(0.8s);
    }
    /// Taps and lets the panel slide.
    static void tap(Driver& app, const QString& text)
    {
        app.Tap(text);
        app.Advance(0.8s);
    }
    static void back(Driver& app)
    {
        app.Back();
        app.Advance(0.8s);
    }
};

} // namespace

TEST_F(Zor, TheStartShowsTheProgrammeItsTilesAndAHelpDeskThatDialsAndMails)
{
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
    // Opened directly instead of through open(), which would wait out the slide that this test
    // wants to interrupt with Back.
    home()->Open("ZOR");
    // The news first page goes first, without the test flag, then the start data.
    ASSERT_TRUE(app.AdvanceUntil([] { return zor() && *zor()->hasInit; }, 10s));
    EXPECT_EQ(app.server().last(NewsList).body, "uid=0&limite=8&id_usuario=1&tipo=2");
    app.Back(); // still sliding in: ignored
    app.Advance(0.8s);
    // The section is still there, so the early Back did nothing.
    ASSERT_TRUE(zor());
    EXPECT_EQ(*zor()->titleText, "Programa ZOR");
    EXPECT_EQ(zor()->Tiles()->Count(), 4);
    EXPECT_EQ(zor()->Contactos()->Count(), 2);
    app.Advance(2s);
    app.Snap("inicio", "zor");

    app.Swipe({540, 1600}, {540, 600});
    app.Advance(1s);
    app.Snap("mesa-de-ayuda", "zor");
    app.Tap("55 220 4410");
    app.Tap("mesa.zor@talvora.cl");
    // Exactly two, so each tap opened one link and neither opened twice.
    ASSERT_EQ(TestDevice::links()->opened.size(), 2);
    // "tel://+56" and the number as received; the system takes it as a tel: address.
    EXPECT_EQ(TestDevice::links()->opened[0].toString(), "tel:+5655 220 4410");
    EXPECT_EQ(TestDevice::links()->opened[1].toString(), "mailto:mesa.zor@talvora.cl");

    back(app);
    EXPECT_TRUE(app.AdvanceUntil([] { return !zor(); }, 3s));
}

TEST_F(Zor, TheFormsOpenOncePerVisitWithTheirPagesAndAVideoThatTurns)
{
    Driver app(options());
    open(app);
    tap(app, "Formularios");
    app.Advance(0.5s);
    ASSERT_TRUE(*zor()->formulariosPanel.isActive);
    EXPECT_EQ(zor()->Formularios()->Count(), 3);
    // The start page is faded out fully while a panel covers it, and returns to 1 when the panel
    // closes.
    EXPECT_EQ(*zor()->mainAlpha, 0);
    app.Snap("formularios", "zor");

    tap(app, "Reporte de observación");
    EXPECT_EQ(*zor()->webArea, ZORManager::FormArea);
    EXPECT_TRUE(zor()->webUrl->endsWith("formulario.html"));
    app.Snap("formulario", "zor");
    // Closes only the form's page; the list of forms stays active beneath it.
    back(app);
    EXPECT_EQ(*zor()->webArea, ZORManager::NoArea);
    EXPECT_TRUE(*zor()->formulariosPanel.isActive);

    tap(app, "Ver video");
    app.Advance(1.2s);
    EXPECT_EQ(*zor()->webArea, ZORManager::VideoArea);
    EXPECT_TRUE(*Device::orientation()->rotationAllowed);
    // Taken before the turns, so that an equal count afterwards shows the video page was not
    // loaded again.
    const qsizetype loads = TestDevice::webView()->loaded.size();
    TestDevice::orientation()->deviceWay = Orientation::Landscape;
    app.Advance(0.3s);
    EXPECT_EQ(*zor()->videoOrientationID, 1);
    app.Snap("video-horizontal", "zor");
    TestDevice::orientation()->deviceWay = Orientation::Portrait;
    app.Advance(0.3s);
    EXPECT_EQ(*zor()->videoOrientationID, 0);
    EXPECT_EQ(TestDevice::webView()->loaded.size(), loads);
    app.Snap("video", "zor");
    back(app);
    EXPECT_FALSE(*Device::orientation()->rotationAllowed);
    EXPECT_EQ(*zor()->webArea, ZORManager::NoArea);

    back(app);
    EXPECT_FALSE(*zor()->formulariosPanel.isActive);
    EXPECT_EQ(*zor()->mainAlpha, 1);
    tap(app, "Formularios");
    EXPECT_TRUE(*zor()->formulariosPanel.isActive);
    // The forms were opened twice but requested once, so the second opening used the rows already
    // held. Their number is still 3, so nothing was added twice.
    EXPECT_EQ(app.server().all("zor/get_zor_formularios.php").size(), 1);
    EXPECT_EQ(zor()->Formularios()->Count(), 3);
}

TEST_F(Zor, TheQuestionsOpenByCategoryIdOrAsAPage)
{
    Driver app(options());
    open(app);
    tap(app, "Preguntas frecuentes");
    app.Advance(0.5s);
    ASSERT_TRUE(*zor()->faqPanel.isActive);
    // A category without colours is red with a blue caption.
    ZORRows* categorias = zor()->FaqCategorias();
    // Rows count from 0, so this is the fourth category.
    EXPECT_EQ(categorias->Value(3, "fondo").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(categorias->Value(3, "letra").value<QColor>(), QColor(Qt::blue));
    app.Snap("preguntas", "zor");

    tap(app, "Equipos de protección");
    // The question request carries the tapped category's id as tipo.
    EXPECT_EQ(app.server().last("zor/get_zor_faqs_by_id.php").rawQuery, "tipo=9");
    ASSERT_TRUE(*zor()->faqContenidoPanel.isActive);
    app.Tap("¿Cómo reviso mi casco?");
    app.Advance(1.5s);
    app.Snap("respuestas", "zor");
    back(app);
    EXPECT_FALSE(*zor()->faqContenidoPanel.isActive);

    // A page category sends nothing, whatever its id.
    const auto asked = app.server().all("zor/get_zor_faqs_by_id.php").size();
    tap(app, "Los pasos de ZOR");
    EXPECT_EQ(*zor()->webArea, ZORManager::FaqPageArea);
    // Compared with the count taken before the tap, because the page is shown without asking for
    // questions.
    EXPECT_EQ(app.server().all("zor/get_zor_faqs_by_id.php").size(), asked);
    back(app);
    EXPECT_EQ(*zor()->webArea, ZORManager::NoArea);

    // The questions are asked again at every tap.
    tap(app, "Reportes");
    EXPECT_EQ(app.server().last("zor/get_zor_faqs_by_id.php").rawQuery, "tipo=7");
    // One more than before, although a category was already opened earlier: answers are not kept
    // between taps.
    EXPECT_EQ(app.server().all("zor/get_zor_faqs_by_id.php").size(), asked + 1);
    back(app);
    back(app);
    EXPECT_FALSE(*zor()->faqPanel.isActive);
    // The category list, unlike the questions, was requested only once during the whole visit.
    EXPECT_EQ(app.server().all("zor/get_zor_faqs.php").size(), 1);
}

TEST_F(Zor, TheDashboardIsTheThirdTilesPageAndTheBackKeyClosesItFirst)
{
    Driver app(options());
    open(app);
    tap(app, "Tablero de gestión");
    EXPECT_EQ(*zor()->webArea, ZORManager::DashboardArea);
    EXPECT_TRUE(zor()->webUrl->endsWith("news/tablero.html"));
    app.Snap("tablero", "zor");
    back(app);
    // Back closed the dashboard and left the section open.
    EXPECT_TRUE(zor());
    EXPECT_FALSE(*zor()->dashboardPanel.isActive);
    EXPECT_EQ(*zor()->webArea, ZORManager::NoArea);
}

TEST_F(Zor, TheNewsTileOpensTheProgrammesNews)
{
    Driver app(options());
    open(app);
    tap(app, "Noticias ZOR");
    // The panel is read through the section's Qt property and converted back to its pointer type.
    EXPECT_TRUE(*zor()->property("noticias").value<ZORNoticiaManager*>()->isEnabled);
    app.Snap("noticias", "zor");
    back(app);
    EXPECT_FALSE(*zor()->property("noticias").value<ZORNoticiaManager*>()->isEnabled);
}

TEST_F(Zor, FailuresKeepTheSectionUsable)
{
    // Without the news first page the section goes on, and the news tile says there is nothing.
    for (const Fault& fault : {Fault::ServerError(), Fault::Empty()}) {
        NewsHome::calls.clear();
        Driver app(options());
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        // The home is awaited first and the fault set before opening, because the section asks for
        // the news first when it starts.
        app.server().fault(NewsList, fault);
        open(app);
        // Neither an error nor an empty reply may close the section or leave it stuck in its
        // start.
        ASSERT_TRUE(zor());
        EXPECT_FALSE(*zor()->isStarting);
        tap(app, "Noticias ZOR");
        EXPECT_TRUE(app.Shows("Actualmente no hay noticias disponibles."));
    }
    // A failed panel request: the cover goes, the warning shows, and the next tap asks again.
    Driver app(options());
    open(app);
    // Set only after the section has opened, so its start is untouched and just the forms request
    // fails.
    app.server().fault("zor/get_zor_formularios.php", Fault::ServerError());
    tap(app, "Formularios");
    EXPECT_TRUE(app.Shows("Ha ocurrido un problema. Inténtelo nuevamente"));
    EXPECT_FALSE(*GenericLoading::instance->isEnabled);
    // The panel must not become active on a failure; the next tap can then make the request again.
    EXPECT_FALSE(*zor()->formulariosPanel.isActive);
    EXPECT_TRUE(zor());
    // Replaces the error with a reply without delay, so the second tap gets its data.
    app.server().fault("zor/get_zor_formularios.php", Fault::Late(0s));
    app.Advance(3.5s);
    tap(app, "Formularios");
    app.Advance(0.5s);
    EXPECT_TRUE(*zor()->formulariosPanel.isActive);
}
