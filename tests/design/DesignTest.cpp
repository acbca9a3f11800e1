#include "design/RoundImage.h"
#include "design/RoundRect.h"
#include "engine/Clock.h"
#include "support/Printers.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

using testing::ElementsAre;

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    previousHandler(type, context, message);
}

/// The calendar's clock, stopped on one day.
class StoppedClock final : public Clock {
public:
    explicit StoppedClock(QDate day)
        : m_now(day.startOfDay())
    {
    }

protected:
    QDateTime CurrentTime() const override { return m_now; }
    std::chrono::milliseconds Uptime() const override { return {}; }
    void Schedule(std::chrono::milliseconds, QObject*, std::function<void()>) override {}

private:
    QDateTime m_now;
};

/// A clock that moves only when told to and runs what comes due; it leaves Qt's animations alone.
class SteppedClock final : public Clock {
public:
    void Advance(std::chrono::milliseconds span)
    {
        m_now += span;
        for (auto due = m_queue.begin(); due != m_queue.end() && due->first <= m_now; due = m_queue.begin()) {
            auto [when, task] = std::move(*due);
            m_queue.erase(due);
            if (task.first)
                task.second();
        }
    }

protected:
    QDateTime CurrentTime() const override
    {
        return QDateTime(QDate(2027, 4, 14), QTime(8, 0)).addMSecs(m_now.count());
    }
    std::chrono::milliseconds Uptime() const override { return m_now; }
    void Schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override
    {
        m_queue.emplace(m_now + delay, std::pair{QPointer<QObject>(context), std::move(action)});
    }

private:
    std::chrono::milliseconds m_now{};
    std::multimap<std::chrono::milliseconds, std::pair<QPointer<QObject>, std::function<void()>>> m_queue;
};

/// Shows a QML page of the gallery in a canvas-sized window and fails the test on any QML warning.
class Page : public testing::Test {
protected:
    void SetUp() override
    {
        warnings.clear();
        previousHandler = qInstallMessageHandler(Collect);
        Clock::Install(&clock);
    }

    void TearDown() override
    {
        view.reset();
        Clock::Install(nullptr);
        qInstallMessageHandler(previousHandler);
        EXPECT_THAT(warnings, testing::IsEmpty());
    }

    QQuickItem* Show(const QString& name, QSize size = {1080, 1920})
    {
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/"));
        view->setResizeMode(QQuickView::SizeViewToRootObject);
        view->setSource(QUrl(QStringLiteral("qrc:/tests/%1.qml").arg(name)));
        for (const QQmlError& error : view->errors())
            ADD_FAILURE() << error.toString().toStdString();
        if (!view->rootObject())
            return nullptr;
        view->rootObject()->setSize(size);
        view->resize(size);
        view->show();
        Settle();
        return view->rootObject();
    }

    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QImage Snap(const QString& name)
    {
        Settle();
        const QImage picture = view->grabWindow();
        const QString folder = QStringLiteral(VELUNDA_SCREENS_DIR "/design");
        QDir().mkpath(folder);
        picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        return picture;
    }

    template <class T = QQuickItem>
    T* Find(const QString& name)
    {
        return view->rootObject()->findChild<T*>(name);
    }

