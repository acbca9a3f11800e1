#include "shell/login/LoginManager.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(Rut, CheckDigitByModulusEleven)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {18854682, "K"}, {16589669, "6"}, {18391422, "7"}, {17588401, "7"}, {11111111, "1"}, {1, "9"},
    };
    for (const auto& [number, digit] : cases)
        EXPECT_EQ(LoginManager::Digito(number), QString::fromLatin1(digit)) << number;
}

TEST(Rut, JudgesTheFormattedText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"16.589.669-6", "true"},  {"16.589.669-5", "false"}, {"18.854.682-K", "true"}, {"18.854.682-k", "true"},
        {"18.854.682-3", "k"},     {"16589669", "false"},     {"16.589.669-", "false"}, {"ab.cde.fgh-1", "false"},
        {"9999999999-1", "false"}, {"2147483648-4", "false"},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(LoginManager::ValidaRut(QString::fromUtf8(text)), QString::fromLatin1(result)) << text;
}

// What the field shows and what is kept for the sign-in after the field is left.
TEST(Rut, FormatsTheFieldAndKeepsTheTextAsTyped)
{
    struct Case {
        const char* typed;
        const char* shown;
        const char* kept;
    };
    const Case cases[] = {
        {"165896696", "16.589.669-6", "165896696"},
        {"16589669-6", "16.589.669-6", "16589669-6"},
        {"18854682k", "18.854.682-K", "18854682k"},
        {"188546823", "18.854.682-k", "188546823"},  // the computed digit is K: the last character becomes "k"
        {"165896695", "16.589.669-5", "165896695"},  // wrong digit: "Rut Inválido", kept all the same
        {"1658966", "1658966", "earlier"},           // seven characters: left alone
        {"16.589.669-6", "16.589.669-6", "earlier"}, // typed with dots: left alone
        {"1234567-", "1234567-", "1234567-"},        // too short once the dash is gone: "Rut Inválido"
    };
    for (const Case& c : cases) {
        LoginManager login;
        login.rut = QStringLiteral("earlier");
        login.rutText = QString::fromUtf8(c.typed);
        login.SetRut();
        EXPECT_EQ(*login.rutText, QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(login.rut, QString::fromUtf8(c.kept)) << c.typed;
    }
}

TEST(Rut, TakingTheFieldAgainRemovesDotsAndDash)
{
    LoginManager login;
    login.rutText = QStringLiteral("16.589.669-6");
    login.RutFocus(true);
    EXPECT_EQ(*login.rutText, "165896696");
    login.RutFocus(false);
    EXPECT_EQ(*login.rutText, "16.589.669-6");
}
