/*
 * Drives the lodging section from the home screen against a test server: rating finished requests,
 * the four-step request wizard, request threads, queries and suggestions, and good practices.
 * Requests run in chains, where one reply starts the next, so the tests wait for a quiet network
 * before they look at recorded bodies or at the section's state. Two kinds of checks run side by
 * side: captions on the screen, and fields of the section object, which the tests reach through
 * Section. Opening normally brings up the rating questionnaire over the section; tests that need
 * the hub empty that reply first. The last test goes through failing and odd replies, with a new
 * app for each case.
 */
#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "logistics/lodging/ChatViewer.h"
#include "logistics/lodging/ConsultaYSugerenciaManager.h"
#include "logistics/lodging/DetalleMiSolicitud.h"
#include "logistics/lodging/ElementoServicio.h"
#include "logistics/lodging/HoteleriaQNManager.h"
#include "logistics/lodging/MisSolicitudes.h"
#include "logistics/lodging/NuevaConsultaSugerencia.h"
#include "logistics/lodging/NuevaSolicitud.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QUrl>

using StandIn::Fault;

namespace {

// Gives null while the section is not on the scene stack, which is how the tests wait for it to
// open and to be left. A visit creates the section anew, so a pointer from an earlier visit must
// not be used after leaving; ask again instead.
HoteleriaQNManager* Section()
{
    return qobject_cast<HoteleriaQNManager*>(Scenes::Instance()->Root("Hoteleria"));
}

// The section's posts carry one form field, datos, holding a JSON document. Text that does not
// parse gives an empty object, in which a missing number reads as 0 and a missing text as "".
// Tests that care about field order compare the raw text instead.
QJsonObject Datos(const StandIn::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.value("datos").toUtf8()).object();
}

class Lodging : public FromHome {
protected:
    // A fatal check in here ends only this helper, not the test that called it. Tests therefore
    // check Section() themselves before they use the pointer.
    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("Hotelería");
        ASSERT_TRUE(app.AdvanceUntil([] { return Section() != nullptr; }, 5s));
        // The section exists before its first replies are in. Counters, marks and the
        // questionnaire depend on those replies, so the helper also waits for the network and then
        // for the slide.
        for (int quiet = 0; quiet < 3;) {
            app.Advance(0.2s);
            quiet = Http::InFlight() == 0 ? quiet + 1 : 0;
        }
        app.Advance(0.6s);
    }

    /// Opens the section for a user with no finished request waiting to be rated, so that the hub shows.
    static void openWithNothingToRate(Driver& app)
    {
        // Has to be set before opening, because the section asks for the unrated requests as it
        // starts. An empty list keeps the questionnaire off the hub.
        app.server().fault("hoteleria/get_evaluar_calificacion.php", Fault::Says(R"({"solicitudes":[]})"));
        open(app);
    }

    /// Scrolls the content up, as a thumb would, until `text` is on the screen.
    static void reveal(Driver& app, const QString& text)
    {
        // Does nothing if the text is already there. Otherwise it drags by 500 units up to eight
        // times, and the pause after a drag lets the content come to rest, so that the position
        // found is the one a later tap hits.
        for (int i = 0; i < 8 && !app.Find(text); ++i) {
            app.Swipe({540, 1500}, {540, 1000}, 0.4s);
            app.Advance(0.8s);
        }
        ASSERT_TRUE(app.Find(text)) << text.toStdString();
    }

    /// Advances until no request is in flight and the overlay has gone.
    static void settle(Driver& app)
    {
        // Takes three quiet looks in a row, 0.2 s apart. A reply may start another request, as
        // when a pavilion's floors lead to the rooms of its first floor, and one look could fall
        // between the two. A request in flight sets the count back to zero.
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
    // The text is compared exactly: "True" shows the marker and "true" does not. Of the numbers
    // listed, "0" shows it and "1" does not, the reverse of a usual flag.
    const std::pair<const char*, bool> cases[] = {{"True", true}, {"0", true},     {"False", false},
                                                  {"1", false},   {"true", false}, {"", false}};
    for (const auto& [alerta, shown] : cases)
        EXPECT_EQ(ElementoServicio::MarkerShown(QString::fromLatin1(alerta)), shown) << alerta;
}

TEST(LodgingRules, OnlyAWholeImageElementIsAPicture)
{
    // A value is the address of the picture; nullopt means that the message is drawn as text.
    // Either kind of quote is accepted and other attributes may follow, but tag and attribute must
    // be in lower case and the element has to be closed.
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
    // The queue counts both requests, including the one already on the screen. That is why two
    // rounds of send and continue follow before the hub appears.
    EXPECT_EQ(section->scEvalueSolicitud.queue.size(), 2);
    app.Snap("rating", "lodging");
    // The second tap replaces the first, so the score sent is 2 and not 4 or 6. The other
    // criterion is left alone and goes out as 0.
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
    // The second questionnaire is sent without touching a score, so scores are not needed to send.
    app.Tap("Enviar evaluación");
    ASSERT_TRUE(app.WaitFor("¡Gracias por tu evaluación!", 3s));
    app.Tap("Continuar");
    app.Advance(1s);
    // 0 is the position over the section, and 1080 is where the questionnaire rests off the
    // screen, one page width away. Other pages of this section use the same two positions.
    EXPECT_EQ(*section->evalueSolicitudX, 1080);
    app.Snap("hub", "lodging");
    // The device back key does nothing in this section.
    app.Back();
    // The wait gives a wrongly started exit time to happen; checking at once would prove nothing.
    app.Advance(1s);
    EXPECT_EQ(app.TopScene(), "Hoteleria");
}

