#pragma once

#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "equipment/clothing/RopaCorporativaManager.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Printers.h"
#include "support/Reveal.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

/// The clothing routes that the tests look at.
namespace RopaRoute {
inline const QString Encargado = QStringLiteral("ropaCorp/get_ropa_encargado_info.php");
inline const QString Prendas = QStringLiteral("ropaCorp/get_ropa_talla_limite_new.php");
inline const QString Habitaciones = QStringLiteral("ropaCorp/get_ropa_habitaciones.php");
inline const QString Estado = QStringLiteral("ropaCorp/get_ropa_status_user.php");
inline const QString Solicitud = QStringLiteral("ropaCorp/get_ropa_status_solicitud_v2.php");
inline const QString Enviar = QStringLiteral("ropaCorp/post_ropa_solicitud.php");
inline const QString Editar = QStringLiteral("ropaCorp/post_ropa_edit_solicitud.php");
inline const QString Reparto = QStringLiteral("ropaCorp/get_ropa_reparto_info.php");
inline const QString Lista = QStringLiteral("ropaCorp/get_ropa_reparto_list.php");
inline const QString Entrega = QStringLiteral("ropaCorp/post_ropa_update_solicitud.php");
inline const QString Tallas = QStringLiteral("ropaCorp/get_tallas_ref.php");
} // namespace RopaRoute

/// A demo colleague of the clothing stand-in, signed in as the sign-in leaves the profile store.
struct RopaUser {
    int id;
    const char* nombre;
    const char* apellido;
    const char* genero;
    int turno;
    const char* turnoName;
};

/// Juan Pablo, with no order yet; Francisca, with one in process; José, whose order was delivered; Nicolás,
/// the distributor of Los Aromos; Felipe, entitled to nothing.
namespace Ropa {
inline const RopaUser Juan{6, "Juan", "Pérez", "M", 2, "7x7 Noche"};
inline const RopaUser Francisca{3, "Francisca", "Soto", "F", 1, "7x7 Día"};
inline const RopaUser Jose{4, "José", "Silva", "M", 1, "7x7 Día"};
inline const RopaUser Nicolas{18, "Nicolás", "Muñoz", "M", 1, "7x7 Día"};
inline const RopaUser Felipe{9, "Felipe", "Núñez", "M", 4, "14x14"};
} // namespace Ropa

inline void SignIn(const RopaUser& user)
{
    ProfileData profile;
    profile.id = user.id;
    profile.nombres = {user.nombre};
    profile.apellidos = {user.apellido};
    profile.genero = user.genero;
    profile.turno = user.turno;
    profile.turnoName = user.turnoName;
    profile.privilegio = 3;
    ProfileManager::SetProfileData(profile);
    ProfileManager::SetModulos(R"({"modulos":[7]})");
}

/// The fields of a recorded post as "key=value" lines, decoded, in the order sent.
inline QStringList Fields(const StandIn::RecordedRequest& request)
{
    QStringList lines;
    for (const auto& [key, value] : request.form)
        lines << key + u'=' + value;
    return lines;
}

/// Opens the clothing section from the real home screen and finds and taps its controls wherever they scroll.
class RopaSection : public FromHome {
public:
    static RopaCorporativaManager* section()
    {
        return qobject_cast<RopaCorporativaManager*>(Scenes::Instance()->Root("RopaCorporativa"));
    }

    /// Opens the section and waits until it has slid in and its requests have settled.
    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("Ropa corporativa");
        ASSERT_TRUE(app.AdvanceUntil([] { return section() && !*section()->isStarting; }, 10s));
        settle(app);
    }

    static void settle(Driver& app)
    {
        for (int quiet = 0; quiet < 3;) {
            app.Advance(0.1s);
            quiet = Http::InFlight() == 0 ? quiet + 1 : 0;
        }
        app.Advance(0.6s);
    }

    static void tap(Driver& app, const QString& text, int nth = 0)
    {
        TapRevealed(app, text, nth);
        app.Advance(0.1s);
    }

    /// Whether the analytics client was given the event `name`.
    static bool sawEvent(const QString& name)
    {
        for (const QJsonObject& event : TestDevice::analytics()->events)
            if (event["name"].toString() == name)
                return true;
        return false;
    }

    /// The shown items named `name` (by text or accessible name), in tree order, on the screen or scrolled away.
    static QList<QQuickItem*> named(Driver& app, const QString& name) { return FindAllAnywhere(app, name); }

    /// Taps the last shown item named `name`: the one on the pop-up that lies over the page.
    static void tapTop(Driver& app, const QString& name)
    {
        app.window()->grabWindow();
        const QList<QQuickItem*> items = named(app, name);
        ASSERT_FALSE(items.isEmpty()) << qPrintable(name);
        app.TapItem(items.last());
        app.Advance(0.1s);
    }

    /// Chooses option `option` of the drop control captioned `drop` (the `nth` such) and accepts.
    static void choose(Driver& app, const QString& drop, const QString& option, int nth = 0)
    {
        tap(app, drop, nth);
        app.Advance(0.9s);
        tapTop(app, option);
        tapTop(app, "Aceptar");
        app.Advance(0.6s);
    }
};
