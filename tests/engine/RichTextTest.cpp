/*
 * Checks the translation of tagged label text into the HTML subset that Qt's rich text reads, and
 * the colour parser beside it. Most cases compare the HTML exactly. Others load it into a
 * QTextDocument and look at what would be shown, which catches markup that looks right but is read
 * differently. Link targets stay out of the HTML: an anchor holds a number, and the target is
 * found under that number in the result's list.
 */
#include "engine/RichText.h"
#include "engine/Color.h"
#include "support/Printers.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Round numbers keep the expected values easy to trace: a size of 120% is 40 * 1.2 = 48 pixels,
// and an indent of 22% is 1000 * 0.22 = 220. The order of the sprites matters, since markup may
// name one by position as well as by name: 0 is recon and 1 is like.
RichText::Options Label()
{
    RichText::Options options;
    options.baseSize = 40;
    options.width = 1000;
    options.sprites = {{u"recon"_s, QUrl(u"qrc:/sprites/recon.png"_s)}, {u"like"_s, QUrl(u"qrc:/sprites/like.png"_s)}};
    return options;
}

/// What a Text shows for the translated markup, line breaks as "\n".
QString Shown(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    // The document turns a line break into U+2028 and keeps hard blanks as such; both are mapped
    // back so the text can be compared with the markup.
    return document.toPlainText().replace(QChar::LineSeparator, u'\n').replace(QChar::Nbsp, u' ');
}

/// The formats in the translated markup that could load something or follow an address.
int ImagesAndAnchors(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Goes through the runs of equal format in each block. A run that is both image and anchor
        // counts once.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat() || it.fragment().charFormat().isAnchor();
    }
    return count;
}

} // namespace

