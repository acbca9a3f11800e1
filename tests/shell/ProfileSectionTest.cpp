/*
 * Works the profile section as a user would: changing phone, mail and password, taking or choosing
 * a picture, and leaving with the back key. Tests sign Camila in, bring the app to the home, open
 * the section, edit and save, in that order. They then compare the section's fields, the
 * ProfileManager store and what the server recorded. Edits wait in their input rows until a save
 * sends them one after another, so a save can succeed in part. Section() is null while the scene
 * is not loaded, so it may be dereferenced only after Open.
 */
#include "ExtrasFixture.h"
#include "core/photo/CustomCropper.h"
#include "core/photo/PhotoManager.h"
#include "support/HomeArrival.h"

#include "core/data/DataConverters.h"
#include "core/ui/PanelWarning.h"
#include "server/Fault.h"
#include "server/Passwords.h"
#include "shell/profile/MiPerfilManager.h"

#include <QJsonObject>
#include <QPainter>

namespace {

using ProfileJourney = ExtrasJourney;

// Looks the root up afresh at each call instead of keeping a pointer, so it turns null once the
// scene is unloaded. The tests rely on this to see that the section has closed; qobject_cast
// passes a null root through as null.
MiPerfilManager* Section()
{
    return qobject_cast<MiPerfilManager*>(Scenes::Instance()->Root("Profile"));
}

/// Camila as the sign-in leaves her in the store.
void SignInAsCamila()
{
    // These are the values a refused save must leave alone: the refusal test expects to find this
    // mail in the store again.
    ProfileData data;
    data.id = 1;
    data.nombres = {QStringLiteral("Camila"), QStringLiteral("Andrea")};
    data.apellidos = {QStringLiteral("Rojas"), QStringLiteral("Fuentes")};
    data.cargo = QStringLiteral("Jefa de turno");
    data.fono = QStringLiteral("+56 9 8123 4567");
    data.mail = QStringLiteral("camila.rojas@talvora.cl");
    data.privilegio = 3;
    ProfileManager::SetProfileData(data);
}

// Waits for isStarting to drop and not just for the scene to exist, so callers can tap at once. It
// has to return void, because ASSERT_TRUE leaves a function with a plain return.
void Open(Driver& app)
{
    ExtrasJourney::Home()->Open("Profile");
    ASSERT_TRUE(app.AdvanceUntil([] { return Section() && !*Section()->isStarting; }, 3s));
}

/// Types into a field as the user would: a tap on its caption, the text, and a tap on the next field, which ends
/// the editing.
void Type(Driver& app, ProfileInputObject& row, const QString& label, const QString& text, const QString& next)
{
    // Emptied first, so that the row ends up with the typed text alone and not mixed with its
    // present value.
    row.fieldText = QString();
    app.Tap(label);
    app.Type(text);
    app.Tap(next);
}

/// What a field holds once the user has typed `text` and left it.
void Enter(ProfileInputObject& row, const QString& text)
{
    // Goes past the keyboard and the change of focus that Type uses. Setting fieldText alone is
    // not the whole edit, so EndEditing is called here in place of the tap on another field.
    row.fieldText = text;
    row.EndEditing();
}

} // namespace

