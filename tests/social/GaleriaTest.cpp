#include "GaleriaFixture.h"

#include "server/Fault.h"
#include "support/Printers.h"

#include <QJsonDocument>

using namespace GaleriaTests;

namespace {

QString Body(Driver& app, const QString& path)
{
    return QString::fromUtf8(app.server().last(path).body);
}

} // namespace

TEST_F(Gallery, BrowsesTheYearsByMonth)
{
    Driver app(options());
    open(app);
    app.Snap("meses", "Galeria");

    EXPECT_EQ(*gallery()->yearText, QString::number(thisYear()));
    EXPECT_EQ(Body(app, Meses), QStringLiteral("year=%1&id_usuario=1").arg(thisYear()));
    ASSERT_EQ(gallery()->meses.Count(), 12);
    // This month holds two galleries the user has not opened; a month without galleries takes no taps.
    const GaleriaMesButton& now = gallery()->meses.At(Clock::Today().month() - 1);
    EXPECT_TRUE(now.hasGallery);
    EXPECT_TRUE(now.ShowsNew());
    for (int m = Clock::Today().month(); m < 12; ++m) {
        EXPECT_FALSE(gallery()->meses.At(m).hasGallery) << m;
        EXPECT_FALSE(gallery()->meses.At(m).ShowsNew()) << m;
    }
    // The "Nuevo" mark leaves the month's name in line with the other names of its row, and covers none of it.
    // (A month's button carries its name, and so does the name written on it.)
    const int m = Clock::Today().month() - 1;
    QQuickItem* plate = app.Find(thisMonth());
    QQuickItem* name = app.Find(thisMonth(), 1);
    QQuickItem* neighbour = app.Find(DateValuesMonth(m - m % 3 + (m % 3 + 1) % 3 + 1), 1);
    ASSERT_TRUE(plate && name && neighbour);
    QQuickItem* mark = plate->findChild<QQuickItem*>("nuevo");
    ASSERT_TRUE(mark && mark->isVisible());
    EXPECT_EQ(name->mapToScene({}).y(), neighbour->mapToScene({}).y());
    const QRectF written = name->mapRectToScene(QRectF(0, 0, name->implicitWidth(), name->height()));
    EXPECT_FALSE(written.intersects(mark->mapRectToScene(mark->boundingRect())));

    // The years run from this one down to the first.
    const QList<int> years = *gallery()->years;
    ASSERT_EQ(years.size(), thisYear() - 2018 + 1);
    EXPECT_EQ(years.first(), thisYear());
    EXPECT_EQ(years.last(), 2018);

    // No year after this one; a short drag changes nothing; a long one to the right shows the year before.
    const int asked = app.server().all(Meses).size();
    app.Swipe({900, 1200}, {100, 1200});
    app.Advance(1s);
    app.Swipe({400, 1200}, {540, 1200});
    app.Advance(1s);
    EXPECT_EQ(app.server().all(Meses).size(), asked);
    EXPECT_EQ(*gallery()->yearText, QString::number(thisYear()));

    app.Swipe({100, 1200}, {1000, 1200});
    ASSERT_TRUE(app.AdvanceUntil([] { return *gallery()->galeriaContentX == 0 && !*gallery()->waitingForMonths; }));
    app.Advance(0.5s);
    EXPECT_EQ(*gallery()->yearText, QString::number(thisYear() - 1));
    EXPECT_EQ(Body(app, Meses), QStringLiteral("year=%1&id_usuario=1").arg(thisYear() - 1));
    EXPECT_TRUE(gallery()->meses.At(11).hasGallery); // the year-end party, seen
    EXPECT_FALSE(gallery()->meses.At(11).ShowsNew());
    EXPECT_TRUE(gallery()->meses.At(6).ShowsNew()); // July's new buses, not yet opened
    app.Snap("anio-anterior", "Galeria");

    // The year list: the year on show leaves it open, another year closes it and loads that year.
    app.Tap(QStringLiteral("Año %1").arg(thisYear() - 1));
    app.Advance(0.6s);
    ASSERT_TRUE(*gallery()->isYearScrollEnabled);
    app.Snap("lista-anios", "Galeria");
    app.Tap(QString::number(thisYear() - 1), 1); // the row, not the year's own button
    app.Advance(0.6s);
    EXPECT_TRUE(*gallery()->isYearScrollEnabled);
    const QString older = QString::number(thisYear() - 3);
    app.Tap(older);
    app.Advance(0.8s);
    EXPECT_FALSE(*gallery()->isYearScrollEnabled);
    EXPECT_EQ(*gallery()->yearText, older);
    EXPECT_EQ(Body(app, Meses), QStringLiteral("year=%1&id_usuario=1").arg(older));
    EXPECT_FALSE(*gallery()->waitingForMonths);
    for (int m = 0; m < 12; ++m)
        EXPECT_FALSE(gallery()->meses.At(m).hasGallery) << m;

    // The other category loads the months again, and the back key leaves at once from the grid.
    const int before = app.server().all(Meses).size();
    app.Tap("Eventos");
    app.Advance(0.5s);
    EXPECT_EQ(*gallery()->currentMode, 0);
    EXPECT_EQ(app.server().all(Meses).size(), before + 1);
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !GaleriaManager::instance; }, 3s));
}

