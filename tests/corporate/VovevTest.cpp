/*
 * Drives the Vovev section through the app: a role is picked in a dropdown, a pillar is tapped,
 * and its behaviours slide in as pages. The pillars, roles and document links are requested on
 * opening, the behaviours only when a pillar is tapped, so the tests wait for the first replies
 * before they tap. The helpers follow the panels' position to know when a slide has ended. Other
 * tests break or resize the behaviours' reply, hold back the pillars, and check that the page
 * returns to its top.
 */
#include "CorporateJourney.h"

#include "core/ui/GenericLoading.h"
#include "corporate/vovev/VovevManager.h"
#include "device/TestDevice.h"
#include "server/Server.h"

using StandIn::Fault;

namespace {

class Vovev : public CorporateJourney {
protected:
    static inline const QString behaviours = u"Vovev/get_all_elements_behaviours.php"_qs;
    // Opens a pillar and waits for the slide to end: the panels rest at baseOffsetX and stand at 0
    // when open. It fails if no slide follows the tap within 3 s.
    static void pillar(Driver& app, VovevManager* section, const QString& name)
    {
        app.Tap(name);
        ASSERT_TRUE(app.AdvanceUntil([&] { return *section->paneles.minX == 0; }, 3s));
    }
    // Calls the manager directly, since the device's back key has no effect in this section.
    static void back(Driver& app, VovevManager* section)
    {
        section->Back();
        ASSERT_TRUE(app.AdvanceUntil([&] { return *section->paneles.minX == section->baseOffsetX; }, 3s));
    }
};

} // namespace

TEST_F(Vovev, PicksARoleAndShowsThreeOrFourBehavioursOfAPillar)
{
    Driver app(options());
    auto* section = open<VovevManager>(app, "Vovev");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Cercanía"));
    for (const QString& path :
         {u"Vovev/get_all_elements.php"_qs, u"Vovev/get_all_roles.php"_qs, u"Vovev/get_manual_lideres.php"_qs}) {
        EXPECT_EQ(app.server().last(path).method, "POST");
        EXPECT_TRUE(app.server().last(path).body.isEmpty());
    }
    EXPECT_EQ(section->roleOptions->value(1), "Superintendente");
    app.Snap("pilares", "vovev");

    // The role goes as the dropdown's index, whatever the roles' own ids.
    app.Tap("Ejecutivo");
    app.Advance(0.3s);
    EXPECT_TRUE(*section->isDrop);
    EXPECT_FALSE(*section->arrowShown);
    app.Snap("roles", "vovev");
    app.Tap("Superintendente");
    app.Advance(0.3s);
    EXPECT_EQ(*section->rolText, "Rol Superintendente");
    EXPECT_TRUE(*section->arrowShown);

    pillar(app, section, "Visión");
    // Superintendente is option 1 of the dropdown, counted from 0, hence id_role=1.
    EXPECT_EQ(app.server().last(behaviours).body, "id_role=1&id_power=0");
    EXPECT_EQ(*section->pages, 4);
    EXPECT_TRUE(*section->panel4Shown);
    // Columns count from 0, so index 3 is the fourth behaviour, the one behind the tab "IV".
    EXPECT_FALSE(section->columns->at(3).toStringList().isEmpty());
    EXPECT_FALSE(*section->loading->isEnabled);
    EXPECT_EQ(*section->headerPicture, 0);
    app.Advance(0.5s);
    app.Snap("conductas", "vovev");
    app.Tap("IV");
    EXPECT_EQ(*section->currentPage, 3);
    back(app, section);
    // The page must return to 0: the next pillar has three pages, and page 3 would not exist
    // there.
    EXPECT_EQ(*section->currentPage, 0);

    // Three behaviours: no fourth column, tab or page, and nothing left of the pillar before.
    pillar(app, section, "Cercanía");
    EXPECT_EQ(*section->pages, 3);
    EXPECT_FALSE(*section->panel4Shown);
    EXPECT_TRUE(section->columns->at(3).toStringList().isEmpty());
    EXPECT_TRUE(section->descriptionBot->at(3).isEmpty());
    EXPECT_FALSE(app.Shows("IV"));
    back(app, section);

    // The device's back key does nothing here; the header's arrow leaves.
    app.Back();
    // Gives a wrong exit time to happen before the check that the section is still open.
    app.Advance(1s);
    EXPECT_FALSE(left());
    app.Tap("Volver");
    EXPECT_TRUE(app.AdvanceUntil([] { return left(); }, 2s));
}

