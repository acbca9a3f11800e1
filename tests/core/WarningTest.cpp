#include "core/ui/PanelWarning.h"
#include "support/Driver.h"
#include "support/Printers.h"

namespace {

class Warning : public testing::Test {
protected:
    Warning()
        : app(Options())
    {
        app.AdvanceUntil([] { return GenericPanelWarning::instance != nullptr; });
        warning = GenericPanelWarning::instance;
        QObject::connect(warning, &PanelWarning::OnDisableWarning, [this] { ++closings; });
        app.Advance(0.1s);
    }

    static Driver::Options Options()
    {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Still.qml")}};
        return options;
    }

    bool Shown() const { return *warning->isEnabled; }

    Driver app;
    PanelWarning* warning = nullptr;
    int closings = 0;
};

} // namespace

TEST_F(Warning, ClosesItselfThreeSecondsAfterItAppeared)
{
    warning->SetWarning("Ha ocurrido un problema.\nInténtelo nuevamente", true, false, false);
    app.Advance(0.3s);
    warning->ForceClose(); // ignored while it opens
    app.Advance(0.2s);
    EXPECT_TRUE(Shown());
    app.Snap("warning", "core");
    app.Advance(3.0s);
    EXPECT_TRUE(Shown());
    app.Advance(0.1s);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closings, 1);
    app.Advance(1s);
    EXPECT_FALSE(app.Shows("Aceptar"));
}

TEST_F(Warning, TheBackButtonClosesItAfterItHasOpened)
{
    warning->SetWarning("Sin conexión", true, false, false);
    app.Advance(0.6s);
    warning->ForceClose();
    app.Advance(Clock::FrameTime * 2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closings, 1);
}

TEST_F(Warning, ASecondMessageTakesTheTextButNotMoreTime)
{
    warning->SetWarning("Primero", true, false, false);
    app.Advance(1s);
    warning->SetWarning("Segundo", true, false, false);
    EXPECT_EQ(*warning->warningText, "Segundo");
    app.Advance(2.6s);
    EXPECT_FALSE(Shown());
    app.Advance(0.6s);

    // The second message's wait is left over; it must not close a later message.
    warning->SetWarning("Tercero", false, true, false);
    app.Advance(3s);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closings, 1);
}

TEST_F(Warning, TheLockedFormsWaitForTheirOwner)
{
    warning->SetWarning("Actualice la aplicación", false, true, true);
    app.Advance(1s);
    warning->ForceClose();
    app.Advance(1s);
    EXPECT_TRUE(Shown());
    warning->ClosePanel();
    app.Advance(0.1s);
    EXPECT_FALSE(Shown());

    warning->SetWarning("¿Desea salir?", false, true, false);
    app.Advance(1s);
    warning->ForceClose();
    EXPECT_FALSE(Shown());
}

TEST_F(Warning, AMessageDuringTheCloseIsShownAndKeptItsFullTime)
{
    warning->SetWarning("Primero", true, false, false);
    app.Advance(3.6s); // the first closes now
    EXPECT_FALSE(Shown());
    warning->SetWarning("Segundo", false, true, false);
    app.Advance(1s);
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(*warning->panel.alpha, 1, 1e-6);
    EXPECT_NEAR(*warning->boxScale, 1, 1e-6);
    app.Advance(5s); // no wait of the first message is left to close it
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closings, 1);
}
