/*
 * Install() changes font settings of the whole application, so it needs a QGuiApplication. It asks
 * PlainFile() for an icon font file, which fontconfig looks up by family name, and registers that
 * file only when one is found.
 */
#include "Faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace Faces {

QString PlainFile(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    QStringList files;
    for (int k = 0; fonts && k < fonts->nfont; ++k) {
        FcChar8* file = nullptr;
        // The string belongs to the font set, so it is copied before the set is destroyed.
        if (FcPatternGetString(fonts->fonts[k], FC_FILE, 0, &file) == FcResultMatch)
            files.append(QString::fromUtf8(reinterpret_cast<const char*>(file)));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    // Sorted, so that the choice among several files does not depend on fontconfig's order.
    files.sort();
    for (const QString& file : std::as_const(files)) {
        if (file.endsWith(u".ttf", Qt::CaseInsensitive) || file.endsWith(u".otf", Qt::CaseInsensitive))
            return file;
    }
    return {};
}

void Install()
{
    QFont::insertSubstitution(Text, QStringLiteral("Noto Color Emoji"));
    QFont font = QGuiApplication::font();
    font.setFamilies({Text});
    QGuiApplication::setFont(font);
    // Of the files of one face, the one registered last is used: the system's are registered first.
    if (const QString file = PlainFile(Icons); !file.isEmpty()) {
        // Called for its effect, not its result: it makes Qt load the system's fonts before the
        // file is added.
        QFontDatabase::families();
        QFontDatabase::addApplicationFont(file);
    }
}

} // namespace Faces
