/*
 * Checks the marketplace's rules for prices, the publish form, quantities, seller names and the
 * picture carousel by calling them directly, with no app or server. Most tests run a table of
 * inputs and expected results through one rule. The price test also changes the process-wide
 * default locale and has to put it back, while the carousel test keeps one sequence whose position
 * carries over from check to check.
 */
#include "social/market/BazarReglas.h"

#include <gtest/gtest.h>

namespace {

TEST(BazarReglas, PricesAreGroupedWithDotsInEveryLanguage)
{
    struct Case {
        const char* typed;
        qint64 valor;
        const char* shown;
    };
    // Dots are dropped as grouping and outer spaces are ignored, so "15.000" gives 15000 and "
    // 2500 " gives 2500. Other text that is not a whole number counts as 0, including "15,000"
    // with its comma.
    const std::vector<Case> cases{
        {"15000", 15000, "15.000"},
        {"15.000", 15000, "15.000"},
        {"1234567", 1234567, "1.234.567"},
        {"999", 999, "999"},
        {"0", 0, "0"},
        {"quince mil", 0, "0"},
        {"", 0, "0"},
        {"15,000", 0, "0"},
        {" 2500 ", 2500, "2.500"},
        {"999999999999", 999999999999, "999.999.999.999"},
    };
    // A default-constructed QLocale copies the current default. It is restored after the loop, or
    // later tests in this process would run under hi_IN.
    const QLocale before;
    // These locales group digits differently: en_US writes 1,234,567 and hi_IN 12,34,567.
    // Formatting that followed the default locale would fail here.
    for (const char* language : {"es_CL", "en_US", "de_DE", "fr_FR", "hi_IN"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.typed);
            const BazarReglas::PriceEntry entry = BazarReglas::PriceFieldDone(QString::fromUtf8(c.typed));
            EXPECT_EQ(entry.valor, c.valor);
            EXPECT_EQ(entry.text, QString::fromUtf8(c.shown));
            // What the field shows reads back as the same number.
            EXPECT_EQ(BazarReglas::PriceOf(entry.text), c.valor);
        }
        EXPECT_EQ(BazarReglas::PlainPrice("12500"), "12.500");
    }
    QLocale::setDefault(before);
    EXPECT_EQ(BazarReglas::PriceFieldSelected("1.234.567"), "1234567");
    // Text that is no number passes through unchanged here, whereas PriceFieldDone turns it into
    // 0.
    EXPECT_EQ(BazarReglas::PlainPrice("a convenir"), "a convenir");
    EXPECT_EQ(BazarReglas::CellPrice("15000", QLocale(QStringLiteral("es_CL"))), "$15.000");
    EXPECT_EQ(BazarReglas::CellPrice("a convenir", QLocale(QStringLiteral("es_CL"))), "a convenir");
    EXPECT_FALSE(BazarReglas::WholeNumber(u"12a"));
    // A leading plus is refused although a leading minus is accepted, as the next check shows.
    EXPECT_FALSE(BazarReglas::WholeNumber(u"+12"));
    EXPECT_EQ(BazarReglas::WholeNumber(u"-12"), -12);
    EXPECT_EQ(BazarReglas::GroupedWithDots(-1500), "-1.500");
}

