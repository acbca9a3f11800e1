#pragma once

#include "NewsHome.h"

#include "device/Device.h"
#include "engine/Scenes.h"
#include "support/Driver.h"

#include <QQmlEngine>
#include <gtest/gtest.h>

#include <functional>

/// Journeys that open one section from a stand-in home, as a module button would.
class HomeJourney : public testing::Test {
protected:
    static void SetUpTestSuite() { qmlRegisterType<NewsHome>("NewsTests", 1, 0, "NewsHome"); }
    void SetUp() override
    {
        Device::UseTestForms();
        NewsHome::calls.clear();
    }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")}};
        return options;
    }

    static NewsHome* home() { return qobject_cast<NewsHome*>(Scenes::Instance()->Root("Login")); }

    /// Opens `scene` and waits until `shown` holds or the section has asked to be closed.
    static void OpenScene(Driver& app, const QString& scene, const std::function<bool()>& shown)
    {
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        home()->Open(scene);
        app.AdvanceUntil([&] { return shown() || NewsHome::calls.contains("close"); });
    }
};