TEST_F(ProfileJourney, TheProfileChangesPhoneMailAndPasswordOneAfterAnother)
{
    SignInAsCamila();
    Driver app(Options());
    Arrive(app);
    Open(app);
    EXPECT_EQ(ProfileManager::instance, Section());
    EXPECT_TRUE(app.Shows("Camila Andrea Rojas Fuentes"));
    EXPECT_TRUE(app.Shows("Jefa de turno"));
    EXPECT_TRUE(app.Shows("+56 9 8123 4567"));
    app.Snap("view", "profile");

    // One button does both jobs: it reads Editar while viewing and Guardar while editing, so the
    // caption tapped also tells which mode the test expects.
    app.Tap("Editar");
    EXPECT_TRUE(*Section()->isEdit);
    EXPECT_TRUE(app.Shows("Guardar"));
    EXPECT_FALSE(*Section()->cargoInput.editMode); // the job title never becomes editable
    Type(app, Section()->fonoInput, "Teléfono", "+56 9 7654 3210", "Correo electrónico");
    // GetTextData gives the edit still waiting to be sent, while dataText, checked in the next
    // test, is the value in force. An empty result means the row has nothing to send.
    EXPECT_EQ(Section()->fonoInput.GetTextData(), "+56 9 7654 3210");
    Enter(Section()->mailInput, "c.rojas@talvora.cl");
    Enter(Section()->passInput, "Cobre2027");
    Enter(Section()->repePassInput, "Cobre2028");
    app.Snap("edit", "profile");

    // Different passwords: nothing is sent.
    app.Tap("Guardar");
    app.Advance(0.5s);
    EXPECT_TRUE(app.Shows("Las contraseñas no coinciden. Debe ingresar la misma en ambos campos"));
    // The mismatch holds back the phone and the mail too, so the passwords are compared before the
    // first request goes out.
    EXPECT_TRUE(app.server().all("post_actualizar_datos_perfil.php").isEmpty());
    EXPECT_TRUE(*Section()->isEdit);
    ASSERT_TRUE(WaitForWarningClosed(app));

    Enter(Section()->repePassInput, "Cobre2027");
    app.Tap("Guardar");
    ASSERT_TRUE(app.WaitFor("Los datos fueron cambiados con éxito", 3s));
    const auto fields = app.server().all("post_actualizar_datos_perfil.php");
    ASSERT_EQ(fields.size(), 2);
    // The body is form-encoded: the plus sign becomes %2B, a blank becomes + and the at sign %40.
    // The phone goes first as tipo=2, the mail second as tipo=3.
    EXPECT_EQ(fields[0].body, "is_test=0&id_usuario=1&tipo=2&dato=%2B56+9+7654+3210");
    EXPECT_EQ(fields[1].body, "is_test=0&id_usuario=1&tipo=3&dato=c.rojas%40talvora.cl");
    const auto password = app.server().last("login/post_actualizar_pass_usuario.php");
    EXPECT_EQ(password.value("estado"), "1");
    EXPECT_EQ(password.value("password"), DataConverters::EncodeBase64("Cobre2027", 3));
    EXPECT_TRUE(password.body.startsWith("is_test=0&id_usuario=1&estado=1&password="));
    EXPECT_TRUE(app.server().all("login/post_actualizar_foto_perfil.php").isEmpty());
    // Three changes were saved but two events are expected: the phone and the mail count, the
    // password does not.
    EXPECT_EQ(Events("Mi Perfil - Datos editados"), 2);
    app.Snap("saved", "profile");

    // Viewing again, with the changes in the store and on the server; the password rows are empty.
    EXPECT_FALSE(*Section()->isEdit);
    EXPECT_EQ(*Section()->editButtonText, "Editar");
    EXPECT_TRUE(app.Shows("+56 9 7654 3210"));
    EXPECT_EQ(ProfileManager::GetPhone(), "+56 9 7654 3210");
    EXPECT_EQ(ProfileManager::GetMail(), "c.rojas@talvora.cl");
    // The password rows must end up empty, or the next save would send the password again.
    EXPECT_EQ(*Section()->passInput.fieldText, "");
    EXPECT_EQ(Section()->repePassInput.GetTextData(), "");
    const QVariantMap row = app.server().db().row("SELECT telefono, correo, clave_hash FROM personas WHERE id = 1");
    EXPECT_EQ(row.value("telefono").toString(), "+56 9 7654 3210");
    EXPECT_EQ(row.value("correo").toString(), "c.rojas@talvora.cl");
    // The column holds a hash, so the new password is checked against it with Verify and not by
    // comparing text.
    EXPECT_TRUE(StandIn::Passwords::Verify(row.value("clave_hash").toByteArray(), "Cobre2027"));

    // A later phone change alone goes through without the mismatch warning.
    ASSERT_TRUE(WaitForWarningClosed(app));
    app.Tap("Editar");
    Enter(Section()->fonoInput, "+56 9 1111 2222");
    app.Tap("Guardar");
    ASSERT_TRUE(app.WaitFor("Los datos fueron cambiados con éxito", 3s));
    // Two from the first save and one for the new phone make 3. The password count stays at 1
    // because its rows were emptied.
    EXPECT_EQ(app.server().all("post_actualizar_datos_perfil.php").size(), 3);
    EXPECT_EQ(app.server().all("login/post_actualizar_pass_usuario.php").size(), 1);
    ASSERT_TRUE(WaitForWarningClosed(app));

    // Out of edit mode, the back key leaves at once.
    app.Back();
    EXPECT_EQ(ExtrasHome::calls.filter("close").size(), 1);
    // The close call is recorded at once, but the scene goes away only after a moment, so time has
    // to pass before Section() is null.
    app.Advance(0.6s);
    EXPECT_EQ(Section(), nullptr);
}

