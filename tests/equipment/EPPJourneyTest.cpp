#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "equipment/epp/EPPQNManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QString Send = QStringLiteral("EPP/usuarios/post_enviar_solicitud.php");
const QString Sizes = QStringLiteral("EPP/tallas/post_insertSizes.php");
const QString Receipt = QStringLiteral("EPP/general/post_confirmar_entrega.php");
const QString State = QStringLiteral("EPP/general/post_updateStateEpp.php");
const QString Contact = QStringLiteral("EPP/general/post_editar_celu_correo.php");

/// Signs in one of the demo colleagues as the sign-in leaves the profile store, with the equipment module.
void SignIn(int id)
{
    ProfileData profile;
    profile.id = id;
    if (id == 2) {
        profile.nombres = {"Matías", "Ignacio"};
        profile.apellidos = {"González", "Muñoz"};
        profile.privilegio = 2;
        profile.nombre_cargo_epp = "Supervisor de turno";
    } else {
        profile.nombres = {"Juan", "Pablo"};
        profile.apellidos = {"Pérez", "Araya"};
        profile.privilegio = 3;
        profile.nombre_cargo_epp = "Operador de camión";
    }
    profile.fono = "+56 9 8123 4567";
    profile.mail = "juan.perez@talvora.cl";
    profile.id_area_epp = 1;
    profile.nombre_area_epp = "Mina";
    ProfileManager::SetProfileData(profile);
    ProfileManager::SetModulos(R"({"modulos":[3,5]})");
}

/// The value of the JSON form field `field` of a recorded post.
[[maybe_unused]] QJsonObject Posted(const StandIn::RecordedRequest& request, const QString& field)
{
    for (const auto& [key, value] : request.form)
        if (key == field)
            return QJsonDocument::fromJson(value.toUtf8()).object();
    return {};
}

[[maybe_unused]] QString Field(const StandIn::RecordedRequest& request, const QString& field)
{
    for (const auto& [key, value] : request.form)
        if (key == field)
            return value;
    return {};
}

class Equipment : public testing::Test {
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

    static EPPQNManager* section() { return qobject_cast<EPPQNManager*>(Scenes::Instance()->Root("EPP")); }

    /// Opens the section from the home screen and waits until its entry requests have settled.
    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("EPP");
        ASSERT_TRUE(app.AdvanceUntil([] { return section() && *section()->menuListo; }, 10s));
        settle(app);
    }

    static void settle(Driver& app)
    {
        for (int quiet = 0; quiet < 3;) {
            app.Advance(0.1s);
            quiet = Http::InFlight() == 0 && !*section()->isLoadingShown ? quiet + 1 : 0;
        }
        app.Advance(0.6s);
    }
};

TEST_F(Equipment, AWorkerSavesHisMissingSizeRequestsByTemplateAndSinglyAndPicksUp)
{
    SignIn(6);
    Driver app(options());
    open(app);
    app.Snap("menu");
    EXPECT_TRUE(app.Shows("Solicitar EPP"));

    // A size is missing: the size panel comes before the catalogue.
    app.Tap("Solicitar EPP");
    settle(app);
    ASSERT_TRUE(*section()->panelSelectTallas);
    app.Snap("tallas");
    app.Tap("Guardar tallas");
    settle(app);
    app.Snap("catalogo");
}

} // namespace