TEST(RichText, TranslatesEveryTag)
{
    // Markup gives alpha last and Qt's colour names give it first, so 00BDD380 becomes #8000bdd3.
    // Relative sizes count from the base and not from the size around them: after +10 gives 50, a
    // nested -10 gives 30. Sizes stop at 2048, and 0 or an unreadable one changes nothing. A known
    // tag with an unknown value vanishes, while its text stays. Closing one of two crossed tags
    // leaves the other in force.
    const struct {
        QString markup;
        QString html;
    } cases[] = {
        {u"Hola"_s, u"Hola"_s},
        {u""_s, u""_s},
        {u"<b>Hola</b> mundo"_s, uR"(<span style="font-weight:700">Hola</span> mundo)"_s},
        {u"<B>x</B>"_s, uR"(<span style="font-weight:700">x</span>)"_s},
        {u"<i>x</i><u>y</u>"_s,
         uR"(<span style="font-style:italic">x</span><span style="text-decoration:underline">y</span>)"_s},
        {u"a\nb<br>c<br/>d<br />e\r\nf"_s, u"a<br>b<br>c<br>d<br>e<br>f"_s},
        {u"<color=#FF0000>x</color>y"_s, uR"(<span style="color:#ff0000">x</span>y)"_s},
        {u"<color=#00BDD380>x"_s, uR"(<span style="color:#8000bdd3">x</span>)"_s},
        {u"<color=\"#0f0\">x"_s, uR"(<span style="color:#00ff00">x</span>)"_s},
        {u"<color #676767FF>x</color>"_s, uR"(<span style="color:#676767">x</span>)"_s},
        {u"<color=red>x<color=orange>y</color>z"_s,
         uR"(<span style="color:#ff0000">x</span><span style="color:#ff8000">y</span><span style="color:#ff0000">z</span>)"_s},
        {u"<color=banana>x</color>"_s, u"x"_s},
        {u"<size=50>x</size>"_s, uR"(<span style="font-size:50px">x</span>)"_s},
        {u"<size=120%>x"_s, uR"(<span style="font-size:48px">x</span>)"_s},
        {u"<size=+10>x<size=-10>y"_s,
         uR"(<span style="font-size:50px">x</span><span style="font-size:30px">y</span>)"_s},
        {u"<size=1.5em>x"_s, uR"(<span style="font-size:60px">x</span>)"_s},
        {u"<size=1e9>x"_s, uR"(<span style="font-size:2048px">x</span>)"_s},
        {u"<size=0>x<size=big>y"_s, u"xy"_s},
        {u"<font=Display-Bold>x</font><font=\"Text-Medium\">y</font><font=Text-ExtraBold>z"_s,
         uR"(<span style="font-weight:700">x</span><span style="font-weight:500">y</span><span style="font-weight:800">z</span>)"_s},
        {u"<font=Text-Regular><b>x"_s, uR"(<span style="font-weight:700">x</span>)"_s},
        {u"<font=Comic>x"_s, u"x"_s},
        {u"Has <sprite=0> a"_s,
         uR"(Has <img src="qrc:/sprites/recon.png" style="vertical-align:middle" height="40"> a)"_s},
        {u"<size=20><sprite name=\"like\">"_s,
         uR"(<span style="font-size:20px"><img src="qrc:/sprites/like.png" style="vertical-align:middle" height="20"></span>)"_s},
        {u"<sprite index=1><sprite=9><sprite name=\"nada\"><sprite=-1>"_s,
         uR"(<img src="qrc:/sprites/like.png" style="vertical-align:middle" height="40">)"_s},
        {u"<link=\"ver mas\">aquí</link>"_s, uR"(<a href="0"><span style="text-decoration:none">aquí</span></a>)"_s},
        {u"<u><link=x>a</link></u>"_s, uR"(<a href="0"><span style="text-decoration:underline">a</span></a>)"_s},
        {u"<voffset=0.13em>x</voffset>"_s, u"x"_s},
        {u"a<line-height=60%>\nb</line-height>\nc"_s,
         uR"(<div>a</div><div style="line-height:60%">b</div><div>c</div>)"_s},
        {u"<line-indent=22%>Todas"_s, uR"(<div style="text-indent:220px">Todas</div>)"_s},
        {u"<line-indent=17.5%>a\n\nb"_s,
         uR"(<div style="text-indent:175px">a</div><div style="text-indent:175px">&nbsp;</div><div style="text-indent:175px">b</div>)"_s},
        // Unclosed, stray and crossed tags.
        {u"<b>x"_s, uR"(<span style="font-weight:700">x</span>)"_s},
        {u"x</b></color></link>y"_s, u"xy"_s},
        {u"<b>a<i>b</b>c</i>d"_s,
         uR"(<span style="font-weight:700">a</span><span style="font-weight:700;font-style:italic">b</span><span style="font-style:italic">c</span>d)"_s},
        {u"<b>a\nb"_s, uR"(<span style="font-weight:700">a</span><br><span style="font-weight:700">b</span>)"_s},
        // Blanks and emoji.
        {u"a  b   c"_s, u"a &nbsp;b &nbsp;&nbsp;c"_s},
        {u" a\n b"_s, u"&nbsp;a<br>&nbsp;b"_s},
        {u"<b>a </b> b"_s, uR"(<span style="font-weight:700">a </span>&nbsp;b)"_s},
        {u"😀 ñ"_s, u"😀 ñ"_s},
    };
    // Spans are flat: a tag inside another closes the current span and opens one with the combined
    // style. Lines are joined by <br> until a line tag appears; from then on each line is a div of
    // its own, and an empty one gets a hard blank. HTML folds runs of blanks, so all but the first
    // blank after text, and those that start a line, are written as &nbsp;.
    const RichText::Options options = Label();
    for (const auto& c : cases)
        EXPECT_EQ(RichText::ToStyled(c.markup, options).html, c.html) << c.markup.toStdString();
}

TEST(RichText, ShowsEverythingElseAsText)
{
    // Tags outside the known set, known ones that never close, and ready-made entities must all
    // appear letter for letter. The font row is renamed to fontx because font is a known tag, and
    // left(14) cuts the last row before its closing bracket.
    const QString hostile[] = {
        uR"(<img src="http://attacker/x.png">)"_s,
        uR"(<a href="http://attacker">tap</a>)"_s,
        uR"(<span style="font-size:900px">x</span>)"_s,
        uR"(<script>alert(1)</script>)"_s,
        uR"(<font color="red">x</font>)"_s.replace(u"font"_s, u"fontx"_s),
        u"&lt;img src=x&gt; &amp; &#60;"_s,
        u"<bold>x</bold> <sprite=0 <brx>"_s,
        u"< b>x</ b> <>"_s,
        u"a < b > c & \"d\""_s,
        u"<link=\"open"_s,
        QString(600, u'<'),
        u"<color=\"#f00\" onload=\"x\">y"_s.left(14),
    };
    for (const QString& markup : hostile) {
        const auto result = RichText::ToStyled(markup);
        // Equality with the input shows both that nothing was dropped and that nothing was taken
        // for HTML.
        EXPECT_EQ(Shown(result.html), markup) << markup.toStdString();
        EXPECT_EQ(ImagesAndAnchors(result.html), 0) << markup.toStdString();
        EXPECT_TRUE(result.links.isEmpty());
    }
}

TEST(RichText, LongHostileMarkupTakesLinearTime)
{
    // Each of these is some 300 000 characters; work that grew with the square of the open tags would take minutes.
    const QString pieces[] = {u"<b>x"_s, u"<color=nada>x"_s, u"<size=50><i>x</b>"_s, u"<x"_s, u"  \n"_s};
    for (const QString& piece : pieces) {
        // For "<b>x" this is 75 000 copies, which leaves as many tags open at the end.
        const QString markup = piece.repeated(300'000 / piece.size());
        QElapsedTimer timer;
        timer.start();
        const auto result = RichText::ToStyled(markup, Label());
        // Wide enough for a slow machine, yet far below what quadratic work would need.
        EXPECT_LT(timer.elapsed(), 3000) << piece.toStdString();
        EXPECT_FALSE(result.html.isEmpty());
    }
}

TEST(RichText, RendersAsQtReadsIt)
{
    const auto result = RichText::ToStyled(
        u"<color=#00BDD380><u>mail@x.cl</u></color> <link=\"a>b\"><b>uno</b></link> y <link=\"\">dos</link>\n"
        "<size=60%>  tres</size><sprite=0>"_s,
        Label());
    // The quoted > belongs to the target and does not end the tag, and an empty target still takes
    // a place in the list.
    EXPECT_EQ(result.links, (QStringList{u"a>b"_s, u""_s}));
    // U+FFFC is the character a QTextDocument puts where an image stands.
    EXPECT_EQ(Shown(result.html), u"mail@x.cl uno y dos\n  tres\uFFFC"_s);
    EXPECT_EQ(ImagesAndAnchors(result.html), 3); // the two links and the sprite

    QTextDocument document;
    document.setHtml(result.html);
    // The first run of the first block, which is the mail address.
    const QTextCharFormat mail = document.begin().begin().fragment().charFormat();
    EXPECT_EQ(mail.foreground().color(), QColor(0x00, 0xBD, 0xD3, 0x80));
    EXPECT_TRUE(mail.fontUnderline());
    const QTextBlock block = document.begin();
    QStringList hrefs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isAnchor())
            hrefs.append(it.fragment().charFormat().anchorHref());
    }
    // The anchors carry positions in result.links, not the targets.
    EXPECT_EQ(hrefs, (QStringList{u"0"_s, u"1"_s}));
    EXPECT_EQ(RichText::LinkIndex(hrefs[1]), 1);
    // Just the exact form the translator writes is accepted: "01" is refused although it would
    // read as 1.
    for (const QString& other : {u""_s, u"-1"_s, u"01"_s, u"http://x"_s})
        EXPECT_EQ(RichText::LinkIndex(other), -1) << other.toStdString();
}

TEST(RichText, LinksTakeTheLabelColourRatherThanThePalette)
{
    RichText::Options options;
    // With a label colour set, each link states its colour outright, as Qt would otherwise paint
    // anchors in the palette's link colour. A colour tag around the link wins over the label's.
    options.color = QColor(0x33, 0x33, 0x33);
    EXPECT_EQ(RichText::ToStyled(u"<link=x>a</link><color=#4A9FDC><link=y>b"_s, options).html,
              uR"(<a href="0"><span style="text-decoration:none;color:#333333">a</span></a>)"
              uR"(<a href="1"><span style="text-decoration:none;color:#4a9fdc">b</span></a>)"_s);
}

TEST(Color, ReadsTheAlphaLast)
{
    // QColor's own parser takes eight digits as alpha first, so these rows would fail if text were
    // simply handed to it. Short forms double each digit: #F008 has alpha 0x88. Orange and purple
    // differ from Qt's colours of those names, and cyan is refused although Qt knows it.
    const struct {
        QString text;
        std::optional<QColor> color;
    } cases[] = {
        {u"#00BDD380"_s, QColor(0x00, 0xBD, 0xD3, 0x80)},
        {u"#93D400FF"_s, QColor(0x93, 0xD4, 0x00)},
        {u"#4A9FDC"_s, QColor(0x4A, 0x9F, 0xDC)},
        {u"#4a9fdc"_s, QColor(0x4A, 0x9F, 0xDC)},
        {u"#F00"_s, QColor(0xFF, 0, 0)},
        {u"#F008"_s, QColor(0xFF, 0, 0, 0x88)},
        {u" #000000 "_s, QColor(0, 0, 0)},
        {u"red"_s, QColor(0xFF, 0, 0)},
        {u"orange"_s, QColor(0xFF, 0x80, 0)},
        {u"purple"_s, QColor(0xA0, 0x20, 0xF0)},
        {u"White"_s, QColor(0xFF, 0xFF, 0xFF)},
        {u"#00BDD3800"_s, std::nullopt},
        {u"#GGGGGG"_s, std::nullopt},
        {u"00BDD3"_s, std::nullopt},
        {u"#"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"cyan"_s, std::nullopt},
        {u"rgba(1,2,3,4)"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Color::Parse(c.text), c.color) << c.text.toStdString();
}
