/*
 * Drives the questions section against a test server, and its list model ZORFaqManager also on its
 * own. Section tests open the scene through the home and then read its root through faq(), where
 * null means that the scene is gone. Model tests fill a list themselves by SetContenido or SetJSON
 * and read its rows back by role. Time passes through the Driver's calls, so a state that depends
 * on a reply or an animation is checked after an Advance or AdvanceUntil.
 */
#include "HomeJourney.h"

#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "news/faq/PreguntasFrecuentesManager.h"
#include "news/faq/faqvcpController.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QQmlEngine>

using StandIn::Fault;

namespace {

// Reduces the model to pairs of title and header flag, so that one comparison checks the count,
// the order and the kind of the rows together.
QList<std::pair<QString, bool>> Rows(ZORFaqManager& faq)
{
    QList<std::pair<QString, bool>> rows;
    for (int i = 0; i < faq.rowCount(); ++i) {
        const QModelIndex at = faq.index(i);
        rows.append({at.data(ZORFaqManager::Titulo).toString(), at.data(ZORFaqManager::Header).toBool()});
    }
    return rows;
}

// A width and height left at 0 mean that the entry gives no picture size, the case in which the
// model has to find the size itself.
FaqObject::FaqItem Item(const char* titulo, const char* respuesta, const char* img = "", int w = 0, int h = 0)
{
    FaqObject::FaqItem item;
    item.titulo = QString::fromUtf8(titulo);
    item.respuesta = QString::fromUtf8(respuesta);
    item.img = QString::fromUtf8(img);
    item.resol_ancho = w;
    item.resol_alto = h;
    return item;
}

class Faq : public HomeJourney {
protected:
    // Null both before the scene exists and after it has closed, since qobject_cast passes a null
    // root through. Tests wait on !faq() to see the section leave.
    static PreguntasFrecuentesManager* faq()
    {
        return qobject_cast<PreguntasFrecuentesManager*>(Scenes::Instance()->Root("PreguntasFrecuentes"));
    }
    static bool loadingShown() { return GenericLoading::instance && *GenericLoading::instance->isEnabled; }

    static void open(Driver& app)
    {
        // OpenScene also returns when the section asks to be closed, so coming back from here does
        // not prove that the section is open. Callers check faq() themselves.
        OpenScene(app, u"PreguntasFrecuentes"_qs, [] { return faq() && *faq()->isLoaded; });
        app.Advance(0.6s);
    }
};

} // namespace

TEST_F(Faq, TheSectionShowsEveryCategoryAsAHeaderAndIsLeftByItsOwnControlOnly)
{
    Driver app(options());
    open(app);
    ASSERT_TRUE(faq());
    // It stands in place, in front of the home, and the loading cover has gone.
    EXPECT_EQ(*faq()->baseX, 0);
    EXPECT_TRUE(NewsHome::calls.contains("canvas off"));
    EXPECT_FALSE(loadingShown());
    const QList<std::pair<QString, bool>> expected{
        {"Turnos y transporte", true},
        {"¿Cómo pido mi asiento para el cambio de turno?", false},
        {"¿Qué hago si pierdo el bus?", false},
        {"Campamento", true},
        {"¿Puedo cambiar mi habitación?", false},
        {"¿A qué hora abre el casino?", false},
        {"Beneficios", true},
    };
    EXPECT_EQ(Rows(*faq()->FaqManager()), expected);
    app.Snap("lista", "preguntas");

    // Two answers open at once; a header takes no tap.
    app.Tap("¿Qué hago si pierdo el bus?");
    app.Tap("¿Puedo cambiar mi habitación?");
    app.Tap("Campamento");
    app.Advance(0.6s);
    ZORFaqManager& list = *faq()->FaqManager();
    // Rows count headers too: 2 is the bus question, 3 the Campamento header and 4 the room
    // question.
    EXPECT_TRUE(list.index(2).data(ZORFaqManager::Activo).toBool());
    EXPECT_TRUE(list.index(4).data(ZORFaqManager::Activo).toBool());
    EXPECT_FALSE(list.index(3).data(ZORFaqManager::Activo).toBool());
    EXPECT_GT(list.index(4).data(ZORFaqManager::Height).toDouble(), 100);
    app.Snap("respuestas", "preguntas");

    // The answer's link goes to the browser.
    list.OpenLink(4, u"0"_qs);
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_EQ(TestDevice::links()->opened.last().toString(), "https://www.talvora.cl/campamento/reglamento");

    // With the cover down the back key must leave the section open. The full second gives a wrong
    // close the time to finish before faq() is read.
    app.Back();
    app.Advance(1s);
    EXPECT_TRUE(faq());
    app.Tap("Volver");
    EXPECT_TRUE(app.AdvanceUntil([] { return !faq(); }, 3s));
}

