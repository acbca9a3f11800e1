#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/sections/SectionBase.h"
#include "engine/Scenes.h"
#include "shell/home/MainScreen.h"
#include "shell/home/ModuleTable.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <iostream>

#include <gtest/gtest.h>

namespace {

/// A phone the screens must also fit: its window and the folder its screenshots go to.
struct Phone {
    const char* name;
    QSize window;
};

void PrintTo(const Phone& phone, std::ostream* os)
{
    *os << phone.name;
}

/// The texts of a scene that run past the bottom or the right edge of the window where nothing can scroll them in.
QStringList CutTexts(QQuickItem* item, double bottom, bool scrolls = false)
{
    QStringList cut;
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return cut;
    scrolls = scrolls || item->inherits("QQuickFlickable");
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const bool onScreenAcross = box.right() > 0 && box.left() < 1080;
    const bool pastBottom = onScreenAcross && box.bottom() > bottom + 1;
    const bool pastRight = box.left() >= 0 && box.left() < 1080 && box.right() > 1081 && box.top() < bottom;
    if (!scrolls && (pastBottom || pastRight)) {
        const QString text = item->property("text").toString();
        // An icon's glyph sits well inside its box, which may reach past the edge.
        const bool icon = item->property("font").value<QFont>().family().contains(u"Material"_qs);
        if (item->inherits("QQuickText") && !text.isEmpty() && !icon)
            cut << text;
    }
    for (QQuickItem* child : item->childItems())
        cut << CutTexts(child, bottom, scrolls);
    return cut;
}

SectionBase* Section(const QString& scene)
{
    return qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene));
}

class Sizes : public testing::TestWithParam<Phone> {
protected:
    ~Sizes() override { ProfileManager::Clear(); }
};

} // namespace

// The home and every section, opened from their module buttons on a tall and on a short phone, each saved as a
// screenshot to be looked over; every section comes in, settles and can be left again.
TEST_P(Sizes, EverySectionOpensAndIsSnapped)
{
    const Phone& phone = GetParam();
    const QString folder = u"sizes-"_qs + QString::fromLatin1(phone.name);
    Driver app(AdministratorHome(phone.window));
    ASSERT_EQ(app.window()->size(), phone.window);
    ArriveHome(app);
    app.Advance(1s);
    app.Snap(u"00-Main"_qs, folder);
    EXPECT_EQ(CutTexts(MainScreen::GetInstance(), phone.window.height()), QStringList{}) << "home texts cut";
    // The home's user panel and UV drawer, each put away again.
    app.Tap("Mi cuenta");
    app.Advance(0.5s);
    EXPECT_TRUE(app.Shows("Cerrar sesión"));
    app.Snap(u"00-Main-cuenta"_qs, folder);
    app.Back();
    app.Advance(0.5s);
    app.Tap("Índice UV");
    app.Advance(2s);
    EXPECT_TRUE(app.Shows("Buscando el índice UV de tu ubicación…"));
    app.Snap(u"00-Main-uv"_qs, folder);
    app.Tap("Índice UV");
    app.Advance(1s);
    EXPECT_FALSE(app.Shows("Buscando el índice UV de tu ubicación…")) << "the drawer closes";

    // The grid fills the short screen's smaller area by scaling down; on a tall one it keeps its size.
    if (phone.window.height() < 1920)
        EXPECT_LT(*MainScreen::GetInstance()->ratio, 1.0);
    else
        EXPECT_DOUBLE_EQ(*MainScreen::GetInstance()->ratio, 1.0);

    int opened = 0;
    for (const ModuleInfo& module : ModuleTable::All()) {
        if (module.sceneName.isEmpty() || module.blocked)
            continue;
        // Web-page modules all open the one page scene.
        const QString scene = module.isGenericIFrame ? u"GenericIFrame"_qs : module.sceneName;
        if (Scenes::Instance()->UrlOf(scene).isEmpty()) {
            std::cout << "  no scene " << scene.toStdString() << " in this build\n";
            continue;
        }
        SCOPED_TRACE(scene.toStdString());
        ASSERT_TRUE(MainScreen::GetInstance()) << "a home screen to come back to";
        MainScreen::GetInstance()->EnterSection(module.id, module.isGenericIFrame, module.sceneName);
        const bool settled = app.AdvanceUntil(
            [&] {
                // A section that stands in place without sliding in is in once it is at rest and loaded.
                SectionBase* section = Section(scene);
                return section && (!*section->isStarting || *section->baseX == 0) && !SceneLoader::isLoading;
            },
            20s);
        EXPECT_TRUE(settled) << "the section comes in";
        // Its pictures and slides come to rest before the picture is taken.
        app.Advance(2s);
        const QString name = QStringLiteral("%1-%2").arg(module.id, 2, 10, QLatin1Char('0')).arg(module.sceneName);
        app.Snap(name, folder);
        EXPECT_EQ(CutTexts(Section(scene), phone.window.height()), QStringList{}) << "texts cut at the edges";
        opened += settled ? 1 : 0;
        if (Section(scene)) {
            app.Back();
            app.Advance(1s);
        }
        if (SectionBase* section = Section(scene))
            section->ExitSection(true, true);
        EXPECT_TRUE(app.AdvanceUntil([&] { return Section(scene) == nullptr; }, 5s)) << "the section can be left";
        app.Advance(1s);
    }
    EXPECT_GE(opened, 35) << "the sections were reached";
}

INSTANTIATE_TEST_SUITE_P(Phones, Sizes, testing::Values(Phone{"2400", {1080, 2400}}, Phone{"1700", {1080, 1700}}),
                         [](const testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });
