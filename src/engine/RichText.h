#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

/// Turns the app's text markup into the HTML that a Qt Quick Text shows with `textFormat: Text.RichText`.
///
/// The markup: <b> <i> <u>, <br> and "\n", <color=#RRGGBB> (also #RGB, #RRGGBBAA with the alpha last, quoted, a
/// blank for "=", or a name), <size=50> in canvas units (also 120%, +10, -10, 1.5em), <font=Text-Medium> (the
/// weights Text-Regular, Text-Medium, Display-Bold, Text-ExtraBold), <sprite=0> and <sprite name="x">,
/// <link="id">, <line-height=60%> and <line-indent=22%>; <voffset> is read and has no effect. Tags may be left
/// open, closed twice or crossed. Anything else, HTML and entities included, is shown as the text it is, so that
/// no reply or message can make a label load a picture or follow an address.
///
/// Rich text rather than Qt's styled text: only rich text has pixel font sizes, weights between regular and bold,
/// colours with alpha, line heights, indents and kept blanks.
class RichText {
public:
    /// An inline picture that the markup may name by its position in Options::sprites or by its name.
    struct Sprite {
        QString name;
        QUrl url;
    };

    struct Options {
        /// The label's own font size in canvas units: the base of sizes in %, em, +n and -n, and of sprites. With
        /// 0 those have no effect and sprites keep their own size.
        double baseSize = 0;
        /// Pixels of the label per canvas unit: 1 for a label inside the scaled canvas.
        double unit = 1;
        /// The label's width in canvas units, for an indent in %; 0 leaves such an indent out.
        double width = 0;
        /// The label's colour: links without a colour of their own keep it, and no underline, rather than
        /// taking the palette's link look.
        QColor color;
        QList<Sprite> sprites;
    };

    struct Result {
        QString html;
        /// The id of each link, by its index; a tapped link's href is its index (see LinkIndex).
        QStringList links;
    };

    static Result ToStyled(QStringView markup, const Options& options);
    static Result ToStyled(QStringView markup) { return ToStyled(markup, Options()); }

    /// The index of the link that a Text reports (linkActivated, linkAt) for the html of ToStyled; -1 for none.
    static int LinkIndex(const QString& href);
};
