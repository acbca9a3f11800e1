#pragma once

#include "core/profile/ProfileManager.h"
#include "core/ui/PanelWarning.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "social/market/BazarManager.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Reveal.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <gtest/gtest.h>

/// Journeys through the marketplace from the real home screen, as the signed-in colleague of the moment.
class BazarJourney : public testing::Test {
protected:
    void SetUp() override
    {
        Device::UseTestForms();
        MainScreen::ResetShortcut();
        SignIn(1);
    }
    void TearDown() override { ProfileManager::Clear(); }

public:
    /// Camila Rojas (1), Matías González (2) or Felipe Núñez (9), with the marketplace among their modules.
    static void SignIn(int id)
    {
        ProfileData data;
        data.id = id;
        if (id == 1) {
            data.nombres = {QStringLiteral("Camila"), QStringLiteral("Andrea")};
            data.apellidos = {QStringLiteral("Rojas"), QStringLiteral("Fuentes")};
        } else if (id == 2) {
            data.nombres = {QStringLiteral("Matías"), QStringLiteral("Ignacio")};
            data.apellidos = {QStringLiteral("González"), QStringLiteral("Muñoz")};
        } else {
            data.nombres = {QStringLiteral("Felipe"), QStringLiteral("Andrés")};
            data.apellidos = {QStringLiteral("Núñez"), QStringLiteral("Tapia")};
        }
        data.privilegio = 1;
        ProfileManager::SetProfileData(data);
        ProfileManager::SetModulos(QStringLiteral(R"({"modulos":[5,19,37]})"));
    }

    static Driver::Options Options() { return RealHomeOptions(); }

    static BazarManager* Section() { return qobject_cast<BazarManager*>(Scenes::Instance()->Root("Bazar")); }

    /// Gives every colleague a push token of their own.
    static void Tokens(Driver& app) { app.server().db().exec("UPDATE personas SET token = 'token-' || id"); }

    /// From the home screen into the marketplace, once it has slid in.
    static void Open(Driver& app)
    {
        app.Tap("Bazar");
        ASSERT_TRUE(app.AdvanceUntil([] { return Section() && !*Section()->isStarting; }, 5s));
        app.Advance(0.3s);
    }

    /// Leaves the marketplace with the back key, for the home screen.
    static void Leave(Driver& app)
    {
        for (int i = 0; i < 4 && Section(); ++i) {
            app.Back();
            app.Advance(0.7s);
        }
        ASSERT_EQ(Section(), nullptr);
    }

    static void Settle(Driver& app)
    {
        for (int quiet = 0; quiet < 3;) {
            app.Advance(0.1s);
            quiet = Http::InFlight() == 0 ? quiet + 1 : 0;
        }
        app.Advance(0.6s);
    }

    /// Opens an article of the catalogue by its title.
    static void OpenArticle(Driver& app, const QString& title)
    {
        ASSERT_TRUE(app.WaitFor(title, 3s));
        TapScrolled(app, title);
        ASSERT_TRUE(
            app.AdvanceUntil([] { return *Section()->isProductSelected && !*Section()->isOpeningProduct; }, 3s));
        Settle(app);
    }

    /// The user's publications, from the my-articles tab.
    static void OpenPublications(Driver& app)
    {
        if (*Section()->currentMode != 1) {
            app.Tap("Mis artículos");
            app.Advance(0.6s);
        }
        app.Tap("Mis publicaciones");
        ASSERT_TRUE(
            app.AdvanceUntil([] { return *Section()->isAddStatusPanel && !*Section()->isOpeningAddStatus; }, 3s));
        Settle(app);
    }

    /// The row of article `id` in the user's publications, opened.
    static void OpenRow(Driver& app, const QString& title)
    {
        ASSERT_TRUE(app.WaitFor(title, 2s));
        app.Tap(title);
        app.Advance(0.7s);
    }

    static QQuickItem* Anywhere(Driver& app, const QString& text) { return FindAnywhere(app, text); }
    static void TapScrolled(Driver& app, const QString& text) { TapRevealed(app, text); }

    /// Puts a picture from the gallery into the slot named `slot`, through the cropper.
    static void PickPhoto(Driver& app, const QString& slot, const QColor& color)
    {
        TapScrolled(app, slot);
        app.Advance(0.3s);
        ASSERT_TRUE(*Section()->isPhotoEdit) << "the photo source opens";
        app.Tap("Elegir de la galería");
        QImage photo(800, 600, QImage::Format_RGB32);
        photo.fill(color);
        QPainter(&photo).drawImage(QRect(160, 60, 480, 480), QImage(":/Velunda/Design/art/casco.svg").scaled(480, 480));
        TestDevice::gallery()->choose(photo, "articulo.jpg");
        ASSERT_TRUE(app.WaitFor("Recorte su foto", 2s));
        app.Tap("Usar foto");
        app.Advance(0.6s);
    }

    /// The fields of a recorded request, decoded, in the order sent.
    static QStringList Keys(const StandIn::RecordedRequest& request)
    {
        QStringList keys;
        for (const auto& [key, value] : request.form)
            keys << key;
        return keys;
    }

    static qsizetype Pushes(Driver& app) { return app.server().all("post_push_generico.php").size(); }
};
