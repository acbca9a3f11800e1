/*
 * Drives the drawer, the page swiper, the zoomable picture and the height fixers directly, without
 * an app or a scene. Time passes just when a test calls `Step`, so easing and gliding give the
 * same numbers on every run. A gesture is played as a state or a touch list, then some frames,
 * then a look at the properties. Targets such as a zoom or a page index are compared exactly,
 * while values that ease towards them get many frames or a tolerance. The drawer tests read the
 * movement it announces from the arguments of its drop signal.
 */
#include "core/ui/GenericPanel.h"
#include "core/ui/PanelDrag.h"
#include "core/ui/PinchableScrollRect.h"
#include "core/ui/SwipeScroll.h"
#include "core/ui/heightfixer.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

/// A drawer 800 wide with its content and overlay, measured as when it starts.
struct Drawer {
    // Declared before `drag`, so the items it points to are destroyed after it.
    QQuickItem canvas;
    GenericPanel content{GenericPanel::X, nullptr};
    GenericPanel overlay{GenericPanel::X, nullptr};
    PanelDrag drag;

    explicit Drawer(PanelDrag::Directions direction, double width = 800)
    {
        canvas.setSize(QSizeF(width, 1920));
        drag.setMainCanvas(&canvas);
        drag.setCurrentDragPanel(&content);
        drag.setOverlayCanvas(&overlay);
        // Has to precede `Prepare`, which measures the travel: the direction decides whether the
        // open end is 800 or -800.
        drag.directions = direction;
        drag.Prepare();
    }
};

} // namespace

