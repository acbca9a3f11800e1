/*
 * Checks the mapping between JSON text and records in both directions. Reading has two levels of
 * failure: text that is not one whole object gives no record, while a field of the wrong kind
 * falls back to a default and leaves the rest of the record intact. Writing is compared byte by
 * byte, and then read back to show that nothing is lost. The last test looks at the same fields
 * through Qt's meta-object.
 */
#include "engine/Record.h"
#include "SampleRecords.h"
#include "support/Printers.h"

#include <QJsonDocument>
#include <QMetaProperty>

using namespace Qt::StringLiterals;

using Sample::Foto;
using Sample::Noticia;

namespace {

// Reports a refused text as a failure, then goes on with a default record, so a caller's later
// checks still run without touching an empty optional.
Noticia ReadNoticia(const char* text)
{
    const auto read = Json::Read<Noticia>(QByteArray(text));
    EXPECT_TRUE(read.has_value()) << text;
    return read.value_or(Noticia{});
}

} // namespace

TEST(Record, ReplyThatIsNoObjectIsToldFromAnEmptyRecord)
{
    // The last two are an object cut short and one with more text after it: the whole text must be
    // exactly one object.
    for (const char* text : {"", " ", "garbage", "[]", "[{}]", "12", "\"{}\"", "null", "true", "{\"id\":1", "{}{}"})
        EXPECT_FALSE(Json::Read<Noticia>(QByteArray(text)).has_value()) << text;

    // An empty object is a valid record with its defaults in place, among them the 9 in ids, and
    // not a failed read.
    const Noticia empty = ReadNoticia("{}");
    EXPECT_EQ(empty, Noticia{});
    EXPECT_EQ(empty.fecha, "sin fecha");
    EXPECT_EQ(empty.ids, QList<int>{9});
    // isNull is asked because a QString compares equal to "" whether it is null or empty.
    EXPECT_TRUE(empty.titulo.isNull());
    EXPECT_FALSE(empty.incompleta.has_value());
}

