/*
 * Checks a pool that keeps its rows when its list shrinks, and a panel that keeps offsets along
 * one axis and sets its canvas flags one by one.
 */
#include "core/ui/GenericPanel.h"
#include "core/ui/Pooler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Pooler, ARebuildReusesItsRowsAndMakesNewOnesOnlyForALongerList)
{
    Pooler pool;
    pool.Fill(QList<QString>{"uno", "dos", "tres"});
    EXPECT_EQ(pool.Size(), 3);
    QSignalSpy inserted(&pool, &QAbstractItemModel::rowsInserted);
    pool.Fill(QList<QString>{"cuatro"});
    // Size counts the rows kept and activeCount those in use: after one item, three rows remain
    // and two are idle.
    EXPECT_EQ(pool.Size(), 3);
    EXPECT_EQ(*pool.activeCount, 1);
    EXPECT_EQ(pool.At(0), QVariant(u"cuatro"_qs));
    EXPECT_FALSE(pool.IsActive(1));
    pool.Fill(QList<QString>{"a", "b", "c", "d"});
    EXPECT_EQ(pool.Size(), 4);
    // Four items reuse the three rows and insert one; the shorter fill inserted none.
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(*pool.activeCount, 4);
}

TEST(GenericPanel, MovesAlongItsAxisAndSetsOnlyTheFlagsItIsTold)
{
    GenericPanel across(GenericPanel::X, nullptr);
    // Size times direction, 1080 times -1, gives -1080 on the panel's own axis.
    across.SetOffset(1080, -1);
    EXPECT_EQ(across.Position(), -1080);
    EXPECT_EQ(*across.minY, 0);
    EXPECT_EQ(*across.maxX, -1080);
    across.SetHalfOffset(true, 200, 1);
    EXPECT_EQ(*across.maxX, 200);
    EXPECT_EQ(*across.minX, -1080);

    GenericPanel down(GenericPanel::Y, nullptr);
    down.Init(2000);
    EXPECT_EQ(*down.alpha, 0);
    EXPECT_EQ(*down.minY, 2000);
    EXPECT_EQ(*down.maxY, 2000);
    EXPECT_EQ(*down.minX, 0);

    down.EnableCanvasProperties(false);
    down.EnableCanvasProperties(1, true);
    EXPECT_TRUE(*down.interactable);
    EXPECT_FALSE(*down.blocksTouches);
    // Number 1 set only interactable and 0 sets blocksTouches; number 2 below leaves both alone.
    down.EnableCanvasProperties(0, true);
    EXPECT_TRUE(*down.blocksTouches);
    down.EnableCanvasProperties(2, false);
    EXPECT_TRUE(*down.interactable);
    EXPECT_TRUE(*down.blocksTouches);
    // Showing and hiding leave the flags alone.
    down.EnableCanvas(true);
    EXPECT_EQ(*down.alpha, 1);
    EXPECT_FALSE(*down.isActive);
    EXPECT_TRUE(*down.interactable);
}
