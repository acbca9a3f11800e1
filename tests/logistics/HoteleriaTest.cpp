#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "logistics/lodging/ChatViewer.h"
#include "logistics/lodging/ElementoServicio.h"
#include "logistics/lodging/HoteleriaQNManager.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

HoteleriaQNManager* Section()
{
    return qobject_cast<HoteleriaQNManager*>(Scenes::Instance()->Root("Hoteleria"));
}

QJsonObject Datos(const StandIn::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.value("datos").toUtf8()).object();
}

class Lodging : public testing::Test {
protected:
    void SetUp() override
    {
        Device::UseTestForms();
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override { ProfileManager::Clear(); }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/Velunda/Shell/home/Main.qml")}};
        return options;
    }

    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("Hotelería");
        ASSERT_TRUE(app.AdvanceUntil([] { return Section() != nullptr; }, 5s));
        for (int quiet = 0; quiet < 3;) {
            app.Advance(0.2s);
            quiet = Http::InFlight() == 0 ? quiet + 1 : 0;
        }
        app.Advance(0.6s);
    }
};

} // namespace

TEST(LodgingRules, TheNewMarkerShowsForZeroAndTrueOnly)
{
    const std::pair<const char*, bool> cases[] = {{"True", true}, {"0", true},     {"False", false},
                                                  {"1", false},   {"true", false}, {"", false}};
    for (const auto& [alerta, shown] : cases)
        EXPECT_EQ(ElementoServicio::MarkerShown(QString::fromLatin1(alerta)), shown) << alerta;
}

TEST(LodgingRules, OnlyAWholeImageElementIsAPicture)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {R"(<img src="fotos/b.jpg" alt="x">)", u"fotos/b.jpg"_qs},
        {"<img src='fotos/b.jpg' />", u"fotos/b.jpg"_qs},
        {R"(<IMG SRC="fotos/b.jpg" alt="x">)", std::nullopt},
        // Mentions without an element, and an element that ends at its quote, stay texts.
        {"the img has no src", std::nullopt},
        {R"(<img src="fotos/b.jpg")", std::nullopt},
    };
    for (const auto& [text, source] : cases)
        EXPECT_EQ(ChatViewer::ImageSource(QString::fromUtf8(text)), source) << text;
}

TEST_F(Lodging, OpensWithCountersAndAsksToRateTheFinishedRequests)
{
    Driver app(options());
    open(app);
    HoteleriaQNManager* section = Section();
    ASSERT_TRUE(section);
    EXPECT_EQ(*section->scMisSolicitudes.numeroContadorActivas, "2");
    EXPECT_EQ(*section->scMisSolicitudes.numeroContadorFinalizadas, "3");
    EXPECT_TRUE(*section->scMisSolicitudes.iconoActivo);
    // Two requests wait for a rating: the questionnaire slid in with the first.
    EXPECT_EQ(*section->evalueSolicitudX, 0);
    EXPECT_EQ(section->scEvalueSolicitud.queue.size(), 2);
    app.Snap("rating", "lodging");
    app.Tap("Casco 4 de Rapidez");
    app.Tap("Casco 2 de Rapidez");
    app.Tap("Enviar evaluación");
    ASSERT_TRUE(app.WaitFor("¡Gracias por tu evaluación!", 3s));
    const QJsonObject sent = Datos(app.server().last("hoteleria/post_calificarsolicitud.php"));
    EXPECT_EQ(sent["id_usuario"].toInt(), 1);
    EXPECT_EQ(sent["calificaciones"].toArray()[0].toObject()["puntuacion"].toInt(), 2);
    EXPECT_EQ(sent["calificaciones"].toArray()[1].toObject()["puntuacion"].toInt(), 0);
    app.Tap("Continuar");
    app.Advance(1s);
    app.Tap("Enviar evaluación");
    ASSERT_TRUE(app.WaitFor("¡Gracias por tu evaluación!", 3s));
    app.Tap("Continuar");
    app.Advance(1s);
    EXPECT_EQ(*section->evalueSolicitudX, 1080);
    app.Snap("hub", "lodging");
    // The device back key does nothing in this section.
    app.Back();
    app.Advance(1s);
    EXPECT_EQ(app.TopScene(), "Hoteleria");
}
