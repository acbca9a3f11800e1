/*
 * Checks the exact bytes that a form's fields turn into, and the escaping of a single value.
 * Escape and encoded write a blank as a plus, for a request body, while QueryValue writes it as
 * %20, for an address. One round trip through QUrlQuery shows that the second form reads back
 * unchanged.
 */
#include "engine/Form.h"
#include "support/Printers.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

TEST(Form, EncodesEachValueAsAFormWants)
{
    const struct {
        QString value;
        QByteArray encoded;
    } cases[] = {
        {u"Hola"_s, "Hola"},
        {u"a b"_s, "a+b"},
        {u"a+b"_s, "a%2Bb"},
        {u"a&b=c"_s, "a%26b%3Dc"},
        {u"año"_s, "a%C3%B1o"},
        {u"😀"_s, "%F0%9F%98%80"},
        {u"-_.~"_s, "-_.~"},
        {u"a/b?c#d%e"_s, "a%2Fb%3Fc%23d%25e"},
        {u"línea\r\n"_s, "l%C3%ADnea%0D%0A"},
        {u"QUJD+/=="_s, "QUJD%2B%2F%3D%3D"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Form::Escape(c.value), c.encoded) << c.value.toStdString();
        EXPECT_EQ((Form{{"k", c.value}}.encoded()), "k=" + c.encoded);
        // Whatever the text, a query reader gives it back as it was.
        EXPECT_EQ(QUrlQuery(u"k="_s + Form::QueryValue(c.value)).queryItemValue("k", QUrl::FullyDecoded), c.value);
    }
}

TEST(Form, KeepsFieldOrderAndWritesEachKindOfValue)
{
    Form form{{"id_usuario", 7}, {"texto", u"Hola mundo"_s}, {"nombre", "José"}};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a trip through one would change
    // its last digit.
    form.add("visto", true).add("oculto", false).add("grande", qint64(9007199254740993)).add("nota", 1.5);
    // A name added again makes a second pair at the end; the first id_usuario keeps its value and
    // place.
    form.add("id_usuario", -3).add("datos", QByteArray(R"({"a":[1]})"));
    EXPECT_EQ(form.encoded(),
              "id_usuario=7&texto=Hola+mundo&nombre=Jos%C3%A9&visto=1&oculto=0"
              "&grande=9007199254740993&nota=1.5&id_usuario=-3&datos=%7B%22a%22%3A%5B1%5D%7D");
    EXPECT_EQ(form.fields().size(), 9);

    EXPECT_EQ(Form().encoded(), QByteArray());
    EXPECT_TRUE(Form().encoded().isEmpty());
    EXPECT_EQ((Form{{"a b", ""}}.encoded()), "a+b=");
}

TEST(Form, QueryValueKeepsBlanksUnambiguous)
{
    // QUrlQuery does not read a plus as a blank, hence %20 here.
    EXPECT_EQ(Form::QueryValue(u"Juan Pérez+1&x=2"), "Juan%20P%C3%A9rez%2B1%26x%3D2");
}
