#include "core/sections/SectionBase.h"
#include "engine/Scenes.h"
#include "shell/home/MainScreen.h"
#include "support/HomeArrival.h"

#include <QQuickItem>

#include <gtest/gtest.h>

// A section covers the home: a tap on a part of it that no control of its own takes, above one of the home's
// controls, opens nothing of the home's beneath it.
TEST(SectionSheet, TapsOnASectionNeverReachTheHomeBeneath)
{
    Driver app(AdministratorHome());
    ArriveHome(app);
    MainScreen* home = MainScreen::GetInstance();
    QQuickItem* avatar = app.Find("CR");
    ASSERT_TRUE(avatar);
    const QPointF onAvatar = avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2));

    app.Tap("Transporte");
    ASSERT_TRUE(app.AdvanceUntil([] {
        auto* section = qobject_cast<SectionBase*>(Scenes::Instance()->Root("Transporte"));
        return section && !*section->isStarting;
    }));
    // The section's title stands where the home has its user's picture.
    app.TapAt(onAvatar);
    app.Advance(1s);
    EXPECT_FALSE(*home->isOpeningMiniUser);
    EXPECT_EQ(*home->miniUserMainPanel.alpha, 0) << "the user panel stays closed";
    app.Swipe({40, 900}, {900, 900});
    app.Advance(1s);
    EXPECT_FALSE(*home->isSideMenuOpen) << "the home's side menu stays closed";
    EXPECT_TRUE(app.Shows("Solicitar transporte"));
}
