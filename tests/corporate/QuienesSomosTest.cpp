#include "CorporateJourney.h"
#include "RequestCount.h"

#include "core/ui/GenericLoading.h"
#include "corporate/quienessomos/QuienesSomosManager.h"
#include "device/TestDevice.h"
#include "server/Server.h"

using StandIn::Fault;

namespace {

class QuienesSomos : public CorporateJourney {
protected:
    static int count(Driver& app, const QString& path) { return RequestCount(app, path); }
    static QVariantMap card(QuienesSomosManager* section, int row) { return section->contactoList.At(row).toMap(); }
    static void settle(Driver& app) { app.Advance(0.7s); }
    static inline const QString supers = u"quienessomos/get_superintendencias_qs.php"_qs;
    static inline const QString usuarios = u"quienessomos/get_usuarios_qs.php"_qs;
};

} // namespace

TEST_F(QuienesSomos, WalksDownToTheContactsAndBackInOrder)
{
    Driver app(options());
    auto* section = open<QuienesSomosManager>(app, "QuienesSomos");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Gerencia de Planta"));
    app.Snap("gerencias", "quienessomos");

    app.Tap("Gerencia de Operaciones Mina");
    ASSERT_TRUE(app.WaitFor("Superintendencia de Carguío y Transporte"));
    EXPECT_EQ(app.server().last(supers).rawQuery, "id_ger=1");
    settle(app);
    EXPECT_EQ(*section->currentPanel, 1);
    app.Snap("superintendencias", "quienessomos");

    app.Tap("Superintendencia de Perforación y Tronadura");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->currentPanel == 2 && !*section->isAnimating; }, 3s));
    EXPECT_EQ(app.server().last(usuarios).rawQuery, "id_ger=1&id_super=1");
    EXPECT_FALSE(*section->loading->isEnabled);
    // The leader takes the second colour set; the others the first and show no photo.
    EXPECT_EQ(card(section, 0)["colorSet"].toInt(), 1);
    EXPECT_EQ(card(section, 1)["colorSet"].toInt(), 0);
    EXPECT_TRUE(card(section, 1)["url"].toString().isEmpty());
    EXPECT_FALSE(card(section, 1)["picLoading"].toBool());
    ASSERT_TRUE(app.AdvanceUntil([&] { return !card(section, 0)["picLoading"].toBool(); }));

    // A card opens to its phone and mail; a tap while it resizes is ignored.
    section->EnableCard(1);
    app.Advance(0.1s);
    section->EnableCard(1);
    app.Advance(0.3s);
    EXPECT_TRUE(card(section, 1)["isActive"].toBool());
    EXPECT_EQ(card(section, 1)["infoHeight"].toDouble(), *section->panelHeight);
    app.Snap("contactos", "quienessomos");
    app.Tap(card(section, 1)["phone"].toString());
    ASSERT_FALSE(TestDevice::links()->opened.isEmpty());
    EXPECT_EQ(TestDevice::links()->opened.constLast().toString(), "tel:" + card(section, 1)["phone"].toString());
    app.Tap(card(section, 1)["eMail"].toString());
    EXPECT_TRUE(TestDevice::links()->opened.constLast().toString().endsWith("@talvora.cl"));

    // The same team again needs no request.
    app.Back();
    settle(app);
    EXPECT_EQ(*section->currentPanel, 1);
    app.Tap("Superintendencia de Perforación y Tronadura");
    settle(app);
    EXPECT_EQ(*section->currentPanel, 2);
    EXPECT_EQ(count(app, usuarios), 1);

    app.Back();
    settle(app);
    app.Back();
    settle(app);
    EXPECT_EQ(*section->currentPanel, 0);
    EXPECT_FALSE(left());
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(QuienesSomos, ReusesATeamOnlyUnderItsOwnManagementAndCollapsed)
{
    Driver app(options());
    auto* section = open<QuienesSomosManager>(app, "QuienesSomos");
    ASSERT_TRUE(section);
    const auto team = [&](const QString& gerencia, const QString& super) {
        app.Tap(gerencia);
        ASSERT_TRUE(app.WaitFor(super));
        settle(app);
        app.Tap(super);
        ASSERT_TRUE(app.AdvanceUntil([&] { return *section->currentPanel == 2 && !*section->isAnimating; }, 3s));
    };
    const auto up = [&] {
        app.Back();
        settle(app);
        app.Back();
        settle(app);
    };
    team("Gerencia de Operaciones Mina", "Superintendencia de Perforación y Tronadura");
    section->EnableCard(0);
    app.Advance(0.4s);
    EXPECT_TRUE(card(section, 0)["isActive"].toBool());
    up();
    // Superintendency 1 of another management is another team.
    team("Gerencia de Planta", "Superintendencia de Chancado y Molienda");
    EXPECT_EQ(app.server().last(usuarios).rawQuery, "id_ger=2&id_super=1");
    EXPECT_EQ(count(app, usuarios), 2);
    EXPECT_FALSE(card(section, 0)["isActive"].toBool());
    EXPECT_EQ(card(section, 0)["infoHeight"].toDouble(), 0);
    EXPECT_TRUE(app.Shows("Mantenimiento mecánico"));
    EXPECT_FALSE(app.Shows("Especialista en tronadura"));
}

