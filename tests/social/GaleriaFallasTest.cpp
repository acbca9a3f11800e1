#include "GaleriaFixture.h"

#include "core/ui/PanelWarning.h"
#include "server/Fault.h"
#include "social/gallery/GalleryDownloadImage.h"
#include "support/Printers.h"

using namespace GaleriaTests;
using StandIn::Fault;

namespace {

const QString Warning = QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente.");

bool Warned()
{
    return GenericPanelWarning::instance && *GenericPanelWarning::instance->isEnabled
        && *GenericPanelWarning::instance->warningText == Warning;
}

} // namespace

// A load that fails once the gallery is on screen frees the screen and says so; the same open then works.
TEST_F(Gallery, AFailedLoadAfterTheSlideInWarnsAndUnblocks)
{
    struct Case {
        const char* name;
        QString path;
        Fault fault;
    };
    // In screen order: the months on the grid, a month's list, then a gallery of that list.
    const Case cases[] = {
        {"months refused", Meses, Fault::HtmlError()}, {"list refused", Lista, Fault::ServerError()},
        {"list unreadable", Lista, Fault::Garbage()},  {"photos refused", Imagenes, Fault::ServerError()},
        {"photos empty", Imagenes, Fault::Empty()},
    };
    Driver app(options());
    open(app);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path == Imagenes && !*gallery()->isListGaleriaOpen)
            openMonth(app, thisMonth());
        app.server().fault(c.path, c.fault.once());
        if (c.path == Lista)
            app.Tap(thisMonth());
        else if (c.path == Imagenes)
            app.Tap("Aniversario de Rajo Norte");
        else
            app.Tap("Eventos"); // the months again
        app.Advance(0.5s);
        EXPECT_TRUE(Warned());
        EXPECT_FALSE(loadingShown());
        EXPECT_FALSE(*gallery()->isLoadingData);
        EXPECT_FALSE(*gallery()->isMonthLoading);
        ASSERT_TRUE(WaitForWarningClosed(app));
        if (c.path == Lista)
            openMonth(app, thisMonth());
        else if (c.path == Imagenes)
            openGallery(app, "Aniversario de Rajo Norte");
        else
            EXPECT_EQ(*gallery()->monthsAlpha, 1);
        if (c.path != Meses) {
            app.Back();
            ASSERT_TRUE(app.AdvanceUntil([] { return !*gallery()->isAnimating; }));
        }
    }
}

// Months asked for a year and answered after the user has moved on are not drawn; a short reply leaves the
// months it does not name without galleries.
TEST_F(Gallery, MonthsAreDrawnOnlyForTheYearOnShow)
{
    Driver app(options());
    open(app);
    app.server().fault(Meses, Fault::Late(1s).once());
    gallery()->SelectYear(thisYear() - 1);
    app.Advance(0.2s);
    gallery()->SelectYear(thisYear() - 2);
    ASSERT_TRUE(app.AdvanceUntil([] { return !*gallery()->waitingForMonths; }, 3s));
    app.Advance(1.5s); // the answer for the year before has come by now
    EXPECT_EQ(app.server().all(Meses).size(), 3);
    EXPECT_EQ(*gallery()->yearText, QString::number(thisYear() - 2));
    for (int m = 0; m < 12; ++m)
        EXPECT_FALSE(gallery()->meses.At(m).hasGallery) << m;
    EXPECT_FALSE(*gallery()->isMonthLoading);

    app.server().fault(Meses, Fault::Says(R"({"status":1,"meses":[{"galeria_mes":2,"visto":false}]})").once());
    gallery()->SelectYear(thisYear());
    ASSERT_TRUE(app.AdvanceUntil([] { return !*gallery()->waitingForMonths; }, 3s));
    EXPECT_TRUE(gallery()->meses.At(0).hasGallery);
    EXPECT_TRUE(gallery()->meses.At(0).ShowsNew());
    for (int m = 1; m < 12; ++m)
        EXPECT_FALSE(gallery()->meses.At(m).hasGallery) << m;
    EXPECT_EQ(*gallery()->monthsAlpha, 1);
}

// Before the gallery has slid in, a failure closes it with the home screen's warning.
TEST_F(Gallery, AFailedFirstLoadClosesTheSection)
{
    Driver app(options());
    ArriveHome(app);
    app.server().fault(Meses, Fault::ServerError());
    for (int page = 0; page < 4 && !app.Find("Galería"); ++page) {
        app.Tap("Página siguiente");
        app.Advance(0.5s);
    }
    app.Tap("Galería");
    ASSERT_TRUE(app.AdvanceUntil([] { return !GaleriaManager::instance; }, 5s));
    EXPECT_TRUE(app.Find(u"Ha ocurrido un problema.\nInténtelo nuevamente"_qs)); // the home screen's warning
}