TEST(Record, ConvertsEachKindOfValue)
{
    // Pairs a text with a condition on the record read from it, so each row checks just the fields
    // it is about.
    struct Case {
        const char* json;
        std::function<bool(const Noticia&)> holds;
    };
    // Numbers may come as text with blanks around them, and 12.0 counts as the whole number 12,
    // but 12.5 gives 0 rather than being cut to 12. One past the range also gives 0: 2147483648
    // for id, 9223372036854775808 for vistas. A bool is true for 1 or "true" in any of the shown
    // spellings, and 2 or "si" leave it false. Keys must match exactly, letter case included. For
    // a repeated key either value will do.
    const Case cases[] = {
        {R"({"id":7})", [](auto& n) { return n.id == 7; }},
        {R"({"id":"12"})", [](auto& n) { return n.id == 12; }},
        {R"({"id":" 12 "})", [](auto& n) { return n.id == 12; }},
        {R"({"id":12.0})", [](auto& n) { return n.id == 12; }},
        {R"({"id":"12.0"})", [](auto& n) { return n.id == 12; }},
        {R"({"id":12.5})", [](auto& n) { return n.id == 0; }},
        {R"({"id":"12.5"})", [](auto& n) { return n.id == 0; }},
        {R"({"id":"doce"})", [](auto& n) { return n.id == 0; }},
        {R"({"id":""})", [](auto& n) { return n.id == 0; }},
        {R"({"id":2147483647})", [](auto& n) { return n.id == 2147483647; }},
        {R"({"id":2147483648})", [](auto& n) { return n.id == 0; }},
        {R"({"id":-2147483648})", [](auto& n) { return n.id == -2147483648; }},
        {R"({"id":1e300})", [](auto& n) { return n.id == 0; }},
        {R"({"id":"1e300"})", [](auto& n) { return n.id == 0; }},
        {R"({"id":true})", [](auto& n) { return n.id == 0; }},
        {R"({"id":[1]})", [](auto& n) { return n.id == 0; }},
        {R"({"vistas":9007199254740993})", [](auto& n) { return n.vistas == 9007199254740993; }},
        {R"({"vistas":"9223372036854775807"})", [](auto& n) { return n.vistas == 9223372036854775807; }},
        {R"({"vistas":9223372036854775808})", [](auto& n) { return n.vistas == 0; }},
        {R"({"nota":"12.5"})", [](auto& n) { return n.nota == 12.5; }},
        {R"({"nota":0.1})", [](auto& n) { return n.nota == 0.1; }},
        {R"({"nota":"12,5"})", [](auto& n) { return n.nota == 0; }},
        {R"({"nota":"nan"})", [](auto& n) { return n.nota == 0; }},
        {R"({"destacada":true})", [](auto& n) { return n.destacada; }},
        {R"({"destacada":1})", [](auto& n) { return n.destacada; }},
        {R"({"destacada":"1"})", [](auto& n) { return n.destacada; }},
        {R"({"destacada":"true"})", [](auto& n) { return n.destacada; }},
        {R"({"destacada":"True"})", [](auto& n) { return n.destacada; }},
        {R"({"destacada":2})", [](auto& n) { return !n.destacada; }},
        {R"({"destacada":"si"})", [](auto& n) { return !n.destacada; }},
        {R"({"titulo":12})", [](auto& n) { return n.titulo == "12"; }},
        {R"({"titulo":12.0})", [](auto& n) { return n.titulo == "12"; }},
        {R"({"titulo":1.5})", [](auto& n) { return n.titulo == "1.5"; }},
        {R"({"titulo":-0.25})", [](auto& n) { return n.titulo == "-0.25"; }},
        {R"({"titulo":9007199254740993})", [](auto& n) { return n.titulo == "9007199254740993"; }},
        {R"({"titulo":1e20})", [](auto& n) { return n.titulo == "1e+20"; }},
        {R"({"titulo":true})", [](auto& n) { return n.titulo == "true"; }},
        {R"({"titulo":{"a":1}})", [](auto& n) { return n.titulo.isNull(); }},
        {R"({"titulo":"ñandú 😀 \u2028"})", [](auto& n) { return n.titulo == u"ñandú 😀 \u2028"; }},
        {R"({"fecha":null})", [](auto& n) { return n.fecha == "sin fecha"; }},
        {R"({"fecha":""})", [](auto& n) { return n.fecha.isEmpty() && !n.fecha.isNull(); }},
        {R"({"tipo texto":"video"})", [](auto& n) { return n.tipoTexto == "video"; }},
        {R"({"tipoTexto":"video"})", [](auto& n) { return n.tipoTexto.isNull(); }},
        {R"({"ID":5,"Titulo":"x"})", [](auto& n) { return n.id == 0 && n.titulo.isNull(); }},
        {R"({"otro":1,"id":3,"mas":{"id":4}})", [](auto& n) { return n.id == 3; }},
        {R"({"etiquetas":["a",2,null]})",
         [](auto& n) {
             // A null item keeps its place as an empty text, so later items do not move up.
             return n.etiquetas == QStringList{"a", "2", {}};
         }},
        {R"({"etiquetas":"a"})", [](auto& n) { return n.etiquetas.isEmpty(); }},
        {R"({"ids":[1,"2","x"]})",
         [](auto& n) {
             // An item that cannot be converted becomes 0 in its place. The rows below tell an
             // empty array, which clears the default list, from an object or null, which leaves
             // the 9 there.
             return n.ids == QList<int>{1, 2, 0};
         }},
        {R"({"ids":[]})", [](auto& n) { return n.ids.isEmpty(); }},
        {R"({"ids":{}})", [](auto& n) { return n.ids == QList<int>{9}; }},
        {R"({"ids":null})", [](auto& n) { return n.ids == QList<int>{9}; }},
        {R"({"portada":{"url":"a.jpg","ancho":"3"}})", [](auto& n) { return n.portada.ancho == 3; }},
        {R"({"portada":[{"url":"a.jpg"}]})", [](auto& n) { return n.portada == Foto{}; }},
        {R"({"portada":"a.jpg"})", [](auto& n) { return n.portada.url.isNull(); }},
        {R"({"fotos":[{"url":"a"},7,{"ancho":2}]})",
         [](auto& n) {
             // The 7 is no object, yet it yields a default Foto, so the list still has three
             // entries and the third is the one with ancho 2.
             return n.fotos.size() == 3 && n.fotos[0].url == "a" && n.fotos[1] == Foto{} && n.fotos[2].ancho == 2;
         }},
        {R"({"fotos":{"url":"a"}})", [](auto& n) { return n.fotos.isEmpty(); }},
        {R"({"incompleta":false})", [](auto& n) { return n.incompleta == false; }},
        {R"({"incompleta":"x"})", [](auto& n) { return !n.incompleta.has_value(); }},
        {R"({"extra":[1,{"b":2}]})", [](auto& n) { return n.extra.toArray().at(1)["b"].toInt() == 2; }},
        {R"({"meta":{"k":"v"}})", [](auto& n) { return n.meta["k"] == "v"; }},
        {R"({"meta":[1]})", [](auto& n) { return n.meta.isEmpty(); }},
        {R"({"id":1,"id":2})", [](auto& n) { return n.id == 1 || n.id == 2; }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds(ReadNoticia(c.json))) << c.json;
}

TEST(Record, HostileInputNeverCrashes)
{
    // Nesting this deep must be refused in the ordinary way; a reader that calls itself once per
    // bracket without a limit could run out of stack.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_FALSE(Json::Read<Noticia>(deep).has_value());
    const QByteArray deepObject = "{\"portada\":" + QByteArray(5000, '[') + QByteArray(5000, ']') + "}";
    // Whether this is read or refused is left open; the call just has to return.
    Json::Read<Noticia>(deepObject);
    // Passes both when the text is refused and when the number falls back to 0.
    EXPECT_FALSE(Json::Read<Noticia>(QByteArray("{\"id\":1e99999}")).value_or(Noticia{}).id != 0);
    // The length is given by hand; the first two bytes can never occur in UTF-8.
    EXPECT_FALSE(Json::Read<Noticia>(QByteArray("\xff\xfe{}", 4)).has_value());
    const auto wrong = ReadNoticia(R"({"id":{},"vistas":[],"nota":{},"destacada":[],"titulo":[],"etiquetas":{},
        "ids":"1","portada":1,"fotos":true,"meta":"x"})");
    // Each field here gets a value of the wrong kind, and the outcome must equal a record that was
    // never filled. That covers ids too: the text "1" is not taken for a list of one.
    EXPECT_EQ(wrong, Noticia{});
}

