#pragma once

#include "core/sections/SectionBase.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <gtest/gtest.h>

/// The journeys of the people sections start on the real home screen, with its test profile, and open a module
/// by its button as a user does.
class PeopleJourney : public testing::Test {
protected:
    void SetUp() override { Device::UseTestForms(); }

    static Driver::Options options() { return RealHomeOptions(); }

    template <class T>
    static T* section(const QString& scene)
    {
        return qobject_cast<T*>(Scenes::Instance()->Root(scene));
    }

    /// Taps the module's button on the home's second page.
    static void tapModule(Driver& app, const QString& caption)
    {
        ArriveHome(app);
        app.Tap("Página siguiente");
        app.Advance(0.5s);
        app.Tap(caption);
    }

    /// Opens a module and waits until its section has slid in.
    static void open(Driver& app, const QString& caption, const QString& scene)
    {
        tapModule(app, caption);
        ASSERT_TRUE(app.AdvanceUntil(
            [&] {
                auto* root = section<SectionBase>(scene);
                return root && !*root->isStarting;
            },
            5s));
        app.Advance(0.2s);
    }
};
