#include "CorporateJourney.h"

#include "corporate/nosotros/NosotrosManager.h"
#include "device/TestDevice.h"
#include "server/Fault.h"
#include "server/Server.h"

using StandIn::Fault;

namespace {

class AboutUs : public CorporateJourney {
protected:
    static void settle(Driver& app, NosotrosManager* section)
    {
        ASSERT_TRUE(app.AdvanceUntil([&] { return !*section->isAnimating && !*section->isLoadingData; }, 3s));
    }
    static void topic(Driver& app, NosotrosManager* section, const QString& title, int id)
    {
        app.Tap(title);
        settle(app, section);
        ASSERT_EQ(*section->currentPanel, id);
        EXPECT_EQ(app.server().last("nosotros/get_nosotros_data.php").rawQuery, QStringLiteral("id_data=%1").arg(id));
        EXPECT_EQ(TestDevice::analytics()->events.last()["name"].toString(), "Nosotros - ");
        EXPECT_EQ(TestDevice::analytics()->events.last()["parameter"].toObject()["name"].toString(), title);
    }
    static void back(Driver& app, NosotrosManager* section)
    {
        app.Back();
        settle(app, section);
    }
};

} // namespace

TEST_F(AboutUs, OpensEveryTopicAndTheMemberPanelAndGoesBack)
{
    Driver app(options());
    auto* section = open<NosotrosManager>(app, "Nosotros");
    ASSERT_TRUE(section);
    EXPECT_TRUE(app.server().all("nosotros/get_nosotros_data.php").isEmpty()); // the menu needs no request
    app.Snap("menu", "nosotros");

    topic(app, section, "Ubicación", 0);
    EXPECT_TRUE(app.Shows("Faena Cerro Alto, Región de Antofagasta"));
    app.Snap("ubicacion", "nosotros");
    back(app, section);
    EXPECT_EQ(*section->currentPanel, -1);

    topic(app, section, "Quiénes somos", 1);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->cobreImg->isNull() && !section->culturaImg->isNull(); }));
    EXPECT_TRUE(app.Shows("Excelencia"));
    app.Snap("quienes", "nosotros");
    back(app, section);

    // History twice: each milestone once.
    topic(app, section, "Historia", 2);
    back(app, section);
    topic(app, section, "Historia", 2);
    EXPECT_EQ(app.Texts().count("Primer embarque de concentrado desde Mejillones."), 1);
    app.Snap("historia", "nosotros");
    back(app, section);

    // Owners: every "*c*" takes the company's colour; a link opens in the browser.
    topic(app, section, "Propiedad", 3);
    EXPECT_FALSE(section->varnInfo.markup->contains("*c*"));
    EXPECT_EQ(section->varnInfo.markup->count("#A64A17"), 2);
    Q_EMIT section->varnInfo.OnOpenLink("https://varn.example.com/");
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_EQ(TestDevice::links()->opened.last().toString(), "https://varn.example.com/");
    app.Snap("propiedad", "nosotros");
    back(app, section);

    topic(app, section, "Equipo ejecutivo", 4);
    app.Tap("Operaciones");
    settle(app, section);
    EXPECT_TRUE(*section->isEquipoInfoPanel);
    EXPECT_EQ(TestDevice::analytics()->events.last()["name"].toString(), "Nosotros - Equipo Ejecutivo: ");
    EXPECT_TRUE(app.Shows("Marcelo Fuentes Araya"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->equipoEncargadoPic->isNull(); }));
    EXPECT_EQ(*section->equipoEncargadoPic, section->MemberPhoto(1));
    app.Snap("miembro", "nosotros");
    back(app, section); // the member panel
    EXPECT_FALSE(*section->isEquipoInfoPanel);
    EXPECT_EQ(*section->currentPanel, 4);
    // The same member again only slides the panel in.
    app.Tap("Operaciones");
    settle(app, section);
    EXPECT_TRUE(*section->isEquipoInfoPanel);
    back(app, section);
    back(app, section); // the team
    EXPECT_EQ(*section->currentPanel, -1);
    EXPECT_FALSE(left());
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(AboutUs, AFailedTopicLeavesTheMenuUsable)
{
    const std::pair<const char*, Fault> failures[] = {
        {"server error", Fault::ServerError()}, {"empty", Fault::Empty()}, {"cut off", Fault::Garbage()}};
    for (const auto& [name, fault] : failures) {
        SCOPED_TRACE(name);
        Driver app(options());
        auto* section = open<NosotrosManager>(app, "Nosotros");
        ASSERT_TRUE(section);
        app.server().fault("nosotros/get_nosotros_data.php", fault);
        app.Tap("Historia");
        app.Advance(1s);
        EXPECT_FALSE(*section->isLoadingData);
        EXPECT_EQ(*section->currentPanel, -1);
        EXPECT_FALSE(*section->loading->isEnabled);
        EXPECT_FALSE(left());
        // The next tap loads again and opens.
        app.server().clearFaults();
        app.Tap("Historia");
        settle(app, section);
        EXPECT_EQ(*section->currentPanel, 2);
    }
}