    void Mouse(QEvent::Type type, QPointF at)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &event);
    }

    /// The first visible item, in the tree of items, whose property has the value.
    QQuickItem* ItemWith(const char* property, const QVariant& value, QQuickItem* from = nullptr)
    {
        from = from ? from : view->contentItem();
        for (QQuickItem* child : from->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property(property) == value)
                return child;
            if (QQuickItem* found = ItemWith(property, value, child))
                return found;
        }
        return nullptr;
    }

    QPointF CentreOf(const QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

    /// Lets Qt's animations run on real time for a while.
    static void RunFor(int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void Press(const QQuickItem* item) { Mouse(QEvent::MouseButtonPress, CentreOf(item)); }

    void Tap(const QQuickItem* item)
    {
        Mouse(QEvent::MouseButtonPress, CentreOf(item));
        Mouse(QEvent::MouseButtonRelease, CentreOf(item));
    }

    StoppedClock clock{QDate(2027, 4, 14)};
    std::unique_ptr<QQuickView> view;
};

TEST_F(Page, EveryPageOfTheGalleryDrawsWithoutWarnings)
{
    // Each control in its states, with a sample of each pressed where it shows.
    const std::vector<std::pair<QString, QString>> pages{
        {"Controls", "pressedButton"},
        {"States", ""},
        {"Forms", ""},
        {"Order", ""},
        {"Lists", "pressedRow"},
        {"Home", "pressedTile"},
        {"News", "pressedNews"},
        {"Chat", ""},
        {"Calendar", ""},
        {"Overlays", ""},
        {"Art", ""},
        {"Login", ""},
    };
    for (const auto& [name, pressed] : pages) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_NE(Show(name), nullptr);
        if (!pressed.isEmpty()) {
            QQuickItem* const item = Find(pressed);
            ASSERT_NE(item, nullptr);
            Press(item);
            EXPECT_TRUE(item->property("pressed").toBool());
        }
        if (QQuickItem* const picker = Find(QStringLiteral("openPicker")))
            picker->setProperty("open", true);
        if (QQuickItem* const field = Find(QStringLiteral("focusedField")))
            field->property("input").value<QQuickItem*>()->forceActiveFocus();
        const QImage picture = Snap(name.toLower());
        EXPECT_EQ(picture.size(), QSize(1080, 1920));
    }
    // The questions behind the pop-up, once it has faded.
    ASSERT_NE(Show(QStringLiteral("Overlays")), nullptr);
    Find(QStringLiteral("popUp"))->setOpacity(0);
    Snap(QStringLiteral("accordions"));
}

TEST_F(Page, TheTallAndTheShortCanvasKeepTheirLayout)
{
    for (const int height : {2400, 1700}) {
        ASSERT_NE(Show(QStringLiteral("Login"), {1080, height}), nullptr);
        EXPECT_EQ(Snap(QStringLiteral("login-%1").arg(height)).height(), height);
    }
}

TEST_F(Page, ATapEndsTheEditingOfAFieldBeforeTheButtonActs)
{
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QObject* const probe = view->rootObject();
    auto* const input = Find(QStringLiteral("field"))->property("input").value<QQuickItem*>();
    input->forceActiveFocus();
    ASSERT_TRUE(input->hasActiveFocus());

    Tap(Find(QStringLiteral("button")));

    EXPECT_FALSE(input->hasActiveFocus());
    EXPECT_THAT(probe->property("events").toStringList(), ElementsAre("editingFinished", "tapped"));
}

TEST_F(Page, ADisabledOrHiddenControlTakesNoTap)
{
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QObject* const probe = view->rootObject();
    QQuickItem* const button = Find(QStringLiteral("button"));

    button->setEnabled(false);
    Tap(button);
    button->setEnabled(true);
    button->setVisible(false);
    Tap(button);

    EXPECT_THAT(probe->property("events").toStringList(), testing::IsEmpty());
}

TEST_F(Page, APressThatSlidesOffTheButtonOrTravelsAlongItIsNoTap)
{
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QObject* const probe = view->rootObject();
    QQuickItem* const button = Find(QStringLiteral("button"));

    Press(button);
    EXPECT_TRUE(button->property("pressed").toBool());
    const QPointF outside = button->mapToScene(QPointF(button->width() + 50, button->height() / 2));
    Mouse(QEvent::MouseMove, outside);
    EXPECT_FALSE(button->property("pressed").toBool());
    Mouse(QEvent::MouseButtonRelease, outside);
    EXPECT_THAT(probe->property("events").toStringList(), testing::IsEmpty());

    // A finger that travels along the button and lets go on it dragged: no tap either.
    Press(button);
    Mouse(QEvent::MouseMove, CentreOf(button) + QPointF(200, 0));
    Mouse(QEvent::MouseButtonRelease, CentreOf(button) + QPointF(200, 0));
    EXPECT_THAT(probe->property("events").toStringList(), testing::IsEmpty());
}