TEST(Record, ReadsListsAndParsedObjects)
{
    // An object is refused where a list is expected, the mirror of the object reader refusing
    // "[]".
    EXPECT_FALSE(Json::ReadList<Foto>(QByteArray("{}")).has_value());
    EXPECT_FALSE(Json::ReadList<Foto>(QByteArray("")).has_value());
    const auto fotos = Json::ReadList<Foto>(u"[{\"url\":\"a\"},{\"url\":\"b\",\"ancho\":4}]");
    ASSERT_TRUE(fotos.has_value());
    ASSERT_EQ(fotos->size(), 2);
    EXPECT_EQ(fotos->at(1).url, "b");
    // Items follow the same conversions as fields, so the text "2" becomes a number.
    EXPECT_EQ(Json::ReadList<int>(QByteArray("[1,\"2\"]")), (QList<int>{1, 2}));

    // From starts from an object that is already parsed, so there is no text to refuse and the
    // result is the record itself, not an optional.
    const Foto foto = Json::From<Foto>(QJsonObject{{"url", "c"}, {"ancho", 5}});
    EXPECT_EQ(foto.url, "c");
    EXPECT_EQ(foto.ancho, 5);
}

TEST(Record, WritesCompactTextInDeclarationOrder)
{
    Noticia noticia;
    noticia.id = 3;
    noticia.nota = 0.1;
    // Mixes what must be escaped (quote, backslash, control characters, U+2028 and U+2029) with
    // what must pass through as it is (ñ, the emoji and the closing script tag).
    noticia.titulo = u"\"Hola\"\\ ñ 😀\n\t\u0001\u2028\u2029</script>"_s;
    noticia.fotos = {Foto{"a.jpg", 2}};
    // QJsonObject keeps its keys sorted, so "a" is written before "z" although it was added later.
    // The record's own fields follow their declaration instead.
    noticia.meta = QJsonObject{{"z", 1}, {"a", QJsonArray{true, QJsonValue::Null}}};
    noticia.incompleta = true;
    // The key is "tipo texto", as in the replies, and not the property's name. Null texts are
    // written as "", and the whole is UTF-8 without blanks between tokens.
    EXPECT_EQ(Json::Write(noticia),
              QByteArray(R"({"id":3,"vistas":0,"nota":0.1,"destacada":false,)"
                         R"("titulo":"\"Hola\"\\ ñ 😀\n\t\u0001\u2028\u2029</script>",)"
                         R"("fecha":"sin fecha","tipo texto":"","etiquetas":[],"ids":[9],)"
                         R"("portada":{"url":"","ancho":0},"fotos":[{"url":"a.jpg","ancho":2}],)"
                         R"("incompleta":true,"extra":null,"meta":{"a":[true,null],"z":1}})"));

    // What the writer gives, the mapper reads back as it was (a null text comes back empty).
    noticia.tipoTexto = u""_s;
    noticia.portada.url = u""_s;
    // 2^53 + 1 survives only if the number is never held as a double on the way out or back.
    noticia.vistas = 9007199254740993;
    // One third has no exact decimal form, so the writer must give enough digits for the reader to
    // arrive at the same double.
    noticia.nota = 1.0 / 3;
    noticia.extra = QJsonValue(u"x"_s);
    EXPECT_EQ(ReadNoticia(Json::Write(noticia)), noticia);
}