TEST_F(AboutUs, OddTeamRepliesKeepEachPhotoWithItsMember)
{
    Driver app(options());
    auto* section = open<NosotrosManager>(app, "Nosotros");
    ASSERT_TRUE(section);
    topic(app, section, "Equipo ejecutivo", 4);
    const QString prefix = section->equipoData.equipo_url_icon;
    // Ids that are not positions, and more years than icons: nothing crashes, each photo stays with its member.
    section->SetJSON(QStringLiteral(R"({"equipo_url_icon":"%1","equipo_list":[)"
                                    R"({"id":7,"nombre_boton":"Uno","img":"3.png"},)"
                                    R"({"id":-2,"nombre_boton":"Dos","img":"5.png"}]})")
                         .arg(prefix),
                     4);
    ASSERT_TRUE(
        app.AdvanceUntil([&] { return !section->MemberPhoto(0).isNull() && !section->MemberPhoto(1).isNull(); }));
    EXPECT_NE(section->MemberPhoto(0), section->MemberPhoto(1));
    section->SetEquipoInfo(1);
    settle(app, section);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->equipoEncargadoPic->isNull(); }));
    EXPECT_EQ(*section->equipoEncargadoPic, section->MemberPhoto(1));
    section->SetEquipoInfo(9); // out of range: nothing
    EXPECT_EQ(*section->currentEquipo, 1);
    QString years;
    for (int i = 0; i < 8; ++i)
        years += QStringLiteral(R"(%1{"anio":"%2","hitos":[]})").arg(i ? "," : "").arg(2000 + i);
    section->SetJSON(R"({"historia_anio":[)" + years + "]}", 2);
    EXPECT_EQ(section->historia.At(7).toMap()["icono"].toInt(), -1);
    section->SetJSON("{}", 3);
    section->SetJSON("no", 1);
    app.Advance(1s);
}

TEST_F(AboutUs, ALatePhotoOfAMemberTappedBeforeStaysWithIt)
{
    Driver app(options());
    auto* section = open<NosotrosManager>(app, "Nosotros");
    ASSERT_TRUE(section);
    // The first member's photo takes 3 s; the second is tapped meanwhile.
    app.server().fault("/media/personas/3.png", Fault::Late(3s));
    topic(app, section, "Equipo ejecutivo", 4);
    app.Tap("Gerente general");
    settle(app, section);
    back(app, section);
    app.Tap("Operaciones");
    settle(app, section);
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->equipoEncargadoPic->isNull(); }));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->MemberPhoto(0).isNull(); }, 5s));
    app.Advance(0.5s);
    EXPECT_EQ(*section->currentEquipo, 1);
    EXPECT_EQ(*section->equipoEncargadoPic, section->MemberPhoto(1));
    EXPECT_NE(*section->equipoEncargadoPic, section->MemberPhoto(0));
}