TEST_F(Page, APressThatTheButtonSlidesAwayFromIsATap)
{
    // The finger stays where it pressed, but for a tremble, while the layout moves the button from under it, as
    // when a list above it closes.
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QObject* const probe = view->rootObject();
    QQuickItem* const button = Find(QStringLiteral("button"));
    const QPointF finger = CentreOf(button);

    Press(button);
    button->setY(button->y() - 2 * button->height());
    Mouse(QEvent::MouseMove, finger + QPointF(2, 1));
    EXPECT_TRUE(button->property("pressed").toBool());
    Mouse(QEvent::MouseButtonRelease, finger + QPointF(2, 1));

    EXPECT_THAT(probe->property("events").toStringList(), ElementsAre("tapped"));
}

TEST_F(Page, AHiddenPanelLetsTouchesThroughAndAShownOneStopsThem)
{
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QObject* const probe = view->rootObject();
    QQuickItem* const panel = Find(QStringLiteral("panel"));
    QQuickItem* const button = Find(QStringLiteral("button"));

    panel->setOpacity(1);
    Tap(button);
    EXPECT_THAT(probe->property("events").toStringList(), testing::IsEmpty());

    panel->setOpacity(0);
    Tap(button);
    EXPECT_THAT(probe->property("events").toStringList(), ElementsAre("tapped"));
}

TEST_F(Page, ControlsReportWhatTheUserAsksForAndLeaveTheDecisionToTheirOwner)
{
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QObject* const probe = view->rootObject();
    QQuickItem* const toggle = Find(QStringLiteral("toggle"));
    QQuickItem* const picker = Find(QStringLiteral("picker"));
    QQuickItem* const stepper = Find(QStringLiteral("stepper"));

    Tap(toggle);
    EXPECT_FALSE(toggle->property("checked").toBool()) << "the owner sets the state";
    Tap(ItemWith("name", QStringLiteral("Restar"), stepper));
    Tap(ItemWith("name", QStringLiteral("Sumar"), stepper));

    Tap(picker);
    ASSERT_TRUE(picker->property("open").toBool());
    Settle();
    QQuickItem* const option = ItemWith("modelData", QStringLiteral("Planta"));
    ASSERT_NE(option, nullptr);
    Tap(option);
    EXPECT_EQ(picker->property("currentIndex").toInt(), -1) << "the owner sets the choice";

    // A tap beside the open list closes it and reaches nothing below.
    Tap(toggle);
    EXPECT_FALSE(picker->property("open").toBool());

    EXPECT_THAT(probe->property("events").toStringList(), ElementsAre("toggled true", "increased", "picked 2"));
}

TEST_F(Page, AnAccordionOpensToTheHeightOfItsContent)
{
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QQuickItem* const accordion = Find(QStringLiteral("accordion"));
    QQuickItem* const content = Find(QStringLiteral("answer"));

    EXPECT_EQ(accordion->property("openHeight").toReal(), 156 + content->height() + 36);
    EXPECT_GT(content->height(), 100) << "the answer wraps onto several lines";
    EXPECT_EQ(accordion->height(), 156);
}

TEST_F(Page, ARoundPictureIsCutToACircle)
{
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QQuickItem* const avatar = Find(QStringLiteral("avatar"));
    const QImage picture = view->grabWindow();
    const QPointF corner = avatar->mapToScene(QPointF(4, 4));
    const QPointF centre = CentreOf(avatar);

    // The probe's background is white; the drawing behind the circle is not.
    EXPECT_EQ(picture.pixelColor(corner.toPoint()), QColor(Qt::white));
    EXPECT_NE(picture.pixelColor(centre.toPoint()), QColor(Qt::white));

    // A picture on a scaled canvas is painted at its size on the screen, not at its size in canvas units.
    auto* const scaled = Find(QStringLiteral("scaledAvatar"))->findChild<RoundImage*>();
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->pixels(), QSize(120, 120));

    // Hidden, it keeps no drawing; shown again, it is drawn again as it was.
    auto* const drawing = avatar->findChild<RoundImage*>();
    ASSERT_NE(drawing, nullptr);
    avatar->setVisible(false);
    view->grabWindow();
    EXPECT_FALSE(drawing->flags() & QQuickItem::ItemHasContents);
    avatar->setVisible(true);
    const QImage again = view->grabWindow();
    EXPECT_EQ(again.pixelColor(centre.toPoint()), picture.pixelColor(centre.toPoint()));
    EXPECT_EQ(again.pixelColor(corner.toPoint()), QColor(Qt::white));
}

