#pragma once

#include "core/profile/ProfileManager.h"
#include "device/TestDevice.h"
#include "engine/Http.h"
#include "engine/Scenes.h"
#include "equipment/epp/EPPQNManager.h"
#include "server/Db.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "support/Driver.h"
#include "support/HomeArrival.h"
#include "support/Printers.h"
#include "support/Reveal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <gtest/gtest.h>

/// The routes that the tests look at.
namespace Route {
inline const QString Send = QStringLiteral("EPP/usuarios/post_enviar_solicitud.php");
inline const QString Sizes = QStringLiteral("EPP/tallas/post_insertSizes.php");
inline const QString Receipt = QStringLiteral("EPP/general/post_confirmar_entrega.php");
inline const QString State = QStringLiteral("EPP/general/post_updateStateEpp.php");
inline const QString Contact = QStringLiteral("EPP/general/post_editar_celu_correo.php");
} // namespace Route

/// Signs in one of the demo colleagues as the sign-in leaves the profile store, with the equipment module.
inline void SignIn(int id)
{
    ProfileData profile;
    profile.id = id;
    if (id == 2) {
        profile.nombres = {"Matías", "Ignacio"};
        profile.apellidos = {"González", "Muñoz"};
        profile.privilegio = 2;
        profile.nombre_cargo_epp = "Supervisor de turno";
    } else {
        profile.nombres = {"Juan", "Pablo"};
        profile.apellidos = {"Pérez", "Araya"};
        profile.privilegio = 3;
        profile.nombre_cargo_epp = "Operador de camión";
    }
    profile.fono = "+56 9 8123 4567";
    profile.mail = id == 2 ? "matias.gonzalez@talvora.cl" : "juan.perez@talvora.cl";
    profile.id_area_epp = 1;
    profile.nombre_area_epp = "Mina";
    ProfileManager::SetProfileData(profile);
    ProfileManager::SetModulos(R"({"modulos":[3,5]})");
}

inline QString Field(const StandIn::RecordedRequest& request, const QString& field)
{
    for (const auto& [key, value] : request.form)
        if (key == field)
            return value;
    return {};
}

/// Opens the equipment section from the real home screen for a demo colleague, and finds and taps its controls
/// wherever they have scrolled.
class EPPSection : public FromHome {
public:
    static EPPQNManager* section() { return qobject_cast<EPPQNManager*>(Scenes::Instance()->Root("EPP")); }

    /// Opens the section from the home screen and waits until its entry requests have settled.
    static void open(Driver& app)
    {
        ArriveHome(app);
        app.Tap("EPP");
        ASSERT_TRUE(app.AdvanceUntil([] { return section() && *section()->menuListo; }, 10s));
        settle(app);
    }

    /// The shown items named `name` (by text or accessible name), in tree order, on the screen or scrolled away.
    static QList<QQuickItem*> named(Driver& app, const QString& name) { return FindAllAnywhere(app, name); }

    /// Scrolls the `nth` item named `name` into view (counting from the last when negative) and taps it.
    static void tap(Driver& app, const QString& name, int nth = 0)
    {
        // Positioners settle when a frame is drawn: draw one before looking and again after scrolling.
        app.window()->grabWindow();
        QList<QQuickItem*> items = named(app, name);
        const int index = nth < 0 ? items.size() + nth : nth;
        ASSERT_TRUE(index >= 0 && index < items.size()) << qPrintable(name);
        QQuickItem* item = items[index];
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
            if (p->inherits("QQuickFlickable")) {
                auto* content = p->property("contentItem").value<QQuickItem*>();
                const double y = item->mapToItem(content, QPointF(0, 0)).y();
                const double most = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
                p->setProperty("contentY", std::clamp(y - p->height() / 3, 0.0, most));
                break;
            }
        app.Advance(0.2s);
        app.window()->grabWindow();
        app.TapItem(item);
        app.Advance(0.1s);
    }

    static void settle(Driver& app)
    {
        for (int quiet = 0; quiet < 3;) {
            app.Advance(0.1s);
            quiet = Http::InFlight() == 0 && !*section()->isLoadingShown ? quiet + 1 : 0;
        }
        app.Advance(0.6s);
    }
};
