#include "core/analytics/AnalyticsSettings.h"
#include "device/TestDevice.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QJsonObject>
#include <QTest>

namespace {

using StandIn::AnalyticsRecord;

// The value goes through QVariant, so the text 0 and the number 0 both read "event menu (login =
// 0)"; a test on this text cannot tell their types apart.
QString describe(const AnalyticsRecord& record)
{
    QString text = (record.kind == AnalyticsRecord::Kind::Screen ? u"screen "_qs : u"event "_qs) + record.name;
    if (record.hasParameter)
        text += u" ("_qs + record.parameterName + u" = "_qs + record.parameterValue.toVariant().toString() + u')';
    return text;
}

QStringList received(const Driver& app)
{
    QStringList all;
    for (const AnalyticsRecord& record : app.server().analytics())
        all.append(describe(record));
    return all;
}

/// The app up to its start scene; the sign-in is not needed here.
Driver::Options startOnly()
{
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/tests/Vacio.qml")}};
    return options;
}

/// The analytics client posts on its own connections, which answer in real time rather than on the app's clock.
bool waitForRecords(Driver& app, qsizetype count)
{
    return QTest::qWaitFor(
        [&] {
            // Each poll steps the app's clock by one frame, while qWaitFor lets real time pass for
            // the sockets, up to five seconds. More records than asked for also end the wait.
            app.Advance(Clock::FrameTime);
            return app.server().analytics().size() >= count;
        },
        5000);
}

} // namespace

TEST(Analytics, TheServicesHearOfTheStartTheSignInScreenAndEveryEventByName)
{
    Device::UseDesktopForms();
    Driver app(startOnly());
    ASSERT_TRUE(waitForRecords(app, 2));
    EXPECT_THAT(received(app), testing::UnorderedElementsAre("event menu (login = 0)", "screen Inicio Sesión"));
    EXPECT_TRUE(AnalyticsSettings::instance->app);

    AnalyticsSettings::Send(u"Noticias - "_qs, u"Rajo Norte cumple un año sin accidentes en ruta"_qs, 12);
    AnalyticsSettings::Send(u"Bien ZELTA - "_qs, u"Salud"_qs, u"Pausas activas en faena"_qs);
    AnalyticsSettings::Send(u"Mi Perfil - Datos editados"_qs);
    // The two start records had arrived before the sends, so they stay in front and mid(2) leaves
    // just the three new ones.
    ASSERT_TRUE(waitForRecords(app, 5));
    // Each event is a request of its own: they may arrive in any order.
    EXPECT_THAT(received(app).mid(2),
                testing::UnorderedElementsAre(
                    "event Noticias -  (Rajo Norte cumple un año sin accidentes en ruta = 12)",
                    "event Bien ZELTA -  (Salud = Pausas activas en faena)", "event Mi Perfil - Datos editados"));
}

TEST(Analytics, AClientThatIsNotReadyGetsNoMenuEventYetTakesLaterOnes)
{
    for (const auto readiness : {AnalyticsEvents::Readiness::Available, AnalyticsEvents::Readiness::Unavailable}) {
        const bool ready = readiness == AnalyticsEvents::Readiness::Available;
        SCOPED_TRACE(ready ? "available" : "unavailable");
        Device::UseTestForms();
        TestDevice::analytics()->readiness = readiness;
        Driver app(startOnly());
        app.Advance(0.5s);
        const QList<QJsonObject> menu{
            QJsonObject{{"name", "menu"}, {"parameter", QJsonObject{{"name", "login"}, {"value", "0"}}}}};
        EXPECT_EQ(TestDevice::analytics()->events, ready ? menu : QList<QJsonObject>{});
        EXPECT_EQ(AnalyticsSettings::instance->app != nullptr, ready);
        EXPECT_EQ(TestDevice::screenViews()->screens, QStringList{"Inicio Sesión"});

        AnalyticsSettings::Send(u"Indice UV"_qs);
        // Guards last(), which needs a non-empty list. In the unavailable round the list was empty
        // until now, so the event comes from this Send.
        ASSERT_FALSE(TestDevice::analytics()->events.isEmpty());
        EXPECT_EQ(TestDevice::analytics()->events.last(), (QJsonObject{{"name", "Indice UV"}}));
    }
}