TEST(Record, WritesListsOfNumbersAndTexts)
{
    Sample::Frecuencia frecuencia;
    frecuencia.id_usuario = {12};
    // Texts made of digits keep their quotes, unlike the numbers of the other list.
    frecuencia.arrEpp = {u"4"_s, u"9"_s};
    EXPECT_EQ(Json::Write(frecuencia), R"({"id_usuario":[12],"arrEpp":["4","9"]})");
}

TEST(Record, WritesStandardJson)
{
    Foto foto;
    foto.url = QString(QChar(0xD800)) + u" lone"_s + QChar(0x7F);
    const QByteArray text = Json::Write(foto);
    EXPECT_EQ(text, R"({"url":"\ud800 lone\u007f","ancho":0})");
    // Qt's own parser serves as a second opinion that the text is valid JSON.
    EXPECT_FALSE(QJsonDocument::fromJson(text).isNull());
    EXPECT_EQ(Json::Write(QList<Foto>{{}, {}}), R"([{"url":"","ancho":0},{"url":"","ancho":0}])");
}

TEST(Record, FieldsAreProperties)
{
    const QMetaObject& meta = Noticia::staticMetaObject;
    // One property for each field the writer gives above, so a field added to Noticia changes this
    // number.
    EXPECT_EQ(meta.propertyCount(), 14);
    // An unknown name gives index -1 and a property without a name, which fails the comparison.
    EXPECT_STREQ(meta.property(meta.indexOfProperty("tipoTexto")).name(), "tipoTexto");
    Noticia noticia;
    noticia.titulo = u"Hola"_s;
    // A record is a gadget, not a QObject, so its value is read with readOnGadget.
    EXPECT_EQ(meta.property(meta.indexOfProperty("titulo")).readOnGadget(&noticia).toString(), "Hola");
}
