#pragma once

#include "news/common/NoticiasFeed.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

/// Waits until the row of a news item has its picture, the moment from which a user can open it: pictures are
/// decoded off the main thread, so the text of a row shows before it takes taps.
inline void WaitForPicture(Driver& app, NoticiasFeed* feed, const QString& titulo)
{
    const auto in = [feed, titulo] {
        for (int i = 0; i < feed->lista.Count(); ++i)
            if (feed->lista.At(i).data.titulo == titulo)
                return !feed->lista.At(i).textura.isNull();
        return false;
    };
    EXPECT_TRUE(app.AdvanceUntil(in, 5s)) << titulo.toStdString();
}

/// The same for a row by its place in the list.
inline void WaitForPicture(Driver& app, NoticiasFeed* feed, int index)
{
    EXPECT_TRUE(
        app.AdvanceUntil([&] { return feed->lista.Has(index) && !feed->lista.At(index).textura.isNull(); }, 5s));
}
