#include "support/HomeArrival.h"

#include "core/profile/ProfileManager.h"
#include "core/ui/PanelDrag.h"
#include "shell/home/MainScreen.h"
#include "shell/home/uv/UvManager.h"
#include "support/Driver.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// One of the home's two drawers: how a user opens it by a tap, where its handle is grabbed while it is shut and
/// which way a drag pulls it out.
struct HomeDrawer {
    const char* name;
    const char* opener;
    std::function<PanelDrag*()> handle;
    std::function<GenericPanel*()> content;
    QPointF grab;
    QPointF outwards;
    QPointF grabOpen; // where the open drawer is taken, from where the shut one was moved out by its travel
};

const std::vector<HomeDrawer>& HomeDrawers()
{
    static const std::vector<HomeDrawer> drawers{
        {"side menu",
         "Menú",
         [] { return MainScreen::GetInstance()->sideMenuDrag(); },
         [] { return &MainScreen::GetInstance()->sideMenu; },
         {10, 1000},
         {1, 0},
         {-110, 0}},
        {"UV drawer",
         "Índice UV",
         [] { return MainScreen::GetInstance()->findChild<UvManager*>()->panelDrag(); },
         [] { return &MainScreen::GetInstance()->findChild<UvManager*>()->canvas; },
         {540, 1920 - 75},
         {0, -1},
         {0, 0}},
    };
    return drawers;
}

class Drawers : public testing::Test {
protected:
    void SetUp() override { ProfileManager::Clear(); }
    void TearDown() override { ProfileManager::Clear(); }
};

} // namespace

TEST_F(Drawers, OpenInHalfASecondFinishAHalfDragInAQuarterAndSpringBackFromAShortOne)
{
    Driver app(RealHomeOptions());
    ArriveHome(app);
    for (const HomeDrawer& drawer : HomeDrawers()) {
        SCOPED_TRACE(drawer.name);
        PanelDrag* handle = drawer.handle();
        ASSERT_TRUE(handle);
        const double travel = *handle->maxPosition;
        ASSERT_GT(travel, 0);
        QSignalSpy drops(handle, &PanelDrag::OnSuccessfulDrop);

        // A tap opens the drawer in a full movement: half a second.
        app.Tap(drawer.opener);
        ASSERT_EQ(drops.size(), 1);
        EXPECT_DOUBLE_EQ(drops[0][2].toDouble(), 0.5);
        app.Advance(0.45s);
        EXPECT_LT(*handle->position, travel);
        app.Advance(0.06s);
        EXPECT_EQ(*handle->position, travel);
        EXPECT_EQ(*drawer.content()->alpha, 1);
        handle->EnablePanel(false);
        app.Advance(0.55s);
        ASSERT_EQ(*handle->position, 0);
        EXPECT_EQ(*drawer.content()->alpha, 0) << "a closed drawer is put away";
        drops.clear();

        struct Release {
            const char* name;
            double share;     // of the travel, dragged out from shut
            bool opens;       // whether the drawer goes on open
            double remaining; // seconds that the handle still moves after the finger lifts
        };
        for (const Release& r : {Release{"released halfway it goes on", 0.5, true, 0.25},
                                 Release{"a short drag springs back", 0.2, false, 0.1}}) {
            SCOPED_TRACE(r.name);
            app.Swipe(drawer.grab, drawer.grab + drawer.outwards * (r.share * travel));
            EXPECT_EQ(*handle->isEnabled, r.opens);
            EXPECT_EQ(drops.size(), r.opens ? 1 : 0) << "only an opening is announced";
            const double target = r.opens ? travel : 0;
            EXPECT_NE(*handle->position, target);
            app.Advance(Seconds(r.remaining - 0.03));
            EXPECT_NE(*handle->position, target);
            app.Advance(0.05s);
            EXPECT_EQ(*handle->position, target);
            EXPECT_EQ(*drawer.content()->alpha, r.opens ? 1 : 0);
            if (r.opens) {
                // From the open end a short drag inwards springs back open too.
                const QPointF open = drawer.grab + drawer.outwards * travel + drawer.grabOpen;
                app.Swipe(open, open - drawer.outwards * (0.2 * travel));
                app.Advance(0.15s);
                EXPECT_TRUE(*handle->isEnabled);
                EXPECT_EQ(*handle->position, travel);
                handle->EnablePanel(false);
                app.Advance(0.55s);
                ASSERT_EQ(*handle->position, 0);
            }
            drops.clear();
        }
    }
}