// The rating screen has no way out but its send: a send that is never answered fails after 10 s and can be sent
// again, instead of keeping the user there for good.
TEST_F(Lodging, ARatingSendThatIsNeverAnsweredFailsAndCanBeSentAgain)
{
    Driver app(options());
    open(app);
    HoteleriaQNManager* section = Section();
    ASSERT_TRUE(section);
    ASSERT_EQ(*section->evalueSolicitudX, 0);
    // The fault holds for one request. The first send hangs, and the second meets the normal reply
    // without anything having to be reset.
    app.server().fault("hoteleria/post_calificarsolicitud.php", Fault::Never().once());
    app.Tap("Casco 3 de Rapidez");
    app.Tap("Enviar evaluación");
    // The two waits enclose the limit of 10 s: nothing is shown after 9.5 s, and the message must
    // come within the next second.
    app.Advance(9.5s);
    EXPECT_FALSE(app.Shows("No se pudo enviar tu evaluación.\nInténtalo nuevamente."));
    ASSERT_TRUE(app.WaitFor("No se pudo enviar tu evaluación.\nInténtalo nuevamente.", 1s));
    app.Tap("Aceptar");
    app.Advance(0.5s);
    app.Tap("Enviar evaluación");
    ASSERT_TRUE(app.WaitFor("¡Gracias por tu evaluación!", 3s));
    const QJsonObject sent = Datos(app.server().last("hoteleria/post_calificarsolicitud.php"));
    // The score was tapped once, before the failed send. Finding 3 in the second post shows that
    // the failure kept it.
    EXPECT_EQ(sent["calificaciones"].toArray()[0].toObject()["puntuacion"].toInt(), 3);
}

// The questionnaire covers the whole section and the back key does nothing here: its own back arrow leaves the
// section, and the next visit asks for the ratings again.
TEST_F(Lodging, TheRatingCanBeLeftForTheHomeAndComesBackOnTheNextVisit)
{
    Driver app(options());
    open(app);
    ASSERT_TRUE(Section());
    ASSERT_EQ(*Section()->evalueSolicitudX, 0);
    app.Tap("Volver");
    // Leaving is animated, so the scene is polled until it is gone rather than checked right after
    // the tap.
    ASSERT_TRUE(app.AdvanceUntil([] { return Section() == nullptr; }, 5s)) << "the section is left";
    app.Advance(1s);
    EXPECT_TRUE(app.Shows("Hotelería")) << "the home is back";
    EXPECT_TRUE(app.server().all("hoteleria/post_calificarsolicitud.php").isEmpty()) << "nothing was rated";

    open(app);
    // Asks for the section again, since the one of the first visit is gone. As nothing was rated,
    // the server still lists both requests and the queue is 2 once more.
    ASSERT_TRUE(Section());
    EXPECT_EQ(*Section()->evalueSolicitudX, 0);
    EXPECT_EQ(Section()->scEvalueSolicitud.queue.size(), 2);
}

