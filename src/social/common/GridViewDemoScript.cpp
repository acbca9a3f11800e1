/*
 * Serves a grid of emoji from eight fixed sets of code point names, built once and shared by all
 * instances. ChangeTipoEmoji copies the chosen set into m_cells, and data returns either a cell's
 * name or the character that Glyph makes from it.
 */
#include "social/common/GridViewDemoScript.h"

#include <QFontDatabase>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

using Range = std::pair<char32_t, char32_t>;

// Both ends of a range are included: 0x1F446 to 0x1F450 gives 11 names, "1F446" to "1F450".
QStringList Names(std::initializer_list<Range> ranges)
{
    QStringList names;
    for (const auto& [first, last] : ranges)
        for (char32_t c = first; c <= last; ++c)
            names << QString::number(static_cast<uint>(c), 16).toUpper();
    return names;
}

const std::array<QStringList, GridViewDemoScript::SetCount>& Sets()
{
    // Faces; hands and people; hearts and symbols; animals; plants and sky; food; celebration and sport; transport.
    static const std::array<QStringList, GridViewDemoScript::SetCount> sets{
        Names({{0x1F600, 0x1F64F}}),
        Names({{0x1F446, 0x1F450}, {0x1F466, 0x1F46D}, {0x1F4AA, 0x1F4AA}, {0x1F918, 0x1F91F}, {0x1F926, 0x1F926}}),
        Names({{0x1F493, 0x1F4A0}, {0x1F4AB, 0x1F4AF}}),
        Names({{0x1F400, 0x1F43C}}),
        Names({{0x1F30D, 0x1F320}, {0x1F330, 0x1F335}, {0x1F337, 0x1F344}}),
        Names({{0x1F345, 0x1F37C}}),
        Names({{0x1F380, 0x1F393}, {0x1F3C0, 0x1F3CA}}),
        Names({{0x1F680, 0x1F6C5}}),
    };
    return sets;
}

} // namespace

GridViewDemoScript::GridViewDemoScript(QObject* parent)
    : QAbstractListModel(parent)
{
    ChangeTipoEmoji(0);
}

const QStringList& GridViewDemoScript::Set(int tipo)
{
    // The range check comes first because std::array::at throws for a bad index.
    return Sets().at(tipo >= 0 && tipo < SetCount ? tipo : 0);
}

QString GridViewDemoScript::Glyph(const QString& name)
{
    bool ok = false;
    const uint code = name.toUInt(&ok, 16);
    // The character lies above 0xFFFF, so the string holds two QChars for it. A name that is not
    // hexadecimal gives an empty string.
    return ok ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1) : QString();
}

void GridViewDemoScript::ChangeTipoEmoji(int id)
{
    // An unknown id still resets the model and sends the grid back to its first row.
    if (id < 0 || id >= SetCount)
        id = m_tipo;
    beginResetModel();
    m_tipo = id;
    const QStringList& set = Set(id);
    // The faces, 0x1F600 to 0x1F64F, are 80 names and just fit the limit.
    m_cells = set.mid(0, std::min<qsizetype>(std::max<qsizetype>(set.size(), 0), TotalItemCount));
    endResetModel();
    Q_EMIT tipoChanged();
    Q_EMIT toFirstRow();
}

QStringList GridViewDemoScript::SetIcons() const
{
    QStringList icons;
    for (const QStringList& set : Sets())
        icons << Glyph(set.value(0));
    return icons;
}

QString GridViewDemoScript::EmojiFont() const
{
    // Looked up once per run of the program; a font added later goes unnoticed.
    static const QString face =
        QFontDatabase::families().contains(u"Noto Color Emoji"_qs) ? u"Noto Color Emoji"_qs : QString();
    return face;
}

int GridViewDemoScript::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant GridViewDemoScript::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which the name is empty.
    const QString name = GetSpriteEmojiByIndex(index.row());
    if (name.isEmpty())
        return {};
    if (role == CodeRole)
        return name;
    if (role == GlyphRole)
        return Glyph(name);
    return {};
}

QHash<int, QByteArray> GridViewDemoScript::roleNames() const
{
    return {{CodeRole, "code"}, {GlyphRole, "glyph"}};
}