TEST_F(QuienesSomos, AManagementWithoutTeamsOpensAnEmptyPanel)
{
    Driver app(options());
    auto* section = open<QuienesSomosManager>(app, "QuienesSomos");
    ASSERT_TRUE(section);
    app.Tap("Gerencia de Proyectos");
    ASSERT_TRUE(app.WaitFor("Esta gerencia aún no tiene superintendencias publicadas."));
    settle(app);
    EXPECT_EQ(*section->currentPanel, 1);
    EXPECT_EQ(*section->equipoList.activeCount, 0);
}

TEST_F(QuienesSomos, FailedLaterRequestsHideTheLoadingAndForgetTheTeam)
{
    struct Case {
        const char* name;
        Fault fault;
    };
    for (const Case& c : {Case{"error", Fault::ServerError()}, Case{"garbage", Fault::Garbage()}}) {
        SCOPED_TRACE(c.name);
        Driver app(options());
        auto* section = open<QuienesSomosManager>(app, "QuienesSomos");
        ASSERT_TRUE(section);
        app.Tap("Gerencia de Operaciones Mina");
        ASSERT_TRUE(app.WaitFor("Superintendencia de Carguío y Transporte"));
        settle(app);
        app.server().fault(usuarios, c.fault.once());
        app.Tap("Superintendencia de Carguío y Transporte");
        ASSERT_TRUE(app.AdvanceUntil([&] { return count(app, usuarios) == 1; }));
        settle(app);
        EXPECT_FALSE(*section->loading->isEnabled);
        EXPECT_EQ(*section->superintendenciaID, -1);
        EXPECT_EQ(*section->currentPanel, 1);
        EXPECT_FALSE(left());
        app.Tap("Superintendencia de Carguío y Transporte");
        ASSERT_TRUE(app.WaitFor("Despacho de flota"));
        EXPECT_EQ(count(app, usuarios), 2);
    }
}

TEST_F(QuienesSomos, OddContactsTakeTheFirstColoursAndAFailedPhotoLeavesNoSpinner)
{
    Driver app(options());
    auto* section = open<QuienesSomosManager>(app, "QuienesSomos");
    ASSERT_TRUE(section);
    app.server().fault("/media/personas/4.png", Fault::ServerError());
    section->SetJSON(R"({"contactos":[{"contactoName":"Ana","isLeader":2,"url":"personas/4.png"},)"
                     R"({"contactoName":"Berta","isLeader":-1,"url":"personas/5.png"},)"
                     R"({"contactoName":"Carla","isLeader":1}]})",
                     2);
    ASSERT_TRUE(app.AdvanceUntil(
        [&] { return !card(section, 0)["picLoading"].toBool() && !card(section, 1)["picLoading"].toBool(); }));
    struct Case {
        int row;
        int colorSet;
        bool photo;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{2, 1, false}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(card(section, c.row)["colorSet"].toInt(), c.colorSet);
        EXPECT_FALSE(card(section, c.row)["picLoading"].toBool());
        EXPECT_EQ(!section->contactoList.Picture(c.row).isNull(), c.photo);
    }
}
