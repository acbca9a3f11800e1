#include "HomeProbe.h"
#include "support/HomeArrival.h"

#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "device/Device.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "engine/VirtualClock.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/BannerCarousel.h"
#include "shell/home/MainScreen.h"
#include "shell/home/NoticiaStart.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QCoreApplication>

namespace {

HomeObject::MainImageScrollData List(int n)
{
    HomeObject::MainImageScrollData data;
    for (int k = 0; k < n; ++k) {
        HomeObject::MainImageScrollItem item;
        item.id = 100 + k;
        item.titulo = QStringLiteral("Noticia número %1 del día").arg(k);
        // The day has one digit after a fixed zero, so the dates hold for lists of up to nine
        // items: k = 1 gives 2021-03-02.
        item.fecha = QStringLiteral("2021-03-0%1T08:30:00.000Z").arg(k + 1);
        item.formato_app = k + 1;
        data.Noticias.append(item);
    }
    return data;
}

/// A carousel on its own, on a virtual clock, that fetches no pictures and never slides by itself.
class Carousel : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the clock is there before the
    // carousel and outlives it.
    VirtualClock clock{QDateTime(QDate(2026, 3, 5), QTime(8, 30))};
    BannerCarousel carousel;

    void SetUp() override
    {
        carousel.isScrollTest = true;
        carousel.sequenceTimerRange = 1e6;
        // Drops an item that an earlier test may have left pending, or the IsPending checks would
        // see it.
        NoticiaStart::Take();
    }
    void advance(Seconds span)
    {
        clock.Advance(span, [] { QCoreApplication::processEvents(); });
    }
    /// The item in view: the slot named by the second entry of the slot order.
    int shown() const { return carousel.ItemOf(carousel.imageSequenceID[1]); }
};

} // namespace

TEST_F(Carousel, SlidesBringTheNextItemAndAReversalThePreviousOne)
{
    carousel.SetList(List(3));
    advance(0.1s);
    EXPECT_EQ(shown(), 1); // it starts on the second item
    // Item 1 has the id 100 + 1 and the date 2021-03-02, shown as a day without its zero and a
    // short month.
    EXPECT_EQ(*carousel.slot0.currentID, 101);
    EXPECT_EQ(*carousel.slot0.dia, "2");
    EXPECT_EQ(*carousel.slot0.mes, "Mar");
    struct Step {
        int add;
        int shown;
    };
    // From item 1 of three the steps wrap forwards (2 to 0), turn round at once and wrap backwards
    // (0 to 2), then go down to 0 and up again.
    for (const Step& step : {Step{1, 2}, Step{1, 0}, Step{-1, 2}, Step{-1, 1}, Step{-1, 0}, Step{1, 1}}) {
        SCOPED_TRACE(step.add);
        carousel.SetImageSequence(step.add);
        EXPECT_TRUE(*carousel.isSequenceMoving);
        // The entering slot starts one slide distance away, on the side of the movement.
        EXPECT_EQ(*carousel.Slot(carousel.imageSequenceID[1])->offsetX, 1134.0 * step.add);
        carousel.SetImageSequence(step.add); // ignored during the slide
        advance(0.55s);
        EXPECT_FALSE(*carousel.isSequenceMoving);
        EXPECT_EQ(shown(), step.shown);
        EXPECT_EQ(*carousel.Slot(carousel.imageSequenceID[1])->offsetX, 0);
        // The slot that made room rests on the opposite side: at -1134 after a step of 1, at 1134
        // after a step of -1.
        EXPECT_EQ(*carousel.Slot(carousel.imageSequenceID[0])->offsetX, -1134.0 * step.add);
    }
}

TEST_F(Carousel, TheTimerSlidesOnceASecondByDefault)
{
    carousel.sequenceTimerRange = 1;
    carousel.SetList(List(2));
    // The checks fall at 0.9 s, before the first slide; at 1.1 s, during it; at 1.6 s, after it;
    // and at 2.2 s, just after the second began.
    advance(0.9s);
    EXPECT_EQ(shown(), 1);
    advance(0.2s);
    EXPECT_TRUE(*carousel.isSequenceMoving);
    advance(0.5s);
    EXPECT_EQ(shown(), 0);
    // The next slide starts a second after the last one did, and brings its item at once.
    advance(0.6s);
    EXPECT_EQ(shown(), 1);
}