TEST_F(Lodging, ARequestGoesThroughTheFourStepsWithAPhoto)
{
    Driver app(options());
    openWithNothingToRate(app);
    HoteleriaQNManager* section = Section();
    ASSERT_TRUE(section);
    // A reference into the section object, good for as long as the section stays open.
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
    // The first tap is on the picker, which is captioned with its current choice; the second is on
    // the option in the opened list. The floor and room pickers below work the same way.
    app.Tap("Pabellón Cóndor");
    app.Tap("Pabellón Vicuña");
    settle(app);
    EXPECT_EQ(app.server().last("hoteleria/get_pisos.php").body, "id_pabellon=5");
    EXPECT_EQ(app.server().last("hoteleria/get_lista_habitaciones.php").body, "id_pabellon=5&piso=1");
    app.Tap("1", 1); // the first "1" is the step indicator's
    app.Advance(0.3s);
    app.Snap("piso", "lodging");
    // The index skips the step indicator here too, which has a "2" of its own.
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
    // A fatal check, because the captions tapped next exist on step 2 alone. The same holds for
    // the later checks of the step.
    ASSERT_EQ(*wizard.step, 2);
    app.Snap("paso-2", "lodging");
    // Picking a service moves on to step 3 by itself, without "Continuar".
    app.Tap("Aseo de habitación");
    settle(app);
    ASSERT_EQ(*wizard.step, 3);
    // sigButton tells whether the step may be left. It starts off, goes on with one marked
    // alternative, goes off when "Otro" is marked without a text, even though the bathroom
    // cleaning is still marked, and comes back once the text is typed.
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
    // Larger than what is sent: the upload is checked further down to be 512 wide, so this picture
    // has to be scaled from 800.
    QImage photo(800, 800, QImage::Format_RGB32);
    photo.fill(QColor(0x2E, 0x7F, 0x89));
    // Answers the gallery that the tap above opened, so it has to come after that tap.
    TestDevice::gallery()->choose(photo, "cortina.jpg");
    ASSERT_TRUE(app.WaitFor("Usar foto", 2s));
    app.Tap("Usar foto");
    // The picture reaches its slot some time after the tap. Going on sooner could send the request
    // without it.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !wizard.imagen0.tex->isNull(); }, 2s));
    app.Advance(0.5s);
    app.Snap("paso-3", "lodging");

    reveal(app, "Continuar");
    app.Tap("Continuar");
    settle(app);
    ASSERT_EQ(*wizard.step, 4);
    app.Snap("paso-4", "lodging");
    // The location editor starts as step 1 left it; what it saves goes into the request and the summary.
    app.Tap("Editar");
    app.Advance(0.5s);
    app.Snap("editar-ubicacion", "lodging");
    app.Tap("V-202", 1); // the editor's picker, over the summary's line
    app.Advance(0.3s);
    app.Tap("V-203");
    app.Tap("Guardar ubicación");
    app.Advance(0.5s);
    // The editor's choice has to reach the wizard's own field, because the post is built from
    // there: V-203 becomes id_habitacion 15 below.
    EXPECT_EQ(*wizard.habitacion, "V-203");
    reveal(app, "Enviar solicitud");
    app.Tap("Enviar solicitud");
    ASSERT_TRUE(app.WaitFor("¡Solicitud enviada!", 3s));
    app.Advance(0.5s);
    app.Snap("enviada", "lodging");

    const StandIn::RecordedRequest sent = app.server().last("hoteleria/post_crear_solicitud.php");
    const QJsonObject datos = Datos(sent);
    // Six ids, the detail, the services and the photos make nine. Counting the keys also catches a
    // field added by mistake, which checks on single names would miss.
    EXPECT_EQ(datos.keys().size(), 9);
    EXPECT_EQ(datos["id_usuario"].toInt(), 1);
    EXPECT_EQ(datos["id_turno"].toInt(), 1);
    EXPECT_EQ(datos["id_team"].toInt(), 1);
    EXPECT_EQ(datos["id_habitacion"].toInt(), 15) << "V-203";
    EXPECT_EQ(datos["id_cama"].toInt(), 1);
    EXPECT_EQ(datos["id_closet"].toInt(), 1);
    EXPECT_EQ(datos["detalle_solicitud"].toString(), "La cortina del baño está rota.");
    const QJsonArray servicios = datos["servicios"].toArray();
    // Services stand in the order they were marked. A listed one goes with an empty description,
    // while "Otro" carries the typed text in descripcion_servicio.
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
    // A parsed QJsonObject sorts its keys, so the order of the fields can only be seen in the raw
    // text.
    EXPECT_TRUE(raw.startsWith(R"({"id_usuario":1,"id_turno":1,"id_team":1,"id_habitacion":15,)"))
        << raw.left(80).toStdString();
    // The code comes from the reply to the post and is what the final page shows.
    EXPECT_EQ(wizard.textoCodigo->left(3), "HT-");

    app.Tap("Volver a Hotelería");
    app.Advance(1s);
    EXPECT_EQ(*section->nuevaSolicitudX, 1080);
}

