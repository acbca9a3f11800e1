/*
 * Checks the template culture section: coloured buttons that open a text, one button that opens a
 * document in the browser, and a background that keeps drifting. The tests use the common fixture
 * directly. Two of them work on buttons and entries, with the packaged data and with a list
 * shorter than the buttons; the third only lets time pass and samples the positions.
 */
#include "CorporateJourney.h"

#include "core/net/PhpManager.h"
#include "corporate/cultura/CulturaManager.h"
#include "device/TestDevice.h"

TEST_F(CorporateJourney, TemplateCultureOpensItsTextsAndItsDocument)
{
    Driver app(options());
    auto* section = open<CulturaManager>(app, "Cultura");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Propósito"));
    EXPECT_EQ(section->buttonColors->value(2), "#A64A17");
    app.Snap("botones", "cultura");

    app.Tap("Misión");
    app.Advance(0.1s);
    EXPECT_EQ(*section->panelAlpha, 1);
    // Entries count from 0, so the second button shows `material[1]`.
    EXPECT_TRUE(app.Shows(section->data.material[1].content));
    app.Snap("texto", "cultura");
    app.Tap("Cerrar");
    app.Advance(0.1s);
    EXPECT_EQ(*section->panelAlpha, 0);
    EXPECT_FALSE(*section->exitButtonShown);

    // The eighth button opens the last entry's document, below the media server, in the browser.
    app.Tap("Documento de cultura");
    // `constLast` must not be called on an empty list, so the test stops here if no link was
    // opened.
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    const QUrl document = TestDevice::links()->opened.constLast();
    EXPECT_TRUE(document.toString().endsWith("/media/corporate/cultura/cultura-ostrana.pdf"))
        << document.toString().toStdString();
    EXPECT_EQ(document.host(), QUrl(*PhpManager::webservices).host());
    EXPECT_EQ(document.port(), QUrl(*PhpManager::webservices).port());

    // Back with a text open leaves the section.
    app.Tap("Valores");
    app.Advance(0.1s);
    app.Back();
    EXPECT_TRUE(left());
}

TEST_F(CorporateJourney, TheBuildingAndCloudsDriftLeftAndWrapAround)
{
    Driver app(options());
    auto* section = open<CulturaManager>(app, "Cultura");
    ASSERT_TRUE(section);
    double last = *section->edificioX;
    int wraps = 0;
    // 200 samples of 0.2 s cover 40 s of drifting, enough for at least one turn.
    for (int i = 0; i < 200; ++i) {
        app.Advance(0.2s);
        const double x = *section->edificioX;
        ASSERT_GE(x, -70);
        ASSERT_LE(x, 70);
        // The drift only lowers x, so a higher value than the last means it was put back on the
        // right. The sample may come up to 0.2 s after that, hence a bound of 65 and not exactly
        // 70.
        if (x > last) {
            ++wraps;
            EXPECT_GT(x, 65); // put back at 70, then drifting on
        }
        last = x;
        for (const QVariant& cloud : *section->nubesX) {
            ASSERT_GE(cloud.toDouble(), -70);
            ASSERT_LE(cloud.toDouble(), 70);
        }
    }
    // Without this, a building that never wrapped would pass, as the check inside the loop would
    // never run.
    EXPECT_GE(wraps, 1);
}

TEST_F(CorporateJourney, TemplateCultureWithFewerEntriesThanButtonsOpensOnlyWhatItHas)
{
    Driver app(options());
    auto* section = open<CulturaManager>(app, "Cultura");
    ASSERT_TRUE(section);
    // Replaces the data already loaded with two entries for eight buttons.
    section->SetJSON(QStringLiteral(R"({"status":1,"material":[{"color":"#17623A","content":"Solo un texto"},)"
                                    R"({"color":"#A64A17","content":"corporate/cultura/otro.pdf"}]})"));
    app.Advance(0.6s);
    // The six buttons without an entry lose the colours of the earlier data.
    EXPECT_EQ(*section->buttonColors, (QStringList{"#17623A", "#A64A17", "", "", "", "", "", ""}));
    app.Tap("Valores"); // no fourth entry
    app.Advance(0.1s);
    EXPECT_EQ(*section->panelAlpha, 0);
    // Takes index 1 here, since the document button goes by the end of the list and not by its own
    // position.
    app.Tap("Documento de cultura"); // the last entry, whatever the count
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_TRUE(TestDevice::links()->opened.constLast().toString().endsWith("/media/corporate/cultura/otro.pdf"));
    app.Tap("Propósito");
    app.Advance(0.1s);
    EXPECT_TRUE(app.Shows("Solo un texto"));
}