TEST(PanelDrag, KeepsTheHandleInItsTravelAndTimesTheRestOfTheMovement)
{
    struct Case {
        const char* name;
        PanelDrag::Directions direction;
        double dragTo;
        double kept;
        bool opening;
        double timer;
    };
    // The time is half a second times the share of the way still to go. At 400 of 800 that is 0.5
    // * 400 / 800 = 0.25; at -200 towards -800 it is 0.5 * 600 / 800 = 0.375. Positions beyond
    // either end are first pulled back to it, so 1000 counts as 800 and leaves 0.
    const Case cases[] = {
        {"closed at rest opens in a full movement", PanelDrag::Positive, 0, 0, true, 0.5},
        {"halfway open takes half the time", PanelDrag::Positive, 400, 400, true, 0.25},
        {"dragged past the end comes back", PanelDrag::Positive, 1000, 800, true, 0},
        {"dragged behind the start comes back", PanelDrag::Positive, -50, 0, true, 0.5},
        {"a drawer that opens to the left", PanelDrag::Negative, -200, -200, true, 0.375},
        {"to the left, past its end", PanelDrag::Negative, -900, -800, true, 0},
        {"to the left, pushed right", PanelDrag::Negative, 100, 0, true, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawer drawer(c.direction);
        EXPECT_EQ(*drawer.drag.maxPosition, c.direction == PanelDrag::Negative ? -800 : 800);
        EXPECT_EQ(*drawer.content.alpha, 0);
        EXPECT_FALSE(*drawer.overlay.blocksTouches);

        drawer.drag.position = c.dragTo;
        EXPECT_EQ(*drawer.drag.position, c.kept);
        EXPECT_EQ(*drawer.drag.currentPosition, c.kept);
        EXPECT_EQ(drawer.content.Position(), c.kept);
        // Closed, the overlay darkens as the drawer comes in.
        EXPECT_DOUBLE_EQ(*drawer.overlay.alpha, std::abs(c.kept / 800));

        QSignalSpy drops(&drawer.drag, &PanelDrag::OnSuccessfulDrop);
        drawer.drag.EnablePanel(c.opening);
        // Asserted, not merely expected, because the lines below index the first signal. Its
        // arguments are the new state, the drag itself, the time left and the position to head
        // for.
        ASSERT_EQ(drops.size(), 1);
        EXPECT_EQ(drops[0][0].toBool(), c.opening);
        EXPECT_EQ(drops[0][1].value<QQuickItem*>(), &drawer.drag);
        EXPECT_DOUBLE_EQ(drops[0][2].toDouble(), c.timer);
        EXPECT_EQ(drops[0][3].toDouble(), *drawer.drag.maxPosition);
        EXPECT_TRUE(drawer.drag.GetLockedStatus());
        EXPECT_EQ(*drawer.content.alpha, 1);
    }
}

TEST(PanelDrag, ClosingReportsTheWayBackAndLightensTheOverlay)
{
    Drawer drawer(PanelDrag::Positive);
    drawer.drag.EnablePanel(true);
    drawer.drag.position = 800; // the opening movement arrived
    EXPECT_EQ(*drawer.drag.normalizedPosition, 0);
    EXPECT_EQ(*drawer.overlay.alpha, 1);
    // Set by hand so that the check after closing has something to see cleared; the overlay lets
    // touches through as soon as closing begins, not when it ends.
    drawer.overlay.blocksTouches = true;

    drawer.drag.position = 600; // dragged a quarter back
    // `normalizedPosition` is the share of the way left to the current goal. At 600 of 800 it
    // reads 200 / 800 = 0.25 while open, and 600 / 800 = 0.75 once closing has made 0 the goal.
    // The overlay has to switch its formula along with it, or its shade would jump at that moment.
    EXPECT_DOUBLE_EQ(*drawer.drag.normalizedPosition, 0.25);
    QSignalSpy drops(&drawer.drag, &PanelDrag::OnSuccessfulDrop);
    drawer.drag.EnablePanel(false);
    ASSERT_EQ(drops.size(), 1);
    EXPECT_FALSE(drops[0][0].toBool());
    EXPECT_DOUBLE_EQ(drops[0][2].toDouble(), 0.375);
    EXPECT_EQ(drops[0][3].toDouble(), 0);
    EXPECT_FALSE(*drawer.overlay.blocksTouches);
    EXPECT_FALSE(drawer.drag.GetLockedStatus());
    // Closing, the drawer is three quarters of its way from closed: the overlay keeps its shade.
    EXPECT_DOUBLE_EQ(*drawer.drag.normalizedPosition, 0.75);
    EXPECT_DOUBLE_EQ(*drawer.overlay.alpha, 0.75);

    // Opened again before it moved, it has only the last quarter to go.
    drawer.drag.EnablePanel(true);
    ASSERT_EQ(drops.size(), 2);
    EXPECT_DOUBLE_EQ(drops[1][2].toDouble(), 0.125);
}

TEST(PanelDrag, ADrawerWithoutTravelStaysPutAndFinite)
{
    // A canvas of width 0 gives a travel of 0, and every share of the way would divide by it. The
    // position stays at 0, the share stays finite and the announced time falls back to a full
    // movement.
    Drawer drawer(PanelDrag::Positive, 0);
    drawer.drag.position = 300;
    EXPECT_EQ(*drawer.drag.position, 0);
    EXPECT_TRUE(std::isfinite(*drawer.drag.normalizedPosition));
    QSignalSpy drops(&drawer.drag, &PanelDrag::OnSuccessfulDrop);
    drawer.drag.EnablePanel(true);
    EXPECT_DOUBLE_EQ(drops[0][2].toDouble(), 0.5);

    // Nothing set at all: no drawer, no overlay, no canvas.
    PanelDrag bare;
    bare.Prepare();
    bare.position = 10;
    bare.EnablePanel(true);
    EXPECT_EQ(*bare.position, 0);
}

TEST(PanelDrag, ALetGoHandleOpensOrClosesPastItsThresholdAndElseSpringsBackUnannounced)
{
    struct Case {
        const char* name;
        bool open;     // the state before the drag
        double offset; // how far the finger took the handle along the axis
        bool opens;    // the state after the release
        double timer;  // announced on release; none when negative
    };
    // A threshold of 0.25 on 800 units is 200, counted from the end where the drag began: 120
    // springs back and 240 goes on, with 0.5 * 560 / 800 = 0.35 left. Springing back changes no
    // state, so nothing is announced and the timer is -1.
    const Case cases[] = {
        {"half out opens in the rest of a movement", false, 400, true, 0.25},
        {"a short pull springs back shut", false, 120, false, -1},
        {"just past the threshold opens", false, 240, true, 0.35},
        {"half in closes", true, -400, false, 0.25},
        {"a short push springs back open", true, -80, true, -1},
        {"pushed past the open end stays open", true, 300, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawer drawer(PanelDrag::Positive);
        drawer.drag.dropThreshold = 0.25;
        if (c.open) {
            drawer.drag.EnablePanel(true);
            drawer.drag.position = 800;
        }
        const double from = *drawer.drag.position;
        // Created after the drawer was opened for the case, so that opening is not counted.
        QSignalSpy drops(&drawer.drag, &PanelDrag::OnSuccessfulDrop);
        // `DragTo` takes the whole way from where the handle was grabbed, not a step. Half the
        // offset and then the full one must end at `from + offset`, not at one and a half times
        // it.
        drawer.drag.DragTo(c.offset / 2);
        EXPECT_TRUE(*drawer.drag.isGrabbed);
        EXPECT_EQ(*drawer.content.alpha, 1) << "what is pulled shows";
        drawer.drag.DragTo(c.offset);
        EXPECT_EQ(*drawer.drag.position, std::clamp(from + c.offset, 0.0, 800.0));
        drawer.drag.Release();
        EXPECT_FALSE(*drawer.drag.isGrabbed);
        EXPECT_EQ(*drawer.drag.isEnabled, c.opens);
        ASSERT_EQ(drops.size(), c.timer < 0 ? 0 : 1);
        if (c.timer >= 0) {
            EXPECT_EQ(drops[0][0].toBool(), c.opens);
            EXPECT_DOUBLE_EQ(drops[0][2].toDouble(), c.timer);
        } else {
            // The push past the open end is clamped to 800 and so is already at rest: it is the
            // one unannounced case with nothing to slide.
            EXPECT_EQ(drawer.drag.IsSliding(), *drawer.drag.position != (c.opens ? 800 : 0)) << "it springs back";
        }
        drawer.drag.Release(); // a second let-go without a grab does nothing
        EXPECT_EQ(drops.size(), c.timer < 0 ? 0 : 1);
    }
}

TEST(PanelDrag, TakesAFingersWayOnTheWindowIntoItsOwnUnits)
{
    // The canvas is drawn at half size: a finger that moves 100 pixels moves the handle 200 units.
    QQuickItem canvas;
    canvas.setScale(0.5);
    for (const PanelDrag::Axis axis : {PanelDrag::X, PanelDrag::Y}) {
        SCOPED_TRACE(axis);
        QQuickItem travel(&canvas);
        travel.setSize(QSizeF(800, 800));
        PanelDrag drag(&canvas);
        drag.axis = axis;
        drag.setMainCanvas(&travel);
        drag.Prepare();
        // Rightwards opens a drawer on X; upwards one on Y. The way across the axis does not count.
        drag.DragAlong(axis == PanelDrag::X ? QVector2D(100, 40) : QVector2D(40, -100));
        EXPECT_DOUBLE_EQ(*drag.position, 200);
        // The way counts from the grab at 0: -30 pixels are -60 units, held at 0. Taken as a step
        // from 200 it would leave 140.
        drag.DragAlong(axis == PanelDrag::X ? QVector2D(-30, 0) : QVector2D(0, 30));
        EXPECT_DOUBLE_EQ(*drag.position, 0);
    }
}

namespace {

void Frames(SwipeScroll& swipe, int count)
{
    for (int i = 0; i < count; ++i)
        swipe.Step();
}

} // namespace

TEST(SwipeScroll, WrapsAroundTheEndsAndEasesToThePage)
{
    SwipeScroll swipe;
    swipe.pages = 4;
    swipe.travel = 3240;
    Frames(swipe, 1);
    // Stops are spread evenly from 0 to 1, page i at i / (pages - 1), so the last page lies at
    // exactly 1.
    EXPECT_EQ(swipe.Stops(), (QList<double>{0, 1.0 / 3, 2.0 / 3, 1}));

    swipe.prev(); // before the first, the last
    EXPECT_EQ(*swipe.indexPos, 3);
    // The goal jumps to the new page at once; `value`, and `contentX` with it, follows frame by
    // frame.
    EXPECT_EQ(*swipe.scroll_pos, 1);
    Frames(swipe, 1);
    EXPECT_DOUBLE_EQ(*swipe.value, 0.15); // 15 % of the way in one frame
    EXPECT_DOUBLE_EQ(*swipe.contentX, 0.15 * 3240);
    Frames(swipe, 200);
    EXPECT_EQ(*swipe.value, 1);

    swipe.next(); // after the last, the first
    EXPECT_EQ(*swipe.indexPos, 0);
    // Easing alone would leave 0.85 to the power of 200, about 8e-15, of the way. The exact
    // comparison with 0 therefore also checks that the view lands on its page instead of creeping
    // up to it.
    Frames(swipe, 200);
    EXPECT_EQ(*swipe.value, 0);

    // The `go` methods count pages from one and `indexPos` from zero: this goes to index 2, which
    // stands at 2 / 3.
    swipe.go3();
    Frames(swipe, 200);
    EXPECT_DOUBLE_EQ(*swipe.value, 2.0 / 3);
    swipe.next();
    Frames(swipe, 200);
    EXPECT_EQ(*swipe.indexPos, 3);
}

TEST(SwipeScroll, AReleasedDragSettlesOnTheNearestPage)
{
    struct Case {
        double releasedAt; // content x under the finger, of 2160 travel over three pages
        int page;
    };
    // The pages stand at 0, 1080 and 2160, so the borders lie at 540 and 1620: 500 goes back to
    // the first page and 600 on to the second. The last case releases exactly on the border, and
    // the later page wins.
    const Case cases[] = {{100, 0}, {500, 0}, {600, 1}, {1080, 1}, {1600, 1}, {1700, 2}, {2160, 2}, {1080.0 / 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releasedAt);
        SwipeScroll swipe;
        swipe.pages = 3;
        swipe.travel = 2160;
        // While pressed, the easing must not pull the content away from the finger; settling
        // starts after this is cleared.
        swipe.pressed = true;
        swipe.Dragged(c.releasedAt);
        Frames(swipe, 3); // the finger holds the view where it is
        EXPECT_DOUBLE_EQ(*swipe.contentX, c.releasedAt);
        swipe.pressed = false;
        Frames(swipe, 200);
        EXPECT_EQ(*swipe.indexPos, c.page);
        EXPECT_DOUBLE_EQ(*swipe.contentX, c.page * 1080.0);
    }
}

TEST(SwipeScroll, FewerThanTwoPagesOrNoTravelMoveNothing)
{
    // With one page the divisor pages - 1 is 0, and with none or -1 it is negative. Dragging and
    // the page calls must all leave the index and the value at 0.
    for (int pages : {-1, 0, 1}) {
        SCOPED_TRACE(pages);
        SwipeScroll swipe;
        swipe.pages = pages;
        swipe.travel = 1080;
        swipe.Dragged(500);
        swipe.next();
        swipe.prev();
        swipe.go4();
        Frames(swipe, 5);
        EXPECT_EQ(*swipe.indexPos, 0);
        EXPECT_EQ(*swipe.value, 0);
    }
    SwipeScroll still;
    still.pages = 3;
    // Pages without travel: the index may still change, but there is nowhere to scroll. Comparing
    // with 0 also rules out a NaN from dividing by the travel, as NaN equals nothing.
    still.travel = 0;
    still.Dragged(200);
    still.go2();
    Frames(still, 200);
    EXPECT_EQ(*still.indexPos, 1);
    EXPECT_EQ(*still.contentX, 0);
}

namespace {

constexpr double Frame = 0.016;

/// A picture view 1000 square.
struct Picture {
    PinchableScrollRect view;
    Picture() { view.setSize(QSizeF(1000, 1000)); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            view.Step(Frame);
    }
    /// Where a point of the content (in its own units at 1x) stands in the view.
    QPointF Shown(QPointF point) const
    {
        // The content is scaled about its origin and then shifted, so the origin itself does not
        // move with the scale. With no shift, an origin at 400 and a scale of 2, the point 300
        // shows at 400 + (300 - 400) * 2 = 200.
        return QPointF(*view.contentX + *view.originX + (point.x() - *view.originX) * *view.scale,
                       *view.contentY + *view.originY + (point.y() - *view.originY) * *view.scale);
    }
};

} // namespace

TEST(PinchableScrollRect, APinchZoomsBetweenNormalSizeAndTheMaximum)
{
    struct Case {
        const char* name;
        double startZoom;
        double fingersApart; // from 200 units
        double zoom;
    };
    // The zoom is the one at the start times the distance now over the distance at the start, held
    // between 1 and 10. Spreading from 200 to 4000 asks for 20 and gets 10; closing from 200 to 20
    // at zoom 4 asks for 0.4 and gets 1.
    const Case cases[] = {
        {"spread to twice", 1, 400, 2},          {"spread far", 1, 4000, 10},
        {"pinched below normal", 1, 50, 1},      {"from a zoom, closed a little", 4, 100, 2},
        {"from a zoom, closed a lot", 4, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        picture.view._currentZoom = c.startZoom;
        // Setting `_currentZoom` moves the goal alone; the drawn scale eases there and needs these
        // frames before the pinch starts.
        picture.Frames(400);
        ASSERT_NEAR(*picture.view.scale, c.startZoom, 0.002);

        // The first frame with two fingers fixes the starting distance. Without it the second
        // touch list would itself become the start, and nothing would zoom.
        picture.view.Touches({{400, 500}, {600, 500}});
        picture.Frames(1);
        EXPECT_TRUE(*picture.view._isPinching);
        EXPECT_TRUE(*picture.view.blockPan);
        EXPECT_NEAR(*picture.view._startPinchDist, 200, 0.01);
        picture.view.Touches({{500 - c.fingersApart / 2, 500}, {500 + c.fingersApart / 2, 500}});
        picture.Frames(400);
        EXPECT_NEAR(*picture.view._currentZoom, c.zoom, 1e-9);
        EXPECT_NEAR(*picture.view.scale, c.zoom, 0.002);
    }
}

TEST(PinchableScrollRect, PanningWaitsUntilTheLastFingerIsLifted)
{
    Picture picture;
    picture.view.Touches({{300, 300}, {500, 300}});
    picture.Frames(1);
    picture.view.Touches({{200, 300}, {600, 300}});
    picture.Frames(200);
    ASSERT_NEAR(*picture.view.scale, 2, 0.002);
    // Between the fingers, the content stays where it was.
    EXPECT_NEAR(picture.Shown({400, 300}).x(), 400, 0.5);
    EXPECT_NEAR(picture.Shown({400, 300}).y(), 300, 0.5);

    picture.view.Touches({{600, 300}});
    // One finger is left on the glass. The pinch is over, but panning stays blocked, or the
    // picture would follow a finger that was just part of the pinch.
    picture.Frames(1);
    EXPECT_FALSE(*picture.view._isPinching);
    EXPECT_TRUE(*picture.view.blockPan);
    const QPointF before = picture.Shown({0, 0});
    picture.view.Pan({-100, 0});
    EXPECT_EQ(picture.Shown({0, 0}), before);

    picture.view.Touches({});
    // Lifting the last finger takes effect in the next frame, so the pan has to come after it.
    picture.Frames(1);
    EXPECT_FALSE(*picture.view.blockPan);
    picture.view.Pan({-100, -50});
    EXPECT_NEAR(picture.Shown({0, 0}).x(), before.x() - 100, 0.01);
    EXPECT_NEAR(picture.Shown({0, 0}).y(), before.y() - 50, 0.01);
    // The content never lets the view see past its edges.
    picture.view.Pan({5000, 5000});
    EXPECT_NEAR(picture.Shown({0, 0}).x(), 0, 0.01);
    EXPECT_NEAR(picture.Shown({0, 0}).y(), 0, 0.01);
    picture.view.Pan({-9000, -9000});
    EXPECT_NEAR(picture.Shown({1000, 1000}).x(), 1000, 0.01);
    EXPECT_NEAR(picture.Shown({1000, 1000}).y(), 1000, 0.01);
}

TEST(PinchableScrollRect, TheWheelZoomsAroundThePointerUnlessZoomIsOff)
{
    Picture picture;
    picture.view.Wheel(1, {250, 750});
    picture.Frames(300);
    EXPECT_EQ(*picture.view._currentZoom, 2);
    EXPECT_NEAR(*picture.view.scale, 2, 0.002);
    EXPECT_NEAR(picture.Shown({250, 750}).x(), 250, 0.5);
    EXPECT_NEAR(picture.Shown({250, 750}).y(), 750, 0.5);

    // These numbers follow zoom * (1 + notches): 2 * 4 = 8, then 8 * 4 = 32 held at 10. One notch
    // back gives 10 * 0 = 0, which is raised to 1.
    picture.view.Wheel(3, {250, 750});
    picture.Frames(1);
    EXPECT_EQ(*picture.view._currentZoom, 8);
    picture.view.Wheel(3, {250, 750});
    picture.Frames(1);
    EXPECT_EQ(*picture.view._currentZoom, 10);
    picture.view.Wheel(-1, {250, 750}); // one notch towards the user: back to normal size
    picture.Frames(400);
    EXPECT_EQ(*picture.view._currentZoom, 1);
    EXPECT_NEAR(*picture.view.scale, 1, 0.002);
    // At normal size the content just fills the view, so whatever shift the zoom around the
    // pointer left must be gone as well.
    EXPECT_NEAR(picture.Shown({0, 0}).x(), 0, 0.5);

    picture.view.DisableZoom(true);
    picture.view.Wheel(2, {500, 500});
    picture.Frames(100);
    EXPECT_EQ(*picture.view._currentZoom, 1);
    picture.view.DisableZoom(false);
    picture.view.Touches({{400, 500}, {600, 500}});
    picture.Frames(1);
    picture.view.Touches({{300, 500}, {700, 500}});
    picture.Frames(1);
    EXPECT_EQ(*picture.view._currentZoom, 2);
    picture.view.DefaultZoom();
    EXPECT_EQ(*picture.view._currentZoom, 1);
}

TEST(HeightFixer, FollowsItsReferencesAsTheyChange)
{
    // Declared before the fixers, which refer to them, and so destroyed after them.
    QQuickItem a, b, c, d, e;
    for (QQuickItem* item : {&a, &b, &c, &d, &e})
        item->setHeight(100);

    heightfixer single;
    single.setWidth(300);
    single.difference = 20;
    single.setReference(&a);
    EXPECT_EQ(single.height(), 120);
    a.setHeight(250); // also in the middle of an animation
    EXPECT_EQ(single.height(), 270);
    EXPECT_EQ(single.width(), 300);

    heightfixermultiple sum;
    sum.setHeight(7);
    sum.difference = -50;
    sum.setReference(&a);
    sum.setReference2(&b);
    sum.setReference3(&c);
    sum.setReference4(&d);
    // Until the fifth reference is set the height is left alone, so a partial sum never shows.
    EXPECT_EQ(sum.height(), 7); // not all five yet
    sum.setReference5(&e);
    EXPECT_EQ(sum.height(), 250 + 4 * 100 - 50);
    // A height of 0 is a valid one and simply adds nothing: the sum drops from 600 to 500.
    c.setHeight(0);
    EXPECT_EQ(sum.height(), 250 + 3 * 100 - 50);
}

TEST(PinchableScrollRect, AFlungPictureGlidesOnSlowerAndSlowerAndStopsAtItsEdge)
{
    Picture picture;
    // Four times the size gives the picture 3000 units of room to glide; at normal size a pan
    // could not move it.
    picture.view._currentZoom = 4;
    picture.Frames(400);
    const QPointF start = picture.Shown({500, 500});

    picture.view.Touches({{600, 500}});
    // A frame follows each pan so that the view can tell a speed, here 30 units a frame; the glide
    // after the release carries on from that.
    for (int i = 0; i < 3; ++i) {
        picture.view.Pan({-30, 0});
        picture.Frames(1);
    }
    picture.view.Touches({});
    const double released = picture.Shown({500, 500}).x();
    EXPECT_NEAR(released, start.x() - 90, 0.01);
    picture.Frames(1);
    const double first = released - picture.Shown({500, 500}).x();
    picture.Frames(1);
    const double second = released - first - picture.Shown({500, 500}).x();
    EXPECT_GT(first, 20);     // it keeps its speed
    EXPECT_LT(second, first); // and loses it
    picture.Frames(600);
    const double stopped = picture.Shown({500, 500}).x();
    EXPECT_LT(stopped, released - 100);
    picture.Frames(10);
    // Equal to the last digit after ten more frames: the glide comes to a real stop instead of
    // slowing down without end.
    EXPECT_EQ(picture.Shown({500, 500}).x(), stopped);
    EXPECT_EQ(picture.Shown({500, 500}).y(), start.y());

    // A harder fling ends at the picture's edge.
    picture.view.Touches({{600, 500}});
    // Three pans of 400 use 1200 of the 3000 units, so the glide has to cover the rest and then
    // halt with the right edge of the picture on that of the view.
    for (int i = 0; i < 3; ++i) {
        picture.view.Pan({-400, 0});
        picture.Frames(1);
    }
    picture.view.Touches({});
    picture.Frames(600);
    EXPECT_NEAR(picture.Shown({1000, 0}).x(), 1000, 0.01);
}