// Saving reports success only when the album has written the file; a picture that failed is not kept, so the
// next look at that photo downloads it again.
TEST_F(Gallery, SavingReportsOnlyWhatWasWritten)
{
    Driver app(options());
    open(app);
    openMonth(app, thisMonth());
    openGallery(app, "Aniversario de Rajo Norte");
    GaleriaVisor& visor = gallery()->visor;

    // The album refuses.
    openPhoto(app, 1);
    TestDevice::album()->writable = false;
    app.Tap("Guardar en el teléfono");
    ASSERT_TRUE(app.AdvanceUntil([] { return Warned(); }, 3s));
    EXPECT_NE(*visor.downloadText, "¡Descarga exitosa!");
    EXPECT_TRUE(TestDevice::album()->files.isEmpty());
    ASSERT_TRUE(app.AdvanceUntil([&visor] { return *visor.canDownload; }, 3s));
    ASSERT_TRUE(WaitForWarningClosed(app));
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([&visor] { return *visor.mediaPanel.alpha == 0; }));

    // The picture fails: nothing to save, and nothing kept.
    TestDevice::album()->writable = true;
    const QString original = QUrl(gallery()->Item(1)->urloriginal).path();
    app.server().fault(original, Fault::ServerError());
    openPhoto(app, 2);
    EXPECT_TRUE(*visor.Shown()->failed);
    EXPECT_TRUE(gallery()->Item(1)->tex.isNull());
    app.Snap("foto-fallida", "Galeria");
    app.Tap("Guardar en el teléfono");
    ASSERT_TRUE(app.AdvanceUntil([] { return Warned(); }, 3s));
    EXPECT_TRUE(TestDevice::album()->files.isEmpty());
    ASSERT_TRUE(app.AdvanceUntil([&visor] { return *visor.canDownload; }, 3s));
    ASSERT_TRUE(WaitForWarningClosed(app));
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([&visor] { return *visor.mediaPanel.alpha == 0; }));

    app.server().clearFaults();
    const int asked = app.server().all(original).size();
    openPhoto(app, 2);
    EXPECT_EQ(app.server().all(original).size(), asked + 1);
    EXPECT_TRUE(*visor.Shown()->photoShown);
    // A second tap while a download runs does nothing.
    app.Tap("Guardar en el teléfono");
    visor.EnableDownload(true);
    ASSERT_TRUE(app.WaitFor("¡Descarga exitosa!", 5s));
    EXPECT_EQ(TestDevice::album()->files.size(), 1);
    EXPECT_TRUE(TestDevice::album()->files.contains(u"Velunda/"_qs
                                                    + GalleryDownloadImage::FileName(gallery()->Item(1)->id_imagen)));
}

// A damaged thumbnail is asked for again until its cell goes; closing the grid ends it.
TEST_F(Gallery, ADamagedThumbnailIsRetriedUntilItsCellGoes)
{
    Driver app(options());
    open(app);
    // The family day lies two months back, or in January early in the year.
    openMonth(app, DateValuesMonth(std::max(1, Clock::Today().month() - 2)));
    openGallery(app, "Día de la familia en el campamento");
    const QString broken = QStringLiteral("/media/social/galeria/rota.jpg");
    app.Advance(0.5s);
    EXPECT_GT(app.server().all(broken).size(), 3);
    EXPECT_EQ(gallery()->fotos.Loading(), 1);
    app.Snap("miniatura-rota", "Galeria");
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*gallery()->isCurrentGaleriaOpen && !*gallery()->isAnimating; }));
    const int asked = app.server().all(broken).size();
    app.Advance(1s);
    EXPECT_EQ(app.server().all(broken).size(), asked);
}

TEST(GalleryRules, ColoursFileNamesAndMonthMarks)
{
    struct Colour {
        const char* text;
        QColor expected;
    };
    const Colour colours[] = {
        {"#0A6673", QColor(0x0A, 0x66, 0x73)},
        {"#0a6673", QColor(0x0A, 0x66, 0x73)},
        {"#F80", QColor(0xFF, 0x88, 0x00)},
        {"#0A667380", QColor(0x0A, 0x66, 0x73, 0x80)}, // opacity last, as a web page reads it
        {"red", QColor(Qt::red)},
        {"#00000000", QColor()}, // fully transparent black counts as none
        {"#12345", QColor()},
        {"azul", QColor()},
        {"", QColor()},
    };
    for (const Colour& c : colours)
        EXPECT_EQ(GaleriaMeses::ParseHtmlColor(QString::fromLatin1(c.text)), c.expected) << c.text;

    EXPECT_EQ(GalleryDownloadImage::FileName(7), "gal_0007.jpg");
    EXPECT_EQ(GalleryDownloadImage::FileName(42), "gal_0042.jpg");
    EXPECT_EQ(GalleryDownloadImage::FileName(12345), "gal_12345.jpg");

    // A month without galleries shows no mark whatever the reply says; one with unseen galleries does.
    struct Mark {
        bool has;
        bool visto;
        bool shows;
    };
    for (const Mark m : {Mark{true, false, true}, Mark{true, true, false}, Mark{false, false, false}}) {
        GaleriaMesButton button;
        button.SetColors(QColor(0x0A, 0x66, 0x73), 0.2, {0.3, 0.1});
        button.SetVisto(m.has ? m.visto : true);
        button.SetData(m.has);
        EXPECT_EQ(button.ShowsNew(), m.shows);
        EXPECT_NEAR(button.Colors().backColor.alphaF(), m.has ? 0.2 : 0.1, 0.01);
    }
    EXPECT_EQ(GaleriaManager::GetCategoryName(1), "Fotos");
    EXPECT_EQ(GaleriaManager::GetCategoryName(0), "Fotos");
    EXPECT_EQ(GaleriaManager::GetCategoryName(2), "WRONG ID");
}