TEST_F(ProfileJourney, ASaveStopsAtTheFirstRefusalAndKeepsWhatWaits)
{
    SignInAsCamila();
    Driver app(Options());
    Arrive(app);
    Open(app);
    app.Tap("Editar");
    Enter(Section()->fonoInput, "+56 9 7654 3210");
    // The server refuses this value. The phone is sent before it and accepted, so the save ends
    // with one change made and one still waiting.
    Enter(Section()->mailInput, "camila.rojas");
    app.Tap("Guardar");
    ASSERT_TRUE(app.WaitFor("Ha ocurrido un problema. Inténtelo nuevamente", 3s));
    EXPECT_EQ(app.server().all("post_actualizar_datos_perfil.php").size(), 2);
    // The accepted phone has moved from the waiting edit into dataText, while the refused mail
    // still waits and the store keeps the old one.
    EXPECT_EQ(*Section()->fonoInput.dataText, "+56 9 7654 3210");
    EXPECT_EQ(Section()->fonoInput.GetTextData(), "");
    EXPECT_EQ(Section()->mailInput.GetTextData(), "camila.rojas");
    EXPECT_EQ(ProfileManager::GetPhone(), "+56 9 7654 3210");
    EXPECT_EQ(ProfileManager::GetMail(), "camila.rojas@talvora.cl");
    EXPECT_TRUE(*Section()->isEdit);
    // Caption and mode differ after a refusal: the button reads Editar although the section is
    // still in edit mode. The next tap therefore looks for Editar, and it saves.
    EXPECT_EQ(*Section()->editButtonText, "Editar");
    EXPECT_EQ(Events("Mi Perfil - Datos editados"), 1);
    app.Snap("refused", "profile");
    ASSERT_TRUE(WaitForWarningClosed(app));

    // The next press saves again, without repeating the phone.
    Enter(Section()->mailInput, "camila.r@talvora.cl");
    app.Tap("Editar");
    ASSERT_TRUE(app.WaitFor("Los datos fueron cambiados con éxito", 3s));
    const auto fields = app.server().all("post_actualizar_datos_perfil.php");
    // Phone, refused mail and corrected mail make 3; a repeated phone would make it 4. The fatal
    // check also guards the index 2 below.
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[2].value("tipo"), "3");
    ASSERT_TRUE(WaitForWarningClosed(app));

    // Saving with nothing changed sends nothing and still reports success.
    app.Tap("Editar");
    app.Tap("Guardar");
    ASSERT_TRUE(app.WaitFor("Los datos fueron cambiados con éxito", 3s));
    EXPECT_EQ(app.server().all("post_actualizar_datos_perfil.php").size(), 3);
}

