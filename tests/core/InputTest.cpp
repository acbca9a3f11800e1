/*
 * Drives the chat viewer, the sign-in read-out, the character counter and the dropdown through a
 * Driver and the test device's keyboard. Each test builds its own Driver, which loads Entradas.qml
 * as the Login scene, then looks up a named object there and taps, types or advances time before
 * it reads state. Tests that open the chat viewer wait until it is enabled and delayEnd is down
 * before they go on, and signal spies count what is sent.
 */
#include "Pruebas.h"

#include "core/input/ContadorCaracteresInput.h"
#include "core/input/DropdownEvent.h"
#include "core/input/GenericChatInputViewer.h"
#include "core/input/GenericInputViewer.h"
#include "core/input/InputViewerEvent.h"
#include "device/TestDevice.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QSignalSpy>

namespace {

class Inputs : public testing::Test {
protected:
    // Registers the type before any test of the suite loads a scene, since QML can create a
    // HomeStub only once its name is known.
    static void SetUpTestSuite() { qmlRegisterType<HomeStub>("Pruebas", 1, 0, "HomeStub"); }

    static Driver::Options options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Entradas.qml")}};
        return options;
    }

    // Advances the app until the Login root holds a T with this object name. The result is null if
    // the wait ends first.
    template <class T>
    T* find(Driver& app, const char* name)
    {
        T* found = nullptr;
        app.AdvanceUntil([&] {
            QQuickItem* home = Scenes::Instance()->Root("Login");
            // Assigned on every pass, so a missing root gives null and not a pointer left from an
            // earlier pass.
            found = home ? home->findChild<T*>(name) : nullptr;
            return found != nullptr;
        });
        return found;
    }

    static GenericChatInputViewer* viewer() { return GenericChatInputViewer::instance; }
    // A null item reads as an empty string, the same as an empty field.
    static QString shown(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }
};

} // namespace

