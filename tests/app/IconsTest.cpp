#include "shell/home/ModuleTable.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

/// Every glyph name that a screen asks of the icon font: the icons written in the screens and the home's tiles.
QSet<QString> IconNames()
{
    QSet<QString> names;
    static const QRegularExpression written(QStringLiteral(R"re(\b(?:icon|iconName|name)\s*:\s*"([a-z0-9_]+)")re"));
    for (QDirIterator it(u":/Velunda"_qs, {u"*.qml"_qs}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : written.globalMatch(text))
            names.insert(match.captured(1));
    }
    for (const ModuleInfo& module : ModuleTable::All())
        if (!module.icon.isEmpty())
            names.insert(module.icon);
    return names;
}

} // namespace

// A name that the icon font does not know is drawn as its letters, or as nothing in a small disc: each name must
// become a single glyph, one em wide.
TEST(Icons, EveryIconNameIsAGlyphOfTheIconFont)
{
    QFont face(u"Material Icons"_qs);
    face.setPixelSize(72);
    const QFontMetricsF metrics(face);
    ASSERT_LE(metrics.horizontalAdvance(u"search"_qs), 80.0) << "the icon font is installed";
    const QSet<QString> names = IconNames();
    ASSERT_GT(names.size(), 40);
    QStringList unknown;
    for (const QString& name : names)
        if (metrics.horizontalAdvance(name) > 80.0)
            unknown << name;
    unknown.sort();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u", "_qs).toStdString();
}
