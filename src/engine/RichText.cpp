/*
 * Translates text with markup tags (bold, colour, size, links, sprites and so on) into the HTML
 * that Qt's rich text displays. Translator walks the markup once; at each "<" it lets TagReader
 * try to read a tag, and shows the "<" as text if that fails. Tags only push and pop entries on
 * one stack per kind, while characters and sprites are appended to the current line in a span
 * built from those stacks. Finished lines move to the result. Links are written as their index in
 * the result's list, and LinkIndex turns such an href back into the index.
 */
#include "engine/RichText.h"

#include "engine/Color.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The values index Translator's array of stacks, which is sized by Sprite: a new kind must go
// before it.
enum class Kind { Bold, Italic, Underline, Color, Size, Font, Link, VOffset, LineHeight, LineIndent, Break, Sprite };

// Compares whole names, ignoring case. "voffset" is known although it sets no effect, so that its
// tags are taken out of the text instead of being shown.
std::optional<Kind> KindOf(QStringView name)
{
    static const std::pair<QStringView, Kind> kinds[] = {
        {u"b", Kind::Bold},
        {u"i", Kind::Italic},
        {u"u", Kind::Underline},
        {u"color", Kind::Color},
        {u"size", Kind::Size},
        {u"font", Kind::Font},
        {u"link", Kind::Link},
        {u"voffset", Kind::VOffset},
        {u"line-height", Kind::LineHeight},
        {u"line-indent", Kind::LineIndent},
        {u"br", Kind::Break},
        {u"sprite", Kind::Sprite},
    };
    for (const auto& [text, kind] : kinds) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

/// A tag as written: its kind, its value after "=" or a blank, and its named attributes.
struct Tag {
    Kind kind;
    bool closing = false;
    // Empty when none was written, as in "<b>"; "<color=>" has a value that is an empty text.
    std::optional<QString> value;
    QList<std::pair<QString, QString>> attributes;
    qsizetype end = 0; ///< just past the ">"

    // The first one wins when an attribute is repeated.
    std::optional<QString> attribute(QStringView key) const
    {
        for (const auto& [name, text] : attributes) {
            if (name.compare(key, Qt::CaseInsensitive) == 0)
                return text;
        }
        return std::nullopt;
    }
};

/// A tag longer than this is no tag: it keeps the scan for a ">" short on hostile text.
constexpr qsizetype MaxTagLength = 512;

// Reads a single tag; the character at `start` must be its "<". The result is a complete tag or
// nothing, and the caller's own position is untouched, so a failed attempt costs no text.
// Positions count from the start of the whole text. Reading moves m_pos for good, so each tag
// needs a reader of its own.
class TagReader {
public:
    TagReader(QStringView text, qsizetype start)
        : m_text(text)
        , m_pos(start)
        , m_limit(std::min(text.size(), start + MaxTagLength))
    {
    }

    std::optional<Tag> read()
    {
        Tag tag;
        ++m_pos; // "<"
        if (peek() == u'/') {
            tag.closing = true;
            ++m_pos;
        }
        const qsizetype nameStart = m_pos;
        while (m_pos < m_limit && (m_text[m_pos].isLetter() || m_text[m_pos] == u'-'))
            ++m_pos;
        // An empty name matches no kind, so "<3" in a message stays as written.
        const auto kind = KindOf(m_text.mid(nameStart, m_pos - nameStart));
        if (!kind)
            return std::nullopt;
        tag.kind = *kind;
        // At the limit peek gives a null character, which is none of the four, so a tag that is
        // cut off fails here.
        const QChar next = peek();
        if (next != u'>' && next != u'=' && next != u' ' && next != u'/')
            return std::nullopt; // "<bold>" is no "<b>"
        if (next == u'=') {
            ++m_pos;
            tag.value = readValue();
            if (!tag.value)
                return std::nullopt;
        }
        for (;;) {
            while (peek() == u' ')
                ++m_pos;
            if (peek() == u'>')
                break;
            // "<br/>" and "<br />" step onto the ">", so both ways out of the loop leave m_pos
            // there for the end position below.
            if (peek() == u'/' && m_pos + 1 < m_limit && m_text[m_pos + 1] == u'>') {
                ++m_pos;
                break;
            }
            if (m_pos >= m_limit)
                return std::nullopt;
            // Either name=value, or the value itself after a blank in place of "=": <color #FFFFFF80>.
            const qsizetype keyStart = m_pos;
            while (m_pos < m_limit && (m_text[m_pos].isLetter() || m_text[m_pos] == u'-'))
                ++m_pos;
            if (m_pos > keyStart && peek() == u'=') {
                const QString key = m_text.mid(keyStart, m_pos - keyStart).toString();
                ++m_pos;
                const auto value = readValue();
                if (!value)
                    return std::nullopt;
                tag.attributes.append({key, *value});
            } else if (!tag.value) {
                // The letters just scanned turned out to be the value and not a key, so go back
                // and read them again: "<font Display-Bold>".
                m_pos = keyStart;
                tag.value = readValue();
                if (!tag.value)
                    return std::nullopt;
            } else {
                // A second bare word means that this is no tag: "<b and c>" is shown as text.
                return std::nullopt;
            }
        }
        tag.end = m_pos + 1;
        return tag;
    }

private:
    // The null character at the limit equals nothing that the reader looks for, so callers need no
    // bounds check of their own.
    QChar peek() const { return m_pos < m_limit ? m_text[m_pos] : QChar(); }

    /// A value in double or single quotes, or up to the next blank or ">".
    std::optional<QString> readValue()
    {
        const QChar quote = peek();
        // Inside quotes a blank or ">" belongs to the value. A quote that is not closed before the
        // limit makes the whole tag invalid.
        if (quote == u'"' || quote == u'\'') {
            const qsizetype start = ++m_pos;
            while (m_pos < m_limit && m_text[m_pos] != quote)
                ++m_pos;
            if (m_pos >= m_limit)
                return std::nullopt;
            // The length is taken before m_pos moves past the closing quote.
            return m_text.mid(start, m_pos++ - start).toString();
        }
        const qsizetype start = m_pos;
        // A "/" does not end an unquoted value, so an address keeps its slashes.
        while (m_pos < m_limit && m_text[m_pos] != u' ' && m_text[m_pos] != u'>')
            ++m_pos;
        return m_text.mid(start, m_pos - start).toString();
    }

    QStringView m_text;
    qsizetype m_pos;
    // The end of the text or MaxTagLength past the "<", whichever comes first; every scan stops
    // here.
    qsizetype m_limit;
};

/// A number with an optional unit: "50", "+10", "120%", "1.5em", "30px".
struct Measure {
    enum class Unit { Plain, Percent, Em, Pixel } unit = Unit::Plain;
    double number = 0;
    bool relative = false; ///< written with a sign: a change of the base size
};

std::optional<Measure> ReadMeasure(QStringView text)
{
    text = text.trimmed();
    Measure measure;
    if (text.endsWith(u'%')) {
        measure.unit = Measure::Unit::Percent;
        text.chop(1);
    } else if (text.endsWith(u"em", Qt::CaseInsensitive)) {
        measure.unit = Measure::Unit::Em;
        text.chop(2);
    } else if (text.endsWith(u"px", Qt::CaseInsensitive)) {
        measure.unit = Measure::Unit::Pixel;
        text.chop(2);
    }
    // The sign stays in the number as well: "-10" gives -10 and relative, so adding it to a base
    // works for both signs.
    measure.relative = text.startsWith(u'+') || text.startsWith(u'-');
    bool ok = false;
    measure.number = text.toDouble(&ok);
    if (!ok || !std::isfinite(measure.number))
        return std::nullopt;
    return measure;
}

/// What one open tag does; an open tag without an effect (a colour that is none, a face that is not known)
/// still takes its closing tag.
struct Open {
    Kind kind;
    std::optional<double> number; ///< size, line height or indent in pixels, line height in % or font weight
    // Set for line heights only: `number` is then a percentage and not pixels.
    bool percent = false;
    std::optional<QColor> color;
    // Index into the translator's list of links, or -1 for none.
    int link = -1;
};

// Keeps the open tags apart from the HTML being written. Each span carries the complete style of
// its text, so overlapping tags such as "<b><i></b></i>" still give properly nested HTML. The
// markup is a view and the options a reference: both must outlive the object, which serves a
// single run.
class Translator {
public:
    // Decided before any tag is read, because the first line may already be written out when such
    // a tag turns up further down.
    Translator(QStringView markup, const RichText::Options& options)
        : m_markup(markup)
        , m_options(options)
    {
        // Line heights and indents belong to blocks: then each line is a block of its own.
        m_blocks = markup.contains(u"line-height", Qt::CaseInsensitive)
            || markup.contains(u"line-indent", Qt::CaseInsensitive);
    }

    RichText::Result run()
    {
        const qsizetype size = m_markup.size();
        qsizetype i = 0;
        while (i < size) {
            const QChar c = m_markup[i];
            if (c == u'<') {
                if (const auto tag = TagReader(m_markup, i).read()) {
                    apply(*tag);
                    i = tag->end;
                    continue;
                }
            }
            // "\r\n" is one break: the "\r" is skipped and the "\n" after it breaks the line. A
            // lone "\r" breaks the line itself.
            if (c == u'\r') {
                if (i + 1 >= size || m_markup[i + 1] != u'\n')
                    breakLine();
            } else if (c == u'\n') {
                breakLine();
            } else {
                text(c);
            }
            ++i;
        }
        // The last line has no break after it, so it is moved to the result here.
        finishLine();
        return {m_html, m_links};
    }

private:
    void apply(const Tag& tag)
    {
        // The cached style depends on the open tags; the next character or sprite computes it
        // afresh.
        m_style.reset();
        if (tag.kind == Kind::Break) {
            if (!tag.closing)
                breakLine();
            return;
        }
        if (tag.kind == Kind::Sprite) {
            if (!tag.closing)
                sprite(tag);
            return;
        }
        QList<Open>& open = m_open[int(tag.kind)];
        if (tag.closing) {
            // A closing tag takes off the innermost entry of its own kind only. One without an
            // opening tag is dropped from the text.
            if (!open.isEmpty())
                open.removeLast();
            return;
        }
        Open entry{tag.kind, {}, false, {}, -1};
        const QString value = tag.value.value_or(QString());
        switch (tag.kind) {
        case Kind::Color:
            entry.color = Color::Parse(value);
            break;
        case Kind::Size:
            entry.number = sizeOf(value);
            break;
        case Kind::Font:
            entry.number = weightOf(value);
            break;
        case Kind::Link:
            // The index is taken before the target is appended, so it is the position of this
            // link; it becomes the href.
            entry.link = int(m_links.size());
            m_links.append(value);
            break;
        case Kind::LineHeight:
            if (const auto measure = ReadMeasure(value); measure && measure->number > 0) {
                // Em heights turn into percentages, "1.5em" into 150%. Plain and px heights are
                // multiplied by the unit into pixels.
                entry.percent = measure->unit == Measure::Unit::Percent || measure->unit == Measure::Unit::Em;
                if (measure->unit == Measure::Unit::Em)
                    entry.number = measure->number * 100;
                else if (entry.percent)
                    entry.number = measure->number;
                else
                    entry.number = measure->number * m_options.unit;
            }
            break;
        case Kind::LineIndent:
            entry.number = indentOf(value);
            break;
        default:
            break;
        }
        // An entry without an effect of its own carries the one around it, so that the innermost is the last.
        if (!open.isEmpty() && !entry.number && !entry.color && entry.link < 0)
            entry = open.last();
        // In "<size=40><size=x>a</size>b</size>" the inner entry copies the 40, so "a" keeps that
        // size and each closing tag still has one entry to remove.
        open.append(entry);
    }

    // A size in pixels from a value in the markup's units. With a base of 20 and a unit of 2, "50"
    // gives 100, "120%" gives 24 units and so 48, and "+10" gives 30 units and so 60.
    std::optional<double> sizeOf(const QString& value) const
    {
        const auto measure = ReadMeasure(value);
        if (!measure)
            return std::nullopt;
        const double base = m_options.baseSize;
        double units = measure->number;
        if (measure->unit == Measure::Unit::Percent)
            units = base * measure->number / 100;
        else if (measure->unit == Measure::Unit::Em)
            units = base * measure->number;
        else if (measure->relative)
            units = base + measure->number;
        // Without a base size, a percentage or em has nothing to refer to, and the tag is left
        // without effect; the same goes for a signed plain number below.
        if (measure->unit != Measure::Unit::Plain && measure->unit != Measure::Unit::Pixel && base <= 0)
            return std::nullopt;
        if (measure->relative && measure->unit == Measure::Unit::Plain && base <= 0)
            return std::nullopt;
        const double pixels = units * m_options.unit;
        // Written as a negation so that NaN is refused along with sizes below one pixel.
        if (!(pixels >= 1))
            return std::nullopt;
        return std::min(pixels, 2048.0); // a reply's <size=1e9> must not exhaust the glyph cache
    }

    // Percentages refer to the width and em to the base size: at a width of 300 and a unit of 2,
    // "10%" is 30 units and so 60 pixels. Unlike in sizeOf, a sign is no change to a base: "-20"
    // is simply a negative indent.
    std::optional<double> indentOf(const QString& value) const
    {
        const auto measure = ReadMeasure(value);
        if (!measure)
            return std::nullopt;
        double units = measure->number;
        if (measure->unit == Measure::Unit::Percent) {
            if (m_options.width <= 0)
                return std::nullopt;
            units = m_options.width * measure->number / 100;
        } else if (measure->unit == Measure::Unit::Em) {
            if (m_options.baseSize <= 0)
                return std::nullopt;
            units = m_options.baseSize * measure->number;
        }
        return std::clamp(units * m_options.unit, -4096.0, 4096.0);
    }

    static std::optional<double> weightOf(const QString& face)
    {
        static const std::pair<QStringView, double> faces[] = {
            {u"Text-Regular", 400},
            {u"Text-Medium", 500},
            {u"Display-Bold", 700},
            {u"Text-ExtraBold", 800},
        };
        for (const auto& [name, weight] : faces) {
            if (face.compare(name, Qt::CaseInsensitive) == 0)
                return weight;
        }
        return std::nullopt;
    }

    /// The innermost open tag of `kind` that has an effect.
    const Open* innermost(Kind kind) const
    {
        const QList<Open>& open = m_open[int(kind)];
        if (open.isEmpty())
            return nullptr;
        // Looking at the last entry is enough because apply copies the surrounding effect into
        // entries that have none. Size and Font entries can only have `number` and Color entries
        // only `color`, so callers may dereference those once the pointer is not null. The pointer
        // holds until this stack changes.
        const Open& last = open.last();
        return last.number || last.color || last.link >= 0 ? &last : nullptr;
    }

    // For the kinds that are merely on or off. Nested tags count: after "<b><b>x</b>" the text is
    // still bold.
    bool isOpen(Kind kind) const { return !m_open[int(kind)].isEmpty(); }

    static QString ColorText(const QColor& color)
    {
        return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb); // Qt reads "#AARRGGBB"
    }

    static QString Number(double value) { return QString::number(value, 'g', 6); }

    /// The style of the text at this point, and the link that it belongs to.
    std::pair<QString, int> style() const
    {
        QStringList css;
        const Open* font = innermost(Kind::Font);
        double weight = font ? *font->number : 0;
        // Bold raises the weight to at least 700 but never lowers it: 500 becomes 700 and 800
        // stays.
        if (isOpen(Kind::Bold))
            weight = std::max(weight, 700.0);
        if (weight > 0)
            css.append(u"font-weight:"_s + Number(weight));
        if (isOpen(Kind::Italic))
            css.append(u"font-style:italic"_s);
        // Qt underlines links and gives them the palette's colour by default, so a link states its
        // decoration, and its colour when the options have one, explicitly.
        const Open* link = innermost(Kind::Link);
        if (isOpen(Kind::Underline))
            css.append(u"text-decoration:underline"_s);
        else if (link)
            css.append(u"text-decoration:none"_s);
        const Open* color = innermost(Kind::Color);
        if (color)
            css.append(u"color:"_s + ColorText(*color->color));
        else if (link && m_options.color.isValid())
            css.append(u"color:"_s + ColorText(m_options.color));
        if (const Open* size = innermost(Kind::Size))
            // Whole pixels: Qt's rich text ignores a font size of "28.8px" altogether.
            css.append(u"font-size:"_s + QString::number(std::max(1, qRound(*size->number))) + u"px"_s);
        return {css.join(u';'), link ? link->link : -1};
    }

    QString blockStyle() const
    {
        QStringList css;
        if (const Open* height = innermost(Kind::LineHeight))
            css.append(u"line-height:"_s + Number(*height->number) + (height->percent ? u"%"_s : u"px"_s));
        if (const Open* indent = innermost(Kind::LineIndent))
            css.append(u"text-indent:"_s + Number(*indent->number) + u"px"_s);
        return css.join(u';');
    }

    // Must run before anything visible is added to the line: it makes sure that the open span
    // matches the tags in force.
    void startContent()
    {
        // The first content of a line fixes its block style, so a line-height or indent tag
        // further along counts from the next line on.
        if (!m_lineStyle)
            m_lineStyle = blockStyle();
        if (!m_style)
            m_style = style();
        const auto& current = *m_style;
        // An unchanged style continues the open span, so "<b>a</b><b>b</b>" ends up in one span
        // and not two.
        if (m_spanOpen && current == m_span)
            return;
        closeSpan();
        m_span = current;
        m_spanOpen = true;
        // The link goes outside and the span inside; closeSpan closes them in reverse.
        if (m_span.second >= 0)
            m_line += u"<a href=\""_s + QString::number(m_span.second) + u"\">"_s;
        if (!m_span.first.isEmpty())
            m_line += u"<span style=\""_s + m_span.first + u"\">"_s;
    }

    // Goes by the style the span was opened with, because the open tags may have changed since
    // then.
    void closeSpan()
    {
        if (!m_spanOpen)
            return;
        if (!m_span.first.isEmpty())
            m_line += u"</span>";
        if (m_span.second >= 0)
            m_line += u"</a>";
        m_spanOpen = false;
    }

    void text(QChar c)
    {
        if (c == u'\t')
            c = u' ';
        // Line breaks never get here, as run handles them. The halves of a surrogate pair have a
        // category of their own, so they pass one by one and join up again in the line.
        if (c.category() == QChar::Other_Control)
            return;
        startContent();
        if (c == u' ') {
            // Blanks are kept: one after another blank, or at the start of a line, would be folded away.
            m_line += m_afterBlank ? u"&nbsp;" : u" ";
            // Two blanks in a row thus come out as a plain one and a non-breaking one. The flag
            // outlives style changes, so blanks on both sides of a tag count as neighbours.
            m_afterBlank = true;
            return;
        }
        m_afterBlank = false;
        switch (c.unicode()) {
        case u'&':
            m_line += u"&amp;";
            break;
        case u'<':
            m_line += u"&lt;";
            break;
        case u'>':
            m_line += u"&gt;";
            break;
        case u'"':
            m_line += u"&quot;";
            break;
        default:
            m_line += c;
        }
    }

    void sprite(const Tag& tag)
    {
        const QList<RichText::Sprite>& sprites = m_options.sprites;
        qsizetype index = -1;
        std::optional<QString> name = tag.attribute(u"name");
        std::optional<QString> number = tag.attribute(u"index");
        // A bare value is an index if it reads as a number and a name otherwise. When both
        // attributes are given, the index wins.
        if (!name && !number && tag.value) {
            bool ok = false;
            tag.value->toInt(&ok);
            (ok ? number : name) = tag.value;
        }
        if (number) {
            bool ok = false;
            index = number->toInt(&ok);
            if (!ok)
                index = -1;
        } else if (name) {
            const auto found =
                std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s.name == *name; });
            index = found == sprites.end() ? -1 : found - sprites.begin();
        }
        if (index < 0 || index >= sprites.size() || !sprites[index].url.isValid())
            return; // an unknown sprite shows nothing
        // Opens the current span first, so that a sprite inside a link is part of it.
        startContent();
        m_afterBlank = false;
        QString source = sprites[index].url.toString(QUrl::FullyEncoded);
        // A quote in the address would end the src attribute early.
        source.replace(u'"', u"%22"_s);
        m_line += u"<img src=\""_s + source + u"\" style=\"vertical-align:middle\""_s;
        const Open* size = innermost(Kind::Size);
        // A size from a tag is in pixels already, while the base size still needs the unit. If
        // neither gives a positive height, the attribute is left out.
        const double height = size ? *size->number : m_options.baseSize * m_options.unit;
        if (height > 0)
            m_line += u" height=\""_s + Number(height) + u"\""_s;
        m_line += u">";
    }

    void breakLine()
    {
        // The line must be finished before its text and style are reset, and before the count goes
        // up: the first line gets no break in front of it.
        finishLine();
        m_line.clear();
        m_lineStyle.reset();
        m_afterBlank = true;
        ++m_lines;
    }

    void finishLine()
    {
        if (m_blocks && m_line.isEmpty()) {
            // An empty block would be dropped; a blank in the current style keeps the line and its height.
            startContent();
            m_line += u"&nbsp;";
        }
        // Spans never reach across lines. The tags stay open in their stacks, and the next line's
        // first content opens a new span from them.
        closeSpan();
        if (m_blocks) {
            const QString style = m_lineStyle.value_or(blockStyle());
            m_html += style.isEmpty() ? u"<div>"_s : u"<div style=\""_s + style + u"\">"_s;
            m_html += m_line;
            m_html += u"</div>";
        } else {
            // The break goes before each line but the first, so a newline at the end of the markup
            // still leaves an empty last line.
            if (m_lines > 0)
                m_html += u"<br>";
            m_html += m_line;
        }
    }

    QStringView m_markup;
    const RichText::Options& m_options;
    bool m_blocks = false;
    std::array<QList<Open>, int(Kind::Sprite) + 1> m_open; ///< the open tags of each kind, innermost last
    QStringList m_links;
    QString m_html;
    // HTML of the current line; its last span is still open while m_spanOpen is set.
    QString m_line;
    int m_lines = 0;
    std::optional<QString> m_lineStyle;
    bool m_afterBlank = true;
    bool m_spanOpen = false;
    // Style and link index of the span last opened, with -1 for no link.
    std::pair<QString, int> m_span;
    std::optional<std::pair<QString, int>> m_style; ///< style() until the open tags change
};

} // namespace

// The translator refers to the arguments only during this call; the result holds strings of its
// own.
RichText::Result RichText::ToStyled(QStringView markup, const Options& options)
{
    return Translator(markup, options).run();
}

// The comparison with the number written back accepts only the form that the translator writes:
// "7" gives 7, while "07" and "+7" give -1. The index is not checked against any list, so the
// caller must compare it with the number of links.
int RichText::LinkIndex(const QString& href)
{
    bool ok = false;
    const int index = href.toInt(&ok);
    return ok && index >= 0 && href == QString::number(index) ? index : -1;
}
