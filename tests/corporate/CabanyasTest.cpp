/*
 * Drives the cabins section by tapping button texts and then reading the section's own fields. The
 * long test goes through the cabins panel, its video and information views, the map link, the
 * policies and the booking steps, closing each layer with back before the section itself is left.
 * Its steps lean on the state the earlier ones left, so their order matters. The short test opens
 * the policies without the cabins panel and asks for two panels at once.
 */
#include "CorporateJourney.h"

#include "corporate/cabanyas/CabanyasManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"

namespace {

class Cabanyas : public CorporateJourney {
protected:
    static void settle(Driver& app, CabanyasManager* section)
    {
        // A fatal assertion in a helper returns from the helper only: on a timeout the extra 0.1 s
        // is skipped and the calling test goes on.
        ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->isAnimating; }, 2s));
        app.Advance(0.1s);
    }
};

} // namespace

TEST_F(Cabanyas, OpensEveryPanelAndClosesThemInOrder)
{
    Driver app(options());
    auto* section = open<CabanyasManager>(app, "Cabanyas");
    // `open` gives null when the scene's root is missing or of another type, so the test stops
    // here before it reads through the pointer.
    ASSERT_TRUE(section);
    app.Snap("cabanyas", "cabanyas");

    // The cabins panel opens on its video, which the web view plays from the stand-in's page.
    EXPECT_TRUE((*section->videoPage).isEmpty());
    app.Tap("Nuestras cabañas");
    settle(app, section);
    EXPECT_EQ(*section->currentPanelID, 1);
    EXPECT_TRUE(*section->videoShown);
    // Kept for later: the same address must come back after the information view and after the
    // policies close.
    const QString page = *section->videoPage;
    EXPECT_TRUE(page.endsWith("/media/corporate/cabanyas/video.html")) << page.toStdString();
    ASSERT_FALSE(TestDevice::webView()->loaded.isEmpty());
    EXPECT_EQ(TestDevice::webView()->loaded.constLast().toString(), page);
    Reply served;
    bool fetched = false;
    // The lambda captures nothing and takes all it needs as parameters, because a coroutine's
    // parameters live in its frame while captures would die with the temporary lambda at the first
    // suspension. `served` and `fetched` are references, so they must outlive the request.
    [](QObject*, QString url, Reply& out, bool& done) -> Routine {
        out = co_await Http::Get(url);
        done = true;
    }(section, page, served, fetched);
    ASSERT_TRUE(app.AdvanceUntil([&] { return fetched; }, 5s));
    EXPECT_EQ(served.status, 200);
    EXPECT_TRUE(served.text().contains(u"Cabañas Bahía Talvora"_qs));
    app.Snap("video", "cabanyas");

    app.Tap("Información");
    app.Advance(0.1s);
    EXPECT_TRUE(*section->infoShown);
    EXPECT_FALSE(*section->videoShown);
    EXPECT_TRUE((*section->videoPage).isEmpty());
    EXPECT_EQ(*section->infoAlpha, 1);

    // The toggle's block; a second toggle while the layout settles is ignored.
    app.Tap("Agregar tinaja caliente");
    EXPECT_TRUE(*section->isOpcion2);
    EXPECT_FALSE(*section->toggleInteractable);
    // Called directly, since the button is disabled by now: the method itself must refuse the
    // change.
    section->EnableOpcion2(false);
    EXPECT_TRUE(*section->isOpcion2);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->isResettingFitters; }));
    EXPECT_EQ(*section->opcion2BlockHeight, 520);
    EXPECT_EQ(*section->fitters, QVariantList(CabanyasManager::Fitters, true));
    app.Snap("informacion", "cabanyas");
    app.Tap("Video");
    EXPECT_TRUE(*section->videoShown);
    EXPECT_FALSE(*section->infoShown);
    EXPECT_EQ(*section->videoPage, page);

    app.Tap("Ver en el mapa");
    EXPECT_EQ(TestDevice::links()->opened.constLast().toString(), *CabanyasManager::mapURL);

    // Policies open on their own.
    // A panel over the video takes the web view away until it closes.
    app.Tap("Políticas");
    settle(app, section);
    EXPECT_TRUE((*section->videoPage).isEmpty());
    app.Tap("Quiénes pueden usarlas");
    app.Tap("Cancelaciones");
    app.Advance(0.3s);
    EXPECT_EQ(section->politicasHeights->at(0).toDouble(), 320);
    EXPECT_EQ(section->politicasHeights->at(3).toDouble(), 320);
    // Entries 0 and 3 are open together while the untapped entry 1 stays shut, so opening one does
    // not close another.
    EXPECT_EQ(section->politicasHeights->at(1).toDouble(), 0);
    app.Snap("politicas", "cabanyas");
    app.Back();
    settle(app, section);
    EXPECT_FALSE(*section->isPoliticas);
    EXPECT_EQ(*section->currentPanelID, 1);
    EXPECT_EQ(*section->videoPage, page);

    // The booking steps: next stops at the last; a jump goes anywhere; back shows the first again.
    app.Tap("Reservas");
    settle(app, section);
    EXPECT_EQ(*section->currentPaso, 0);
    // Steps count from 0: the calls give 1, 2 and 3, and the fourth stays at 3.
    for (int i = 0; i < 4; ++i)
        section->AddPaso();
    EXPECT_EQ(*section->currentPaso, 3);
    section->SkipPaso(1);
    EXPECT_EQ(*section->currentPaso, 1);
    app.Snap("reserva", "cabanyas");
    app.Back();
    settle(app, section);
    EXPECT_FALSE(*section->isReserva);
    EXPECT_EQ(*section->currentPaso, 0);

    app.Back();
    settle(app, section);
    EXPECT_EQ(*section->currentPanelID, 0);
    EXPECT_TRUE((*section->videoPage).isEmpty());
    EXPECT_FALSE(left());
    app.Back();
    // The request to close may come some time after the tap, hence the wait.
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(Cabanyas, BackLeavesWhenNoInformationPanelIsOpen)
{
    Driver app(options());
    auto* section = open<CabanyasManager>(app, "Cabanyas");
    ASSERT_TRUE(section);
    section->EnablePolitica(true);
    settle(app, section);
    // A panel asked for while another slides is ignored.
    section->SetPanels(2);
    // No time passes between the two calls, so the slide to panel 2 is still running and 3 is
    // dropped, not queued.
    section->SetPanels(3);
    EXPECT_EQ(*section->currentPanelID, 2);
    app.Back();
    settle(app, section);
    EXPECT_FALSE(*section->isPoliticas);
    EXPECT_FALSE(left());
}
