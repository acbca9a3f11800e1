#include "shell/home/ModuleTable.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <set>

namespace {

const QString iconFace = u"Material Icons"_qs;

/// How many glyphs the icon font draws for a name: one when the font knows it, one per letter when it does not
/// (and then the screen shows letters or an empty disc).
qsizetype GlyphsOf(const QString& name)
{
    QTextLayout layout(name, QFont(iconFace, 48));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes().size();
    return glyphs;
}

/// Every icon that a screen names by a fixed text.
std::set<QString> ScreenIcons()
{
    std::set<QString> names;
    // An icon property, a list of icons, or the first entry of a row of a fixed list (an icon and its texts).
    const QRegularExpression single(uR"re("?\b(?:icon|iconName|name)"?\s*:\s*"([a-z0-9_]+)")re"_qs);
    const QRegularExpression list(uR"re([Ii]cons\s*:\s*\[([^\]]*)\])re"_qs);
    const QRegularExpression row(uR"re(\[\s*"([a-z0-9_]+)"\s*,\s*"[^"]*[A-Z ])re"_qs);
    const QRegularExpression word(uR"re("([a-z0-9_]+)")re"_qs);
    QDirIterator files(u":/Velunda"_qs, {u"*.qml"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression* pattern : {&single, &row})
            for (auto it = pattern->globalMatch(text); it.hasNext();)
                names.insert(it.next().captured(1));
        for (auto it = list.globalMatch(text); it.hasNext();) {
            const QString entries = it.next().captured(1);
            for (auto w = word.globalMatch(entries); w.hasNext();)
                names.insert(w.next().captured(1));
        }
    }
    return names;
}

} // namespace

TEST(Icons, EveryTileAndScreenIconIsAGlyphOfTheIconFont)
{
    ASSERT_EQ(QFontInfo(QFont(iconFace)).family(), iconFace) << "the icon font is not installed";

    for (const ModuleInfo& module : ModuleTable::All()) {
        if (!module.icon.isEmpty()) {
            EXPECT_EQ(GlyphsOf(module.icon), 1) << module.label.toStdString() << ": " << module.icon.toStdString();
        }
    }

    const std::set<QString> icons = ScreenIcons();
    EXPECT_GT(icons.size(), 100u) << "the screens were not found among the resources";
    for (const QString& icon : icons)
        EXPECT_EQ(GlyphsOf(icon), 1) << icon.toStdString();
}
