#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/sections/SectionBase.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QJsonObject>
#include <QQuickItem>

#include <gtest/gtest.h>

// Faults that the random walk came upon, each replayed here as the few steps that show it.

namespace {

SectionBase* Section(const QString& scene)
{
    return qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene));
}

bool SlidIn(const QString& scene)
{
    return Section(scene) && !*Section(scene)->isStarting;
}

class RandomWalkFindings : public testing::Test {
protected:
    void SetUp() override { Device::UseTestForms(); }
    void TearDown() override
    {
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
};

} // namespace

// A notice for another module asks whether to leave the open section. A second tap on "Sí, salir" while the
// question fades away opened the notice's module twice, and the copy beneath stayed loaded under the home once the
// user had left the one on top.
TEST_F(RandomWalkFindings, ANoticeAnsweredTwiceOpensItsModuleOnce)
{
    Driver app(AdministratorHome());
    ArriveHome(app);
    app.Tap(u"EPP"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return SlidIn(u"EPP"_qs); }, 5s));

    TestDevice::push()->deliver(u"Noticias"_qs, u"Nueva noticia del rajo"_qs,
                                QJsonObject{{u"id_modulo"_qs, 5}, {u"id_item"_qs, u"-1"_qs}});
    ASSERT_TRUE(app.AdvanceUntil([] { return *TestDevice::push()->noticeShown; }, 2s));
    app.Advance(0.3s);
    app.Tap(u"Noticias"_qs);
    ASSERT_TRUE(app.WaitFor(u"Sí, salir"_qs, 2s));
    app.Advance(0.6s);
    // Where the button stands as the question shrinks away.
    const auto yes = [&app] {
        const QQuickItem* button = app.Find(u"Sí, salir"_qs);
        return button ? button->mapToScene(QPointF(button->width() / 2, button->height() / 2)) : QPointF(-1, -1);
    };
    app.TapAt(yes());
    app.Advance(0.15s);
    app.TapAt(yes());

    ASSERT_TRUE(app.AdvanceUntil([] { return SlidIn(u"Noticias"_qs) && !Section(u"EPP"_qs); }, 8s));
    app.Advance(2s);
    EXPECT_EQ(Scenes::Instance()->Loaded().count(u"Noticias"_qs), 1)
        << Scenes::Instance()->Loaded().join(u", ").toStdString();

    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return !Section(u"Noticias"_qs) && !SceneLoader::isLoading; }, 5s))
        << "left: " << Scenes::Instance()->Loaded().join(u", ").toStdString();
}