// The year changes once the finger has gone more than 150 canvas units sideways, whatever the window's scale and
// however little the grid gives way past its ends: to the right the year before, to the left the year after.
TEST_F(Gallery, ASwipeChangesTheYearPastItsThresholdAtEitherWindowSize)
{
    struct Drag {
        const char* name;
        double by; // the finger's way, to the right
        int year;  // years before this one, after the drag
    };
    const Drag drags[] = {{"short, to the right", 140, 0},
                          {"past the threshold, to the right", 160, 1},
                          {"short, to the left", -140, 1},
                          {"past the threshold, to the left", -160, 0}};
    for (const QSize window : {QSize(1080, 1920), QSize(540, 960)}) {
        SCOPED_TRACE(window.width());
        SetUp();
        Driver::Options sized = options();
        sized.window = window;
        Driver app(sized);
        open(app);
        for (const Drag& d : drags) {
            SCOPED_TRACE(d.name);
            app.Swipe({540 - d.by / 2, 1200}, {540 + d.by / 2, 1200}).Advance(0.1s);
            ASSERT_TRUE(
                app.AdvanceUntil([] { return *gallery()->galeriaContentX == 0 && !*gallery()->waitingForMonths; }));
            EXPECT_EQ(*gallery()->yearText, QString::number(thisYear() - d.year));
        }
    }
}

TEST_F(Gallery, OpeningAGalleryMarksItSeen)
{
    Driver app(options());
    open(app);
    openMonth(app, thisMonth());
    EXPECT_EQ(*gallery()->listGalleryMonth, QStringLiteral("Fotos %1 %2").arg(thisMonth()).arg(thisYear()));
    EXPECT_EQ(QString::fromUtf8(app.server().last(Lista).rawQuery),
              QStringLiteral("year=%1&month=%2&id_usuario=1").arg(thisYear()).arg(Clock::Today().month()));
    ASSERT_EQ(gallery()->listas.Count(), 2);
    EXPECT_TRUE(app.Shows("Aniversario de Rajo Norte"));
    EXPECT_TRUE(app.Shows("8 fotos · Nuevo"));
    app.Snap("galerias", "Galeria");

    const int badges = app.server().all("get_vistos_home_v2.php").size();
    const int months = app.server().all(Meses).size();
    openGallery(app, "Aniversario de Rajo Norte");
    EXPECT_EQ(Body(app, Imagenes), "is_test=0&id_galeria=40&id_usuario=1");
    EXPECT_EQ(*gallery()->galleryTitleText, "Aniversario de Rajo Norte");
    ASSERT_TRUE(app.AdvanceUntil([] { return gallery()->fotos.Loading() == 0; }, 10s));
    ASSERT_EQ(gallery()->fotos.Count(), 8);
    EXPECT_FALSE(gallery()->fotos.At(0).thumbnail.isNull());
    app.Snap("miniaturas", "Galeria");

    // The seen mark, the months and the home badges again, and the event.
    EXPECT_EQ(Body(app, Visto), "is_test=0&id_usuario=1&id_galeria=40");
    EXPECT_TRUE(gallery()->listas.At(0).hasVisto);
    EXPECT_GT(app.server().all(Meses).size(), months);
    EXPECT_GT(app.server().all("get_vistos_home_v2.php").size(), badges);
    const auto& events = TestDevice::analytics()->events;
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.constLast().value("name").toString(), "Galería - ");
    EXPECT_EQ(events.constLast().value("parameter").toObject().value("name").toString(), "Aniversario de Rajo Norte");

    // The back key closes the grid (releasing its cells), then the list.
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*gallery()->isCurrentGaleriaOpen && !*gallery()->isAnimating; }));
    EXPECT_EQ(gallery()->fotos.Count(), 0);
    // Opening it again, already seen, still sends the mark and the event.
    const int marks = app.server().all(Visto).size();
    openGallery(app, "Aniversario de Rajo Norte");
    EXPECT_EQ(app.server().all(Visto).size(), marks + 1);
    app.Back();
    app.Advance(0.6s);
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([] { return !*gallery()->isListGaleriaOpen && !*gallery()->isAnimating; }));
    EXPECT_EQ(*gallery()->monthsAlpha, 1);
}