TEST_F(Lodging, ARequestsThreadIsReadMarkedSeenAndAnswered)
{
    Driver app(options());
    openWithNothingToRate(app);
    HoteleriaQNManager* section = Section();
    ASSERT_TRUE(section);
    DetalleMiSolicitud& detalle = section->scMisSolicitudes.detalleActiva;

    // The hub loads the active list and then the finished one, as soon as the section opens and
    // before "Mis solicitudes" is tapped.
    EXPECT_EQ(app.server().all("hoteleria/get_lista_solicitudes.php").size(), 2);
    EXPECT_EQ(app.server().all("hoteleria/get_lista_solicitudes.php")[0].body, "id_usuario=1&tipo_solicitud=1");
    EXPECT_EQ(app.server().all("hoteleria/get_lista_solicitudes.php")[1].body, "id_usuario=1&tipo_solicitud=2");
    app.Tap("Mis solicitudes");
    settle(app);
    app.Snap("mis-solicitudes", "lodging");
    app.Tap("HT-2481");
    settle(app);
    EXPECT_EQ(app.server().last("hoteleria/get_datos_solicitud_activa.php").body, "id_solicitud=1");
    EXPECT_EQ(*detalle.titulo, "HT-2481");
    EXPECT_EQ(*detalle.puntosLista, QStringList({"Limpieza de baño", "Cambiar cortina"}));
    // The number of photos is known with the detail, while the pictures themselves load
    // afterwards. The wait below therefore looks at the second picture, and tests for an empty
    // list first so that at(1) is not reached too soon.
    EXPECT_EQ(*detalle.fotosShown, 2);
    EXPECT_TRUE(*detalle.iconoMensajeNuevo);
    ASSERT_TRUE(app.AdvanceUntil(
        [&] { return !detalle.imagenes->isEmpty() && !detalle.imagenes->at(1).value<QImage>().isNull(); }, 3s));
    app.Advance(0.3s);
    app.Snap("detalle", "lodging");

    // The messages tab marks the thread seen, with the request's own user.
    EXPECT_TRUE(app.server().all("hoteleria/post_insertarvistos_mensajessolicitud.php").isEmpty());
    // The dot belongs to the caption while there is an unseen message, so this tap also proves
    // that the mark is shown on the tab.
    app.Tap("Mensajes •");
    settle(app);
    EXPECT_EQ(Datos(app.server().last("hoteleria/post_insertarvistos_mensajessolicitud.php")),
              QJsonObject({{"id_usuario", 1}, {"id_solicitud", 1}}));
    // Oldest first on the screen (the server sends the newest first); the picture message is a picture row.
    const QVariantList rows = *detalle.elChats.rows;
    // A fatal check, because rows are read by index below. A row is not the same as a message:
    // times have rows of their own, as the sent message shows.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].toMap()["mensaje"].toString(), "Hola, ¿pueden pasar antes de las 19:00?");
    EXPECT_TRUE(rows[0].toMap()["mine"].toBool());
    EXPECT_EQ(rows[4].toMap()["kind"].toInt(), ChatViewer::Imagen);
    EXPECT_FALSE(rows[4].toMap()["mine"].toBool());
    app.Advance(1s);
    app.Snap("mensajes", "lodging");

    app.TypeInto("Escriba un mensaje", "Gracias, quedó impecable.");
    app.Tap("Enviar");
    settle(app);
    const QByteArray raw = app.server().last("hoteleria/post_crearmensaje_solicitud.php").value("datos").toUtf8();
    // Compared as raw text to fix the order of the fields, and to show that a message without a
    // photo still sends both photo fields, empty.
    EXPECT_EQ(
        raw,
        R"({"id_usuario":1,"id_solicitud":1,"mensaje":"Gracias, quedó impecable.","foto_mensaje":"","foto_formato":""})");
    // One sent message adds two rows, its text at index 6 and its time at index 7, which takes the
    // thread from 6 rows to 8.
    ASSERT_EQ(detalle.elChats.rows->size(), 8);
    EXPECT_EQ(detalle.elChats.rows->at(6).toMap()["mensaje"].toString(), "Gracias, quedó impecable.");
    EXPECT_EQ(detalle.elChats.rows->at(7).toMap()["mensaje"].toString(), ChatViewer::Now());
    EXPECT_EQ(*detalle.input, "");
    app.Snap("respondida", "lodging");

    // A send that fails keeps what was typed, draws nothing and says so.
    app.server().fault("hoteleria/post_crearmensaje_solicitud.php", Fault::ServerError());
    app.TypeInto("Escriba un mensaje", "¿A qué hora pasan?");
    app.Tap("Enviar");
    ASSERT_TRUE(app.WaitFor(HoteleriaQNManager::ErrorText, 3s));
    EXPECT_EQ(detalle.elChats.rows->size(), 8);
    EXPECT_EQ(*detalle.input, "¿A qué hora pasan?");
    EXPECT_TRUE(*detalle.enviarBtn);
}

