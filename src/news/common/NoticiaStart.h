#pragma once

#include "news/common/NoticiaObject.h"

/// The item that the home banner preselects before the news scene exists; the news section reads it when it
/// starts. Until the home screen keeps its own preselection, it sets this one.
struct NoticiaStart {
    static inline NoticiaObject::NotTempData tempData;
    static inline int currentIDNoticia = 0;
    static inline bool hasNoticiaSelectedFromOutside = false;

    /// The banner's entry: the item's id, format, title, date stamp, picture, seen flag and title width.
    static void SetNoticiaStart(int i, int f, const QString& t, const QString& d, const QImage& tex, bool v, double w,
                                bool tog)
    {
        hasNoticiaSelectedFromOutside = tog;
        currentIDNoticia = i;
        tempData = NoticiaObject::NotTempData{t, d, tex, f, v, w};
    }
};
