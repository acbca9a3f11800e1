#pragma once

#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/login/LoginManager.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/PartnerPhone.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A demo colleague who signs in through the form.
struct Colleague {
    int id; ///< 0: not checked
    const char* rut;
    const char* password;
    const char* fullName;
};

inline const Colleague Camila{1, "165896696", "admin123", "Camila Andrea Rojas Fuentes"};
inline const Colleague Matias{2, "183914227", "jefe123", "Matías Ignacio González Muñoz"};
inline const Colleague JuanPablo{6, "18854682k", "minero123", "Juan Pablo Pérez Araya"};

/// Journeys of the whole app: the real start, the sign-in form, the home screen and the sections, against the
/// stand-in, with more than one colleague using the same phone one after another.
class Journey : public testing::Test {
protected:
    void SetUp() override
    {
        Device::UseTestForms();
        LoginManager::skipLoad = false;
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override
    {
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }

public:
    Driver::Options Options() const
    {
        Driver::Options options;
        options.settings = {u"login.folder="_qs + m_folder.path()};
        return options;
    }

    static MainScreen* Home() { return MainScreen::GetInstance(); }

    /// Waits for the form, signs in as a user would and waits for the home screen, with its greetings put away
    /// unless `arrive` is false (a section that a notice opens covers them).
    static void SignIn(Driver& app, const Colleague& who, bool arrive = true)
    {
        ASSERT_TRUE(app.WaitFor(u"Ingresar"_qs));
        ASSERT_TRUE(
            app.AdvanceUntil([] { return LoginManager::instance && LoginManager::instance->splashXValue() > 0; }));
        app.TypeInto(u"RUT"_qs, QString::fromUtf8(who.rut));
        app.TypeInto(u"Contraseña"_qs, QString::fromUtf8(who.password));
        app.Tap(u"Ingresar"_qs);
        ASSERT_TRUE(app.AdvanceUntil([] { return Home() && *Home()->isLaidOut; }));
        if (who.id > 0) {
            ASSERT_EQ(ProfileManager::GetID(), who.id);
        }
        ASSERT_TRUE(app.AdvanceUntil([] { return !Scenes::Instance()->Loaded().contains(u"Login"_qs); }));
        if (arrive)
            ArriveHome(app);
    }

    /// Signs out from the home's user panel and waits for the sign-in form.
    static void SignOut(Driver& app)
    {
        if (!app.Find(u"Cerrar sesión"_qs)) {
            app.Tap(u"Mi cuenta"_qs);
            app.Advance(0.3s);
        }
        app.Tap(u"Cerrar sesión"_qs);
        ASSERT_TRUE(
            app.AdvanceUntil([] { return LoginManager::instance && LoginManager::instance->splashXValue() > 0; }, 5s));
        app.Advance(0.5s);
    }

    /// The section root of a scene, once it has slid in.
    template <typename T = SectionBase>
    static T* Shown(const QString& scene)
    {
        auto* section = qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene));
        return section && !*section->isStarting ? qobject_cast<T*>(section) : nullptr;
    }

    /// Opens a module by its button on the home screen and waits for it to slide in.
    static void OpenModule(Driver& app, const QString& button, const QString& scene)
    {
        for (int page = 0; page < 6 && !app.Find(button) && app.Find(u"Página siguiente"_qs); ++page) {
            app.Tap(u"Página siguiente"_qs);
            app.Advance(0.4s);
        }
        app.Tap(button);
        ASSERT_TRUE(app.AdvanceUntil([&] { return Shown(scene) != nullptr; }, 8s)) << scene.toStdString();
        app.Advance(0.5s);
    }

    /// Leaves the open section with the back key and waits for the home screen.
    static void BackHome(Driver& app, const QString& scene)
    {
        for (int i = 0; i < 4 && Scenes::Instance()->Root(scene); ++i) {
            app.Back();
            for (int step = 0; step < 20 && Scenes::Instance()->Root(scene); ++step)
                app.Advance(0.1s);
        }
        ASSERT_FALSE(Scenes::Instance()->Root(scene)) << scene.toStdString();
        app.Advance(0.5s);
    }

    /// What a phone received arrives at this app while it is in front; the user taps its notice.
    static void OpenNotice(Driver& app, const QJsonObject& notification)
    {
        TestDevice::push()->deliver(notification.value("title").toString(), notification.value("message").toString(),
                                    notification.value("data").toObject());
        ASSERT_TRUE(app.AdvanceUntil([] { return *TestDevice::push()->noticeShown; }, 2s));
        app.Advance(0.3s);
        app.Tap(notification.value("title").toString());
        app.Advance(0.1s);
    }

private:
    QTemporaryDir m_folder;
};