TEST_F(Lodging, AQueryIsReadAnsweredAndANewSuggestionSent)
{
    Driver app(options());
    openWithNothingToRate(app);
    HoteleriaQNManager* section = Section();
    ASSERT_TRUE(section);
    ConsultaYSugerenciaManager& cys = section->scConsultaySugerencia;

    // Opening the section asks for the counters three times, with tipo_solicitud 0, 1 and 2 in
    // that order. The marks checked below come from these replies, before any list is loaded.
    const QList<StandIn::RecordedRequest> counters =
        app.server().all("hoteleria/get_contador_mensajes_consultasysugerencias.php");
    ASSERT_EQ(counters.size(), 3);
    EXPECT_EQ(counters[0].body, "id_usuario=1&tipo_solicitud=0");
    EXPECT_EQ(counters[1].body, "id_usuario=1&tipo_solicitud=1");
    EXPECT_EQ(counters[2].body, "id_usuario=1&tipo_solicitud=2");
    EXPECT_TRUE(*cys.iconoPendientes);
    EXPECT_TRUE(*cys.iconoConsultasPendientes);
    EXPECT_TRUE(*cys.iconoSugerenciasPendientes);

    app.Tap("Consultas y sugerencias");
    settle(app);
    EXPECT_EQ(app.server().last("hoteleria/get_asuntos_consultasysugerencias.php").body,
              "id_usuario=1&tipo_solicitud=0");
    // One request with tipo_solicitud 0 brings both kinds, and the section splits the reply into
    // two queries and one suggestion.
    ASSERT_EQ(cys.consultasInstanced->size(), 2);
    ASSERT_EQ(cys.sugerenciasInstanced->size(), 1);
    app.Snap("consultas", "lodging");

    // Opening the query with an unseen reply posts its seen mark, asks its thread and clears the queries' mark.
    app.Tap("¿Hasta qué hora funciona la lavandería?");
    settle(app);
    EXPECT_EQ(Datos(app.server().last("hoteleria/post_insertarvistos_mensajes_consultasugerencia.php")),
              QJsonObject({{"id_usuario", 1}, {"id_consulta_sugerencia", 1}}));
    EXPECT_EQ(app.server().last("hoteleria/get_mensajes_consultasugerencia.php").body, "id_consulta_sugerencia=1");
    // The two marks are independent: reading the query clears its own and leaves that of the
    // suggestions. The row's icon is cleared as well, without loading the list again.
    EXPECT_FALSE(*cys.iconoConsultasPendientes);
    EXPECT_TRUE(*cys.iconoSugerenciasPendientes);
    EXPECT_FALSE(cys.consultasInstanced->at(0).toMap()["icono"].toBool());
    EXPECT_TRUE(app.Shows("Los domingos atiende de 09:00 a 21:00."));
    // The thread shows its whole subject, cut nowhere.
    EXPECT_TRUE(app.Shows("Consulta"));
    // Find takes an index and gives null past the last match, which ends the loop. The subject can
    // stand in more than one place, so the matches are checked in turn; the count afterwards makes
    // sure that the loop ran at all.
    int subjects = 0;
    for (; QQuickItem* item = app.Find("¿Hasta qué hora funciona la lavandería?", subjects); ++subjects)
        EXPECT_FALSE(item->property("truncated").toBool()) << "match " << subjects;
    EXPECT_GT(subjects, 0);
    app.TypeInto("Escriba un mensaje", "¡Gracias!");
    app.Tap("Enviar");
    settle(app);
    EXPECT_EQ(
        app.server().last("hoteleria/post_crearmensaje_consultasugerencia.php").value("datos"),
        R"({"id_usuario":1,"id_consulta_sugerencia":1,"mensaje":"¡Gracias!","foto_mensaje":"","foto_formato":""})");
    EXPECT_TRUE(app.Shows("¡Gracias!"));
    app.Snap("consulta-hilo", "lodging");
    app.Tap("arrow_back");
    app.Advance(0.5s);

    // A new suggestion: sent only with a subject and a message, then the list is loaded again.
    app.Tap("Sugerencias •");
    app.Advance(0.3s);
    app.Tap("Nueva sugerencia");
    app.Advance(0.5s);
    EXPECT_TRUE(app.Shows("NUEVA SUGERENCIA"));
    // Subject and message are both needed: the button stays off with the subject alone and comes
    // on with the message.
    EXPECT_FALSE(*cys.nueva.enviarBtn);
    app.TypeInto("Asunto", "Horario del gimnasio");
    EXPECT_FALSE(*cys.nueva.enviarBtn);
    app.TypeInto("Mensaje", "Que abra también a las 05:00 para el turno de día.");
    EXPECT_TRUE(*cys.nueva.enviarBtn);
    app.Snap("nueva-sugerencia", "lodging");
    // Remembered just before the send, so that the check for exactly one more load does not depend
    // on how often the list was loaded earlier.
    const int listed = app.server().all("hoteleria/get_asuntos_consultasysugerencias.php").size();
    app.Tap("Enviar");
    settle(app);
    EXPECT_EQ(
        app.server().last("hoteleria/post_guardarnueva_consultasugerencia.php").value("datos"),
        R"({"id_usuario":1,"id_tipo":2,"asunto":"Horario del gimnasio","mensaje":"Que abra también a las 05:00 para el turno de día."})");
    EXPECT_FALSE(*cys.nueva.shown);
    EXPECT_EQ(app.server().all("hoteleria/get_asuntos_consultasysugerencias.php").size(), listed + 1);
    // The second suggestion comes from the list loaded again, so it is what the server holds and
    // not a row drawn from the form.
    EXPECT_EQ(cys.sugerenciasInstanced->size(), 2);
    app.Advance(0.5s);
    EXPECT_TRUE(app.Shows("Horario del gimnasio"));
    app.Snap("sugerencias", "lodging");
}