// A picture handed over to fill a rounded box at its pixels is cropped, not scaled, and shows on the screen as the
// same pixels already cropped show: at every corner's curve and straight edge, between two pixels of the screen, at
// the canvas's full size and at half of it, opaque (as a JPEG decodes, or a PNG with an alpha that it does not use)
// or see-through. The left picture of each pair is taller than the box by a number of pixels whose share above the
// crop is not whole; scaled to the box, it would read otherwise.
TEST_F(Page, APictureAtTheSizeOfItsBoxIsShownPixelForPixel)
{
    ASSERT_NE(Show(QStringLiteral("Pictures")), nullptr);
    // Every pixel its own colour, so that a pixel out of place shows; the right one of a pair is handed the same
    // pixels in a format of another byte order.
    struct Kind {
        QImage::Format format;
        QImage::Format other;
        bool seeThrough;
    };
    const auto pattern = [](QSize size, const Kind& kind) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const uint n = uint(x * 7919 + y * 104729) * 2654435761U;
                const int alpha = kind.seeThrough ? int(n >> 24) | 0x30 : 255;
                image.setPixel(x, y,
                               qPremultiply(qRgba(int(n & 0xff), int(n >> 8 & 0xff), int(n >> 16 & 0xff), alpha)));
            }
        }
        return image.convertToFormat(kind.format);
    };
    const int spare = 37;
    for (const Kind& kind : {Kind{QImage::Format_RGB32, QImage::Format_RGB888, false},
                             Kind{QImage::Format_ARGB32, QImage::Format_RGB888, false},
                             Kind{QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888_Premultiplied, true}}) {
        for (const QString& tag : {QStringLiteral("1"), QStringLiteral("0")}) {
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(QStringLiteral("format %1, scale tag %2, radius %3")
                                 .arg(kind.format)
                                 .arg(tag)
                                 .arg(k)
                                 .toStdString());
                auto* const cropped = Find<RoundImage>(QStringLiteral("cropped%1%2").arg(tag).arg(k));
                auto* const whole = Find<RoundImage>(QStringLiteral("whole%1%2").arg(tag).arg(k));
                ASSERT_NE(cropped, nullptr);
                ASSERT_NE(whole, nullptr);
                const QSize pixels = cropped->pixels();
                EXPECT_EQ(pixels, tag == u"1" ? QSize(400, 240) : QSize(200, 120));
                const QImage picture = pattern(pixels + QSize(0, spare), kind);
                // 0.7 of the 37 spare rows lie above the crop: 25.9, shown from the 26th.
                const QImage shown = picture.copy(QRect(QPoint(0, 26), pixels)).convertToFormat(kind.other);
                cropped->setImage(picture);
                whole->setImage(shown);
                Settle();
                const QImage screen = view->grabWindow();
                const QRect left =
                    cropped->mapRectToScene(cropped->boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
                const QPoint apart = (whole->mapToScene(QPointF()) - cropped->mapToScene(QPointF())).toPoint();
                int differ = 0;
                for (int y = left.top(); y <= left.bottom(); ++y) {
                    for (int x = left.left(); x <= left.right(); ++x)
                        differ += screen.pixel(x, y) != screen.pixel(QPoint(x, y) + apart);
                }
                EXPECT_EQ(differ, 0);
                EXPECT_NE(screen.pixel(left.center()), qRgb(255, 255, 255)) << "the picture shows";
            }
        }
    }
}

// A rounded box shows its fill and nothing else: no pixel at its edge is darker than the fill or the page, at the
// canvas's full size and at half of it. An outline is drawn only where one is asked for.
TEST_F(Page, ARoundedBoxHasNoOutlineUnlessItAsksForOne)
{
    ASSERT_NE(Show(QStringLiteral("Rounds")), nullptr);
    const QImage picture = Snap(QStringLiteral("redondeados"));
    const auto darkest = [&](const QQuickItem* item) {
        if (!item)
            return -1;
        const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        int least = 255;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                least = std::min(least, qGray(picture.pixel(x, y)));
        }
        return least;
    };
    const int fill = qGray(QColor(QStringLiteral("#DCF0F2")).rgb());
    for (const QString& scale : {QStringLiteral("0"), QStringLiteral("1")}) {
        SCOPED_TRACE(scale.toStdString());
        for (const char* name : {"disc", "box", "chip"})
            EXPECT_GE(darkest(Find(QLatin1String(name) + scale)), fill - 2) << name;
        // The colour alone gives an outline, as on a Rectangle.
        EXPECT_LT(darkest(Find(QStringLiteral("card") + scale)), 120);
    }
}

