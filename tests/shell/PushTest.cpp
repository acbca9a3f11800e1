/*
 * Takes the push composer through its two steps, the audience and then the tile with the text, and
 * compares the form that reaches the server with the choices made. The fixture stores an
 * administrator, starts the app and offers Open for the way from the home to the first step and
 * Compose for the second step and the sending. PushManager::instance is set while the section
 * opens, so Open has to come before it is read. The summary test needs none of this and works on a
 * PushManager of its own.
 */
#include "AwaitWarning.h"
#include "support/HomeArrival.h"

#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Form.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/push/PushManager.h"
#include "support/Driver.h"
#include "support/Printers.h"

using namespace StandIn;

namespace {

// How many analytics events of this name the app has sent.
qsizetype SentEvents(const QString& name)
{
    return std::ranges::count_if(TestDevice::analytics()->events,
                                 [&](const QJsonObject& event) { return event.value(u"name"_qs).toString() == name; });
}

/// The composer opened from the real home screen by its button, for a signed-in administrator.
class PushComposer : public testing::Test {
protected:
    PushComposer()
        : app([] {
            // The profile is stored inside the expression that initialises app, so it is in place
            // before the Driver is constructed. In the constructor's body it would come too late.
            ProfileManager::Clear();
            ProfileData profile;
            profile.id = 1;
            profile.nombres = {u"Valentina"_qs, u"Isabel"_qs};
            profile.apellidos = {u"Morales"_qs, u"Soto"_qs};
            profile.privilegio = 1;
            ProfileManager::SetProfileData(profile);
            ProfileManager::SetModulos(u"{\"modulos\":[5,36]}"_qs);
            Driver::Options options;
            options.scenes = {{u"Login"_qs, QUrl(u"qrc:/Velunda/Shell/home/Main.qml"_qs)}};
            return options;
        }())
    {
    }
    // Empties the shared store, so that a later test does not find this administrator signed in.
    ~PushComposer() override { ProfileManager::Clear(); }

    void Open()
    {
        ArriveHome(app);
        app.Tap(u"Alerta push"_qs);
        ASSERT_TRUE(app.WaitFor(u"Siguiente"_qs));
        // The caption can be there while the composer is still starting, so the starting flag is
        // awaited as well. The instance is tested before it is used.
        ASSERT_TRUE(
            app.AdvanceUntil([] { return PushManager::instance && !PushManager::instance->isStartingValue(); }));
    }

    // Writes the alert on the second step and sends it.
    void Compose(const QString& tile, const QString& text)
    {
        // Expects the first step with an audience already chosen, since Siguiente is not enabled
        // before that. The pause lets the second step arrive before its tiles are tapped.
        app.Tap(u"Siguiente"_qs);
        app.Advance(0.6s);
        app.Tap(tile);
        app.TypeInto(u"Texto del aviso"_qs, text).PressKey(Qt::Key_Return);
        app.Tap(u"Enviar alerta"_qs);
    }

    Driver app;
};

} // namespace

TEST_F(PushComposer, SendsToEverybody)
{
    Open();
    app.Snap(u"destinatarios"_qs, u"Push"_qs);
    EXPECT_FALSE(PushManager::instance->nextEnabledValue()) << "nothing chosen yet";
    app.Tap(u"Todos"_qs);
    Compose(u"Seguridad"_qs, u"Simulacro de evacuación a las 11:00"_qs);
    ASSERT_TRUE(app.WaitFor(u"La alerta PUSH ha\nsido enviada con éxito"_qs));
    app.Advance(0.6s);
    app.Snap(u"enviada"_qs, u"Push"_qs);
    // The body is compared whole, so the order of the fields counts too. Everybody is sent as 0
    // for both the management and the work place.
    const Form expected{{u"id_modulo"_qs, u"15"_qs},
                        {u"id_gerencia"_qs, u"0"_qs},
                        {u"id_lugar_trabajo"_qs, u"0"_qs},
                        {u"titulo"_qs, u"Seguridad"_qs},
                        {u"texto"_qs, u"Simulacro de evacuación a las 11:00"_qs}};
    EXPECT_EQ(app.server().last(u"notificationPush/post_generic_push.php"_qs).body, expected.encoded());
    EXPECT_EQ(PushManager::instance->targetTextValue(), u"<line-indent=17.5%>Todos"_qs);
    EXPECT_EQ(SentEvents(u"Alerta Push - Push enviado"_qs), 1);

    // Every colleague gets it in the inbox; it can be sent again.
    EXPECT_EQ(app.server().db().scalar("SELECT count(*) FROM alertas_push_destinatarios").toInt(), 40);
    AwaitWarningClosed(app);
    app.Tap(u"Enviar alerta"_qs);
    ASSERT_TRUE(
        app.AdvanceUntil([&] { return app.server().all(u"notificationPush/post_generic_push.php"_qs).size() == 2; }));
}

