#include "CorporateJourney.h"

#include "corporate/common/RowMap.h"
#include "corporate/presencia/PresenciaManager.h"

using namespace PresenciaObject;

namespace {

class Presencia : public CorporateJourney {
protected:
    /// Taps `text` and waits for the cross-fade to the next layer to end.
    static void step(Driver& app, PresenciaManager* section, const QString& text, int layer)
    {
        app.Tap(text);
        ASSERT_TRUE(
            app.AdvanceUntil([&] { return *section->currentLayer == layer && !*section->isChangingLayer; }, 3s));
    }
    /// From the plants to the sites of a building of the first company.
    static void toSites(Driver& app, PresenciaManager* section, const QString& building)
    {
        ASSERT_TRUE(app.WaitFor("Planta Norte · Antofagasta"));
        step(app, section, "Planta Norte · Antofagasta", 1);
        ASSERT_TRUE(app.WaitFor("Ostrana Energía"));
        step(app, section, "Ostrana Energía", 2);
        step(app, section, building, 3);
    }
    static int shownButtons(PresenciaManager* section)
    {
        int shown = 0;
        for (int i = 0; i < section->edificiosButtons.Size(); ++i)
            shown += RowAs<PresenciaEdificios>(section->edificiosButtons.At(i)).shown ? 1 : 0;
        return shown;
    }
};

} // namespace

TEST_F(Presencia, WalksFromAPlantToAServiceStationsMapAndBackLayerByLayer)
{
    Driver app(options());
    auto* section = open<PresenciaManager>(app, "Presencia");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Planta Norte · Antofagasta"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !RowAs<PresenciaRow>(section->presenciaStored.At(0)).isLoading; }));
    EXPECT_FALSE(section->presenciaStored.Picture(0).isNull());
    app.Snap("plantas", "presencia");

    // Every plant leads to the same companies file.
    step(app, section, "Planta Sur · Concepción", 1);
    ASSERT_TRUE(app.WaitFor("Ostrana Energía"));
    app.Advance(0.5s);
    app.Snap("empresas", "presencia");

    // Company 7: its three buildings show, the other buttons hide.
    step(app, section, "Ostrana Energía", 2);
    EXPECT_EQ(section->edificioId, 7);
    EXPECT_EQ(shownButtons(section), 3);
    app.Snap("edificios", "presencia");

    // Building 2 has service stations.
    step(app, section, "Edificio 2", 3);
    EXPECT_TRUE(section->isEds);
    ASSERT_TRUE(app.WaitFor("Sede Calama"));
    app.Snap("sedes", "presencia");
    step(app, section, "Sede Calama", 4);
    app.Snap("eds", "presencia");
    step(app, section, "EDS La Negra", 5);
    EXPECT_EQ(section->infoID, 22);
    EXPECT_TRUE(app.Shows("Sector La Negra, Ruta 28, Antofagasta"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isIFrameOpen; }, 1s));
    EXPECT_EQ(*section->mapUrl, *PresenciaManager::webMapUrl + "@-23.7560,-70.3070,19.5z");
    EXPECT_EQ(*section->mapType, 0);
    app.Advance(0.5s);
    app.Snap("informacion", "presencia");

    // The route map: the information fades, the map reopens large after half a second.
    app.Tap("Para ver cómo llegar, haga clic aquí");
    EXPECT_FALSE(*section->isIFrameOpen);
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isIFrameOpen; }, 1s));
    EXPECT_EQ(*section->mapType, 1);
    EXPECT_TRUE(*section->isPathMapOpen);
    app.Advance(0.5s);
    app.Snap("ruta", "presencia");

    // Back closes the route map and reopens the small one, staying on the information.
    app.Back();
    EXPECT_FALSE(*section->isPathMapOpen);
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isIFrameOpen; }, 1s));
    EXPECT_EQ(*section->mapType, 0);
    EXPECT_EQ(*section->currentLayer, 5);

    // Back from the information goes to the stations, since this building has them; then one layer at a time.
    for (int layer : {4, 3, 2, 1, 0}) {
        app.Back();
        EXPECT_FALSE(*section->isIFrameOpen);
        ASSERT_TRUE(
            app.AdvanceUntil([&] { return *section->currentLayer == layer && !*section->isChangingLayer; }, 2s));
    }
    EXPECT_TRUE(app.Shows("Planta Norte · Antofagasta"));
    EXPECT_FALSE(left());
    app.Back();
    EXPECT_TRUE(left());
}

TEST_F(Presencia, BackFromASiteWithoutStationsSkipsTheStationsLayer)
{
    Driver app(options());
    auto* section = open<PresenciaManager>(app, "Presencia");
    toSites(app, section, "Edificio 1");
    EXPECT_FALSE(section->isEds);
    ASSERT_TRUE(app.WaitFor("Sede Santiago Providencia"));
    step(app, section, "Sede Santiago Providencia", 5);
    EXPECT_TRUE(app.Shows("Av. Providencia 1760, piso 9, Santiago"));
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->currentLayer == 3 && !*section->isChangingLayer; }, 2s));
    EXPECT_TRUE(app.Shows("Sede Calama"));
}

