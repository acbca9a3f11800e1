/*
 * Checks the culture section's four panels, which share one sliding panel and read their contents
 * from files in `folder`. The first test opens them in turn, flips a belief card, opens an
 * accordion entry and taps during a slide. The other two swap `folder` for files of their own, to
 * see what a failed read or a short list leaves behind. The helpers wait for each slide to end,
 * because the section ignores a request made during one.
 */
#include "CorporateJourney.h"

#include "core/ui/GenericResizable.h"
#include "corporate/common/RowMap.h"
#include "corporate/culturanardel/CulturaNardelManager.h"

namespace {

class CulturaNardel : public CorporateJourney {
protected:
    static void openPanel(Driver& app, CulturaNardelManager* section, const QString& button)
    {
        app.Tap(button);
        // `isPanel` alone is not enough: the panel must also have stopped moving before the test
        // taps inside it.
        ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isPanel && !*section->isAnimating; }, 2s));
        app.Advance(0.1s); // the panel's layout settles
    }
    static void closePanel(Driver& app, CulturaNardelManager* section)
    {
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->isPanel && !*section->isAnimating; }, 2s));
    }
};

} // namespace

TEST_F(CulturaNardel, OpensEveryPanelAndTurnsTheBeliefCards)
{
    Driver app(options());
    auto* section = open<CulturaNardelManager>(app, "CulturaNardel");
    ASSERT_TRUE(section);
    app.Snap("inicio", "cultura-nardel");

    openPanel(app, section, "Creencias");
    EXPECT_TRUE(app.Shows("La vida primero"));
    app.Snap("creencias", "cultura-nardel");
    // The pointer is used again after the panel is closed and reopened, where it must show the
    // same card with its title back.
    ItemCreencia* card = section->Creencias().first();
    card->CambiarTexto();
    app.Advance(0.3s);
    // The text has changed by 0.3 s; the scale is checked only after another 0.3 s, when the card
    // is back at full width.
    EXPECT_EQ(*card->text, "Ninguna meta vale más que volver sanos a casa. Si no es seguro, no se hace.");
    app.Advance(0.3s);
    EXPECT_EQ(*card->scaleX, 1);
    app.Snap("creencia-vuelta", "cultura-nardel");
    closePanel(app, section);
    // Opened again, every card shows its title.
    openPanel(app, section, "Creencias");
    EXPECT_EQ(*card->text, "La vida primero");
    closePanel(app, section);

    openPanel(app, section, "Principios");
    EXPECT_EQ(*section->updateCounter, 5);
    EXPECT_TRUE(app.Shows("Cuidamos la vida"));
    app.Snap("principios", "cultura-nardel");
    closePanel(app, section);

    openPanel(app, section, "Cómo lo vivimos");
    QList<int> intervals;
    for (int i = 0; i < section->vivimosStored.activeCount; ++i)
        intervals << section->vivimosStored.At(i).toMap()["interval"].toInt();
    // The value alternates by row, starting at 0: row 3 gives 1 and row 4 gives 0.
    EXPECT_EQ(intervals, (QList<int>{0, 1, 0, 1, 0}));
    app.Tap("Cuando algo no está bien");
    app.Advance(0.6s);
    QQuickItem* entry = app.Find("Cuando algo no está bien");
    // The text found lies somewhere inside its accordion, so the loop climbs the parents to the
    // first resizable item. If there is none it ends at null, which the assertion below catches.
    while (entry && !qobject_cast<GenericResizable*>(entry))
        entry = entry->parentItem();
    ASSERT_TRUE(entry);
    auto* accordion = qobject_cast<GenericResizable*>(entry);
    EXPECT_TRUE(*accordion->isActive);
    EXPECT_GT(*accordion->finalSize, *accordion->startSize);
    // Exact equality holds because 0.6 s is enough for the opening to finish.
    EXPECT_EQ(accordion->height(), *accordion->finalSize) << "open to the height of its text";
    app.Snap("vivimos", "cultura-nardel");
    closePanel(app, section);

    openPanel(app, section, "Liderazgo");
    EXPECT_TRUE(section->liderazgoText->startsWith("Un líder Nardel"));
    app.Snap("liderazgo", "cultura-nardel");
    // A button tapped while a panel slides does nothing.
    app.Back();
    app.Advance(0.1s);
    // Called 0.1 s into the slide. `currentPanel` keeps its 3 even after the panel has gone, so a
    // 1 there would show that the request got through.
    section->SetSection(1);
    app.Advance(0.6s);
    EXPECT_EQ(*section->currentPanel, 3);
    EXPECT_FALSE(*section->isPanel);

    app.Back();
    EXPECT_TRUE(left());
}

TEST_F(CulturaNardel, APanelWhoseFileFailedIsReadAgainAtTheNextTap)
{
    // Declared before the app so that the folder is removed only after the app has gone.
    Files files;
    files.write("CulturaNardelPrincipios.json", "[1, 2");
    Driver app(options());
    auto* section = open<CulturaNardelManager>(app, "CulturaNardel");
    const QString packaged = section->folder;
    // The first folder holds an array cut off before its end; the second is a subfolder that is
    // never created.
    for (const QString& folder : {files.folder(), files.folder() + "nada/"}) { // unparsable, missing
        section->folder = folder;
        section->SetSection(1);
        app.Advance(1s);
        EXPECT_FALSE(*section->isPanel);
        // After a failure no panel counts as loaded, which is what lets the next tap read the file
        // again.
        EXPECT_EQ(*section->currentPanel, -1);
    }
    section->folder = packaged;
    openPanel(app, section, "Principios");
    EXPECT_TRUE(app.Shows("Cuidamos la vida"));
}

TEST_F(CulturaNardel, ABeliefsFileWithFewerBeliefsThanCardsLeavesTheRestEmpty)
{
    Files files;
    files.write("CulturaNardelCreencias.json",
                R"({"status":1,"queEs":"Lo que somos.","queCreemos":"Lo que creemos.",)"
                R"("creencias":[{"titulo":"Seguridad","contenido":"Primero volver a casa."}]})");
    Driver app(options());
    auto* section = open<CulturaNardelManager>(app, "CulturaNardel");
    ASSERT_TRUE(section);
    section->folder = files.folder();
    section->SetSection(0);
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isPanel && !*section->isAnimating; }, 2s));
    QStringList texts;
    for (ItemCreencia* card : section->Creencias())
        texts << *card->text;
    // One belief for four cards: card 0 takes its title, and cards 1 to 3 show nothing rather than
    // keep an old text.
    EXPECT_EQ(texts, (QStringList{"Seguridad", "", "", ""}));
}
