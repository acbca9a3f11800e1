/*
 * Checks the clubs section: the two groups in its list, the information panel for simple and
 * complex clubs, the booking form laid over that panel, and information files that cannot be read.
 * The first test opens clubs one after another in the same panel, so each also shows that nothing
 * of the previous club is left. The second points the section's `folder` at files it writes
 * itself, then back at the packaged ones.
 */
#include "CorporateJourney.h"

#include "core/net/PhpManager.h"
#include "corporate/clubnardel/ClubNardelManager.h"
#include "corporate/common/RowMap.h"

namespace {

class Club : public CorporateJourney {
protected:
    /// The complex block's times, as "dia hora" lines.
    static QStringList times(ClubNardelManager* section)
    {
        QStringList lines;
        // Stored rows can be inactive, so each is asked before it is read; otherwise rows no
        // longer in use would be listed as times of the current club.
        for (int i = 0; i < section->fechaStored.Size(); ++i)
            if (section->fechaStored.IsActive(i)) {
                const QVariantMap row = section->fechaStored.At(i).toMap();
                lines << row["dia"].toString() + ' ' + row["hora"].toString();
            }
        return lines;
    }
    static void openClub(Driver& app, ClubNardelManager* section, const QString& name)
    {
        app.Tap(name);
        // Waits for both flags: `isInfoPanel` must be set and the slide must be over before the
        // next tap, because back and the checks expect a panel at rest.
        ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isInfoPanel && !*section->isAnimating; }, 2s));
    }
    static void back(Driver& app, ClubNardelManager* section)
    {
        app.Back();
        // Waits only for the movement to end and says nothing of the panel, because one back may
        // close just the booking form. The caller checks which layer went.
        ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->isAnimating; }, 2s));
    }
};

} // namespace

TEST_F(Club, ListsBothGroupsAndOpensEachKindOfClubAndTheBookingForm)
{
    Driver app(options());
    auto* section = open<ClubNardelManager>(app, "ClubNardel");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Fútbol"));
    const QStringList texts = app.Texts();
    // Positions in the list of shown texts give the grouping: each heading must come before its
    // own clubs, and Ajedrez before the second heading.
    EXPECT_LT(texts.indexOf("Sin copago"), texts.indexOf("Fútbol"));
    EXPECT_LT(texts.indexOf("Ajedrez"), texts.indexOf("Con copago"));
    EXPECT_LT(texts.indexOf("Con copago"), texts.indexOf("Natación"));
    EXPECT_TRUE(app.Shows(section->listaData.anexo));
    // Pictures arrive after the list itself, so the snapshot waits for the one in row 1.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->conCopago.Picture(1).isNull(); }));
    app.Snap("clubes", "club");

    // A simple club without co-payment: its price stays hidden.
    openClub(app, section, "Fútbol");
    EXPECT_EQ(*section->currentMode, 0);
    EXPECT_TRUE(app.Shows("Martes y jueves"));
    EXPECT_TRUE(app.Shows("Cancha techada del campamento"));
    EXPECT_FALSE(app.Shows("Valor"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->infoTex->isNull(); }));
    EXPECT_FALSE(*section->infoPicLoading);
    app.Snap("simple", "club");

    // The booking form opens inside the app, below the media server whatever its port.
    app.Tap("Reservar");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->iFrameAlpha == 1; }, 2s));
    EXPECT_TRUE(section->iFrameUrl->endsWith("/media/corporate/club/reserva.html"));
    // Only the port is compared with the web service's address, so the check holds whatever port
    // the server was given.
    EXPECT_EQ(QUrl(*section->iFrameUrl).port(), QUrl(*PhpManager::webservices).port());
    app.Snap("reserva", "club");
    back(app, section); // the form goes, the information stays
    EXPECT_FALSE(*section->isFormOpen);
    EXPECT_TRUE(*section->isInfoPanel);
    EXPECT_TRUE(section->iFrameUrl->isEmpty());
    back(app, section);
    EXPECT_FALSE(*section->isInfoPanel);

    // A complex club with co-payment: its dates and times, and its price.
    openClub(app, section, "Natación");
    EXPECT_EQ(*section->currentMode, 1);
    // One line for each time, so a day with two times appears twice.
    EXPECT_EQ(times(section), (QStringList{"Martes 18:30", "Martes 19:30", "Sábado 10:00"}));
    EXPECT_TRUE(app.Shows("Valor: $ 12.000 al mes"));
    app.Advance(0.5s);
    app.Snap("complejo", "club");
    back(app, section);

    // Another complex club replaces the dates; without co-payment, no price; without a picture, none.
    openClub(app, section, "Yoga");
    EXPECT_EQ(times(section), (QStringList{"Lunes 07:30", "Lunes 13:00", "Lunes 20:00", "Miércoles 20:00"}));
    EXPECT_FALSE(app.Shows("Valor: $ 0"));
    // A picture shown for an earlier club, such as Fútbol's, must not stay behind.
    EXPECT_TRUE(section->infoTex->isNull());
    EXPECT_FALSE(*section->infoPicLoading);
    app.Snap("sin-foto", "club");
    back(app, section);

    // The same club again only slides the panel in.
    openClub(app, section, "Yoga");
    EXPECT_EQ(*section->currentID, 2);
    back(app, section);
    app.Back();
    EXPECT_TRUE(left());
}

TEST_F(Club, AnInformationFileThatCannotBeUsedLeavesThePanelClosedAndIsReadAgain)
{
    struct Case {
        const char* name;
        const char* file; // null: no file at all
    };
    // The last two are well-formed JSON and still refused, so the spacing around the colon after
    // "mode" matters to the section. The second has that spacing but cannot be parsed.
    const std::vector<Case> cases{
        {"missing", nullptr},
        {"not JSON", R"("mode": 0 esto no es JSON)"},
        {"no space after the colon", R"({"status":1,"mode":0,"dia":"Lunes","descripcion":"Otro"})"},
        {"space before the colon", R"({"status":1,"mode" : 1,"descripcion":"Otro","fecha":[]})"},
    };
    // Declared before the app, so it is destroyed after it and the folder exists for as long as
    // the section may read from it.
    Files files;
    for (int i = 0; i < int(cases.size()); ++i)
        if (cases[i].file)
            files.write(QStringLiteral("ClubInfoJson_%1.json").arg(i + 11), cases[i].file);
    Driver app(options());
    auto* section = open<ClubNardelManager>(app, "ClubNardel");
    ASSERT_TRUE(app.WaitFor("Fútbol"));
    // Fills the panel with a good club first, to have contents that the failed reads could wrongly
    // overwrite.
    openClub(app, section, "Fútbol");
    back(app, section);
    section->folder = files.folder();
    for (int i = 0; i < int(cases.size()); ++i) {
        SCOPED_TRACE(cases[i].name);
        section->SetInfoPanel(i + 11, "Prueba", false);
        // Nothing signals that a panel will not open, so a fixed second is given to the read and
        // any slide.
        app.Advance(1s);
        EXPECT_FALSE(*section->isInfoPanel);
        // With -1 no club counts as loaded, so even the one shown before is read again at its next
        // tap.
        EXPECT_EQ(*section->currentID, -1);
        // What the panel held is untouched.
        EXPECT_TRUE(section->infoDescripcion->startsWith("Partidos de baby fútbol"));
    }
    // Tapping a club whose file failed reads it again.
    section->folder = ClubNardelManager::DataPath() + ClubNardelManager::path;
    openClub(app, section, "Fútbol");
    EXPECT_EQ(*section->currentID, 1);
}