TEST_F(Faq, AFailedRequestTakesTheCoverDownAndClosesWithTheHomeError)
{
    for (const Fault& fault : {Fault::ServerError(), Fault::Empty()}) {
        // The list is static and SetUp runs once per test, so the first pass would leave its
        // "error" behind and satisfy the check of the second.
        NewsHome::calls.clear();
        Driver app(options());
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        app.server().fault("preguntasYRespuestas/get_preguntas_frecuentes.php", fault);
        open(app);
        EXPECT_TRUE(app.AdvanceUntil([] { return !faq(); }, 3s));
        EXPECT_TRUE(NewsHome::calls.contains("error"));
        EXPECT_FALSE(loadingShown());
    }
}

// The cover hides the header's arrow: with no answer coming, the back key is the way home.
TEST_F(Faq, TheBackKeyLeavesWhileTheCoverWaitsForAReplyThatNeverComes)
{
    NewsHome::calls.clear();
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
    app.server().fault("preguntasYRespuestas/get_preguntas_frecuentes.php", Fault::Never());
    // Opens without the fixture's open(), which waits for isLoaded and would use up its whole
    // timeout when no reply comes.
    home()->Open(u"PreguntasFrecuentes"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return faq() != nullptr; }, 3s));
    app.Advance(5s);
    EXPECT_TRUE(loadingShown());
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return !faq(); }, 3s));
    EXPECT_FALSE(loadingShown());
}

