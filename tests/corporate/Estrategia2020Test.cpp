#include "CorporateJourney.h"

#include "corporate/estrategia2020/EstrategiaTwoZeroManager.h"

namespace {

class Estrategia : public CorporateJourney {
protected:
    static void openPanel(Driver& app, EstrategiaTwoZeroManager* section, const QString& button, int id)
    {
        app.Tap(button);
        ASSERT_TRUE(app.AdvanceUntil(
            [&] { return *section->currentPanelID == id && !*section->isAnimating && section->panel(id)->minX == 0.0; },
            2s));
        app.Advance(0.1s); // the panel's layout settles
    }
    static void closePanel(Driver& app, EstrategiaTwoZeroManager* section)
    {
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([&] { return *section->currentPanelID == 0 && !*section->isAnimating; }, 2s));
    }
};

} // namespace

TEST_F(Estrategia, OpensEveryPanelWithItsBoxesAndAccordion)
{
    Driver app(options());
    auto* section = open<EstrategiaTwoZeroManager>(app, "Estrategia2020");
    ASSERT_TRUE(section);
    app.Snap("inicio", "estrategia-nardel");

    openPanel(app, section, "Estrategia y misión", 1);
    EXPECT_TRUE(section->misionText->startsWith("Entregar soluciones"));
    app.Snap("estrategia", "estrategia-nardel");
    closePanel(app, section);

    // The title's three parts fill the three lines; the boxes start closed and open by their tap.
    openPanel(app, section, "Pilares estratégicos", 2);
    EXPECT_EQ(*section->pilaresTitleLines, (QStringList{"Pilares", "estratégicos", "2025 - 2030"}));
    EstrategiaInfoToggle* box = section->Pilares().first();
    EXPECT_FALSE(*box->isEnabled);
    app.Tap("Seguridad y salud");
    EXPECT_TRUE(*box->isEnabled);
    EXPECT_EQ(*box->buttonScale, 1.1);
    app.Snap("pilares", "estrategia-nardel");
    closePanel(app, section);
    // Reopened, the panel is read again and the box closed.
    openPanel(app, section, "Pilares estratégicos", 2);
    EXPECT_FALSE(*box->isEnabled);
    closePanel(app, section);

    openPanel(app, section, "Iniciativas", 3);
    EXPECT_EQ(*section->iniciativaStored.activeCount, 6);
    app.Tap("Turno digital");
    app.Advance(0.6s);
    app.Snap("iniciativas", "estrategia-nardel");
    closePanel(app, section);
    // The second time, the same entries slide in without reading the file.
    section->folder = "/nada/";
    openPanel(app, section, "Iniciativas", 3);
    EXPECT_EQ(*section->iniciativaStored.activeCount, 6);
    closePanel(app, section);
    section->folder = EstrategiaTwoZeroManager::DataPath() + EstrategiaTwoZeroManager::path;

    openPanel(app, section, "Cultura organizacional", 4);
    EXPECT_EQ(*section->Cultura()[1]->contentText,
              "Compartimos lo que sabemos entre áreas y turnos, y pedimos ayuda a tiempo.");
    app.Tap("Colaboración");
    app.Snap("cultura", "estrategia-nardel");

    // Back during the slide-in leaves the panel open; the next back leaves the section.
    closePanel(app, section);
    app.Tap("Estrategia y misión");
    app.Advance(0.25s);
    app.Back();
    app.Advance(0.5s);
    EXPECT_EQ(section->panel1.minX, 0.0);
    EXPECT_FALSE(left());
    app.Back();
    EXPECT_TRUE(left());
}

TEST_F(Estrategia, TitlesAndShortFilesFillWhatTheyHave)
{
    Files files;
    files.write("PilaresJson.json",
                R"({"status":1,"titulo":"Solo una línea","contenido":"c","pilares":[{"titulo":"Uno","info":"u"}]})");
    files.write("IniciativasJson.json", "no es JSON");
    Driver app(options());
    auto* section = open<EstrategiaTwoZeroManager>(app, "Estrategia2020");
    openPanel(app, section, "Pilares estratégicos", 2);
    closePanel(app, section);
    section->folder = files.folder();
    openPanel(app, section, "Pilares estratégicos", 2);
    // Lines beyond the title's parts keep their text; boxes beyond the file's pillars are emptied.
    EXPECT_EQ(*section->pilaresTitleLines, (QStringList{"Solo una línea", "estratégicos", "2025 - 2030"}));
    EXPECT_EQ(*section->Pilares()[0]->titleText, "Uno");
    EXPECT_EQ(*section->Pilares()[1]->titleText, "");
    closePanel(app, section);

    // Initiatives that could not be read are read again at the next tap.
    app.Tap("Iniciativas");
    app.Advance(1s);
    EXPECT_FALSE(section->hasLoadedIniciativas);
    EXPECT_EQ(*section->currentPanelID, 0);
    section->folder = EstrategiaTwoZeroManager::DataPath() + EstrategiaTwoZeroManager::path;
    openPanel(app, section, "Iniciativas", 3);
    EXPECT_EQ(*section->iniciativaStored.activeCount, 6);
}

TEST_F(Estrategia, OfTwoQuickTapsTheLastPanelOpensAndBackClosesIt)
{
    Driver app(options());
    auto* section = open<EstrategiaTwoZeroManager>(app, "Estrategia2020");
    ASSERT_TRUE(section);
    // The second button is tapped while the first panel is still being filled.
    app.Tap("Estrategia y misión");
    app.Tap("Pilares estratégicos");
    app.Advance(2s);
    EXPECT_EQ(*section->currentPanelID, 2);
    EXPECT_EQ(*section->panel(2)->minX, 0.0);
    EXPECT_EQ(*section->panel(1)->minX, 1080.0);
    EXPECT_EQ(*section->panel(1)->alpha, 0.0);
    app.Back();
    app.Advance(1s);
    EXPECT_EQ(*section->panel(2)->minX, 1080.0);
    EXPECT_EQ(*section->panel(1)->minX, 1080.0);
    EXPECT_EQ(*section->currentPanelID, 0);
}
