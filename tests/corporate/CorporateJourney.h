#pragma once

#include "support/HomeStub.h"

#include "core/sections/SectionBase.h"
#include "engine/Scenes.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

/// Opens one corporate section over a recording home screen and lets a test drive it.
class CorporateJourney : public testing::Test {
protected:
    static void SetUpTestSuite() { qmlRegisterType<HomeStub>("Corporativo", 1, 0, "CorporateHome"); }
    void SetUp() override { HomeStub::calls.clear(); }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")}};
        return options;
    }

    static HomeStub* home() { return qobject_cast<HomeStub*>(Scenes::Instance()->Root("Login")); }

    /// Opens `scene` and waits until its section has slid in.
    template <class T>
    T* open(Driver& app, const QString& scene)
    {
        EXPECT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        home()->Open(scene);
        EXPECT_TRUE(app.AdvanceUntil([&] {
            auto* section = qobject_cast<T*>(Scenes::Instance()->Root(scene));
            return section && !*section->isStarting;
        }));
        return qobject_cast<T*>(Scenes::Instance()->Root(scene));
    }

    /// Whether the section has asked the home screen to take it down.
    static bool left() { return HomeStub::calls.contains("close"); }

    /// A folder of data files written by the test, each with the byte-order mark.
    struct Files {
        QTemporaryDir dir;
        void write(const QString& name, const QByteArray& text)
        {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("\xEF\xBB\xBF" + text);
        }
        QString folder() const { return dir.path() + u'/'; }
    };
};