TEST_F(Lodging, WarningsTipsAndRulesOpenFromGoodPractices)
{
    Driver app(options());
    openWithNothingToRate(app);
    HoteleriaQNManager* section = Section();
    ASSERT_TRUE(section);
    BuenasPracticas& hub = section->scBuenasPracticas;

    app.Tap("Buenas prácticas");
    settle(app);
    // Entering good practices sends three requests: the seen state, the tips and the warnings. The
    // tips go without fields, as they are the same for every user.
    EXPECT_EQ(app.server().last("hoteleria/get_ver_vistos_advertencia.php").body, "id_usuario=1");
    EXPECT_EQ(app.server().last("hoteleria/get_tips_convivencia.php").body, "");
    EXPECT_EQ(app.server().last("hoteleria/get_lista_advertencias.php").body, "id_usuario=1");
    EXPECT_EQ(*hub.cantidadAdvertencias, "3");
    EXPECT_TRUE(*hub.iconoNuevaAdvertencia);
    EXPECT_TRUE(app.Shows("3 advertencias"));
    app.Snap("buenas-practicas", "lodging");

    // Tips open in the browser.
    app.Tap("Tips de convivencia");
    app.Advance(0.5s);
    app.Snap("tips", "lodging");
    app.Tap("Respeta el descanso del turno de noche");
    // A fatal check, because last() on an empty list is not allowed.
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_TRUE(TestDevice::links()->opened.last().toString().endsWith("logistics/hoteleria/tip-1.html"));
    app.Tap("arrow_back");
    app.Advance(0.5s);

    // The rules: their address comes from the web service.
    app.Tap("Reglamento");
    // The address has to arrive before the browser can open, hence settle here, where the tip
    // above needed a short wait and no request.
    settle(app);
    EXPECT_EQ(app.server().last("hoteleria/get_reglamento.php").body, "");
    EXPECT_TRUE(TestDevice::links()->opened.last().toString().endsWith("logistics/hoteleria/reglamento.html"));

    // A warning not yet seen shows its detail and posts its seen mark; one already seen posts nothing.
    app.Tap("Mis advertencias");
    app.Advance(0.5s);
    ASSERT_EQ(hub.listaBuenasPracticas.instancedPlantillas->size(), 3);
    // The icon marks a warning not yet seen: row 1 has it, row 0 does not.
    EXPECT_TRUE(hub.listaBuenasPracticas.instancedPlantillas->at(1).toMap()["icono"].toBool());
    EXPECT_FALSE(hub.listaBuenasPracticas.instancedPlantillas->at(0).toMap()["icono"].toBool());
    app.Snap("advertencias", "lodging");
    // The warning already seen is opened first, while no seen post exists yet. In the other order
    // the check for an empty record could not tell the two warnings apart.
    app.Tap("Ruido después de las 23:00");
    settle(app);
    EXPECT_TRUE(app.server().all("hoteleria/post_insertarvistos_advertencias.php").isEmpty());
    // This warning has no picture. An empty address has to be set even so, or the viewer could
    // show the picture of a warning opened before.
    EXPECT_EQ(*hub.advertenciaViewer.imagen, "");
    app.Tap("arrow_back");
    app.Advance(0.5s);
    app.Tap("Toalla en el pasillo");
    settle(app);
    EXPECT_EQ(app.server().last("hoteleria/post_insertarvistos_advertencias.php").value("datos"),
              R"({"id_usuario":1,"id_advertencia":2})");
    EXPECT_TRUE(
        app.Shows("Encontramos tu toalla colgada en la baranda del pasillo. Usa el colgador de la habitación."));
    app.Advance(1s);
    app.Snap("advertencia", "lodging");
}

