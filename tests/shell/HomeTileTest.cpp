#include "support/HomeArrival.h"

#include "core/profile/ProfileManager.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

/// The home started on its own, as a development build without a sign-in shows it, in a window of this size.
Driver::Options HomeAt(QSize window)
{
    Driver::Options options;
    options.window = window;
    options.scenes = {{"Login", QUrl("qrc:/Velunda/Shell/home/Main.qml")}};
    return options;
}

void Collect(QQuickItem* item, const QString& text, QList<QQuickItem*>& found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        found << item;
    for (QQuickItem* child : item->childItems())
        Collect(child, text, found);
}

/// Every shown text item with this text, icons by their ligature name included.
QList<QQuickItem*> Shown(Driver& app, const QString& text)
{
    QList<QQuickItem*> found;
    Collect(app.window()->contentItem(), text, found);
    return found;
}

QRect SceneBox(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
}

/// How far this pixel is from the badge's copper, by its furthest channel.
int OffCopper(const QImage& image, int x, int y)
{
    const QColor copper(0xA6, 0x4A, 0x17);
    const QColor pixel = image.pixelColor(x, y);
    return std::max({std::abs(pixel.red() - copper.red()), std::abs(pixel.green() - copper.green()),
                     std::abs(pixel.blue() - copper.blue())});
}

} // namespace

// A badge on a tile shrunk to a short screen is drawn whole: one copper pill with no seam across it, its word clear
// of the pill's ends.
TEST(HomeTile, TheNewBadgeIsOneCleanPillOnEveryScreen)
{
    for (const QSize window : {QSize(1080, 1700), QSize(1080, 1920), QSize(1080, 2400)}) {
        SCOPED_TRACE(window.height());
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
        Driver app(HomeAt(window));
        ArriveHome(app);
        app.Advance(1s);
        // The badges of the first page; the others wait off the screen.
        QList<QQuickItem*> words;
        for (QQuickItem* word : Shown(app, "Nuevo"))
            if (QRect(QPoint(0, 0), window).contains(SceneBox(word->parentItem())))
                words << word;
        ASSERT_FALSE(words.isEmpty()) << "the stand-in has unseen news";
        const QImage image = app.Snap(QStringLiteral("badge-%1").arg(window.height()), "home");
        for (QQuickItem* word : words) {
            QQuickItem* pill = word->parentItem();
            const QRect box = SceneBox(pill);
            ASSERT_GE(box.height(), 30);
            // Drawn at its own size, not through the tile's scale.
            EXPECT_DOUBLE_EQ(pill->parentItem()->mapRectToScene(QRectF(0, 0, 10, 10)).width(), 10);
            // A row above the word, between the round ends: copper all across.
            const int row = box.top() + box.height() / 5;
            int worst = 0;
            for (int x = box.left() + box.height() / 2; x < box.right() - box.height() / 2; ++x)
                worst = std::max(worst, OffCopper(image, x, row));
            EXPECT_LT(worst, 40) << "a seam across the pill";
            // The ends, at mid height, are clear of the word.
            const int middle = box.center().y();
            for (int x : {box.left() + 3, box.left() + 5, box.right() - 5, box.right() - 3})
                EXPECT_LT(OffCopper(image, x, middle), 40) << "the word touches the end at " << x;
        }
    }
    ProfileManager::Clear();
}

// The band's arrow shows on the first page, pointing to the next, and nowhere on the other pages.
TEST(HomeTile, TheBandArrowPointsToTheNextPageAndOnlyOnTheFirst)
{
    ProfileManager::Clear();
    MainScreen::ResetShortcut();
    Driver app(HomeAt({1080, 1920}));
    ArriveHome(app);
    MainScreen* home = MainScreen::GetInstance();
    ASSERT_GT(*home->pageCount, 2);
    const QRect screen(0, 0, 1080, 1920);
    const auto arrows = [&](const char* name) {
        int n = 0;
        for (QQuickItem* icon : Shown(app, QString::fromLatin1(name)))
            if (screen.intersects(SceneBox(icon)) && icon->parentItem()->objectName() == u"band")
                ++n;
        return n;
    };
    EXPECT_EQ(arrows("chevron_right"), 1);
    EXPECT_EQ(arrows("chevron_left"), 0);
    const QRect right = SceneBox(Shown(app, "chevron_right").first());
    EXPECT_GT(right.center().x(), 540) << "at the right end of the band";

    for (int page = 1; page < *home->pageCount; ++page) {
        SCOPED_TRACE(page);
        app.Tap("Página siguiente");
        app.Advance(0.5s);
        ASSERT_EQ(*home->currentBotonTier, page);
        EXPECT_EQ(arrows("chevron_right"), 0);
        EXPECT_EQ(arrows("chevron_left"), 0);
        if (page == 1)
            app.Snap("segunda-pagina", "home");
    }
    // Back on the first page, by the wrap-around, the arrow comes back.
    app.Tap("Página siguiente");
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*home->isMovingPages && *home->currentBotonTier == 0; }, 3s));
    app.Advance(0.5s);
    EXPECT_EQ(arrows("chevron_right"), 1);
    ProfileManager::Clear();
}