TEST_F(ProfileJourney, APictureFromTheCameraIsShownAtOnceAndStoredOnlyWhenAccepted)
{
    struct Case {
        const char* name;
        // Without a value the server answers as usual; otherwise the fault is applied to the
        // upload alone.
        std::optional<StandIn::Fault> fault;
        bool stored;
    };
    const std::vector<Case> cases{
        {"accepted", std::nullopt, true},
        {"refused", StandIn::Fault::ServerError(), false},
        {"empty reply", StandIn::Fault::Empty(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over by hand: fixture first, then the profile, then the app, so that
        // the home already comes up with Camila signed in.
        SetUp();
        SignInAsCamila();
        Driver app(Options());
        Arrive(app);
        Open(app);
        // A portrait photo: a helmet on a tint ground, which the cropper frames as a square.
        QImage photo(900, 1200, QImage::Format_RGB32);
        photo.fill(QColor("#DCF0F2"));
        // The square sits in the middle: 90 + 720 + 90 = 900 across and 240 + 720 + 240 = 1200
        // down. The unnamed painter ends with this statement, so drawing is finished before the
        // camera gets the image.
        QPainter(&photo).drawImage(QRect(90, 240, 720, 720), QImage(":/Velunda/Design/art/casco.svg").scaled(720, 720));
        TestDevice::camera()->picture = photo;

        app.Tap("Editar");
        app.Tap("Cambiar foto");
        app.Advance(0.3s);
        EXPECT_TRUE(*Section()->isPhotoEdit);
        if (std::string(c.name) == "accepted")
            app.Snap("photo-panel", "profile");
        // The back key with the panel open closes only the panel.
        app.Back();
        app.Advance(0.3s);
        EXPECT_FALSE(*Section()->isPhotoEdit);
        EXPECT_TRUE(*Section()->isEdit);

        // Leads from edit mode with the photo panel closed to the open cropper, giving each panel
        // time to appear before the next tap. It returns the result instead of asserting, because
        // a fatal assertion here would leave only the lambda and not the test.
        const auto takePhoto = [&app] {
            app.Tap("Cambiar foto");
            app.Advance(0.3s);
            app.Tap("Tomar foto");
            app.Advance(0.6s);
            app.Tap("Capturar");
            return app.WaitFor("Recorte su foto", 2s);
        };
        if (std::string(c.name) == "accepted") {
            // The back key closes the camera, then the cropper, each time before anything of the section.
            app.Tap("Cambiar foto");
            app.Advance(0.3s);
            app.Tap("Tomar foto");
            app.Advance(0.6s);
            EXPECT_TRUE(*(*PhotoManager::instance->internalCamera)->panel.isActive);
            app.Back();
            app.Advance(0.6s);
            EXPECT_TRUE(*Section()->isEdit);
            EXPECT_FALSE(*(*PhotoManager::instance->internalCamera)->panel.isActive);
            ASSERT_TRUE(takePhoto());
            app.Snap("cropper", "profile");
            app.Back();
            app.Advance(0.6s);
            EXPECT_FALSE(*CustomCropper::instance->isOpen);
            EXPECT_TRUE(*Section()->isEdit);
            EXPECT_TRUE(Section()->userPic.tex->isNull()) << "a cancelled crop leaves the picture";
        }
        // For the accepted case this follows a closed camera and a cancelled crop, so it also
        // shows that neither prevents a later photo.
        ASSERT_TRUE(takePhoto());
        app.Tap("Usar foto");
        app.Advance(0.6s);
        // The crop has a fixed size whatever the source: 900 x 1200 becomes 512 x 512. So far it
        // is only shown in the section, and nothing may have been uploaded.
        EXPECT_EQ(Section()->userPic.tex->size(), QSize(512, 512));
        EXPECT_TRUE(app.server().all("login/post_actualizar_foto_perfil.php").isEmpty());

        if (c.fault)
            app.server().fault("login/post_actualizar_foto_perfil.php", *c.fault);
        app.Tap("Guardar");
        app.Advance(1s);
        const auto upload = app.server().last("login/post_actualizar_foto_perfil.php");
        EXPECT_TRUE(upload.body.startsWith("id=1&foto=%2F9j%2F")); // a JPEG in Base64
        // Store, home and mode go together. An accepted upload puts the picture in the store,
        // tells the home and ends edit mode; a refused or empty reply does none of the three.
        EXPECT_EQ(ProfileManager::GetUserPic().isNull(), !c.stored);
        EXPECT_EQ(ExtrasHome::calls.contains("picture"), c.stored);
        EXPECT_EQ(*Section()->isEdit, !c.stored);
        if (std::string(c.name) == "accepted") {
            app.Advance(0.5s);
            app.Snap("picture", "profile");
            EXPECT_EQ(app.server().db().scalar("SELECT count(*) FROM fotos_perfil WHERE id_usuario = 1").toInt(), 1);
        }
    }
}

TEST_F(ProfileJourney, TheBackKeyClosesEditModeBeforeTheSection)
{
    SignInAsCamila();
    Driver app(Options());
    Arrive(app);
    Open(app);
    app.Tap("Editar");
    Enter(Section()->fonoInput, "+56 9 5555 0000");
    // The first press ends only edit mode, the second closes the section, so two are needed from
    // here.
    app.Back();
    EXPECT_FALSE(*Section()->isEdit);
    EXPECT_EQ(Section()->fonoInput.GetTextData(), "+56 9 5555 0000"); // kept for the next save
    EXPECT_NE(Section(), nullptr);
    app.Back();
    app.Advance(0.6s);
    EXPECT_EQ(Section(), nullptr);
    // Leaving does not save: the phone that was still waiting is never sent.
    EXPECT_TRUE(app.server().all("post_actualizar_datos_perfil.php").isEmpty());
}

TEST_F(ProfileJourney, APictureFromTheGalleryIsSentAgainAtEachSave)
{
    SignInAsCamila();
    Driver app(Options());
    Arrive(app);
    Open(app);
    app.Tap("Editar");
    app.Tap("Cambiar foto");
    app.Advance(0.3s);
    app.Tap("Elegir de la galería");
    EXPECT_TRUE(*TestDevice::gallery()->picking);
    // The back key closes the gallery first, and the section stays in edit mode.
    app.Back();
    app.Advance(0.3s);
    EXPECT_FALSE(*TestDevice::gallery()->picking);
    EXPECT_TRUE(*Section()->isEdit);
    app.Tap("Cambiar foto");
    app.Advance(0.3s);
    app.Tap("Elegir de la galería");
    EXPECT_EQ(TestDevice::gallery()->lastTitle, "Elige una foto");
    // Landscape and smaller than the crop on both sides, unlike the camera's photo, so reaching
    // 512 x 512 means the picture is enlarged.
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(QColor("#F0B383"));
    TestDevice::gallery()->choose(photo, "faena.jpg");
    ASSERT_TRUE(app.WaitFor("Recorte su foto", 2s));
    app.Tap("Usar foto");
    app.Advance(0.6s);
    EXPECT_EQ(Section()->userPic.tex->size(), QSize(512, 512));
    EXPECT_FALSE(*Section()->isPhotoEdit);

    app.Tap("Guardar");
    ASSERT_TRUE(app.WaitFor("Los datos fueron cambiados con éxito", 3s));
    ASSERT_TRUE(WaitForWarningClosed(app));
    app.Tap("Editar");
    // Nothing was changed since the last save. An accepted phone or mail stops waiting, but a
    // chosen picture does not, so this press uploads it once more.
    app.Tap("Guardar");
    ASSERT_TRUE(app.WaitFor("Los datos fueron cambiados con éxito", 3s));
    EXPECT_EQ(app.server().all("login/post_actualizar_foto_perfil.php").size(), 2);
}

TEST_F(ProfileJourney, AValueStillBeingTypedIsSavedByTheButton)
{
    SignInAsCamila();
    Driver app(Options());
    Arrive(app);
    Open(app);
    app.Tap("Editar");
    // The user types the new e-mail and presses the button straight away, without leaving the field first.
    Section()->mailInput.fieldText = QString();
    app.Tap("Correo electrónico");
    app.Type("c.rojas@talvora.cl");
    // No other field is tapped and EndEditing is not called, so the press itself has to complete
    // the edit before the save collects its changes.
    app.Tap("Guardar");
    ASSERT_TRUE(app.WaitFor("Los datos fueron cambiados con éxito", 3s));
    const auto fields = app.server().all("post_actualizar_datos_perfil.php");
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0].value("dato"), "c.rojas@talvora.cl");
    EXPECT_EQ(ProfileManager::GetMail(), "c.rojas@talvora.cl");
}
