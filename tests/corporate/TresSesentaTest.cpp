#include "CorporateJourney.h"

#include "corporate/common/RowMap.h"
#include "corporate/tresesenta/ThreeSixZeroManager.h"

using namespace ThreeSixZeroObject;

namespace {

class TresSesenta : public CorporateJourney {
protected:
    static PilarButton card(ThreeSixZeroManager* section, int i)
    {
        return RowAs<PilarButton>(section->pilarButtons.At(i));
    }
    /// The open state of every card, as "10000".
    static QString opened(ThreeSixZeroManager* section)
    {
        QString open;
        for (int i = 0; i < section->pilarButtons.activeCount; ++i)
            open += card(section, i).isActive ? u'1' : u'0';
        return open;
    }
};

} // namespace

TEST_F(TresSesenta, OpensOneCardAtATimeAndLeavesAtOnce)
{
    Driver app(options());
    auto* section = open<ThreeSixZeroManager>(app, "360");
    ASSERT_TRUE(section);
    ASSERT_TRUE(app.WaitFor("Personas"));
    EXPECT_EQ(*section->pilarButtons.activeCount, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(card(section, i).preTitulo, "Pilar 360");
    app.Snap("pilares", "360");

    app.Tap("Personas");
    app.Advance(0.3s);
    EXPECT_EQ(opened(section), "10000");
    EXPECT_EQ(card(section, 0).infoHeight, ThreeSixZeroManager::infoScaleY);
    app.Snap("personas", "360");

    // Another card: the open one closes while the tapped one opens.
    app.Tap("Seguridad");
    app.Advance(0.12s);
    EXPECT_GT(card(section, 0).infoHeight, 0);
    EXPECT_LT(card(section, 0).infoHeight, ThreeSixZeroManager::infoScaleY);
    EXPECT_GT(card(section, 1).infoHeight, 0);
    app.Advance(0.2s);
    EXPECT_EQ(opened(section), "01000");
    EXPECT_EQ(card(section, 0).infoHeight, 0);
    app.Snap("seguridad", "360");

    // The open card again: none stays open; a tap within the closing opens nothing, the next one does.
    app.Tap("Seguridad");
    app.Advance(0.1s);
    app.Tap("Personas");
    app.Advance(0.3s);
    EXPECT_EQ(opened(section), "00000");
    app.Tap("Personas");
    app.Advance(0.3s);
    EXPECT_EQ(opened(section), "10000");

    // Back leaves at once, whatever is open.
    app.Back();
    EXPECT_TRUE(left());
}
