#pragma once

#include "support/PartnerPhone.h"

#include "core/sections/SectionBase.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Server.h"
#include "social/chat/ChatManager.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <gtest/gtest.h>

/// The chat's journeys start on the real home screen with its test profile (Camila Rojas, id 1) and open the
/// module by its button, as a user does.
class ChatJourney : public testing::Test {
protected:
    void SetUp() override { Device::UseTestForms(); }

    static Driver::Options options() { return RealHomeOptions(); }

    static ChatManager* chat() { return qobject_cast<ChatManager*>(Scenes::Instance()->Root("Chat")); }

    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("Chat");
        ASSERT_TRUE(app.AdvanceUntil([] { return chat() && !*chat()->isStarting; }, 5s));
        app.Advance(0.3s);
    }

    /// Opens the conversation of a row and waits until its panel has slid in.
    static void openConversation(Driver& app, const QString& name)
    {
        app.Tap(name);
        ASSERT_TRUE(app.AdvanceUntil([] { return *chat()->direct.isPanelChat; }, 5s));
        app.Advance(0.6s);
    }

    static void typeAndSend(Driver& app, const QString& text) { TypeAndSend(app, text); }

    /// A request of another user's phone to the services.
    static QByteArray post(Driver& app, const QString& path, const QList<std::pair<QString, QString>>& fields)
    {
        return PhonePost(app, path, fields);
    }
};
