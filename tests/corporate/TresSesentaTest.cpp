#include "CorporateJourney.h"

#include "corporate/common/RowMap.h"
#include "corporate/tresesenta/ThreeSixZeroManager.h"

#include <QQuickItem>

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
    // The page stands at its top: the picture whole under the bar and its rule (204), the text below it, also when the
    // text grows once the list has been laid out.
    QQuickItem* const text = app.Find(*section->mainText);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->mapToItem(section, QPointF()).y(), 204 + 36 + 420 + 36);
    const QString description = *section->mainText;
    section->mainText = description + u"\n\n"_qs + description;
    app.Advance(0.1s);
    EXPECT_EQ(text->mapToItem(section, QPointF()).y(), 204 + 36 + 420 + 36);
    section->mainText = description;
    app.Advance(0.1s);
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
