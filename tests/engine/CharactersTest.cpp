/*
 * Checks how text is counted, cut and trimmed against a limit of characters. `Count` and the
 * limits work in code points, while the spans from `Excess` are positions in UTF-16 units, so the
 * two differ as soon as an emoji is involved. Tables of cases run through `Cut` and `Excess`, and
 * `Whole` confirms that no result contains a broken surrogate pair.
 */
#include "engine/Characters.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

const QString emoji = u"😀"_qs;                // two UTF-16 units
const QString script = u"𝒜"_qs;               // a mathematical letter, two units
const QString flag = u"🇨🇱"_qs;                // two code points drawn as one
const QString family = u"👨\u200D👩\u200D👧"_qs; // five code points joined into one
const QString accented = u"e\u0301"_qs;       // a letter and its accent

QString Repeat(const QString& text, int times)
{
    return text.repeated(times);
}

/// Whether no half of a pair stands alone in `text`: what reaches a server as U+FFFD.
bool Whole(const QString& text)
{
    // Looks both ways: a high half needs a low one after it, and a low half a high one before it.
    // The tests for the text's ends come first, so no index goes outside it. Empty text counts as
    // whole.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return false;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return false;
    }
    return true;
}

} // namespace

TEST(Characters, CountCodePointsNeverHalves)
{
    EXPECT_EQ(Characters::Count(u""), 0);
    EXPECT_EQ(Characters::Count(u"Muro"), 4);
    EXPECT_EQ(Characters::Count(emoji + script), 2);
    EXPECT_EQ(Characters::Count(flag), 2);
    // Three people and the two joiners between them, though a reader sees one picture.
    EXPECT_EQ(Characters::Count(family), 5);
    EXPECT_EQ(Characters::Count(accented), 2);
    EXPECT_EQ(Characters::Count(QString(QChar(0xD83D))), 1); // a lone half
    // Twelve emoji take 24 units, yet the counter must show 12.
    EXPECT_EQ(Characters::Counter(Repeat(emoji, 12), 150), u"12/150"_qs);
}

TEST(Characters, ACutSplitsNothingThatIsDrawnAsOne)
{
    struct Case {
        QString text;
        int max;
        QString cut;
    };
    // The result may be shorter than the limit. With "ab" and the flag, a limit of 3 falls between
    // the flag's two code points, so the whole flag goes and "ab" is left. An `e` likewise goes
    // together with its accent.
    const Case cases[] = {
        {u"Turno de noche"_qs, 75, u"Turno de noche"_qs},
        {u"Turno"_qs, 3, u"Tur"_qs},
        {Repeat(u"a"_qs, 74) + emoji, 75, Repeat(u"a"_qs, 74) + emoji},
        {Repeat(u"a"_qs, 74) + emoji + u"b"_qs, 75, Repeat(u"a"_qs, 74) + emoji},
        {Repeat(u"a"_qs, 74) + script + script, 75, Repeat(u"a"_qs, 74) + script},
        {u"ab"_qs + flag, 3, u"ab"_qs},
        {u"ab"_qs + flag, 4, u"ab"_qs + flag},
        {family + u"x"_qs, 4, QString()},
        {u"caf"_qs + accented, 4, u"caf"_qs},
        {u"Mina"_qs, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Characters::Cut(c.text, c.max), c.cut);
        EXPECT_TRUE(Whole(Characters::Cut(c.text, c.max)));
    }
}

TEST(Characters, AnEditGivesUpOnlyWhatDoesNotFitOfWhatItAdded)
{
    using Span = Characters::Span;
    struct Case {
        const char* name;
        QString before;
        QString after;
        // Zero means no limit here, whereas `Cut` with zero returns an empty text.
        int max;
        // Positions in `after`, with `to` just past the last unit to remove.
        std::optional<Span> excess;
    };
    const QString full = Repeat(u"a"_qs, 75);
    // For a paste of "xy" and the flag after "ab" with a limit of 4, "xy" still fits and the flag
    // does not. The flag's four units are given up, which is the span from 4 to 8. Text that was
    // there before stays, even behind the insertion, unless it was already over the limit.
    const Case cases[] = {
        {"fits", u"ab"_qs, u"abc"_qs, 3, std::nullopt},
        {"no limit", full, full + u"b"_qs, 0, std::nullopt},
        {"an emoji as the last character", full.left(74), full.left(74) + emoji, 75, std::nullopt},
        {"an emoji past the end", full, full + emoji, 75, Span{75, 77}},
        {"an emoji typed in the middle", u"abcd"_qs, u"ab"_qs + emoji + u"cd"_qs, 4, Span{2, 4}},
        {"a paste cut before a flag", u"ab"_qs, u"abxy"_qs + flag, 4, Span{4, 8}},
        {"a paste cut before a joined emoji", u"ab"_qs, u"ab"_qs + family, 6, Span{2, 10}},
        {"a letter added before an emoji", u"a"_qs + emoji, u"a"_qs + script + emoji, 2, Span{1, 3}},
        {"an accent added to a full text", u"abcd"_qs, u"abcd\u0301"_qs, 4, Span{4, 5}},
        // A text set from elsewhere that is already over: its end goes.
        {"already over", Repeat(u"a"_qs, 80), Repeat(u"a"_qs, 80) + u"b"_qs, 75, Span{75, 81}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Span> excess = Characters::Excess(c.before, c.after, c.max);
        // Stops the test on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(excess.has_value(), c.excess.has_value());
        if (!excess)
            continue;
        EXPECT_EQ(excess->from, c.excess->from);
        EXPECT_EQ(excess->to, c.excess->to);
        const QString kept = QString(c.after).remove(excess->from, excess->to - excess->from);
        // Removing the span must be enough by itself to meet the limit. The case without a limit
        // never gets here, as it has no excess.
        EXPECT_LE(Characters::Count(kept), c.max);
        EXPECT_TRUE(Whole(kept));
    }
}