TEST_F(Vovev, OpensBothDocumentsInTheBrowser)
{
    Driver app(options());
    auto* section = open<VovevManager>(app, "Vovev");
    ASSERT_TRUE(section);
    // The addresses are filled in after opening; a tap before that would have none to open.
    ASSERT_TRUE(app.AdvanceUntil([&] { return !section->link.url_sellos.isEmpty(); }));
    app.Tap("Manual");
    EXPECT_TRUE(
        TestDevice::links()->opened.constLast().toString().endsWith("/media/corporate/vovev/manual-lideres.html"));
    app.Tap("Fichas");
    EXPECT_TRUE(TestDevice::links()->opened.constLast().toString().endsWith("/media/corporate/vovev/sellos.html"));
}

TEST_F(Vovev, AFailedBehavioursRequestHidesTheLoading)
{
    for (const Fault& fault : {Fault::ServerError(), Fault::Garbage()}) {
        // A fresh app for each fault, so that the second does not profit from what the first run
        // loaded.
        Driver app(options());
        auto* section = open<VovevManager>(app, "Vovev");
        ASSERT_TRUE(section);
        ASSERT_TRUE(app.WaitFor("Resultados"));
        // The fault holds for one request, so the tap at the end of the loop gets a normal reply
        // and shows that a failure does not block the pillar.
        app.server().fault(behaviours, fault.once());
        app.Tap("Resultados");
        ASSERT_TRUE(app.AdvanceUntil([&] { return app.server().last(behaviours).status != 0; }));
        app.Advance(0.5s);
        EXPECT_FALSE(*section->loading->isEnabled);
        EXPECT_EQ(*section->paneles.minX, section->baseOffsetX);
        pillar(app, section, "Resultados");
    }
}

TEST_F(Vovev, PillarsDoNothingUntilTheirReplyArrives)
{
    Driver app(options());
    ASSERT_TRUE(app.AdvanceUntil([] { return home() != nullptr; }));
    // Set before the section opens, because the pillars are requested on opening.
    app.server().fault(u"Vovev/get_all_elements.php"_qs, Fault::ServerError());
    auto* section = open<VovevManager>(app, "Vovev");
    ASSERT_TRUE(section);
    app.Advance(0.5s);
    app.Tap("Pilar 1");
    app.Advance(0.5s);
    // No valid entry means that the tap sent no request at all, not that one failed.
    EXPECT_FALSE(app.server().last(behaviours).isValid());
    EXPECT_FALSE(*section->loading->isEnabled);
}

TEST_F(Vovev, BehaviourRepliesOfOtherSizesShowWhatTheyHave)
{
    // A behaviour of one line, `count` times; a shorter reply keeps three pages, a longer one four.
    const auto reply = [](int count) {
        // For a count of 2 the list holds "Conducta 1" and "Conducta 2", each with a single line;
        // for 0 it is present but empty.
        QByteArray list;
        for (int i = 0; i < count; ++i)
            list += (i ? "," : "") + QByteArray(R"({"id_behaviour":1,"description":"Conducta )")
                + QByteArray::number(i + 1) + R"(","items":[{"id_item":1,"name_item":"","description":"Línea"}]})";
        return R"({"behaviours":[)" + list + "]}";
    };
    for (const auto& [count, pages] : {std::pair{0, 3}, std::pair{2, 3}, std::pair{5, 4}}) {
        Driver app(options());
        auto* section = open<VovevManager>(app, "Vovev");
        ASSERT_TRUE(section);
        ASSERT_TRUE(app.WaitFor("Resultados"));
        app.server().fault(behaviours, Fault::Says(reply(count)));
        pillar(app, section, "Resultados");
        EXPECT_EQ(*section->pages, pages) << count;
        // With 2 behaviours, columns 0 and 1 hold one line each and the others none.
        for (int c = 0; c < VovevManager::Columns; ++c)
            EXPECT_EQ(section->columns->at(c).toStringList().size(), c < count ? 1 : 0) << count << " " << c;
        EXPECT_FALSE(*section->loading->isEnabled);
    }
}

TEST_F(Vovev, APillarTapTakesThePageBackToItsTop)
{
    Driver app(options());
    auto* section = open<VovevManager>(app, "Vovev");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Resultados"));
    // Where the Manual button stands in the window tells how far the page is scrolled: a smaller y
    // means further down.
    const auto manualY = [&] { return app.Find("Manual")->mapToScene(QPointF()).y(); };
    const double top = manualY();
    app.Swipe({540, 1600}, {540, 900});
    app.Advance(1s);
    // If the swipe had not scrolled, the comparison with the top below would prove nothing.
    ASSERT_LT(manualY(), top);
    // The same pillar twice: each tap goes back to the top.
    for (int i = 0; i < 2; ++i) {
        pillar(app, section, "Resultados");
        back(app, section);
        EXPECT_EQ(manualY(), top) << i;
        // Scrolls down again for the second turn, which would catch a return to the top that
        // happens only when a different pillar is chosen.
        app.Swipe({540, 1600}, {540, 900});
        app.Advance(1s);
    }
}
