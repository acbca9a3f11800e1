/*
 * Opens the embedded web-page section from a stub home screen and follows it until it is gone. The
 * address and title go in through the static SetParameters, then the home opens the scene by name.
 * The page is created only once the slide-in has ended, and it fades in after that. The back key
 * removes the page at once, while the section still has to slide out.
 */
#include "Pruebas.h"

#include "core/web/GenericIFrameManager.h"
#include "device/Device.h"
#include "device/WebViewHost.h"
#include "engine/Scenes.h"
#include "server/Server.h"
#include "support/Driver.h"

#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class WebPage : public testing::Test {
protected:
    // A QML type has to be registered before a file that uses it loads, so this runs ahead of the
    // first Driver.
    static void SetUpTestSuite() { qmlRegisterType<HomeStub>("Pruebas", 1, 0, "HomeStub"); }
    // The call log is static and would otherwise carry over from the previous test.
    void SetUp() override { HomeStub::calls.clear(); }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")}};
        return options;
    }

    static HomeStub* home() { return qobject_cast<HomeStub*>(Scenes::Instance()->Root("Login")); }
    static GenericIFrameManager* section()
    {
        return qobject_cast<GenericIFrameManager*>(Scenes::Instance()->Root("GenericIFrame"));
    }

    /// Opens a web-page module as the home screen does, and waits until its slide-in has begun.
    static void open(Driver& app, const QString& url, const QString& title)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        GenericIFrameManager::SetParameters(url, title);
        home()->Open("GenericIFrame");
        ASSERT_TRUE(app.AdvanceUntil([] { return section() && *section()->hasInit; }, 2s));
    }
};

} // namespace

TEST_F(WebPage, ShowsThePageOnceTheSectionHasSlidInAndClosesWithItByTheBackKey)
{
    Driver app(options());
    const QString intranet = app.server().mediaUrl("comun/intranet.html");
    // Set up before the section opens, so the count of one covers every load from the start.
    QSignalSpy loads(Device::webView(), &WebViewHost::loadStarted);
    open(app, intranet, "Intranet");
    GenericIFrameManager* page = section();
    EXPECT_EQ(*page->titleText, "Intranet");
    EXPECT_FALSE(page->HasFrame()); // not while the section moves

    app.Back(); // ignored during the slide-in
    app.Advance(0.55s);
    ASSERT_FALSE(*page->isStarting);
    EXPECT_EQ(page->x(), 0);
    EXPECT_TRUE(app.Shows("Intranet"));
    ASSERT_TRUE(page->HasFrame());
    EXPECT_EQ(*page->page, QUrl(intranet));
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0][0].toUrl(), QUrl(intranet));
    // The fade is caught about halfway: after 0.2 s the opacity lies between 0.3 and 0.7, and
    // after 0.45 s it is 1.
    app.Advance(0.2s);
    EXPECT_GT(*page->pageOpacity, 0.3);
    EXPECT_LT(*page->pageOpacity, 0.7);
    app.Advance(0.25s);
    EXPECT_EQ(*page->pageOpacity, 1);
    EXPECT_TRUE(app.Shows(intranet)); // the test web view shows its address
    app.Snap("pagina", "core");

    app.Back();
    EXPECT_FALSE(page->HasFrame());
    EXPECT_EQ(*page->pageOpacity, 0);
    EXPECT_FALSE(app.Shows(intranet));
    EXPECT_EQ(HomeStub::calls, (QStringList{"canvas off", "canvas on", "close"}));
    // Once the slide-out ends the scene is taken away, so section() is asked again instead of
    // using page.
    app.Advance(0.55s);
    EXPECT_EQ(section(), nullptr);
}

TEST_F(WebPage, ASecondModuleShowsItsOwnAddressAndTitle)
{
    Driver app(options());
    open(app, app.server().mediaUrl("comun/intranet.html"), "Intranet");
    app.Advance(0.6s);
    app.Back();
    app.Advance(0.6s);
    ASSERT_EQ(section(), nullptr);

    const QString rules = app.server().mediaUrl("comun/reglamento-interno.html");
    open(app, rules, "Reglamento interno");
    app.Advance(1s);
    EXPECT_TRUE(app.Shows("Reglamento interno"));
    EXPECT_FALSE(app.Shows("Intranet"));
    EXPECT_EQ(*section()->page, QUrl(rules));
    EXPECT_TRUE(app.Shows(rules));
}