TEST_F(Presencia, AnUnreadableFileLeavesTheLayerAndTheScreenAsTheyWere)
{
    Files files;
    files.write("EmpresasJson.json", R"({"status":1,"empresas":[{"planta":"Ostrana Minera","urlImg":"","id":40}]})");
    files.write("EdificiosJson_41.json", "esto no es JSON");
    Driver app(options());
    auto* section = open<PresenciaManager>(app, "Presencia");
    ASSERT_TRUE(app.WaitFor("Planta Norte · Antofagasta"));
    section->folder = files.folder();
    step(app, section, "Planta Centro · Rancagua", 1);
    ASSERT_TRUE(app.WaitFor("Ostrana Minera"));
    // A picture that cannot be had leaves no spinner.
    EXPECT_FALSE(RowAs<PresenciaRow>(section->empresaStored.At(0)).isLoading);

    for (int company : {40, 41}) { // missing, then not JSON
        SCOPED_TRACE(company);
        section->SetEmpresaSectionList(company);
        app.Advance(1s);
        EXPECT_EQ(*section->currentLayer, 1);
        EXPECT_FALSE(*section->isChangingLayer);
        EXPECT_EQ(*section->layer1.alpha, 1);
        EXPECT_TRUE(app.Shows("Ostrana Minera"));
    }
    // The next back still goes where the screen is.
    app.Back();
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->currentLayer == 0 && !*section->isChangingLayer; }, 2s));
    EXPECT_TRUE(app.Shows("Planta Norte · Antofagasta"));
}

TEST_F(Presencia, TheMapAddressNeedsBothCoordinates)
{
    struct Case {
        const char* name;
        const char* coordenadas;
        const char* map; // what follows the web map's address, or nothing without a map
    };
    const std::vector<Case> cases{
        {"both", R"(["10.5","20.25"])", "@10.5,20.25,19.5z"},
        {"one", R"(["10.5"])", nullptr},
        {"none", "[]", nullptr},
        {"missing", "null", nullptr},
    };
    Files files;
    for (int i = 0; i < int(cases.size()); ++i)
        files.write(
            QStringLiteral("PresenciaInfo_%1.json").arg(11 + i),
            QStringLiteral(R"({"status":1,"direccion":"Calle %1","telefono":"+56 2 2000 000%1","coordenadas":%2})")
                .arg(i)
                .arg(cases[i].coordenadas)
                .toUtf8());
    Driver app(options());
    auto* section = open<PresenciaManager>(app, "Presencia");
    toSites(app, section, "Edificio 1");
    ASSERT_TRUE(app.WaitFor("Sede Calama"));
    section->folder = files.folder();
    const QStringList sites{"Sede Antofagasta Centro", "Sede Calama", "Sede Santiago Providencia", "Sede Puerto Montt"};
    for (int i = 0; i < int(cases.size()); ++i) {
        SCOPED_TRACE(cases[i].name);
        step(app, section, sites[i], 5);
        EXPECT_TRUE(app.Shows(QStringLiteral("Calle %1").arg(i)));
        const bool hasMap = cases[i].map != nullptr;
        EXPECT_EQ(*section->mapUrl, hasMap ? *PresenciaManager::webMapUrl + cases[i].map : QString());
        app.Advance(1s);
        EXPECT_EQ(*section->isIFrameOpen, hasMap);
        EXPECT_EQ(app.Shows("Esta sede aún no tiene su ubicación en el mapa."), !hasMap);
        if (i == 1)
            app.Snap("sin-mapa", "presencia");
        app.Back();
        ASSERT_TRUE(app.AdvanceUntil([&] { return *section->currentLayer == 3 && !*section->isChangingLayer; }, 2s));
    }
}

TEST_F(Presencia, AMapOpeningStillWaitingWhenTheUserLeavesTheSiteNeverHappens)
{
    Driver app(options());
    auto* section = open<PresenciaManager>(app, "Presencia");
    toSites(app, section, "Edificio 1");
    ASSERT_TRUE(app.WaitFor("Sede Calama"));
    step(app, section, "Sede Calama", 5);
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isIFrameOpen; }, 1s));
    app.Tap("Para ver cómo llegar, haga clic aquí");
    ASSERT_TRUE(app.AdvanceUntil([&] { return *section->isIFrameOpen; }, 1s));
    app.Back(); // closes the route map; the small map is due in half a second
    app.Advance(0.1s);
    app.Back(); // leaves the site before it opens
    app.Advance(1.5s);
    EXPECT_EQ(*section->currentLayer, 3);
    EXPECT_FALSE(*section->isIFrameOpen);
    EXPECT_EQ(*section->iFrameAlpha, 0);
}
