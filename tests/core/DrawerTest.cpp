#include "Cajon.h"

#include "core/ui/PanelDrag.h"
#include "engine/Scenes.h"
#include "support/Driver.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

TEST(Drawer, SlidesInOverItsVeilAndBackOutWhenTheVeilIsTapped)
{
    qmlRegisterType<CajonPrueba>("Pruebas", 1, 0, "CajonPrueba");
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Cajon.qml")}};
    Driver app(options);
    ASSERT_TRUE(app.WaitFor("Abrir menú"));
    auto* drawer = Scenes::Instance()->Root("Login")->findChild<PanelDrag*>("cajon");
    auto* owner = qobject_cast<CajonPrueba*>(Scenes::Instance()->Root("Login"));
    EXPECT_EQ(*drawer->maxPosition, 800);
    EXPECT_FALSE(app.Shows("Mis turnos"));

    app.Tap("Abrir menú");
    app.Advance(0.25s);
    EXPECT_GT(*drawer->position, 400); // ease-out: more than half the way in half the time
    EXPECT_LT(*drawer->position, 800);
    EXPECT_NEAR(*owner->sombra.alpha, 1 - *drawer->normalizedPosition, 1e-9);
    app.Advance(0.3s);
    EXPECT_EQ(*drawer->position, 800);
    EXPECT_EQ(*owner->sombra.alpha, 1);
    EXPECT_TRUE(app.Shows("Mis turnos"));
    app.Snap("menu-abierto", "core");

    app.TapAt(QPointF(950, 1500)); // the veil beside the menu
    app.Advance(0.55s);
    EXPECT_EQ(*drawer->position, 0);
    EXPECT_EQ(*owner->sombra.alpha, 0);
    EXPECT_FALSE(drawer->GetLockedStatus());
    EXPECT_FALSE(app.Shows("Mis turnos"));
}

namespace {

PanelDrag* OpenCajon(Driver& app)
{
    EXPECT_TRUE(app.WaitFor("Abrir menú"));
    return Scenes::Instance()->Root("Login")->findChild<PanelDrag*>("cajon");
}

Driver::Options CajonOptions()
{
    qmlRegisterType<CajonPrueba>("Pruebas", 1, 0, "CajonPrueba");
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Cajon.qml")}};
    return options;
}

} // namespace

TEST(Drawer, ALetGoHandleTakesTheTimeOfTheWayLeft)
{
    struct Case {
        const char* name;
        bool open;       // before the drag
        double offset;   // where the finger let go, from where it took the handle
        double end;      // where the handle comes to rest
        double duration; // after the let-go
    };
    const Case cases[] = {
        {"half out goes on open", false, 400, 800, 0.25},
        {"a short pull springs back shut", false, 160, 0, 0.1},
        {"a short push springs back open", true, -120, 800, 0.075},
        {"three quarters in goes on shut", true, -600, 0, 0.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(CajonOptions());
        PanelDrag* drawer = OpenCajon(app);
        ASSERT_TRUE(drawer);
        if (c.open) {
            app.Tap("Abrir menú");
            app.Advance(0.55s);
            ASSERT_EQ(*drawer->position, 800);
        }
        drawer->DragTo(c.offset);
        app.Advance(0.1s); // the finger rests before it lifts
        drawer->Release();
        app.Advance(Seconds(c.duration - 0.03));
        EXPECT_NE(*drawer->position, c.end);
        app.Advance(0.05s);
        EXPECT_EQ(*drawer->position, c.end);
        EXPECT_EQ(app.Shows("Mis turnos"), c.end > 0);
    }
}

TEST(Drawer, AnOpenDrawerKeepsToItsEndWhenItsTravelChanges)
{
    Driver app(CajonOptions());
    PanelDrag* drawer = OpenCajon(app);
    ASSERT_TRUE(drawer);
    QQuickItem* travel = drawer->mainCanvas();
    // Shut, it stays shut.
    travel->setWidth(900);
    EXPECT_EQ(*drawer->maxPosition, 900);
    EXPECT_EQ(*drawer->position, 0);

    // On its way out it heads for the new end and arrives when its movement was due to end.
    app.Tap("Abrir menú");
    app.Advance(0.2s);
    travel->setWidth(1000);
    EXPECT_TRUE(drawer->IsSliding());
    app.Advance(0.27s);
    EXPECT_LT(*drawer->position, 1000);
    app.Advance(0.05s);
    EXPECT_EQ(*drawer->position, 1000);

    // At rest it follows its end at once, both ways.
    travel->setWidth(1060);
    EXPECT_EQ(*drawer->position, 1060);
    travel->setWidth(700);
    EXPECT_EQ(*drawer->position, 700);
    EXPECT_EQ(*drawer->normalizedPosition, 0);
}