// In the desktop's window the canvas stands at half its size, and a rounded box's corners are drawn at the
// window's pixels: a disc still covers the area of its circle, and a pop-up's box its rounded rectangle, both
// where the box stands on its own and inside an item that halves it again.
TEST_F(Page, ARoundedBoxKeepsItsShapeOnAHalvedCanvas)
{
    QQuickItem* const page = Show(QStringLiteral("Rounds"));
    ASSERT_NE(page, nullptr);
    page->setTransformOrigin(QQuickItem::TopLeft);
    page->setScale(0.5);
    view->resize(540, 960);
    const QImage picture = Snap(QStringLiteral("redondeados-mitad"));
    const int white = 255;
    const int fill = qGray(QColor(QStringLiteral("#DCF0F2")).rgb());
    // How much of the box the fill covers, in pixels: an edge pixel counts by its shade.
    const auto covered = [&](const QQuickItem* item) {
        const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        double sum = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                sum += std::clamp(double(white - qGray(picture.pixel(x, y))) / (white - fill), 0.0, 1.0);
        }
        return sum;
    };
    for (const QString& tag : {QStringLiteral("1"), QStringLiteral("0")}) {
        SCOPED_TRACE(tag.toStdString());
        const QQuickItem* disc = Find(QStringLiteral("disc") + tag);
        const QQuickItem* box = Find(QStringLiteral("box") + tag);
        ASSERT_TRUE(disc && box);
        const qreal unit = disc->mapRectToScene(QRectF(0, 0, 1, 1)).width();
        const double circle = M_PI * std::pow(disc->width() * unit / 2, 2);
        EXPECT_NEAR(covered(disc), circle, circle * 0.04);
        const double r = box->property("radius").toReal() * unit;
        const double rounded = box->width() * unit * box->height() * unit - (4 - M_PI) * r * r;
        EXPECT_NEAR(covered(box), rounded, rounded * 0.02);
    }
}

// On a phone the graphics chip draws a rounded box's corners, and where the box ends between two pixels of the screen
// it reads the shared picture between two of its pixels at a corner's edges, blending them as it does. Read so, each
// corner shows only itself, as if it were a picture of its own whose edge pixels repeat outwards, as the chip repeats
// a picture's edge: nothing of the picture beside it, which showed as a faint line to the right of an outlined
// button sized to its caption.
TEST(RoundCorners, ACornerReadBetweenPixelsAtItsEdgesShowsOnlyItself)
{
    // What the chip reads at (u, v), in pixels of the picture, with its edges repeated outwards.
    const auto read = [](const QImage& picture, qreal u, qreal v) {
        const auto pixel = [&](int x, int y) {
            return QColor::fromRgba(
                picture.pixel(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1)));
        };
        const int x = int(std::floor(u - 0.5));
        const int y = int(std::floor(v - 0.5));
        const qreal fx = u - 0.5 - x;
        const qreal fy = v - 0.5 - y;
        std::array<qreal, 4> sum{};
        for (const auto& [dx, dy, weight] : {std::tuple{0, 0, (1 - fx) * (1 - fy)}, std::tuple{1, 0, fx * (1 - fy)},
                                             std::tuple{0, 1, (1 - fx) * fy}, std::tuple{1, 1, fx * fy}}) {
            const QColor c = pixel(x + dx, y + dy);
            sum[0] += weight * c.red();
            sum[1] += weight * c.green();
            sum[2] += weight * c.blue();
            sum[3] += weight * c.alpha();
        }
        return sum;
    };
    const QRgb fill = QColor(Qt::white).rgba();
    const QRgb line = QColor(QStringLiteral("#07434C")).rgba();
    // An outlined button at half the canvas, an outlined card at its full size, a chip with no outline.
    for (const auto& [radius, border, lineColour] :
         {std::tuple{15, 1.5, line}, std::tuple{36, 3.0, line}, std::tuple{36, 0.0, QRgb(0)}}) {
        SCOPED_TRACE(radius);
        const QImage picture = RoundCornersPicture(radius, border, fill, lineColour);
        const int c = radius;
        for (const QRect corner : {QRect(0, 0, c, c), QRect(c, 0, c, c), QRect(0, c, c, c), QRect(c, c, c, c)}) {
            const QImage alone = picture.copy(corner);
            // Every point within half a pixel of the corner's edges, as a screen pixel's centre falls there.
            for (int k = 0; k < c; ++k) {
                for (const qreal d : {0.1, 0.3}) {
                    for (const QPointF at :
                         {QPointF(d, k + 0.5), QPointF(c - d, k + 0.5), QPointF(k + 0.5, d), QPointF(k + 0.5, c - d)}) {
                        const auto shared = read(picture, corner.x() + at.x(), corner.y() + at.y());
                        const auto own = read(alone, at.x(), at.y());
                        for (int channel = 0; channel < 4; ++channel)
                            ASSERT_NEAR(shared[channel], own[channel], 1.0)
                                << "corner at " << corner.x() << ", " << corner.y() << ", read at " << at.x() << ", "
                                << at.y();
                    }
                }
            }
        }
    }
}

