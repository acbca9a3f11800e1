/*
 * Tests the programme's news panel inside ZorStub, a small section that supplies only what the
 * panel needs, with NewsHome as the home. Each test opens the section from the home, which
 * requests the first page of news, and then works the panel through taps, swipes and Back. The
 * checks compare request bodies, the feed's state, analytics events and the calls recorded by the
 * home. Faults and database changes have to be in place before the request they are meant to
 * affect.
 */
#include "NewsHome.h"
#include "NewsRows.h"
#include "ZorStub.h"

#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QQmlEngine>

namespace {

const QString List = QStringLiteral("noticia/get_lista_noticias_v2.php");
const QString Detail = QStringLiteral("noticia/get_noticia_con_id_app.php");

class ZorNews : public testing::Test {
protected:
    // QML types are registered once for the whole suite, before any Driver loads a scene that uses
    // them.
    static void SetUpTestSuite()
    {
        qmlRegisterType<NewsHome>("NewsTests", 1, 0, "NewsHome");
        qmlRegisterType<ZorStub>("NewsTests", 1, 0, "ZorStub");
    }

    // Also called by hand for each case of a loop, since the framework runs it only once per test.
    void SetUp() override
    {
        Device::UseTestForms();
        NewsHome::calls.clear();
    }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")}, {"ZOR", QUrl("qrc:/tests/Zor.qml")}};
        return options;
    }

    // panel() and feed() go through this pointer without a check, so they are usable only after
    // open() has succeeded.
    static ZorStub* section() { return qobject_cast<ZorStub*>(Scenes::Instance()->Root("ZOR")); }
    static ZORNoticiaManager* panel() { return section()->noticias; }
    static NoticiasFeed* feed() { return panel()->Feed(); }

    static void open(Driver& app)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Login") != nullptr; }));
        qobject_cast<NewsHome*>(Scenes::Instance()->Root("Login"))->Open("ZOR");
        ASSERT_TRUE(app.AdvanceUntil([] { return section() && !*section()->isStarting; }));
        app.Advance(0.5s);
    }
};

} // namespace

TEST_F(ZorNews, ThePanelShowsTheProgrammesNewsAndPagesWithTheTestFlag)
{
    Driver app(options());
    open(app);
    EXPECT_EQ(QString::fromUtf8(app.server().all(List).value(0).body), "uid=0&limite=8&id_usuario=1&tipo=2");
    app.Tap("Noticias del programa");
    app.Tap("Noticias del programa"); // while the panel slides: nothing more
    app.Advance(0.7s);
    EXPECT_TRUE(*panel()->isEnabled);
    EXPECT_EQ(*panel()->ownerAlpha, 0);
    ASSERT_TRUE(app.WaitFor("ZOR: inscripciones abiertas para la segunda etapa", 3s));
    app.Snap("zor-lista", "news");

    // Six long swipes reach the end of the list, yet only two requests are expected: once the
    // second page is in, further swipes ask for nothing.
    for (int i = 0; i < 6; ++i) {
        app.Swipe({540, 1700}, {540, 500});
        app.Advance(1.5s);
    }
    ASSERT_EQ(app.server().all(List).size(), 2);
    EXPECT_EQ(QString::fromUtf8(app.server().all(List).value(1).body), "is_test=0&uid=53&limite=8&id_usuario=1&tipo=2");
    // With a limit of 8 a page, ten rows can only come from both pages together.
    EXPECT_EQ(feed()->lista.Count(), 10);

    ASSERT_TRUE(app.WaitFor("El programa ZOR cumple dos años", 3s));
    WaitForPicture(app, feed(), u"El programa ZOR cumple dos años"_qs);
    app.Tap("El programa ZOR cumple dos años");
    ASSERT_TRUE(app.AdvanceUntil([] { return *feed()->isNoticiaOpen && !*feed()->isNoticiaAnimating; }, 3s));
    app.Advance(0.2s);
    app.Snap("zor-detalle", "news");
    EXPECT_EQ(TestDevice::analytics()->events.last()["name"].toString(), "ZOR - ");
    EXPECT_TRUE(NewsHome::calls.contains("seen"));

    app.Tap("Anterior");
    // The result is not checked here; if the wait ran out, the id compared below would tell.
    app.AdvanceUntil([] { return !*feed()->isNoticiaOpenChanging && !*feed()->isLoadingDetalle; }, 5s);
    EXPECT_EQ(*feed()->currentNoticia, 52);
    EXPECT_EQ(TestDevice::analytics()->events.last()["name"].toString(), "Noticias - 52");

    // The first Back closes the open news item, the second the panel, which gives the owner its
    // full opacity back.
    app.Back();
    app.Advance(0.6s);
    app.Back();
    app.Advance(0.6s);
    EXPECT_FALSE(*panel()->isEnabled);
    EXPECT_EQ(*panel()->ownerAlpha, 1);
}

TEST_F(ZorNews, ADetailThatTakesTooLongOrFailsIsWordedByItsCause)
{
    struct Case {
        const char* name;
        StandIn::Fault fault;
        QString warning;
    };
    // Eleven seconds is just past the ten-second limit and gives the no-connection text; an error
    // reply gives the try-later text.
    const std::vector<Case> cases{
        {"more than ten seconds", StandIn::Fault::Late(11s), ZORNoticiaManager::NoConnectionText},
        {"server error", StandIn::Fault::ServerError(), ZORNoticiaManager::LaterText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Driver app(options());
        open(app);
        app.Tap("Noticias del programa");
        app.Advance(0.7s);
        // Set after the section has opened and only for the detail, so the list itself loads
        // normally.
        app.server().fault(Detail, c.fault);
        ASSERT_TRUE(app.WaitFor("ZOR: inscripciones abiertas para la segunda etapa", 3s));
        WaitForPicture(app, feed(), u"ZOR: inscripciones abiertas para la segunda etapa"_qs);
        app.Tap("ZOR: inscripciones abiertas para la segunda etapa");
        // Twelve seconds leaves room for the ten-second limit to pass and the warning to appear.
        EXPECT_TRUE(app.WaitFor(c.warning, 12s));
        EXPECT_FALSE(*feed()->isNoticiaOpen);
        EXPECT_FALSE(*GenericLoading::instance->isEnabled);
        // One Back is enough to close the panel, because the detail never opened.
        app.Back();
        app.Advance(0.7s);
        EXPECT_FALSE(*panel()->isEnabled);
    }
}

TEST_F(ZorNews, WithoutNewsTheTileSaysSo)
{
    Driver app(options());
    // The rows go before the section opens, since the first page is requested during its start.
    app.server().db().exec("DELETE FROM noticias WHERE tipo = 2");
    open(app);
    EXPECT_FALSE(panel()->GetNoticiaState());
    app.Tap("Noticias del programa");
    app.Advance(0.7s);
    EXPECT_FALSE(*panel()->isEnabled);
    EXPECT_TRUE(app.Shows("Actualmente no hay noticias disponibles."));
}
