/*
 * Checks which row index Pooler hands out as rows are taken and given back, and that a section
 * showing rows can be left. The first test works on bare pools, the second runs a whole app
 * through Driver.
 */
#include "Filas.h"
#include "Pruebas.h"

#include "engine/Scenes.h"
#include "support/Driver.h"
#include "support/Printers.h"

#include <QQmlEngine>

TEST(Pooler, HandsOutFreeRowsAgainAndGrowsOnlyWhenAllowed)
{
    Pooler pool;
    pool.poolAmount = 2;
    pool.grow = false;
    // GetObjP reserves nothing; a row counts as taken from Activate until Deactivate.
    const int first = pool.GetObjP();
    EXPECT_EQ(pool.GetObjP(), first); // not activated in between: the same row
    pool.Activate(first, 1);
    const int second = pool.GetObjP();
    EXPECT_NE(second, first);
    pool.Activate(second, 2);
    // Both rows are taken and grow is off, so -1 stands for no row.
    EXPECT_EQ(pool.GetObjP(), -1);
    pool.Deactivate(first);
    EXPECT_EQ(pool.GetObjP(), first);

    Pooler growing;
    EXPECT_EQ(growing.GetObjP(), 0);
    growing.Activate(0, 1);
    EXPECT_EQ(growing.GetObjP(), 1);
    EXPECT_EQ(*growing.activeCount, 1);
}

TEST(Pooler, RowsShownByRecordLeaveCleanly)
{
    qmlRegisterType<HomeStub>("Pruebas", 1, 0, "HomeStub");
    qmlRegisterType<FilasManager>("Pruebas", 1, 0, "FilasManager");
    // The second round starts another app in the same process, so static state left by the first
    // would show here.
    for (int round = 0; round < 2; ++round) {
        Driver::Options options;
        options.scenes = {{"Login", QUrl("qrc:/tests/Home.qml")}, {"Filas", QUrl("qrc:/tests/Filas.qml")}};
        Driver app(options);
        ASSERT_TRUE(app.AdvanceUntil([] { return MainManager::instance != nullptr; }));
        qobject_cast<HomeStub*>(MainManager::instance.data())->Open("Filas");
        ASSERT_TRUE(app.WaitFor("Turno 3", 3s));
        qobject_cast<SectionBase*>(Scenes::Instance()->Root("Filas"))->ExitSection(true, true);
        app.Advance(1s);
        EXPECT_EQ(Scenes::Instance()->Root("Filas"), nullptr);
    }
}
