#pragma once

#include "ExtrasHome.h"

#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Db.h"
#include "server/Server.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QJsonObject>
#include <QQmlEngine>

/// Journeys over a home screen that places the inbox, the pop-ups, the badges and the UV drawer.
class ExtrasJourney : public testing::Test {
public:
    static ExtrasHome* Home() { return qobject_cast<ExtrasHome*>(Scenes::Instance()->Root("Login")); }

protected:
    static void SetUpTestSuite() { qmlRegisterType<ExtrasHome>("Pruebas", 1, 0, "ExtrasHome"); }

    void SetUp() override
    {
        Device::UseTestForms();
        ProfileManager::Clear();
        ExtrasHome::calls.clear();
        ExtrasHome::badged.clear();
    }
    void TearDown() override { ProfileManager::Clear(); }

    static Driver::Options Options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/ExtrasHome.qml")}};
        return options;
    }

    /// Waits for the home and its first notification list, and puts away the birthday greeting and the
    /// announcement that the demo user gets at the start.
    static void Arrive(Driver& app, int rows = 6)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return Home() != nullptr; }));
        ASSERT_TRUE(app.AdvanceUntil([rows] { return Home()->inbox.rows.Count() == rows; }, 5s));
        ASSERT_TRUE(app.AdvanceUntil([] { return *Home()->popups.isPopup && *Home()->popups.isBirthday; }, 2s));
        app.Tap("¡Gracias!");
        ASSERT_TRUE(app.AdvanceUntil([] { return !*Home()->popups.isBirthday; }, 2s));
        app.Tap("Cerrar");
        ASSERT_FALSE(*Home()->popups.isPopup);
    }

    /// Adds a notification for a colleague, as a push alert would.
    static void Send(Driver& app, int user, int modulo, const QString& message)
    {
        app.server().db().exec("INSERT INTO notificaciones (id_usuario, id_modulo, mensaje, fecha) VALUES (?, ?, ?, ?)",
                               {user, modulo, message, QStringLiteral("2026-12-28T10:15:00.000Z")});
    }

    /// How many analytics events of that name were sent.
    static int Events(const QString& name)
    {
        int count = 0;
        for (const QJsonObject& event : TestDevice::analytics()->events)
            count += event.value("name").toString() == name ? 1 : 0;
        return count;
    }

    static QList<int> Ids()
    {
        QList<int> ids;
        for (const auto& row : Home()->inbox.rows.Rows())
            ids.append(row.id);
        return ids;
    }
};