TEST_F(Gallery, ViewsAndSavesAPhoto)
{
    Driver app(options());
    open(app);
    openMonth(app, thisMonth());
    openGallery(app, "Aniversario de Rajo Norte");
    openPhoto(app, 3);
    GaleriaVisor& visor = gallery()->visor;
    // Photos at even positions take the first panel, odd ones the second.
    EXPECT_EQ(visor.currentGaleriaObj[0], 0);
    EXPECT_EQ(*visor.mediaID, 2);
    EXPECT_TRUE(*visor.Shown()->photoShown);
    EXPECT_EQ(*visor.counterText, "3 de 8");
    app.Snap("visor", "Galeria");

    app.Tap("Guardar en el teléfono");
    app.Advance(0.2s); // the panel is up; the album has the file, and the viewer waits a moment before saying so
    EXPECT_EQ(*visor.downloadText, "Descargando...");
    app.Snap("descargando", "Galeria");
    ASSERT_TRUE(app.WaitFor("¡Descarga exitosa!", 5s));
    app.Snap("descarga-exitosa", "Galeria");
    const int id = gallery()->Item(2)->id_imagen;
    const QString file = QStringLiteral("Velunda/gal_%1.jpg").arg(id, 4, 10, QLatin1Char('0'));
    ASSERT_TRUE(TestDevice::album()->files.contains(file))
        << TestDevice::album()->files.keys().join(", ").toStdString();
    EXPECT_TRUE(TestDevice::album()->files.value(file).startsWith("\xFF\xD8"));
    ASSERT_TRUE(app.AdvanceUntil([&visor] { return *visor.canDownload; }, 3s));

    // A short or mostly vertical swipe keeps the photo; a long pull to the left brings the next one.
    pull(app, -120);
    app.Swipe({540, 700}, {480, 1400});
    app.Advance(0.6s);
    EXPECT_EQ(*visor.mediaID, 2);
    pull(app, -700);
    ASSERT_TRUE(app.AdvanceUntil([&visor] { return !*visor.isDragPhoto && !*visor.Shown()->loadingShown; }));
    EXPECT_EQ(*visor.mediaID, 3);
    EXPECT_EQ(visor.currentGaleriaObj[0], 1);
    EXPECT_EQ(*visor.Other()->mainX, -1080);
    pull(app, 700);
    ASSERT_TRUE(app.AdvanceUntil([&visor] { return !*visor.isDragPhoto && !*visor.Shown()->loadingShown; }));
    EXPECT_EQ(*visor.mediaID, 2);

    // The back key closes the viewer, then the grid.
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([&visor] { return *visor.mediaPanel.alpha == 0; }));
    EXPECT_TRUE(*gallery()->isCurrentGaleriaOpen);
}