TEST_F(Faq, TheAccordionRulesHeadersHeightsAndLinks)
{
    Driver app(options());
    ZORFaqManager list;
    // Through the built record an entry without answer is a header; through a reply it is a plain question.
    FaqObject::ZORFaqContenidoData data;
    data.faqs = {Item("Turnos", ""), Item("¿Con foto?", "Texto", "", 485, 300), Item("¿Sin foto?", "Texto"),
                 Item("Otro", "")};
    // The address depends on the running server, so it is filled in here and not in the list
    // above.
    data.faqs[1].img = app.server().mediaUrl("news/zor-epp.png");
    list.SetContenido(data);
    EXPECT_EQ(Rows(list),
              (QList<std::pair<QString, bool>>{
                  {"Turnos", true}, {"¿Con foto?", false}, {"¿Sin foto?", false}, {"Otro", true}}));
    list.Toggle(0);
    EXPECT_FALSE(list.index(0).data(ZORFaqManager::Activo).toBool());

    // A 485 × 300 picture at a width of 970 is 600 high: text 100 + 600 + 34; without a picture 100 + 2.
    list.SetMeasured(1, 100);
    // No view lays the text out here, so its height is given by hand. Both rows get 100, which
    // leaves the picture as the only difference between the two results.
    list.SetMeasured(2, 100);
    EXPECT_DOUBLE_EQ(list.OpenHeight(1), 734);
    EXPECT_DOUBLE_EQ(list.OpenHeight(2), 102);

    list.SetJSON(uR"({"faqs":[{"titulo":"Vacía","respuesta":""}]})"_qs);
    EXPECT_FALSE(list.index(0).data(ZORFaqManager::Header).toBool());
    // Unreadable text empties the list: the row from the call before must not survive.
    list.SetJSON(u"no es json"_qs);
    EXPECT_EQ(list.rowCount(), 0);

    // The word "fontana" shows that only the tags are rewritten and the address between the quotes
    // stays whole.
    EXPECT_EQ(ZORFaqManager::ConvertLinks(uR"(Vea <a href="https://a.cl/fontana">aquí</a>.)"_qs),
              uR"(Vea <link="https://a.cl/fontana">aquí</link>.)"_qs);
}

TEST_F(Faq, APictureWithoutItsSizeTakesItsOwnOnceItIsIn)
{
    Driver app(options());
    ZORFaqManager list;
    FaqObject::ZORFaqContenidoData data;
    data.faqs = {Item("¿Sin tamaño?", "Texto", ""), Item("¿Roto?", "Texto", "")};
    data.faqs[0].img = app.server().mediaUrl("news/zor-epp.png");
    data.faqs[1].img = app.server().mediaUrl("news/zor-video.png");
    // Set before SetContenido, because that call starts the pictures loading.
    app.server().fault("/media/news/zor-video.png", Fault::ServerError());
    list.SetContenido(data);
    list.SetMeasured(0, 100);
    list.SetMeasured(1, 100);
    // Until it is in, and when it never comes, the picture holds a 16:9 box at the width of 970.
    const double box = 100 + 970.0 * 9 / 16 + 34;
    EXPECT_DOUBLE_EQ(list.OpenHeight(0), box);
    EXPECT_TRUE(list.index(0).data(ZORFaqManager::Loading).toBool());
    // Row 0 is opened while its picture is still loading, so its Height has to move from the box
    // to the real size when the picture arrives.
    list.Toggle(0);
    // Loading ends for a failed picture as well, so false means finished and not succeeded.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !list.index(1).data(ZORFaqManager::Loading).toBool(); }, 3s));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !list.index(0).data(ZORFaqManager::Loading).toBool(); }, 3s));
    app.Advance(0.6s);
    const QImage picture = list.index(0).data(ZORFaqManager::PictureImage).value<QImage>();
    ASSERT_FALSE(picture.isNull());
    // A 16:9 picture would give the same height as the box, and the checks below could not tell
    // the two apart.
    ASSERT_NE(picture.width(), picture.height() * 16 / 9);
    const double own = 100 + 970.0 / picture.width() * picture.height() + 34;
    EXPECT_DOUBLE_EQ(list.OpenHeight(0), own);
    EXPECT_DOUBLE_EQ(list.index(0).data(ZORFaqManager::Height).toDouble(), own);
    EXPECT_DOUBLE_EQ(list.OpenHeight(1), box);
    app.ExpectNoWarnings();
}

TEST_F(Faq, TheSimpleListAsksNothingWithoutAnAddressAndOpensItsAnswersToTheirText)
{
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
    faqvcpController simple;
    simple.calljsonZor();
    // Time enough for a reply to show up, had a request been sent.
    app.Advance(0.5s);
    EXPECT_EQ(simple.Faq()->rowCount(), 0);

    ASSERT_TRUE(SettingBase::Set(u"faq.simpleListUrl", app.server().mediaUrl("news/preguntas-simples.json")).isEmpty());
    simple.calljsonZor();
    ASSERT_TRUE(app.AdvanceUntil([&] { return simple.Faq()->rowCount() == 2; }, 3s));
    // Reset only once both rows are in, so that the address is there while the request needs it
    // and does not stay set for later tests.
    SettingBase::ResetAll();
    EXPECT_EQ(simple.pregunta0, QStringList({"¿Dónde veo mis turnos?", "¿Cómo cambio mi contraseña?"}));
    simple.Faq()->SetMeasured(1, 80);
    simple.Faq()->Toggle(1);
    app.Advance(0.6s);
    // Without a picture an open answer is its text plus 2: 80 + 2.
    EXPECT_DOUBLE_EQ(simple.Faq()->index(1).data(ZORFaqManager::Height).toDouble(), 82);
}