TEST(BazarReglas, TheFirstBrokenRuleOfThePublishFormWins)
{
    const BazarReglas::Draft full{1, "Bicicleta", "Aro 29", "1", "150.000", true};
    struct Case {
        const char* name;
        std::function<void(BazarReglas::Draft&)> change;
        const char* message;
    };
    // Each broken case but the last also breaks the rule that follows, so the expected message
    // proves the order of the checks. "no category" clears the title as well and must still report
    // the category.
    const std::vector<Case> cases{
        {"complete", [](auto&) {}, ""},
        {"no category",
         [](auto& d) {
             d.categoria = -1;
             d.titulo.clear();
         },
         "Elije una categoría para continuar"},
        {"no title",
         [](auto& d) {
             d.titulo.clear();
             d.descripcion.clear();
         },
         "Escribe un título para continuar"},
        {"no description",
         [](auto& d) {
             d.descripcion.clear();
             d.cantidad.clear();
         },
         "Escribe una descripción para continuar"},
        {"no units",
         [](auto& d) {
             d.cantidad.clear();
             d.valor.clear();
         },
         "Debes ingresar una cantidad de productos antes de publicar"},
        {"no price",
         [](auto& d) {
             d.valor.clear();
             d.hasFirstPhoto = false;
         },
         "Agrega un precio a tu producto para publicar"},
        {"no cover", [](auto& d) { d.hasFirstPhoto = false; },
         "Debes ingresar al menos una imagen para poder publicar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one case's damage out of the next.
        BazarReglas::Draft draft = full;
        c.change(draft);
        EXPECT_EQ(BazarReglas::Validate(draft), QString::fromUtf8(c.message));
    }
}

TEST(BazarReglas, TheQuantityStaysBetweenOneAndWhatIsOnSale)
{
    struct Case {
        int current, add, max, next;
    };
    // The lower bound beats the upper one: with nothing on sale (max 0) the quantity stays at 1 in
    // both directions.
    for (const Case& c : std::vector<Case>{
             {1, 1, 3, 2}, {3, 1, 3, 3}, {1, -1, 3, 1}, {2, -1, 3, 1}, {1, 1, 0, 1}, {1, -1, 0, 1}, {1, 1, 1, 1}})
        EXPECT_EQ(BazarReglas::StepQuantity(c.current, c.add, c.max), c.next)
            << c.current << " + " << c.add << " of " << c.max;
}

TEST(BazarReglas, TheSellerNameLeavesOutEmptyNames)
{
    BazarObject::BazarContacto c;
    c.primer_nombre_usuario = "Juan";
    c.segundo_nombre_usuario = "Pablo";
    c.apellido_pat_usuario = "Pérez";
    EXPECT_EQ(BazarReglas::SellerName(c), "Juan Pablo Pérez");
    // The third given name goes in front of the surnames, although it is set after them here.
    c.tercer_nombre_usuario = "José";
    c.apellido_mat_usuario = "Araya";
    EXPECT_EQ(BazarReglas::SellerName(c), "Juan Pablo José Pérez Araya");
}

/// The picture shown after each step, through `count` pictures.
std::vector<int> Browse(BazarReglas::Sequence& s, int count, const std::vector<int>& steps)
{
    std::vector<int> shown;
    for (int add : steps) {
        // The sequence is taken by reference, so a second call goes on from the picture where the
        // first stopped. `count` must match the number given to Reset.
        s.Step(add, count);
        shown.push_back(s.PictureOf(s.Shown()));
    }
    return shown;
}

TEST(BazarReglas, TheCarouselWrapsBothWays)
{
    BazarReglas::Sequence s;
    s.Reset(3);
    EXPECT_EQ(s.PictureOf(s.Shown()), 0);
    EXPECT_EQ(s.PictureOf(s.Waiting()), 2);
    EXPECT_EQ(Browse(s, 3, {1, 1, 1}), (std::vector<int>{1, 2, 0}));
    // Goes on from picture 0: back to 2, back to 1, forward to 2, back to 1.
    EXPECT_EQ(Browse(s, 3, {-1, -1, 1, -1}), (std::vector<int>{2, 1, 2, 1}));
    s.Reset(3);
    EXPECT_EQ(Browse(s, 3, {-1}), (std::vector<int>{2}));
    // A new article starts forward again, whichever way the last one was browsed.
    s.Reset(4);
    EXPECT_EQ(Browse(s, 4, {1, 1, -1, 1}), (std::vector<int>{1, 2, 1, 2}));
    s.Reset(2);
    // With two pictures both directions lead to the other one: 0 to 1, on to 0, then back to 1.
    EXPECT_EQ(Browse(s, 2, {1, 1, -1}), (std::vector<int>{1, 0, 1}));
}

} // namespace
