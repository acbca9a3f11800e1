/*
 * Pins down the text converters with tables of inputs and exact outputs: repeated Base64, salted
 * SHA-256, escaped code points and news titles split for display. Input that does not fit is
 * mostly returned as written rather than reported, so the tables hold many near misses. The
 * texture format test differs in that its calls depend on their order.
 */
#include "core/data/DataConverters.h"
#include "support/Printers.h"

TEST(Base64, EncodesTheUtf8OfEachPassAgain)
{
    // The loop count is the number of passes: "abc" becomes "YWJj" and a second pass encodes that
    // to "WVdKag==". Zero or a negative count leaves the text alone, and decoding with the same
    // count gives it back.
    const struct {
        QString text;
        int loop;
        QString encoded;
    } cases[] = {
        {"abc", 1, "YWJj"},
        {"abc", 2, "WVdKag=="},
        {"abc", 3, "V1ZkS2FnPT0="},
        {"abc", 0, "abc"},
        {"abc", -2, "abc"},
        {"", 3, ""},
        {"contraseña", 1, "Y29udHJhc2XDsWE="},
        {"Clave-ñ 😀", 3, "VVRKNGFHUnRWWFIzTjBWbk9Fb3JXV2RCUFQwPQ=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataConverters::EncodeBase64(c.text, c.loop), c.encoded) << c.text.toStdString() << " " << c.loop;
        EXPECT_EQ(DataConverters::DecodeBase64(c.encoded, c.loop), c.text) << c.encoded.toStdString();
    }
}

TEST(Base64, DecodingStopsAtTheFirstPassThatIsNotStrictBase64)
{
    // A pass that fails returns the text it was given, with no sign of the failure. Strict means
    // that missing padding, a space, a line break or a '=' before the end each stop it.
    const struct {
        QString text;
        int loop;
        QString decoded;
    } cases[] = {
        {"V1ZkS2FnPT0=", 2, "YWJj"}, {"V1ZkS2FnPT0=", 5, "abc"}, // "abc" is no Base64: the fourth pass stops
        {"YSE=", 2, "a!"},           {"no es base64", 1, "no es base64"},
        {"YWJ", 1, "YWJ"}, // unpadded
        {"YW Jj", 1, "YW Jj"},       {"YWJj\n", 1, "YWJj\n"},
        {"YW=j", 1, "YW=j"},         {"YWI=YWI=", 1, "YWI=YWI="},
        {"YWJj", 0, "YWJj"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataConverters::DecodeBase64(c.text, c.loop), c.decoded) << c.text.toStdString() << " " << c.loop;
}

TEST(Base64, BytesUseTheStandardAlphabetOnOneLine)
{
    // These bytes yield both '+' and '/', the two characters in which the URL-safe alphabet
    // differs.
    EXPECT_EQ(DataConverters::EncodeBytesBase64(QByteArray("\xfb\xff", 2)), "+/8=");
    // The length is given because the first byte is zero and would otherwise end the string.
    EXPECT_EQ(DataConverters::EncodeBytesBase64(QByteArray("\x00\x01\x02", 3)), "AAEC");
    EXPECT_EQ(DataConverters::EncodeBytesBase64({}), "");
    // 300 bytes are 100 groups of three, each written as four characters: 400 in all, with no line
    // breaks.
    const QString long_ = DataConverters::EncodeBytesBase64(QByteArray(300, '\xab'));
    EXPECT_EQ(long_.size(), 400);
    EXPECT_FALSE(long_.contains(u'\n'));
}

TEST(Sha256, HashesTheTextFollowedByTheSaltInUpperCase)
{
    EXPECT_EQ(DataConverters::EncodeSHA256("abc", ""),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // Nothing separates text and salt, so "ab" with "c" hashes the same as "abc" with no salt.
    EXPECT_EQ(DataConverters::EncodeSHA256("ab", "c"), DataConverters::EncodeSHA256("abc", ""));
    EXPECT_EQ(DataConverters::EncodeSHA256("ñ", "sal"),
              "9B0CCA9C849DBFE06CBCB8520288596C019A5E31776C97C6DE041E1E6550D2E5");
}

TEST(DecodeUtf16, ReplacesEscapedCodePointsAndLeavesTheRestAsWritten)
{
    // An escape is a capital \U and exactly eight hex digits, so the "a1" after a full one stays
    // text. The raw strings keep each backslash as typed: of two, the first stays and the second
    // opens the escape.
    const struct {
        QString text;
        QString decoded;
    } cases[] = {
        {R"(hola \U0001F600)", "hola 😀"},
        {R"(\U000000e9\U000000F1)", "éñ"},
        {R"(\U0001F600a1)", "😀a1"},
        {R"(\\U0001F44D)", "\\👍"},
        {R"(\U0001F60)", R"(\U0001F60)"}, // seven characters
        {R"(\u0001F600)", R"(\u0001F600)"},
        {R"(\UZZZZZZZZ ok \U0001F600)", R"(\UZZZZZZZZ ok 😀)"},
        {R"(\U0000D83D)", R"(\U0000D83D)"}, // a surrogate
        {R"(\U00110000)", R"(\U00110000)"}, // above the last plane
        {"", ""},
        {"sin escapes", "sin escapes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataConverters::DecodeUTF16(c.text), c.decoded) << c.text.toStdString();
}

TEST(TextureFormat, TheFirstAnswerHoldsForTheWholeRun)
{
    // The first call fixes the answer, so passing true afterwards changes nothing. The order of
    // these lines is what is tested.
    EXPECT_EQ(DataConverters::GetTextureFormat(false), 34);
    EXPECT_EQ(DataConverters::GetTextureFormat(true), 34);
    EXPECT_EQ(DataConverters::GetTextureFormat(false), 34);
}

TEST(NewsTitle, SplitsIntoABoldLineOfAboutHalfTheCharactersAndTheRest)
{
    // Words stay whole, and each word of the second line is followed by a space. A double space
    // counts as an empty word, which is why that rest begins with a space.
    const struct {
        QString title;
        QString split;
    } cases[] = {
        {"Nueva jornada de seguridad en planta", "<b>Nueva jornada de</b><br>seguridad en planta "},
        {"A B C D", "<b>A B</b><br>C D "},
        {"Hoy sí", "<b>Hoy</b><br>sí "},
        {"Seguridad  primero", "<b>Seguridad</b><br> primero "},
        {"Bienvenidos", "<b>Bienvenidos</b><br>"},
        {"A", "<b>A</b><br>"}, // a title too short to have a half keeps its word on the bold line
        {"", "<b></b><br>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataConverters::GenerateNoticiaTitleSplitFinal(c.title), c.split) << c.title.toStdString();
}

TEST(NewsTitle, BreaksTheBoldAfterTheMiddleWord)
{
    // The break comes after half the number of words, rounded down: after 2 of 4, after 1 of 3,
    // and nowhere for a single word. Here the line break lies inside the bold.
    const struct {
        QString title;
        QString result;
    } cases[] = {
        {"Uno dos tres cuatro", "<b>Uno dos<br></b>tres cuatro "},
        {"Uno dos tres", "<b>Uno<br></b>dos tres "},
        {"Uno dos", "<b>Uno<br></b>dos "},
        {"Uno", "<b>Uno </b>"}, // no word to break after: the bold still ends
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataConverters::GenerateNoticiaTitle(c.title), c.result) << c.title.toStdString();
}
