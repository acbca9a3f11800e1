/*
 * Accepts names of 1 to 200 UTF-16 units that hold no separator, colon or control character.
 */
#include "device/PhotoAlbum.h"

bool PhotoAlbum::IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.size() > 200)
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    return true;
}
