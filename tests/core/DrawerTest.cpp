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