// The faults mended in this section, each on a fresh app: a failure says so, keeps what was typed and lets nothing
// go to the wrong request; odd replies crash nothing and end the overlay.
TEST_F(Lodging, FailuresAreToldAndLoseNothing)
{
    struct Case {
        const char* name;
        // Runs before the section opens, so it can also change the replies to the requests sent on
        // opening.
        std::function<void(Driver&)> faults;
        // Runs once the section is open and quiet. It calls the section's own operations rather
        // than tapping, which keeps a case short and reaches states that the buttons would block.
        std::function<void(Driver&, HoteleriaQNManager&)> act;
    };
    // Builds a request on step 4 through the wizard's own operations.
    const auto requestReady = [](Driver& app, NuevaSolicitud& wizard) {
        // The order follows the wizard: load the lists, store step 1, load the services, open the
        // first one, mark its first alternative and store the marks. The result is a request with
        // exactly one service. The waits are needed because step 1 and the services are filled
        // from replies.
        wizard.IniciarNuevaSolicitud();
        settle(app);
        wizard.parte1.GuardarDatos();
        wizard.CargarServicios();
        settle(app);
        wizard.PegarServicioPreguntas(0);
        wizard.Clickeado(0);
        wizard.GuardarAlternativasMarcadas();
    };
    const Case cases[] = {
        {"a send reply without the new request's code is a failure",
         [](Driver& app) {
             // The reply arrives without an error and is valid JSON, but has no solicitud field.
             // Arrival alone must not count as success.
             app.server().fault("hoteleria/post_crear_solicitud.php", Fault::Says(R"({"message":"solicitud creada"})"));
         },
         [&](Driver& app, HoteleriaQNManager& section) {
             requestReady(app, section.scNuevaSolicitud);
             section.scNuevaSolicitud.EnviarNuevaSolicitud();
             settle(app);
             EXPECT_TRUE(*section.scNuevaSolicitud.falloAnim);
             EXPECT_FALSE(*section.scNuevaSolicitud.exitoAnim);
             // The marked service is still in the request, so a second send needs no new entries.
             EXPECT_EQ(section.scNuevaSolicitud.nuevaSolicitud.servicios.size(), 1) << "kept for another try";
         }},
        {"an empty code is a failure too",
         [](Driver& app) {
             app.server().fault("hoteleria/post_crear_solicitud.php", Fault::Says(R"({"solicitud":""})"));
         },
         [&](Driver& app, HoteleriaQNManager& section) {
             requestReady(app, section.scNuevaSolicitud);
             section.scNuevaSolicitud.EnviarNuevaSolicitud();
             settle(app);
             EXPECT_TRUE(*section.scNuevaSolicitud.falloAnim);
         }},
        {"an empty pavilion list asks the floors and rooms of pavilion 1, floor 1",
         [](Driver& app) {
             app.server().fault("hoteleria/get_pabellones.php", Fault::Says(R"({"pabellones":[]})"));
             // The floors fail on purpose as well: with neither list to choose from, the rooms are
             // still asked, for floor 1 of pavilion 1, and the chain reaches its end.
             app.server().fault("hoteleria/get_pisos.php", Fault::Garbage());
         },
         [](Driver& app, HoteleriaQNManager& section) {
             section.scNuevaSolicitud.IniciarNuevaSolicitud();
             settle(app);
             EXPECT_EQ(app.server().last("hoteleria/get_pisos.php").body, "id_pabellon=1");
             EXPECT_EQ(app.server().last("hoteleria/get_lista_habitaciones.php").body, "id_pabellon=1&piso=1");
             // A picker without options cannot be used, and the overlay still has to go, or it
             // would block the section.
             EXPECT_FALSE(*section.scNuevaSolicitud.parte1.iPabellon.usable);
             EXPECT_EQ(*section.overlayAlpha, 0);
         }},
        {"a contact save that fails keeps the shown phone and what was typed",
         [](Driver& app) { app.server().fault("hoteleria/post_editar_celu_correo.php", Fault::ServerError()); },
         [](Driver& app, HoteleriaQNManager& section) {
             NuevaSoliP1& p1 = section.scNuevaSolicitud.parte1;
             section.scNuevaSolicitud.IniciarNuevaSolicitud();
             settle(app);
             // Remembered before the save, because the shown phone may change only when the server
             // has accepted the new one.
             const QString shown = *p1.telefonoUsuario;
             p1.textoTelefono = u"+56 9 5555 0101"_qs;
             p1.EnviarTelefono();
             ASSERT_TRUE(app.WaitFor(HoteleriaQNManager::ErrorText, 3s));
             EXPECT_EQ(*p1.telefonoUsuario, shown);
             EXPECT_EQ(*p1.textoTelefono, "+56 9 5555 0101");
         }},
        {"a failed list request lowers the overlay and keeps the counters",
         [](Driver& app) { app.server().fault("hoteleria/get_lista_solicitudes.php", Fault::ServerError()); },
         [](Driver& app, HoteleriaQNManager& section) {
             settle(app);
             EXPECT_EQ(*section.overlayAlpha, 0);
             // "0" is what the counter held before any reply; the failed request has not
             // overwritten it.
             EXPECT_EQ(*section.scMisSolicitudes.numeroContadorActivas, "0");
             EXPECT_EQ(app.server().all("hoteleria/get_lista_solicitudes.php").size(), 1)
                 << "no finished list after a failed active one";
         }},
        {"a failed detail shows nothing of the request before and takes no message", [](Driver&) {},
         [](Driver& app, HoteleriaQNManager& section) {
             MisSolicitudes& lista = section.scMisSolicitudes;
             lista.CrearLista(true);
             // Fills the detail with a title, photos and a thread first. Without that, the empty
             // fields checked after the failure would prove nothing.
             lista.Abrir(1); // HT-2481, with photos and a thread
             settle(app);
             ASSERT_EQ(*lista.detalleActiva.titulo, "HT-2481");
             // Set after the first detail has loaded, so that only the second opening fails.
             app.server().fault("hoteleria/get_datos_solicitud_activa.php", Fault::Garbage());
             lista.Abrir(0);
             ASSERT_TRUE(app.WaitFor(HoteleriaQNManager::ErrorText, 3s));
             EXPECT_EQ(*lista.detalleActiva.titulo, "");
             EXPECT_EQ(*lista.detalleActiva.fotosShown, 0);
             EXPECT_TRUE(lista.detalleActiva.elChats.rows->isEmpty());
             EXPECT_FALSE(*lista.detalleActiva.canWrite);
             lista.detalleActiva.input = u"¿Sigue pendiente?"_qs;
             // Called directly, past the closed input, so the operation itself has to refuse.
             // Otherwise the message would go to the request opened before.
             lista.detalleActiva.EnviarComentario();
             settle(app);
             EXPECT_TRUE(app.server().all("hoteleria/post_crearmensaje_solicitud.php").isEmpty());
             EXPECT_EQ(*section.overlayAlpha, 0);
         }},
        {"a failed thread opens an empty conversation that takes no reply",
         [](Driver& app) { app.server().fault("hoteleria/get_mensajes_consultasugerencia.php", Fault::ServerError()); },
         [](Driver& app, HoteleriaQNManager& section) {
             ConsultaYSugerenciaManager& cys = section.scConsultaySugerencia;
             cys.CargarListaConSug();
             settle(app);
             // The first argument chooses the queries rather than the suggestions, the second is
             // the row in that list. The list has to be loaded first.
             cys.AbrirFila(true, 0);
             ASSERT_TRUE(app.WaitFor(HoteleriaQNManager::ErrorText, 3s));
             EXPECT_TRUE(*cys.modalChat.shown);
             EXPECT_TRUE(cys.modalChat.elChats.rows->isEmpty());
             EXPECT_FALSE(*cys.modalChat.canWrite);
         }},
        {"a reply to a query that fails keeps what was typed",
         [](Driver& app) {
             app.server().fault("hoteleria/post_crearmensaje_consultasugerencia.php", Fault::ServerError());
         },
         [](Driver& app, HoteleriaQNManager& section) {
             ConsultaYSugerenciaManager& cys = section.scConsultaySugerencia;
             cys.CargarListaConSug();
             settle(app);
             cys.AbrirFila(true, 0);
             settle(app);
             // The thread's own size is the measure here, so the case does not depend on how many
             // messages the server holds.
             const qsizetype rows = cys.modalChat.elChats.rows->size();
             cys.modalChat.input = u"¿Y los feriados?"_qs;
             cys.modalChat.EnviarComentario();
             ASSERT_TRUE(app.WaitFor(HoteleriaQNManager::ErrorText, 3s));
             EXPECT_EQ(cys.modalChat.elChats.rows->size(), rows);
             EXPECT_EQ(*cys.modalChat.input, "¿Y los feriados?");
             EXPECT_TRUE(*cys.modalChat.enviarBtn);
         }},
        {"a new query that fails keeps the form with what was typed",
         [](Driver& app) {
             app.server().fault("hoteleria/post_guardarnueva_consultasugerencia.php", Fault::ServerError());
         },
         [](Driver& app, HoteleriaQNManager& section) {
             NuevaConsultaSugerencia& form = section.scConsultaySugerencia.nueva;
             form.Iniciar(true);
             form.inputAsunto = u"Agua caliente"_qs;
             form.inputMensaje = u"No hay agua caliente en el pabellón Cóndor."_qs;
             form.Enviar();
             ASSERT_TRUE(app.WaitFor(HoteleriaQNManager::ErrorText, 3s));
             // The form closes on success, as the suggestion test shows; on failure it has to stay
             // open, since it holds the typed text.
             EXPECT_TRUE(*form.shown);
             EXPECT_EQ(*form.inputMensaje, "No hay agua caliente en el pabellón Cóndor.");
             settle(app);
             EXPECT_EQ(*section.overlayAlpha, 0);
         }},
        {"odd replies at the start crash nothing and end the overlay",
         [](Driver& app) {
             app.server().fault("hoteleria/get_evaluar_calificacion.php", Fault::Garbage());
             app.server().fault("hoteleria/get_contador_mensajes_consultasysugerencias.php", Fault::HtmlError());
             // Valid JSON, but a list where the section expects an object. With the garbage and
             // the HTML page above, the three replies are odd in different ways.
             app.server().fault("hoteleria/get_lista_solicitudes.php", Fault::Says("[]"));
         },
         [](Driver& app, HoteleriaQNManager& section) {
             settle(app);
             EXPECT_EQ(*section.overlayAlpha, 0);
             // A ratings reply that cannot be read leaves the questionnaire off the screen, just
             // as an empty list does.
             EXPECT_EQ(*section.evalueSolicitudX, 1080);
             EXPECT_FALSE(*section.scConsultaySugerencia.iconoPendientes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once for the whole test, so the loop calls it again to give
        // each case a fresh start. The Driver is created after it and is gone at the end of the
        // pass.
        SetUp();
        Driver app(options());
        // The default for the cases is a hub without ratings. It comes before the case's own
        // faults, so that the last case can put garbage in its place.
        app.server().fault("hoteleria/get_evaluar_calificacion.php", Fault::Says(R"({"solicitudes":[]})"));
        c.faults(app); // may change that too
        open(app);
        HoteleriaQNManager* section = Section();
        ASSERT_TRUE(section);
        c.act(app, *section);
        // Comes after the actions, so that warnings raised while a bad reply is handled fail the
        // case even when the checks on state pass.
        app.ExpectNoWarnings();
    }
}
