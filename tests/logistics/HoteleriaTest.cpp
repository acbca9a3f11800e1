#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "logistics/lodging/ChatViewer.h"
#include "logistics/lodging/ElementoServicio.h"
#include "logistics/lodging/HoteleriaQNManager.h"
#include "logistics/lodging/NuevaSolicitud.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using StandIn::Fault;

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

    /// Scrolls the content up, as a thumb would, until `text` is on the screen.
    static void reveal(Driver& app, const QString& text)
    {
        for (int i = 0; i < 8 && !app.Find(text); ++i) {
            app.Swipe({540, 1500}, {540, 1000}, 0.4s);
            app.Advance(0.8s);
        }
        ASSERT_TRUE(app.Find(text)) << text.toStdString();
    }

    /// Advances until no request is in flight and the overlay has gone.
    static void settle(Driver& app)
    {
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

TEST_F(Lodging, ARequestGoesThroughTheFourStepsWithAPhoto)
{
    Driver app(options());
    app.server().fault("hoteleria/get_evaluar_calificacion.php", Fault::Says(R"({"solicitudes":[]})"));
    open(app);
    HoteleriaQNManager* section = Section();
    ASSERT_TRUE(section);
    NuevaSolicitud& wizard = section->scNuevaSolicitud;

    app.Tap("Nueva solicitud");
    settle(app);
    // The chain of eight: the floors and rooms asked first are those of the first pavilion and floor listed.
    EXPECT_EQ(app.server().last("hoteleria/get_usuario_info.php").body, "id_usuario=1");
    EXPECT_EQ(app.server().last("hoteleria/get_turnos.php").body, "id_usuario=1");
    EXPECT_EQ(app.server().last("hoteleria/get_teams.php").body, "id_turno=1");
    EXPECT_EQ(app.server().last("hoteleria/get_pisos.php").body, "id_pabellon=3");
    EXPECT_EQ(app.server().last("hoteleria/get_lista_habitaciones.php").body, "id_pabellon=3&piso=1");
    app.Snap("paso-1", "lodging");

    // Another pavilion asks its floors, then the rooms of its first floor; a floor then asks its rooms.
    reveal(app, "Ubicación del clóset");
    app.Tap("Pabellón Cóndor");
    app.Tap("Pabellón Vicuña");
    settle(app);
    EXPECT_EQ(app.server().last("hoteleria/get_pisos.php").body, "id_pabellon=5");
    EXPECT_EQ(app.server().last("hoteleria/get_lista_habitaciones.php").body, "id_pabellon=5&piso=1");
    app.Tap("1", 1); // the first "1" is the step indicator's
    app.Advance(0.3s);
    app.Snap("piso", "lodging");
    app.Tap("2", 1);
    settle(app);
    EXPECT_EQ(app.server().last("hoteleria/get_lista_habitaciones.php").body, "id_pabellon=5&piso=2");
    app.Tap("V-201");
    reveal(app, "V-202");
    app.Tap("V-202");
    settle(app);

    reveal(app, "Continuar");
    app.Tap("Continuar");
    settle(app);
    ASSERT_EQ(*wizard.step, 2);
    app.Snap("paso-2", "lodging");
    app.Tap("Aseo de habitación");
    settle(app);
    ASSERT_EQ(*wizard.step, 3);
    EXPECT_FALSE(*wizard.sigButton);
    app.Tap("Limpieza de baño");
    EXPECT_TRUE(*wizard.sigButton);
    app.Tap("Otro");
    EXPECT_FALSE(*wizard.sigButton) << "the own text needs three letters";
    app.TypeInto("Cuéntanos qué necesitas", "Cambiar cortina");
    EXPECT_TRUE(*wizard.sigButton);
    app.TypeInto("Detalle (opcional)", "La cortina del baño está rota.");

    reveal(app, "Foto 1");
    app.Tap("Foto 1");
    app.Advance(0.5s);
    app.Snap("fuente-foto", "lodging");
    app.Tap("Elegir de la galería");
    app.Advance(0.3s);
    QImage photo(800, 800, QImage::Format_RGB32);
    photo.fill(QColor(0x2E, 0x7F, 0x89));
    TestDevice::gallery()->choose(photo, "cortina.jpg");
    ASSERT_TRUE(app.WaitFor("Usar foto", 2s));
    app.Tap("Usar foto");
    ASSERT_TRUE(app.AdvanceUntil([&] { return !wizard.imagen0.tex->isNull(); }, 2s));
    app.Advance(0.5s);
    app.Snap("paso-3", "lodging");

    reveal(app, "Continuar");
    app.Tap("Continuar");
    settle(app);
    ASSERT_EQ(*wizard.step, 4);
    app.Snap("paso-4", "lodging");
    reveal(app, "Enviar solicitud");
    app.Tap("Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("¡Solicitud enviada!", 3s));
    app.Advance(0.5s);
    app.Snap("enviada", "lodging");

    const StandIn::RecordedRequest sent = app.server().last("hoteleria/post_crear_solicitud.php");
    const QJsonObject datos = Datos(sent);
    EXPECT_EQ(datos.keys().size(), 9);
    EXPECT_EQ(datos["id_usuario"].toInt(), 1);
    EXPECT_EQ(datos["id_turno"].toInt(), 1);
    EXPECT_EQ(datos["id_team"].toInt(), 1);
    EXPECT_EQ(datos["id_habitacion"].toInt(), 14) << "V-202";
    EXPECT_EQ(datos["id_cama"].toInt(), 1);
    EXPECT_EQ(datos["id_closet"].toInt(), 1);
    EXPECT_EQ(datos["detalle_solicitud"].toString(), "La cortina del baño está rota.");
    const QJsonArray servicios = datos["servicios"].toArray();
    ASSERT_EQ(servicios.size(), 2);
    EXPECT_EQ(servicios[0].toObject()["id_servicio"].toInt(), 2);
    EXPECT_EQ(servicios[0].toObject()["descripcion_servicio"].toString(), "");
    EXPECT_EQ(servicios[1].toObject()["nombre_servicio"].toString(), "Otro");
    EXPECT_EQ(servicios[1].toObject()["descripcion_servicio"].toString(), "Cambiar cortina");
    const QJsonArray fotos = datos["fotos_solicitud"].toArray();
    ASSERT_EQ(fotos.size(), 1);
    EXPECT_EQ(fotos[0].toObject()["formato"].toString(), "jpg");
    const QImage uploaded =
        QImage::fromData(QByteArray::fromBase64(fotos[0].toObject()["foto"].toString().toLatin1()), "JPG");
    EXPECT_EQ(uploaded.width(), 512);
    // The fields stand in the record's order.
    const QByteArray raw = sent.value("datos").toUtf8();
    EXPECT_TRUE(raw.startsWith(R"({"id_usuario":1,"id_turno":1,"id_team":1,"id_habitacion":14,)")) << raw.left(80).toStdString();
    EXPECT_EQ(wizard.textoCodigo->left(3), "HT-");

    app.Tap("Volver a Hotelería");
    app.Advance(1s);
    EXPECT_EQ(*section->nuevaSolicitudX, 1080);
}
