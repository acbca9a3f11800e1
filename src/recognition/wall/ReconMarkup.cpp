/*
 * Turns markup into styled text with a fixed set of inline pictures, and reduces names to
 * initials.
 */
#include "recognition/wall/ReconMarkup.h"

#include "engine/RichText.h"

namespace Reco::Markup {

QString Html(const QString& markup, double baseSize)
{
    if (markup.isEmpty())
        return {};
    // The order matters: a sprite number in the markup is a place in this list. It is built once,
    // on the first call with text.
    static const QList<RichText::Sprite> sprites{
        {u"reconocido"_qs, QUrl(u"qrc:/Velunda/Recognition/sprites/reconocido.svg"_qs)},
        {u"like_off"_qs, QUrl(u"qrc:/Velunda/Recognition/sprites/like_off.svg"_qs)},
        {u"like_on"_qs, QUrl(u"qrc:/Velunda/Recognition/sprites/like_on.svg"_qs)},
    };
    RichText::Options options;
    options.baseSize = baseSize;
    options.sprites = sprites;
    return RichText::ToStyled(markup, options).html;
}

QString Initials(const QString& name)
{
    QString out;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        // A word that does not start with a letter is passed over: "ana 2 Ruiz" gives "AR". A name
        // without such words gives an empty string.
        if (word.front().isLetter())
            out += word.front().toUpper();
        if (out.size() == 2)
            break;
    }
    return out;
}

} // namespace Reco::Markup
