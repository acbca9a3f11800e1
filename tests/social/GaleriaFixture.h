#pragma once

#include "core/profile/ProfileManager.h"
#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "engine/Clock.h"
#include "engine/Scenes.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "social/gallery/GaleriaManager.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace GaleriaTests {

inline const QString Meses = QStringLiteral("galeria/get_galeria_meses.php");
inline const QString Lista = QStringLiteral("galeria/get_lista_galerias.php");
inline const QString Imagenes = QStringLiteral("galeria/get_imagenes_galeria.php");
inline const QString Visto = QStringLiteral("galeria/post_visto_galeria.php");

/// The gallery opened from the real home screen, as the test profile's user (id 1) would.
class Gallery : public FromHome {
protected:
    void SetUp() override
    {
        FromHome::SetUp();
        TestDevice::album()->files.clear();
        TestDevice::album()->writable = true;
        TestDevice::analytics()->events.clear();
    }

    static GaleriaManager* gallery() { return GaleriaManager::instance; }
    static int thisYear() { return Clock::Today().year(); }
    static QString thisMonth() { return DateValuesMonth(Clock::Today().month()); }
    static QString DateValuesMonth(int m);

    /// Opens the gallery from the home screen and waits for it to have slid in.
    static void open(Driver& app)
    {
        ArriveHome(app);
        // The gallery's button is on a later page of the home grid.
        for (int page = 0; page < 4 && !app.Find("Galería"); ++page) {
            app.Tap("Página siguiente");
            app.Advance(0.5s);
        }
        app.Tap("Galería");
        ASSERT_TRUE(app.AdvanceUntil([] { return gallery() && !*gallery()->isStarting; }, 5s));
        app.Advance(0.3s);
    }

    /// Taps a month and waits for its list to have slid in.
    static void openMonth(Driver& app, const QString& month)
    {
        app.Tap(month);
        ASSERT_TRUE(app.AdvanceUntil([] { return *gallery()->isListGaleriaOpen && !*gallery()->isAnimating; }, 5s));
    }

    /// Taps a gallery row and waits for its grid and every thumbnail that can load.
    static void openGallery(Driver& app, const QString& title)
    {
        app.Tap(title);
        ASSERT_TRUE(app.AdvanceUntil([] { return *gallery()->isCurrentGaleriaOpen && !*gallery()->isAnimating; }, 5s));
    }

    /// Opens photo `n` (from 1) of the open grid and waits for its picture.
    static void openPhoto(Driver& app, int n)
    {
        app.Tap(QStringLiteral("Foto %1").arg(n));
        GaleriaVisor& visor = gallery()->visor;
        ASSERT_TRUE(app.AdvanceUntil(
            [&visor] { return *visor.isMediaOpen && !*visor.isDragPhoto && !*visor.Shown()->loadingShown; }, 10s));
    }

    /// Drags the shown photo sideways by `dx` canvas units from the centre of the screen.
    static void pull(Driver& app, double dx)
    {
        app.Swipe({540 - dx / 2, 960}, {540 + dx / 2, 960}, 0.3s);
        app.Advance(0.1s);
    }

    static bool loadingShown() { return GenericLoading::instance && *GenericLoading::instance->isEnabled; }
};

inline QString Gallery::DateValuesMonth(int m)
{
    static const char* const names[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return QString::fromLatin1(names[m - 1]);
}

} // namespace GaleriaTests
