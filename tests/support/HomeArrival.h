#pragma once

#include "core/profile/ProfileManager.h"
#include "core/ui/PanelWarning.h"
#include "device/TestDevice.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/home/ModuleTable.h"
#include "shell/home/popups/MainPanelWarning.h"
#include "support/Driver.h"

#include <QSize>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

/// Waits for the real home to be laid out and its start-up requests answered, then puts away for good the
/// birthday greeting and the announcement that cover it (the module badges have had their first answer), as a user
/// would, so that the grid takes taps.
inline void ArriveHome(Driver& app)
{
    ASSERT_TRUE(app.AdvanceUntil([] { return MainScreen::GetInstance() && *MainScreen::GetInstance()->isLaidOut; }));
    ASSERT_TRUE(app.AdvanceUntil(
        [&] {
            return !app.server().all("popup/getPopUpActive.php").isEmpty()
                && !app.server().all("cumple/post_checkBirthday.php").isEmpty()
                && !app.server().all("get_vistos_home_v2.php").isEmpty();
        },
        3s));
    app.Advance(0.2s);
    HomePopups* popups = MainScreen::GetInstance()->popups;
    ASSERT_TRUE(popups);
    if (*popups->isBirthday) {
        app.Tap("¡Gracias!");
        ASSERT_TRUE(app.AdvanceUntil([popups] { return !*popups->isBirthday; }, 2s));
    }
    if (*popups->isPopup) {
        if (app.Find("No volver a mostrar")) {
            app.Tap("No volver a mostrar");
            app.Tap("Cerrar");
        } else {
            // A window turned to landscape shows the announcement's controls off the canvas: close it as its
            // button would.
            QMetaObject::invokeMethod(popups, "closeModalSpam");
            app.Advance(0.5s);
        }
        ASSERT_FALSE(*popups->isPopup);
    }
    app.Advance(0.1s);
}

/// Advances until no warning pop-up is up or moving, so that what lies under it takes taps again.
inline bool WaitForWarningClosed(Driver& app, Seconds limit = 5s)
{
    return app.AdvanceUntil(
        [] {
            for (PanelWarning* warning : {static_cast<PanelWarning*>(GenericPanelWarning::instance.data()),
                                          static_cast<PanelWarning*>(MainPanelWarning::instance.data())}) {
                if (warning && (warning->IsActive() || warning->GetAnimatingState()))
                    return false;
            }
            return true;
        },
        limit);
}

/// The real home scene in place of the sign-in: with no one signed in it shows the packaged test profile.
inline Driver::Options RealHomeOptions()
{
    Driver::Options options;
    options.scenes = {{"Login", QUrl("qrc:/Velunda/Shell/home/Main.qml")}};
    return options;
}

/// The home for the signed-in administrator, Camila Rojas, who has every module, on a window of this size.
inline Driver::Options AdministratorHome(QSize window = Driver::Options{}.window)
{
    ProfileManager::Clear();
    ProfileData profile;
    profile.id = 1;
    profile.nombres = {u"Camila"_qs, u"Andrea"_qs};
    profile.apellidos = {u"Rojas"_qs, u"Tapia"_qs};
    profile.privilegio = 1;
    ProfileManager::SetProfileData(profile);
    QStringList ids;
    for (const ModuleInfo& module : ModuleTable::All())
        ids << QString::number(module.id);
    ProfileManager::SetModulos(u"{\"modulos\":["_qs + ids.join(u',') + u"]}"_qs);
    Driver::Options options = RealHomeOptions();
    options.window = window;
    return options;
}

/// Journeys that start on the real home screen with no one signed in, on the phone's test forms.
class FromHome : public testing::Test {
protected:
    void SetUp() override
    {
        Device::UseTestForms();
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override { ProfileManager::Clear(); }

public:
    static Driver::Options options() { return RealHomeOptions(); }
};
