#pragma once

#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "recognition/section/ReconocimientoManager.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QQuickItem>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

namespace RecoJourney {

/// The programme's start-up requests, in the order they are sent.
inline const QStringList StartUp = {
    u"reconocimiento/get_canReconocer.php"_qs,
    u"reconocimiento/get_reconocimientos_update_externo.php"_qs,
    u"reconocimiento/get_equipo_reconocimiento.php"_qs,
    u"reconocimiento/get_gerencias_reco.php"_qs,
    u"reconocimiento/checkUsuarioExterno.php"_qs,
    u"reconocimiento/is_medal.php"_qs,
    u"reconocimiento/miequipo/post_get_info_leader.php"_qs,
};

/// A journey of the programme: from the packaged profile, with no shortcut waiting.
class Journey : public testing::Test {
protected:
    void SetUp() override
    {
        Device::UseTestForms();
        ProfileManager::Clear();
        MainScreen::ResetShortcut();
    }
    void TearDown() override { ProfileManager::Clear(); }
};

/// The home started on its own with the packaged profile (Camila Rojas, id 1, level 14, a leader).
inline Driver::Options Options()
{
    Driver::Options options;
    options.scenes = {{u"Login"_qs, QUrl(u"qrc:/Velunda/Shell/home/Main.qml"_qs)}};
    return options;
}

inline Reco::ReconocimientoManager* Section()
{
    return qobject_cast<Reco::ReconocimientoManager*>(Scenes::Instance()->Root(u"ReconocimientoZELTA"_qs));
}

/// Whether the programme's home stands at its top, the give buttons in view: the wall is its list and all above
/// the rows is the list's header.
inline bool HomeAtTop()
{
    const QQuickItem* wall = Section()->findChild<QQuickItem*>(u"recoMuro"_qs);
    return wall && wall->property("contentY").toDouble() <= wall->property("originY").toDouble() + 1;
}

/// Puts away the announcement of a new medal, as a user would: waits until it may be touched, and touches it.
inline void DismissMedal(Driver& app)
{
    Reco::ScMedallasComite* medal = &Section()->medalla;
    if (!*medal->active)
        return;
    ASSERT_TRUE(app.AdvanceUntil([medal] { return *medal->isPlay; }, 5s));
    app.TapAt({540, 960});
    ASSERT_TRUE(app.AdvanceUntil([medal] { return !*medal->active; }, 5s));
    app.Advance(0.2s);
}

/// Opens the programme from the home's tile and waits until it has slid in and its start-up has settled; the
/// announcement of a new medal is put away unless `keepMedal`.
inline void Open(Driver& app, bool keepMedal = false)
{
    ArriveHome(app);
    app.Tap(u"Reconocimiento"_qs);
    ASSERT_TRUE(app.AdvanceUntil([] { return Section() && !*Section()->isStarting; }, 5s));
    ASSERT_TRUE(app.AdvanceUntil([] { return Http::InFlight() == 0; }, 5s));
    app.Advance(0.2s);
    if (!keepMedal) {
        // The announcement fades in after the medal check's reply.
        app.Advance(0.4s);
        DismissMedal(app);
        app.Advance(0.1s);
    }
}

/// The recorded requests of the programme, in the order they were sent.
inline QStringList RecoPaths(const StandIn::Server& server)
{
    QStringList paths;
    for (const StandIn::RecordedRequest& r : server.requests()) {
        if (r.path.startsWith(u"reconocimiento/"))
            paths << r.path;
    }
    return paths;
}

} // namespace RecoJourney
