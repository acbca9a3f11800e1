#include "CorporateJourney.h"

#include "core/profile/ProfileManager.h"
#include "corporate/estrategia/EstrategiaCorporativaManager.h"
#include "server/Server.h"

using StandIn::Fault;

namespace {

class EstrategiaCorporativa : public CorporateJourney {
protected:
    static void settle(Driver& app) { app.Advance(0.6s); }
    static QVariantMap entry(EstrategiaCorporativaManager* section, int row)
    {
        return section->vovevInstanciados.At(row).toMap();
    }
};

} // namespace

TEST_F(EstrategiaCorporativa, OpensEveryModalAndWindowAndClosesThemInOrder)
{
    Driver app(options());
    auto* section = open<EstrategiaCorporativaManager>(app, "EstrategiaCorporativa");
    ASSERT_TRUE(section);
    EXPECT_EQ(app.server().last(u"EstrategiaCorporativa/get_info_strategies.php"_qs).body,
              "id_usuario=" + QByteArray::number(ProfileManager::GetID()));
    ASSERT_TRUE(app.WaitFor("Seguridad y salud"));
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->textura3->isNull(); }));
    EXPECT_EQ(section->valores->at(0), "<b>Seguridad</b>\nNos cuidamos y cuidamos a los demás, siempre.");
    EXPECT_EQ(section->valores->at(3), "<b>Compromiso</b>\n");
    app.Snap("estrategia", "estrategia");

    // A tap during a move is ignored and flips nothing.
    app.Tap("Misión");
    section->TriggerVision();
    EXPECT_FALSE(*section->isVisionOpen);
    settle(app);
    EXPECT_TRUE(app.Shows(section->misionText));
    app.Snap("mision", "estrategia");
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->isMisionOpen);

    section->TriggerVision();
    settle(app);
    EXPECT_TRUE(app.Shows(section->visionText));
    app.Back();
    settle(app);

    // Focus 2 after focus 0: only its rows, in its colour.
    section->TriggerFocoEstrategico(0);
    settle(app);
    EXPECT_EQ(section->focosInstanciados->size(), 3);
    app.Back();
    settle(app);
    section->TriggerFocoEstrategico(1);
    settle(app);
    EXPECT_EQ(*section->focosInstanciados,
              (QStringList{"Movimiento de material según el plan minero", "Disponibilidad de la flota sobre 85 %"}));
    EXPECT_EQ(*section->focoColor, "#0B6A75");
    app.Snap("foco", "estrategia");
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->isFocosEstrategicosOpen);

    // The accordion: the third entry moves the list to 360 and is the only one open.
    section->TriggerVovev();
    settle(app);
    app.Tap("Liderazgo en terreno");
    settle(app);
    EXPECT_TRUE(entry(section, 0)["isGrande"].toBool());
    app.Tap("Desarrollo de talento");
    settle(app);
    EXPECT_EQ(*section->vovevScroll, 360);
    EXPECT_FALSE(entry(section, 0)["isGrande"].toBool());
    EXPECT_EQ(entry(section, 0)["open"].toDouble(), 0);
    EXPECT_EQ(entry(section, 2)["open"].toDouble(), 1);
    EXPECT_TRUE(app.Shows("Mentorías entre generaciones"));
    EXPECT_TRUE(app.Shows("3-"));
    app.Snap("poder", "estrategia");
    app.Tap("Desarrollo de talento");
    settle(app);
    EXPECT_EQ(entry(section, 2)["open"].toDouble(), 0);
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->isVovevOpen);

    section->TriggerZELTA();
    settle(app);
    app.Snap("zelta", "estrategia");
    app.Back();
    settle(app);
    EXPECT_FALSE(*section->isZELTAOpen);

    section->OpenPopup(true);
    settle(app);
    EXPECT_TRUE(*section->panelPopUp.interactable);
    app.Snap("popup", "estrategia");
    // The pop-up keeps the touches until it has faded out.
    app.Back();
    app.Advance(0.25s);
    EXPECT_TRUE(*section->panelPopUp.blocksTouches);
    settle(app);
    EXPECT_FALSE(*section->isOpenPopUp);
    EXPECT_FALSE(*section->panelPopUp.blocksTouches);
    EXPECT_FALSE(left());
    app.Back();
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(EstrategiaCorporativa, AFailedOrUnreadableReplyLeavesTheEmptyPage)
{
    for (const Fault& fault : {Fault::ServerError(), Fault::Garbage()}) {
        Driver app(options());
        ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
        app.server().fault(u"EstrategiaCorporativa/get_info_strategies.php"_qs, fault);
        auto* section = open<EstrategiaCorporativaManager>(app, "EstrategiaCorporativa");
        ASSERT_TRUE(section);
        app.Advance(1s);
        EXPECT_FALSE(left());
        EXPECT_TRUE(section->misionText->isEmpty());
        section->TriggerFocoEstrategico(0);
        settle(app);
        EXPECT_TRUE(section->focosInstanciados->isEmpty());
    }
}

TEST_F(EstrategiaCorporativa, AShortReplyFillsWhatItHas)
{
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
    app.server().fault(
        u"EstrategiaCorporativa/get_info_strategies.php"_qs,
        Fault::Says(R"({"elements":[{"items":[{"description":"Producir cobre seguro."}]},)"
                    R"({"title":"Focos","items":[{"title":"Seguridad","items_inside":["Cero fatalidades"]}]}]})"));
    auto* section = open<EstrategiaCorporativaManager>(app, "EstrategiaCorporativa");
    ASSERT_TRUE(section);
    app.Advance(1s);
    EXPECT_EQ(*section->misionText, "Producir cobre seguro.");
    EXPECT_TRUE(section->visionText->isEmpty());
    EXPECT_EQ(*section->focosE, (QStringList{"Seguridad", "", ""}));
    EXPECT_TRUE(section->valores->isEmpty());
    EXPECT_EQ(section->vovevInstanciados.activeCount, 0);
    // The one focus there is opens with its rows; the buttons of the missing ones are not shown.
    section->TriggerFocoEstrategico(0);
    settle(app);
    EXPECT_EQ(*section->focosInstanciados, QStringList{"Cero fatalidades"});
    EXPECT_TRUE(app.Shows("Cero fatalidades"));
}