TEST_F(Drawers, ShowWholeOpenAndHalfOutOnEveryScreen)
{
    for (const QSize window : {QSize(1080, 1920), QSize(1080, 2400), QSize(1080, 1700)}) {
        const QString size = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
        SCOPED_TRACE(size.toStdString());
        ProfileManager::Clear(); // the last home read the packaged test profile into the store
        Driver::Options options = RealHomeOptions();
        options.window = window;
        Driver app(options);
        ArriveHome(app);
        for (const HomeDrawer& drawer : HomeDrawers()) {
            SCOPED_TRACE(drawer.name);
            PanelDrag* handle = drawer.handle();
            const QString tag = QString::fromLatin1(drawer.name).toLower().replace(u' ', u'-');
            app.Tap(drawer.opener);
            app.Advance(0.6s);
            app.Snap(tag + u"-open-"_qs + size, "drawers");
            // Half out under the finger: the veil is half drawn.
            handle->DragTo(-*handle->maxPosition / 2);
            app.Advance(0.05s);
            EXPECT_NEAR(*handle->normalizedPosition, 0.5, 1e-9);
            app.Snap(tag + u"-half-"_qs + size, "drawers");
            handle->Release();
            app.Advance(0.3s);
            EXPECT_FALSE(*handle->isEnabled);
            EXPECT_EQ(*handle->position, 0);
        }
    }
}

// What covers the home keeps a finger's drag from what lies under it: neither the side menu's edge, the pages nor
// the banners move under the user panel's backdrop, the UV drawer's veil or the inbox.
TEST_F(Drawers, ADragOverWhatCoversTheHomeMovesNothingUnderIt)
{
    Driver::Options options = RealHomeOptions();
    options.settings << u"home.bannerSeconds=600"_qs; // the banners slide only when swiped
    Driver app(options);
    ArriveHome(app);
    MainScreen* home = MainScreen::GetInstance();
    PanelDrag* menu = home->sideMenuDrag();
    PanelDrag* uv = home->findChild<UvManager*>()->panelDrag();
    BannerCarousel& carousel = home->carousel;
    ASSERT_GE(*carousel.count, 2);
    const auto* banners = home->findChild<QQuickItem*>(u"banners"_qs);
    ASSERT_TRUE(banners);
    const QPointF centre = banners->mapToScene(QPointF(banners->width() / 2, banners->height() / 2));
    const int shown = carousel.ItemOf(carousel.imageSequenceID[1]);
    struct Cover {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
        double y; // where the drags cross it
    };
    const Cover covers[] = {
        {"user panel", [&] { app.Tap("Mi cuenta"); }, [&] { home->EnableMiniUserPanel(false); }, 1300},
        {"UV drawer", [&] { app.Tap("Índice UV"); }, [&] { uv->EnablePanel(false); }, 350},
        {"inbox", [&] { app.Tap("Notificaciones"); }, [&] { home->inbox->EnableNotifications(false); }, 1300},
    };
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        cover.open();
        app.Advance(0.6s);
        app.Swipe({10, cover.y}, {600, cover.y}).Advance(0.6s);
        EXPECT_FALSE(*menu->isEnabled) << "the side menu stays shut";
        EXPECT_EQ(*menu->position, 0);
        app.Swipe({900, cover.y}, {300, cover.y}).Advance(0.4s);
        EXPECT_EQ(*home->currentBotonTier, 0);
        EXPECT_EQ(*home->stripX, 0);
        app.Swipe(centre + QPointF(300, 0), centre - QPointF(300, 0)).Advance(0.6s);
        EXPECT_EQ(carousel.ItemOf(carousel.imageSequenceID[1]), shown) << "the banners stay";
        cover.close();
        home->EnableSideMenu(false);
        app.Advance(0.6s);
    }
}
