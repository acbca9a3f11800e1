#include "engine/Characters.h"

#include <QTextBoundaryFinder>

int Characters::Count(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

qsizetype Characters::FitFrom(const QString& text, qsizetype from, qsizetype to, int room)
{
    qsizetype fits = from;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(from);
    for (qsizetype at = graphemes.toNextBoundary(); at != -1 && at <= to; at = graphemes.toNextBoundary()) {
        if (Count(QStringView(text).sliced(from, at - from)) > room)
            break;
        fits = at;
    }
    return fits;
}

QString Characters::Cut(const QString& text, int max)
{
    if (Count(text) <= max)
        return text;
    return text.left(FitFrom(text, 0, text.size(), std::max(0, max)));
}

std::optional<Characters::Span> Characters::Excess(QStringView before, const QString& after, int max)
{
    if (max <= 0 || Count(after) <= max)
        return std::nullopt;
    // What the edit added: `after` less what it shares with `before` at either end, in whole code points.
    const qsizetype common = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < common && before[head] == after[head])
        ++head;
    if (head > 0 && head < after.size() && after[head].isLowSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < common - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (tail > 0 && after[after.size() - tail].isLowSurrogate())
        --tail;
    const qsizetype end = after.size() - tail;
    const QStringView text(after);
    const int untouched = Count(text.first(head)) + Count(text.sliced(end));
    if (untouched > max)
        return Span{FitFrom(after, 0, after.size(), max), after.size()};
    return Span{FitFrom(after, head, end, max - untouched), end};
}

QString Characters::Counter(QStringView text, int max)
{
    return QStringLiteral("%1/%2").arg(Count(text)).arg(max);
}