// Each audience choice and what it sends.
TEST_F(PushComposer, SendsToTheChosenAudience)
{
    Open();
    // Both lists are requested while the section opens, before either button has been tapped.
    EXPECT_EQ(app.server().last(u"notificationPush/get_all_gerencias.php"_qs).body, "is_test=0");
    EXPECT_EQ(app.server().last(u"notificationPush/get_all_work_places.php"_qs).body, "is_test=0");
    app.Tap(u"Lugar de trabajo"_qs);
    ASSERT_TRUE(app.WaitFor(u"Faena Cerro Alto"_qs));
    app.Advance(0.5s);
    app.Snap(u"lugares"_qs, u"Push"_qs);
    const PushManager& composer = *PushManager::instance;
    // With a height of 0 the expected list height would be 0 as well and the comparison would
    // prove nothing. The list scales with the screen: at a height of 960 it would be half of
    // baseSize.
    ASSERT_GT(composer.rectHeight, 0);
    EXPECT_DOUBLE_EQ(composer.lugares.BotonListDropdown()->listHeightValue(),
                     MainPushDrowdown::baseSize * composer.rectHeight / 1920)
        << "the list keeps its share of the screen";
    EXPECT_EQ(composer.todos.BotonListDropdown(), nullptr) << "everybody has no list";
    app.Tap(u"Faena Cerro Alto"_qs);
    EXPECT_TRUE(app.Shows(u"Faena Cerro Alto"_qs)) << "the button shows the choice";
    app.Tap(u"Siguiente"_qs);
    app.Advance(0.6s);
    // The management was not chosen, so the summary names all of them and the form below carries
    // id_gerencia 0.
    EXPECT_EQ(PushManager::instance->targetTextValue(), u"<line-indent=22%>Faena Cerro Alto, Todas las direcciones"_qs);
    app.Snap(u"mensaje"_qs, u"Push"_qs);
    EXPECT_FALSE(PushManager::instance->sendEnabledValue()) << "no tile and no text yet";
    app.Tap(u"Ropa corporativa"_qs);
    app.TypeInto(u"Texto del aviso"_qs, u"Retiro de parkas en bodega"_qs).PressKey(Qt::Key_Return);
    app.Tap(u"Enviar alerta"_qs);
    ASSERT_TRUE(app.WaitFor(u"La alerta PUSH ha\nsido enviada con éxito"_qs));
    const RecordedRequest sent = app.server().last(u"notificationPush/post_generic_push.php"_qs);
    EXPECT_EQ(sent.value(u"id_lugar_trabajo"_qs), u"1"_qs);
    EXPECT_EQ(sent.value(u"id_gerencia"_qs), u"0"_qs);
    EXPECT_EQ(sent.value(u"titulo"_qs), u"Ropa corporativa"_qs) << "the <br> of the name becomes a blank";
    EXPECT_EQ(sent.value(u"id_modulo"_qs), u"7"_qs);
    // Null and not merely empty: the field is absent from this form, although the two list
    // requests carry it.
    EXPECT_TRUE(sent.value(u"is_test"_qs).isNull());
    AwaitWarningClosed(app);

    // Back to the first step: a management is added and the work place kept.
    app.Back();
    app.Advance(0.6s);
    app.Tap(u"Gerencia"_qs);
    ASSERT_TRUE(app.WaitFor(u"Gerencia Concentradora"_qs));
    app.Advance(0.5s);
    app.Tap(u"Gerencia Concentradora"_qs);
    app.Tap(u"Siguiente"_qs);
    app.Advance(0.6s);
    EXPECT_EQ(PushManager::instance->targetTextValue(),
              u"<line-indent=22%>Faena Cerro Alto, Dirección Gerencia Concentradora"_qs);
    // Two presses are needed: the first returns to the audience step, the second closes the
    // section. The scene unloads with a delay, so its absence is awaited.
    app.Back();
    app.Advance(0.6s);
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !Scenes::Instance()->Loaded().contains(u"Push"_qs); }));
}