// A box that comes to need a part it did not draw at first (a pill grown taller gets a middle, a disc grown wider a
// top and a bottom, a box given an outline its sides) draws it where the box stands: the page shows nothing outside
// the boxes, and the grown ones are filled through, at the canvas's full size and at half of it.
TEST_F(Page, ARoundedBoxDrawsThePartsItComesToNeedInPlace)
{
    for (const qreal scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        QQuickItem* const page = Show(QStringLiteral("Rounds"));
        ASSERT_NE(page, nullptr);
        page->setTransformOrigin(QQuickItem::TopLeft);
        page->setScale(scale);
        view->resize(QSize(1080, 1920) * scale);
        Snap(QStringLiteral("redondeados-antes"));
        QList<QQuickItem*> boxes;
        for (const char* tag : {"0", "1"}) {
            QQuickItem* const chip = Find(QStringLiteral("chip") + QLatin1String(tag));
            QQuickItem* const disc = Find(QStringLiteral("disc") + QLatin1String(tag));
            QQuickItem* const box = Find(QStringLiteral("box") + QLatin1String(tag));
            QQuickItem* const card = Find(QStringLiteral("card") + QLatin1String(tag));
            ASSERT_TRUE(chip && disc && box && card);
            chip->setHeight(100);
            disc->setWidth(160);
            box->property("border").value<QObject*>()->setProperty("color", QColor(Qt::black));
            boxes << chip << disc << box << card;
        }
        const QImage picture = Snap(QStringLiteral("redondeados-despues"));
        const auto inBox = [&](QPoint pixel) {
            return std::any_of(boxes.begin(), boxes.end(), [&](const QQuickItem* item) {
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                return box.toAlignedRect().adjusted(-1, -1, 1, 1).contains(pixel);
            });
        };
        int strays = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) < 250 && !inBox(QPoint(x, y)))
                    ++strays;
            }
        }
        EXPECT_EQ(strays, 0);
        const QColor fill(QStringLiteral("#DCF0F2"));
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(picture.pixelColor(CentreOf(boxes[4 * k]).toPoint()), fill);
            EXPECT_EQ(picture.pixelColor(CentreOf(boxes[4 * k + 1]).toPoint()), fill);
        }
    }
}

// A caption too long for its tab's share of the row is shown whole: the tab takes its width and the row scrolls.
TEST_F(Page, ALongTabCaptionIsShownWholeAndTheRowScrolls)
{
    ASSERT_NE(Show(QStringLiteral("Tabs")), nullptr);
    Snap(QStringLiteral("pestanas-largas"));
    QList<QQuickItem*> captions;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->inherits("QQuickText"))
            captions << item;
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(Find(QStringLiteral("tabs")));
    ASSERT_EQ(captions.size(), 5);
    for (QQuickItem* caption : captions) {
        SCOPED_TRACE(caption->property("text").toString().toStdString());
        EXPECT_FALSE(caption->property("truncated").toBool());
        EXPECT_LE(caption->property("contentWidth").toReal(), caption->width());
    }
}