// Runs the same edit four times with a different ending each time. Only "done" emits OnSendText;
// the others keep the text in the field and in dummyText. The viewer closes in all four.
TEST_F(Inputs, TheChatViewerSendsWhenDoneAndOtherwiseKeepsTheText)
{
    struct Case {
        const char* name;
        std::function<void()> end;
        bool sent;
    };
    const std::vector<Case> cases{
        {"done", [] { TestDevice::keyboard()->finishDone(); }, true},
        {"cancelled", [] { TestDevice::keyboard()->finishCancelled(); }, false},
        {"focus lost", [] { TestDevice::keyboard()->finishFocusLost(); }, false},
        {"back key", [] { Input::Instance()->PressBack(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each case, so the field starts again from what the scene gives it.
        Driver app(options());
        auto* event = find<InputViewerEvent>(app, "evento");
        ASSERT_TRUE(event);
        QSignalSpy sent(event, &InputViewerEvent::OnSendText);
        // Added before the keyboard opens, so it waits in tempText. Opening moves it into the
        // viewer's field, and the typing below continues after its trailing space.
        event->AddText(u"¿Hay bus a las 19:30? "_qs);
        ASSERT_TRUE(viewer());
        EXPECT_EQ(*viewer()->mainInput, nullptr) << "the viewer's sheet is made as the first field is served";

        app.Tap("Escriba un mensaje");
        ASSERT_TRUE(app.AdvanceUntil([] { return viewer() && *viewer()->isEnabled && !*viewer()->delayEnd; }, 1s));
        EXPECT_TRUE(event->tempText.isEmpty());
        EXPECT_EQ(*TestDevice::keyboard()->field, *viewer()->mainInput);
        EXPECT_TRUE(app.Shows("Mensaje a Mesa de Personas"));
        app.Type(u"Voy con mi credencial 😀"_qs);
        const QString typed = u"¿Hay bus a las 19:30? Voy con mi credencial 😀"_qs;
        // The first part has 22 characters and the second 23, which makes 45. The emoji takes two
        // UTF-16 units, so QString's own size would be 46.
        EXPECT_EQ(*viewer()->curCounterText, u"45"_qs) << "the emoji is one character";
        if (c.sent)
            app.Snap("chat-viewer", "core");

        c.end();
        app.Advance(0.1s);
        EXPECT_FALSE(*viewer()->isEnabled);
        EXPECT_EQ(shown(*event->field), typed);
        // An ASSERT, because first() below needs an entry in the spy.
        ASSERT_EQ(sent.count(), c.sent ? 1 : 0);
        if (c.sent)
            EXPECT_EQ(sent.first().first().toString(), typed);
        else
            EXPECT_EQ(*event->dummyText, typed);
        EXPECT_FALSE(app.Shows("Mensaje a Mesa de Personas"));
    }
}

// The viewer's "Cancelar" closes without sending, like the keyboard's cancel, and its "Enviar"
// sends, like done. The second edit starts from the text the first one left.
TEST_F(Inputs, TheViewerButtonsStandForTheKeyboardsKeys)
{
    Driver app(options());
    auto* event = find<InputViewerEvent>(app, "evento");
    QSignalSpy sent(event, &InputViewerEvent::OnSendText);
    app.Tap("Escriba un mensaje");
    ASSERT_TRUE(app.AdvanceUntil([] { return viewer() && *viewer()->isEnabled && !*viewer()->delayEnd; }, 1s));
    app.Type(u"Gracias"_qs).Tap("Cancelar");
    EXPECT_EQ(sent.count(), 0);
    EXPECT_FALSE(*TestDevice::keyboard()->shown);

    app.Tap("Escriba un mensaje");
    ASSERT_TRUE(app.AdvanceUntil([] { return !*viewer()->delayEnd && *viewer()->isEnabled; }, 1s));
    EXPECT_EQ(shown(*viewer()->mainInput), u"Gracias"_qs);
    app.Tap("Enviar", 1); // the viewer's, above the bar's own
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.first().first().toString(), u"Gracias"_qs);
}

// ClearText arms a skip that works once: the next EndEdit sends nothing, and the one after it
// sends again.
TEST_F(Inputs, ClearingSwallowsOneEndOfEditing)
{
    Driver app(options());
    auto* event = find<InputViewerEvent>(app, "evento");
    QSignalSpy sent(event, &InputViewerEvent::OnSendText);
    event->field->setProperty("text", u"Listo"_qs);
    event->ClearText();
    EXPECT_TRUE(shown(*event->field).isEmpty());
    event->EndEdit();
    EXPECT_EQ(sent.count(), 0);
    event->EndEdit();
    EXPECT_EQ(sent.count(), 1);
}

TEST_F(Inputs, ClearedTextDoesNotComeBackWhenTheKeyboardNextOpens)
{
    // An emoji picked and sent with the bar's button, without the keyboard: the field is cleared, and the
    // next message starts empty instead of with that emoji again.
    Driver app(options());
    auto* event = find<InputViewerEvent>(app, "evento");
    event->field->setProperty("text", u"Listo 👍"_qs);
    // Puts the emoji in tempText, which the viewer takes up when it opens. Clearing must therefore
    // empty that store as well as the field.
    event->AddText(u"👍"_qs);
    event->ClearText();
    EXPECT_TRUE(event->tempText.isEmpty());

    app.Tap("Escriba un mensaje");
    ASSERT_TRUE(app.AdvanceUntil([] { return viewer() && *viewer()->isEnabled && !*viewer()->delayEnd; }, 1s));
    EXPECT_EQ(shown(*viewer()->mainInput), QString());
}

// Text is ignored while the read-out is disabled. Once enabled, it shows plain text as given and a
// password as asterisks, and its frame grows with the text.
TEST_F(Inputs, TheSignInReadOutShowsWhatIsTypedAndGrowsWithIt)
{
    Driver app(options());
    auto* readout = find<GenericInputViewer>(app, "lectura");
    ASSERT_TRUE(readout);
    app.Advance(0.1s);
    readout->UpdateText(u"12345678"_qs, false); // hidden: nothing changes
    EXPECT_TRUE(readout->mainText->isEmpty());

    readout->EnableInputViewer(true);
    readout->SetTitle(u"Contraseña"_qs);
    struct Case {
        QString typed;
        bool pass;
        QString shown;
    };
    // Empty text is shown as one space, not as nothing. The eight characters of "clave123" give
    // eight asterisks.
    const std::vector<Case> cases{
        {u""_qs, false, u" "_qs},
        {u"clave123"_qs, true, u"********"_qs},
        {u"12.345.678-5"_qs, false, u"12.345.678-5"_qs},
    };
    for (const Case& c : cases) {
        readout->UpdateText(c.typed, c.pass);
        EXPECT_EQ(*readout->mainText, c.shown);
    }
    app.Advance(0.1s);
    const double oneLine = *readout->rectHeight;
    // The frame is a fixed 87.7 + 74.47 = 162.17 plus the text's height, so it grows by just as
    // much as the text does.
    EXPECT_DOUBLE_EQ(oneLine, 87.7 + 74.47 + *readout->textHeight);

    readout->UpdateText(QString(60, u'7'), true); // a long password: asterisks, as the sign-in shows it
    app.Advance(0.1s);
    EXPECT_GT(*readout->textHeight, *readout->rectHeight - oneLine);
    EXPECT_DOUBLE_EQ(*readout->rectHeight, 87.7 + 74.47 + *readout->textHeight);
    app.Snap("readout", "core");

    readout->EnableInputViewer(false);
    app.Advance(0.1s);
    EXPECT_FALSE(app.Shows(u"Contraseña"_qs));
}

// Spaces count too: "Bus de bajada" is 3 + 1 + 2 + 1 + 6 = 13.
TEST_F(Inputs, TheCounterShowsTypedOverMaximum)
{
    Driver app(options());
    auto* counter = find<ContadorCaracteresInput>(app, "contador");
    EXPECT_EQ(*counter->me, "0/150");
    app.TypeInto("Comentario", "Bus de bajada");
    EXPECT_EQ(*counter->me, "13/150");
}

TEST_F(Inputs, ADropdownShowsItsPlaceholderUntilAPickAndTurnsItsArrow)
{
    Driver app(options());
    auto* dropdown = find<QQuickItem>(app, "talla");
    ASSERT_TRUE(dropdown);
    // The item hands out its DropdownEvent through a property. The cast gives null if the property
    // is missing or holds another type.
    auto* drop = dropdown->property("drop").value<DropdownEvent*>();
    ASSERT_TRUE(drop);
    QSignalSpy picked(drop, &DropdownEvent::OnSetValue);
    // The start's call is swallowed: closed, with its placeholder.
    EXPECT_FALSE(drop->isFirstTime);
    EXPECT_FALSE(*drop->isDropOpen);
    EXPECT_EQ(*drop->arrow, "expand_more");
    EXPECT_TRUE(app.Shows("Elija su talla"));

    app.Tap("Elija su talla");
    EXPECT_TRUE(*drop->isDropOpen);
    EXPECT_EQ(*drop->arrow, "expand_less");
    drop->OpenDrop();
    drop->OpenDrop(); // a second tap in the same frame is ignored
    EXPECT_FALSE(*drop->isDropOpen);
    // Lets the frame pass; without this the next OpenDrop would be ignored like the second call
    // above.
    app.Advance(0.1s);
    drop->OpenDrop();
    EXPECT_TRUE(*drop->isDropOpen);
    app.Snap("dropdown", "core");

    app.Tap("L");
    EXPECT_EQ(picked.count(), 1);
    // Picking "L" gives the value 2. ResetValues later returns it to 0, the value that goes with
    // the placeholder.
    EXPECT_EQ(drop->GetDropValue(), 2);
    EXPECT_FALSE(*drop->isDropOpen);
    EXPECT_EQ(*drop->arrow, "expand_more");
    EXPECT_FALSE(*drop->dummyTextShown);
    EXPECT_TRUE(app.Shows("L"));

    drop->ResetValues();
    app.Advance(0.1s);
    EXPECT_EQ(drop->GetDropValue(), 0);
    EXPECT_TRUE(app.Shows("Elija su talla"));
}