// The summary of the second step for each choice; a server's name is only text, braces and all.
TEST(PushAudience, SummarisesTheChoice)
{
    struct Case {
        QList<std::tuple<int, int, QString>> choices; // button, entry id, name
        QString summary;
    };
    // Button 1 is the work place and button 2 the management. An entry with id 0 counts as no
    // restriction, so Todas reads the same as no choice. The last case chooses the management
    // first, yet the work place still leads the summary.
    const Case cases[] = {
        {{}, u"<line-indent=17.5%>Todos"_qs},
        {{{1, 3, u"Faena {0} Norte"_qs}}, u"<line-indent=22%>Faena {0} Norte, Todas las direcciones"_qs},
        {{{2, 7, u"Gerencia de {Personas}"_qs}},
         u"<line-indent=22%>Todas las sucursales, Dirección Gerencia de {Personas}"_qs},
        {{{1, 2, u"Planta"_qs}, {2, 0, u"Todas"_qs}}, u"<line-indent=22%>Planta, Todas las direcciones"_qs},
        {{{2, 3, u"Gerencia Concentradora"_qs}, {1, 1, u"Faena"_qs}},
         u"<line-indent=22%>Faena, Dirección Gerencia Concentradora"_qs},
    };
    for (const Case& c : cases) {
        // A new composer for each case, as a choice made earlier would otherwise remain in the
        // summary.
        PushManager push;
        for (const auto& [button, id, name] : c.choices)
            push.CategorySelected(button, id, name);
        EXPECT_EQ(push.TargetText(), c.summary) << c.summary.toStdString();
    }
}

TEST_F(PushComposer, AFailedSendKeepsTheAlert)
{
    Open();
    app.server().fault(u"notificationPush/post_generic_push.php"_qs, Fault::ServerError());
    app.Tap(u"Todos"_qs);
    Compose(u"Noticias"_qs, u"Nueva edición del boletín"_qs);
    ASSERT_TRUE(app.WaitFor(u"Ha ocurrido un problema.\nInténtelo nuevamente."_qs));
    // The text and the enabled button stay, so the alert can be sent again without writing it
    // anew. The analytics event belongs to a successful send and must not appear.
    EXPECT_EQ(PushManager::instance->pushTextValue(), u"Nueva edición del boletín"_qs);
    EXPECT_TRUE(PushManager::instance->sendEnabledValue());
    EXPECT_EQ(SentEvents(u"Alerta Push - Push enviado"_qs), 0);
}

// A tile whose module names a picture shows it; one whose picture cannot be had keeps its glyph and works.
TEST_F(PushComposer, ATileShowsThePictureItsModuleNames)
{
    const QString picture = u"/media/shell/push-seguridad.png"_qs;
    // The failing pass comes first. Both passes share one app and one server, so requests add up
    // from the first to the second.
    for (const bool reachable : {false, true}) {
        SCOPED_TRACE(reachable ? "picture served" : "picture fails");
        if (reachable)
            app.server().clearFaults();
        else
            app.server().fault(picture, Fault::ServerError());
        // Marks where this pass begins in the growing request list, so that the count below leaves
        // out pictures asked for earlier.
        const qsizetype before = app.server().requests().size();
        // Only the first pass has to arrive at the home. The second finds itself there already,
        // after the two back presses at the end of the first.
        if (!reachable)
            Open();
        else
            app.Tap(u"Alerta push"_qs);
        ASSERT_TRUE(app.WaitFor(u"Siguiente"_qs));
        ASSERT_TRUE(
            app.AdvanceUntil([] { return PushManager::instance && !PushManager::instance->isStartingValue(); }));
        app.Tap(u"Todos"_qs);
        app.Tap(u"Siguiente"_qs);
        app.Advance(0.6s);
        // The total is 1 after the first pass and 2 after the second, so the picture is asked for
        // again when the section is reopened.
        ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().all(picture).size() == (reachable ? 2 : 1); }));
        // Leaves time for requests by other tiles, which would raise the count above 1.
        app.Advance(0.5s);
        const auto media = std::count_if(app.server().requests().begin() + before, app.server().requests().end(),
                                         [](const RecordedRequest& r) { return r.path.startsWith(u"/media/"_qs); });
        EXPECT_EQ(media, 1) << "only the tile with an address asks for a picture";
        if (reachable)
            app.Snap(u"mensaje-con-imagen"_qs, u"Push"_qs);
        app.Tap(u"Seguridad"_qs);
        EXPECT_TRUE(PushManager::instance->isSectionSelected);
        app.Back();
        app.Advance(0.6s);
        app.Back();
        // The section must be gone before the next pass opens it, or the waits above could be met
        // by the old one.
        ASSERT_TRUE(app.AdvanceUntil([] { return !Scenes::Instance()->Loaded().contains(u"Push"_qs); }));
        app.Advance(1s);
    }
}
