/*
 * Runs a table of texts through ToUpperCaseFirstChar, where ASCII letters change case by their
 * place in a word and accented letters such as É keep theirs.
 */
#include "core/data/TextConverters.h"
#include "support/Printers.h"

TEST(WordCapitals, ChangeOnlyTheLettersAToZ)
{
    const struct {
        QString text;
        QString capitalised;
    } cases[] = {
        {"jUAN pEREZ", "Juan Perez"},
        {"ÁLVARO", "Álvaro"},
        {"ñandú FELIZ", "ñandú Feliz"},
        {" juan", " Juan"},
        {"maría  JOSÉ", "María  JosÉ"},
        {"o'BRIEN 2DO", "O'brien 2do"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextConverters::ToUpperCaseFirstChar(c.text), c.capitalised) << c.text.toStdString();
}
