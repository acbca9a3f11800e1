/*
 * Checks that a derived property follows its inputs, set by name or assigned directly, and signals
 * only when its result changes.
 */
#include "engine/State.h"
#include "support/Printers.h"

class Draft : public QObject {
    Q_OBJECT
    INPUT(QString, text)
    STATE(int, limit, 3)
    DERIVED(bool, canSend, !text->isEmpty() && text->size() <= limit)
};

TEST(State, DerivedValueAnnouncesOnlyRealChanges)
{
    Draft draft;
    int announced = 0;
    QObject::connect(&draft, &Draft::canSendChanged, [&] { ++announced; });
    EXPECT_FALSE(draft.property("canSend").toBool());

    draft.setProperty("text", "ab");
    // Three characters still fit the limit of 3, so this write adds no signal.
    draft.text = "abc";
    EXPECT_TRUE(draft.property("canSend").toBool());
    EXPECT_EQ(announced, 1);

    // Now 3 <= 2 fails.
    draft.limit = 2;
    EXPECT_FALSE(draft.canSend);
    EXPECT_EQ(announced, 2);
}

#include "StateTest.moc"
