#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/sections/SectionBase.h"
#include "core/web/GenericIFrameManager.h"
#include "corporate/clubnardel/ClubNardelManager.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Server.h"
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

/// Fills the administrator's record from her row in the stand-in, as her sign-in would, so that the sections show
/// her own position, phone and mail.
void FillFromStandIn(Driver& app)
{
    const QVariantMap row = app.server().db().row("SELECT * FROM personas_detalle WHERE id = 1");
    ProfileData profile;
    profile.id = 1;
    profile.privilegio = 1;
    profile.nombres = {row["primer_nombre"].toString(), row["segundo_nombre"].toString()};
    profile.apellidos = {row["apellido_paterno"].toString(), row["apellido_materno"].toString()};
    profile.rut = row["rut"].toString() + u'-' + row["dv"].toString();
    profile.fono = row["telefono"].toString();
    profile.mail = row["correo"].toString();
    profile.cargo = row["cargo"].toString();
    profile.sociedad = row["gerencia"].toString();
    profile.lugar = row["lugar"].toString();
    profile.turno = row["id_turno"].toInt();
    profile.turnoName = row["turno"].toString();
    profile.genero = row["genero"].toString();
    profile.id_cargo_epp = row["id_cargo"].toInt();
    profile.nombre_cargo_epp = row["cargo"].toString();
    profile.id_area_epp = row["id_gerencia"].toInt();
    profile.nombre_area_epp = row["gerencia"].toString();
    ProfileManager::SetProfileData(profile);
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
    FillFromStandIn(app);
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
        // As its button does, a web-page module hands over its address and title first.
        if (module.isGenericIFrame)
            GenericIFrameManager::SetParameters(module.url, module.titleScene);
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

namespace {

/// The scrolled offset of the list named `name` in a scene.
double Scrolled(const QString& scene, const char* name)
{
    QQuickItem* root = Scenes::Instance()->Root(scene);
    QQuickItem* list = root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    return list ? list->property("contentY").toDouble() : -1;
}

} // namespace

// On a phone too short for them, the club list and a club's information both scroll under the finger.
TEST(SizesShort, TheClubListsScroll)
{
    Driver app(AdministratorHome({1080, 1400}));
    ArriveHome(app);
    MainScreen::GetInstance()->EnterSection(41, false, u"ClubNardel"_qs);
    ASSERT_TRUE(app.WaitFor(u"Natación"_qs, 10s));
    app.Advance(2s);
    app.Swipe({540, 1200}, {540, 500}, 0.4s);
    app.Advance(1s);
    EXPECT_GT(Scrolled(u"ClubNardel"_qs, "clubes"), 100) << "the list of clubs";
    app.Snap(u"clubes-desplazados"_qs, u"sizes-1400"_qs);
    // What scrolls out goes under the header; unclipped, the software renderer left stale strips of it behind.
    QQuickItem* clubes = Scenes::Instance()->Root(u"ClubNardel"_qs)->findChild<QQuickItem*>(u"clubes"_qs);
    EXPECT_TRUE(clubes && clubes->clip());

    auto* section = qobject_cast<ClubNardelManager*>(Scenes::Instance()->Root(u"ClubNardel"_qs));
    ASSERT_TRUE(section);
    app.Tap(u"Natación"_qs);
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isInfoPanel && !*section->isAnimating; }, 3s));
    app.Advance(1s);
    app.Swipe({540, 800}, {540, 300}, 0.4s);
    app.Advance(1s);
    EXPECT_GT(Scrolled(u"ClubNardel"_qs, "club"), 100) << "a club's information";
    app.Snap(u"club-desplazado"_qs, u"sizes-1400"_qs);
    ProfileManager::Clear();
}

// A web-page module without an address says so, under its title, instead of showing a blank page.
TEST(SizesShort, AWebPageModuleWithoutAnAddressSaysSo)
{
    Driver app(AdministratorHome({1080, 1920}));
    ArriveHome(app);
    GenericIFrameManager::SetParameters(QString(), u"Intranet"_qs);
    MainScreen::GetInstance()->EnterSection(44, true, u"GenericIFrame"_qs);
    EXPECT_TRUE(app.WaitFor(u"Esta sección no tiene una página que mostrar."_qs, 10s));
    EXPECT_TRUE(app.Shows(u"Intranet"_qs));
    app.Snap(u"44-sin-direccion"_qs, u"sizes-1920"_qs);
    ProfileManager::Clear();
}

// A push notice that arrives over a section leaves its back arrow uncovered, and the arrow takes the tap. (The lodging
// section opens on a pending evaluation that has no way back of its own, so only the arrow's place is checked there.)
TEST(SizesShort, APushNoticeLeavesTheWayBack)
{
    Driver app(AdministratorHome({1080, 1920}));
    ArriveHome(app);
    struct Case {
        int id;
        const char* scene;
        bool tapBack;
    };
    for (const Case& c : {Case{21, "PreguntasFrecuentes", true}, Case{6, "Hoteleria", false}}) {
        const QString scene = QString::fromLatin1(c.scene);
        SCOPED_TRACE(c.scene);
        MainScreen::GetInstance()->EnterSection(c.id, false, scene);
        ASSERT_TRUE(app.AdvanceUntil([&] { return Section(scene) && *Section(scene)->baseX == 0; }, 10s));
        app.Advance(2s);
        TestDevice::push()->deliver(u"Seguridad"_qs, u"Simulacro de evacuación a las 10:00 en la planta."_qs);
        ASSERT_TRUE(app.AdvanceUntil([] { return *TestDevice::push()->noticeShown; }, 2s));
        app.Advance(0.3s);
        app.Snap(u"aviso-sobre-"_qs + scene, u"sizes-1920"_qs);
        QQuickItem* back = app.Find(u"Volver"_qs);
        QQuickItem* notice = app.Find(u"Seguridad"_qs);
        ASSERT_TRUE(back && notice);
        const QRectF backBox = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
        const QRectF noticeBox = notice->mapRectToScene(QRectF(0, 0, notice->width(), notice->height()));
        EXPECT_FALSE(backBox.intersects(noticeBox)) << "the notice covers the back arrow";
        if (c.tapBack) {
            app.Tap(u"Volver"_qs);
            EXPECT_TRUE(app.AdvanceUntil([&] { return Section(scene) == nullptr; }, 5s)) << "back leaves the section";
            EXPECT_TRUE(*TestDevice::push()->noticeShown) << "the tap went to the arrow, not the notice";
        } else if (SectionBase* section = Section(scene)) {
            section->ExitSection(true, true);
            EXPECT_TRUE(app.AdvanceUntil([&] { return Section(scene) == nullptr; }, 5s));
        }
        TestDevice::push()->dismissNotice();
        app.Advance(1s);
    }
    ProfileManager::Clear();
}
