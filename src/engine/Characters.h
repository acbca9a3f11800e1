#pragma once

#include <QString>
#include <QStringView>

#include <optional>

/// Characters as a limit counts them: code points, so that an emoji or a mathematical letter is one and never
/// half of one; a cut never splits what is drawn as one character (a flag, emoji joined into one, a letter and
/// its accents).
class Characters {
public:
    /// A span of a text, in UTF-16 units: what an edit must give up to stay within its limit.
    struct Span {
        qsizetype from = 0;
        qsizetype to = 0;
        bool operator==(const Span&) const = default;
    };

    /// The number of characters of `text`; a lone half of a pair counts as one.
    static int Count(QStringView text);
    /// The longest beginning of `text` of at most `max` characters that splits no drawn character.
    static QString Cut(const QString& text, int max);
    /// What an edit that made `after` of `before` must give up to keep `after` within `max` characters: the end of
    /// what it added that does not fit, from a point between drawn characters; nothing when it fits or `max` is 0
    /// or less. When the text it did not touch is already over, the end of the whole text.
    static std::optional<Span> Excess(QStringView before, const QString& after, int max);
    /// A limit's counter: "12/150".
    static QString Counter(QStringView text, int max);

private:
    /// The end of the longest beginning of `text[from, to)` of at most `room` characters that splits no drawn
    /// character of `text`.
    static qsizetype FitFrom(const QString& text, qsizetype from, qsizetype to, int room);
};