// A picture that starts small and grows, by its own scale or by that of an item it sits in, is painted again at
// the size it reaches once the grow stands still.
TEST_F(Page, APictureThatGrowsIsPaintedAtItsNewSize)
{
    SteppedClock running;
    Clock::Install(&running);
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QQuickItem* const grower = Find(QStringLiteral("grower"));
    auto* const picture = Find<RoundImage>(QStringLiteral("growing"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixels(), QSize(50, 25));

    // A grow that the scale animates in small steps, as a tween does, ends painted at the full size.
    for (int step = 1; step <= 30; ++step) {
        grower->setScale(0.25 + 0.75 * step / 30);
        running.Advance(16ms);
    }
    EXPECT_LT(picture->pixels().width(), 200) << "not painted again on every frame";
    running.Advance(300ms);
    EXPECT_EQ(picture->pixels(), QSize(200, 100));

    // Its own scale counts too; a shrink keeps the larger picture until the scale stands still.
    picture->setScale(1.5);
    running.Advance(300ms);
    EXPECT_EQ(picture->pixels(), QSize(300, 150));
    picture->setScale(1);
    running.Advance(100ms);
    EXPECT_EQ(picture->pixels(), QSize(300, 150));
    running.Advance(200ms);
    EXPECT_EQ(picture->pixels(), QSize(200, 100));
    Snap(QStringLiteral("dibujo-que-crece"));
    view.reset();
    Clock::Install(&clock);
}

// A box of several lines grows with its text up to its last line, then scrolls with the cursor; it cuts what
// runs past its length.
TEST_F(Page, ATextAreaGrowsToItsLinesThenScrollsWithTheCursor)
{
    ASSERT_NE(Show(QStringLiteral("Probe")), nullptr);
    QQuickItem* const area = Find(QStringLiteral("message"));
    QQuickItem* input = nullptr;
    for (QQuickItem* item : area->findChildren<QQuickItem*>())
        if (item->inherits("QQuickTextEdit"))
            input = item;
    ASSERT_NE(input, nullptr);
    auto* const scroller = input->parentItem()->parentItem();
    ASSERT_TRUE(scroller->inherits("QQuickFlickable"));
    QQuickItem* const box = scroller->parentItem();
    const qreal empty = box->height();

    input->setProperty("text", u"Una línea"_qs);
    Settle();
    EXPECT_EQ(box->height(), empty) << "two lines stand ready";

    input->setProperty("text", u"Línea 1\nLínea 2\nLínea 3"_qs);
    Settle();
    const qreal three = box->height();
    EXPECT_GT(three, empty);

    QString many;
    for (int i = 1; i <= 12; ++i)
        many += QStringLiteral("Línea %1\n").arg(i);
    input->setProperty("text", many);
    QMetaObject::invokeMethod(input, "forceActiveFocus");
    input->setProperty("cursorPosition", many.size());
    Settle();
    const qreal full = box->height();
    EXPECT_GT(full, three);
    EXPECT_LT(full, scroller->property("contentHeight").toReal()) << "four lines at most, then it scrolls";
    EXPECT_GT(scroller->property("contentY").toReal(), 0) << "the cursor at the end is in view";
    Snap(QStringLiteral("texto-largo"));

    input->setProperty("text", QString(500, u'a'));
    Settle();
    EXPECT_EQ(input->property("text").toString().size(), 400);
}

TEST(MonthSheet, PlacesDayOneOnItsWeekdayAndMarksToday)
{
    StoppedClock clock(QDate(2027, 4, 14));
    Clock::Install(&clock);
    struct Case {
        int year, month, firstCell, lastCell, todayCell;
    };
    // February 2027 starts on a Monday; August 2027 on a Sunday and needs the sixth row; a leap February.
    const Case cases[] = {
        {2027, 4, 3, 32, 16},
        {2027, 2, 0, 27, -1},
        {2027, 8, 6, 36, -1},
        {2028, 2, 1, 29, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import Velunda.Design\nMonthLayout {}"), QUrl());
        std::unique_ptr<QObject> sheet(component.create());
        ASSERT_NE(sheet, nullptr) << component.errorString().toStdString();
        sheet->setProperty("year", c.year);
        sheet->setProperty("month", c.month);
        const QList<int> days = sheet->property("days").value<QList<int>>();
        ASSERT_EQ(days.size(), 42);
        EXPECT_EQ(sheet->property("firstCell").toInt(), c.firstCell);
        EXPECT_EQ(days[c.firstCell], 1);
        EXPECT_EQ(days[c.lastCell], QDate(c.year, c.month, 1).daysInMonth());
        EXPECT_EQ(std::count(days.begin(), days.end(), 0), 42 - QDate(c.year, c.month, 1).daysInMonth());
        EXPECT_EQ(sheet->property("todayCell").toInt(), c.todayCell);
    }
    Clock::Install(nullptr);
}

TEST(Drawings, EveryPackagedDrawingRendersInThePalette)
{
    int count = 0;
    for (QDirIterator files(QStringLiteral(":/Velunda/Design/art"), {QStringLiteral("*.svg")}); files.hasNext();) {
        const QString file = files.next();
        SCOPED_TRACE(file.toStdString());
        QImageReader reader(file);
        reader.setScaledSize(QSize(240, 240 * reader.size().height() / std::max(1, reader.size().width())));
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
        // A drawing, not a blank: many pixels differ from the first one.
        const QRgb first = picture.pixel(0, 0);
        int different = 0;
        for (int y = 0; y < picture.height(); y += 8)
            for (int x = 0; x < picture.width(); x += 8)
                different += picture.pixel(x, y) != first;
        EXPECT_GT(different, 50);
        ++count;
    }
    EXPECT_GE(count, 25);
}

} // namespace

TEST_F(Page, ATapOnAMovingListStopsItAndOpensNothing)
{
    ASSERT_NE(Show(QStringLiteral("Touches")), nullptr);
    QObject* const probe = view->rootObject();
    auto* const list = Find(QStringLiteral("list"));
    ASSERT_NE(list, nullptr);

    QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -4000));
    RunFor(80);
    ASSERT_TRUE(list->property("moving").toBool());
    const QPointF row(540, 600);
    Mouse(QEvent::MouseButtonPress, row);
    RunFor(60);
    Mouse(QEvent::MouseButtonRelease, row);
    RunFor(60);
    EXPECT_FALSE(list->property("moving").toBool()) << "the finger stops the list";
    EXPECT_THAT(probe->property("events").toStringList(), testing::IsEmpty()) << "and opens nothing";

    // At rest, the same tap opens the row under it.
    Mouse(QEvent::MouseButtonPress, row);
    Mouse(QEvent::MouseButtonRelease, row);
    const QStringList events = probe->property("events").toStringList();
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].startsWith(u"row ")) << events[0].toStdString();
}

TEST_F(Page, ADragOnAPanelMovesNothingUnderItButThePanelsOwnDrag)
{
    ASSERT_NE(Show(QStringLiteral("Touches")), nullptr);
    QObject* const probe = view->rootObject();
    // Through the window system, as a finger's drag reaches a window: pointer handlers keep their grabs then.
    const auto drag = [this](QPoint from, QPoint to) {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 15; ++i)
            QTest::mouseMove(view.get(), from + (to - from) * i / 15, 16);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to, 16);
    };

    drag({600, 1500}, {100, 1500});
    EXPECT_THAT(probe->property("events").toStringList(), ElementsAre("panel dragged"));

    // A drag the panel does not take still stays with the panel.
    probe->setProperty("events", QStringList());
    drag({360, 1800}, {360, 1300});
    EXPECT_THAT(probe->property("events").toStringList(), testing::IsEmpty());

    // Beside the panel the surface under it takes the drag.
    probe->setProperty("events", QStringList());
    drag({1000, 1500}, {800, 1500});
    EXPECT_THAT(probe->property("events").toStringList(), ElementsAre("under dragged"));
}