TEST_F(Carousel, ASingleBannerStandsInSlotOneAndNeverMoves)
{
    carousel.SetList(List(1));
    advance(0.1s);
    EXPECT_EQ(*carousel.slot1.offsetX, 0);
    EXPECT_TRUE(*carousel.slot1.hasData);
    EXPECT_FALSE(*carousel.slot0.hasData);
    carousel.SetImageSequence(1);
    EXPECT_FALSE(*carousel.isSequenceMoving);
    // A tap on the empty slot does nothing; on the banner it keeps the item for the news section.
    carousel.OpenBannerNoticia(0);
    EXPECT_FALSE(NoticiaStart::IsPending());
    carousel.OpenBannerNoticia(1);
    const auto item = NoticiaStart::Take();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, 100);
    // The list's formato_app, k + 1 for the only item, arrives as formato.
    EXPECT_EQ(item->formato, 1);
    // The first Take emptied the store, so an item is handed over only once.
    EXPECT_FALSE(NoticiaStart::Take());
}

TEST_F(Carousel, NoBannersMeansNothingToTapOrSlide)
{
    carousel.SetList({});
    advance(0.1s);
    carousel.SetImageSequence(1);
    carousel.OpenBannerNoticia(0);
    carousel.OpenBannerNoticia(1);
    EXPECT_FALSE(NoticiaStart::IsPending());
    EXPECT_FALSE(*carousel.slot0.hasData);
}

namespace {

Driver::Options HomeOptions(QSize window = {1080, 1920})
{
    Driver::Options options;
    options.window = window;
    // The home takes the place of the start scene, so no sign-in comes first.
    options.scenes = {{"Login", QUrl("qrc:/Velunda/Shell/home/Main.qml")},
                      {"Noticias", QUrl("qrc:/tests/Seccion.qml")}};
    return options;
}

} // namespace

TEST(Banners, LoadTheirPicturesAndATapOpensTheNewsItem)
{
    // The news scene is a probe section, whose type must be registered before a tap loads that
    // scene.
    RegisterHomeProbe();
    ProfileManager::Clear();
    NoticiaStart::Take();
    // A slide each second, so that one comes soon.
    Driver::Options options = HomeOptions();
    options.settings << u"home.bannerSeconds=1"_qs;
    Driver app(options);
    ArriveHome(app);
    BannerCarousel& carousel = MainScreen::GetInstance()->carousel;
    ASSERT_TRUE(app.AdvanceUntil([&] { return *carousel.count == 4 && !*carousel.slot0.loading; }, 5s));
    EXPECT_EQ(app.server().last("get_noticias_banners.php").body, "is_test=0");
    // The banner without a picture shows the placeholder.
    EXPECT_FALSE(app.server().last("/media/comun/faena.png").path.isEmpty());
    app.Snap("banners", "home");

    // Let one slide end, then tap the banner in view.
    ASSERT_TRUE(app.AdvanceUntil([&] { return *carousel.isSequenceMoving; }, 3s));
    // Tapping right after a slide leaves the rest of the one-second pace before the next, so the
    // banner stays put under the finger.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*carousel.isSequenceMoving; }, 1s));
    const int shown = carousel.ItemOf(carousel.imageSequenceID[1]);
    // Read before the tap: slot to list index to id, so later movement can't change what is
    // expected.
    const int id = carousel.scrollData.Noticias[shown].id;
    app.TapAt({540, 480});
    const auto item = NoticiaStart::Take();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, id);
    EXPECT_TRUE(item->title.startsWith("<b>"));
    auto* analytics = static_cast<TestAnalytics*>(Device::analytics());
    ASSERT_FALSE(analytics->events.isEmpty());
    EXPECT_EQ(analytics->events.last().value("name").toString(), "Noticias - ");
    EXPECT_EQ(analytics->events.last().value("parameter").toObject().value("name").toString(), item->title);
    ASSERT_TRUE(app.AdvanceUntil([] { return Scenes::Instance()->Root("Noticias") != nullptr; }, 3s));
    EXPECT_EQ(*MainScreen::GetInstance()->currentSceneName, "Noticias");
}

TEST(Banners, AFailedListShowsNone)
{
    ProfileManager::Clear();
    Driver app(HomeOptions());
    ASSERT_TRUE(app.AdvanceUntil([] { return MainScreen::GetInstance() && *MainScreen::GetInstance()->isLaidOut; }));
    for (const StandIn::Fault& fault :
         {StandIn::Fault::ServerError(), StandIn::Fault::Garbage(), StandIn::Fault::Empty()}) {
        app.server().fault("get_noticias_banners.php", fault);
        // A new carousel each round, so that nothing carries over from the previous fault.
        BannerCarousel carousel;
        carousel.GetBanners();
        app.Advance(1s);
        EXPECT_EQ(*carousel.count, 0);
        carousel.OpenBannerNoticia(0);
        carousel.SetImageSequence(1);
        EXPECT_FALSE(*carousel.slot0.hasData);
        EXPECT_FALSE(NoticiaStart::IsPending());
    }
}
