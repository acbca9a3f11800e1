#include "core/sections/SceneLoader.h"
#include "core/sections/SectionBase.h"
#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QJsonObject>
#include <QQuickItem>

#include <gtest/gtest.h>

using StandIn::Fault;

namespace {

SectionBase* Section(const QString& scene)
{
    return qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene));
}

bool Busy()
{
    return GenericLoading::instance && *GenericLoading::instance->isEnabled;
}

/// Whether the home is back and usable: no section loaded, no cover left over it.
bool BackOnTheHome(Driver& app, const QString& scene)
{
    return app.AdvanceUntil([&] { return !Section(scene) && !SceneLoader::isLoading && !Busy(); }, 3s)
        && app.Find(u"Noticias"_qs) != nullptr;
}

/// Delivers a notice for the news and opens it over the section that is in, until its question whether to leave
/// stands still.
void OpenNewsNotice(Driver& app)
{
    TestDevice::push()->deliver(u"Noticias"_qs, u"Nueva noticia del rajo"_qs,
                                QJsonObject{{u"id_modulo"_qs, 5}, {u"id_item"_qs, u"-1"_qs}});
    ASSERT_TRUE(app.AdvanceUntil([] { return *TestDevice::push()->noticeShown; }, 2s));
    app.Advance(0.3s);
    app.Tap(u"Noticias"_qs);
    ASSERT_TRUE(app.WaitFor(u"Sí, salir"_qs, 2s));
    app.Advance(0.6s);
}

class WayOut : public testing::Test {
protected:
    void SetUp() override { Device::UseTestForms(); }
    void TearDown() override
    {
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
};

} // namespace

// Requests have no time-out, so a reply that never comes keeps whatever cover waits for it: the loader's spinner of
// a section's first load, or the busy indicator over a section that is in, here one whose own back key does
// nothing. The back key leaves in both cases (under the busy indicator once it has waited longer than a request
// with a time-out would), and the home takes taps again.
TEST_F(WayOut, TheBackKeyLeavesASectionWhoseReplyNeverComes)
{
    struct Case {
        const char* name;
        QString button;
        QString scene;
        QStringList never; ///< empty: every route
        bool slidIn;       ///< the section is in, under its busy indicator, rather than still behind the spinner
    };
    const QList<Case> cases{
        {"first load", u"Noticias"_qs, u"Noticias"_qs, {}, false},
        {"busy indicator",
         u"EPP"_qs,
         u"EPP"_qs,
         {u"EPP/usuarios/get_contador_solicitudes_espera.php"_qs,
          u"EPP/jefe/get_contador_solicitudes_espera_jefe.php"_qs},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver app(AdministratorHome());
        ArriveHome(app);
        for (const QString& route : c.never)
            app.server().fault(route, Fault::Never());
        if (c.never.isEmpty())
            app.server().faultServices(Fault::Never());
        app.Tap(c.button);
        ASSERT_TRUE(app.AdvanceUntil([&] { return Section(c.scene) != nullptr; }, 5s));
        app.Advance(GenericLoading::LongestWait);
        if (c.slidIn) {
            ASSERT_TRUE(*Section(c.scene)->hasInit);
            ASSERT_TRUE(Busy());
        } else {
            ASSERT_FALSE(*Section(c.scene)->hasInit);
            ASSERT_TRUE(SceneLoader::isLoading);
        }
        app.Back();
        app.server().faultServices(std::nullopt);
        app.server().clearFaults();
        EXPECT_TRUE(BackOnTheHome(app, c.scene));
    }
}

// A reply whose body never ends is cut off at the limit of a reply: the section's first load fails as any failed
// request does, with the home's warning, and no spinner stays up.
TEST_F(WayOut, AFirstLoadThatNeverEndsFailsAsAnyFailedRequest)
{
    const QString list = u"noticia/get_lista_noticias_v2.php"_qs;
    Driver app(AdministratorHome());
    ArriveHome(app);
    app.server().fault(list, Fault::Endless());
    app.Tap(u"Noticias"_qs);
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.Shows(u"Ha ocurrido un problema.\nInténtelo nuevamente"_qs); }, 10s));
    app.Snap(u"respuesta-sin-fin"_qs, u"recorridos"_qs);
    EXPECT_TRUE(BackOnTheHome(app, u"Noticias"_qs));
    EXPECT_EQ(app.server().all(list).size(), 1);

    app.server().clearFaults();
    app.Advance(4s);
    app.Tap(u"Noticias"_qs);
    EXPECT_TRUE(app.AdvanceUntil([] { return Section(u"Noticias"_qs) && !*Section(u"Noticias"_qs)->isStarting; }, 8s));
}

// The question whether to leave for a notice's module stands above the busy indicator of the section that waits,
// and its answer takes the user there.
TEST_F(WayOut, ANoticeOverABusySectionCanBeAnswered)
{
    Driver app(AdministratorHome());
    ArriveHome(app);
    app.server().fault(u"EPP/usuarios/get_contador_solicitudes_espera.php"_qs, Fault::Never());
    app.server().fault(u"EPP/jefe/get_contador_solicitudes_espera_jefe.php"_qs, Fault::Never());
    app.Tap(u"EPP"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Section(u"EPP"_qs) && !*Section(u"EPP"_qs)->isStarting; }, 5s));
    ASSERT_TRUE(Busy());

    ASSERT_NO_FATAL_FAILURE(OpenNewsNotice(app));
    EXPECT_TRUE(app.Shows(u"Se cambiará la sección actual.\n¿Desea salir de la actual?"_qs));
    app.Snap(u"aviso-sobre-espera"_qs, u"recorridos"_qs);
    app.Tap(u"Sí, salir"_qs);
    EXPECT_TRUE(app.AdvanceUntil(
        [] { return !Section(u"EPP"_qs) && Section(u"Noticias"_qs) && !*Section(u"Noticias"_qs)->isStarting; }, 8s));
}

// A second tap on "Sí, salir" while the question fades away opens the notice's module once: a second copy would
// stay loaded beneath the home once the user had left the one on top.
TEST_F(WayOut, ANoticeAnsweredTwiceOpensItsModuleOnce)
{
    Driver app(AdministratorHome());
    ArriveHome(app);
    app.Tap(u"EPP"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Section(u"EPP"_qs) && !*Section(u"EPP"_qs)->isStarting; }, 5s));

    ASSERT_NO_FATAL_FAILURE(OpenNewsNotice(app));
    // Where the button stands as the question shrinks away.
    const auto yes = [&app] {
        const QQuickItem* button = app.Find(u"Sí, salir"_qs);
        return button ? button->mapToScene(QPointF(button->width() / 2, button->height() / 2)) : QPointF(-1, -1);
    };
    app.TapAt(yes());
    app.Advance(0.15s);
    app.TapAt(yes());

    ASSERT_TRUE(app.AdvanceUntil(
        [] { return !Section(u"EPP"_qs) && Section(u"Noticias"_qs) && !*Section(u"Noticias"_qs)->isStarting; }, 8s));
    app.Advance(2s);
    EXPECT_EQ(Scenes::Instance()->Loaded().count(u"Noticias"_qs), 1)
        << Scenes::Instance()->Loaded().join(u", ").toStdString();
    app.Back();
    EXPECT_TRUE(BackOnTheHome(app, u"Noticias"_qs)) << Scenes::Instance()->Loaded().join(u", ").toStdString();
}
