/*
 * Holds one list entry's id and name, shows the row once they are set and emits both on a tap.
 */
#include "shell/push/MainPushDrowdownButtons.h"

MainPushDrowdownButtons::MainPushDrowdownButtons(QObject* dropDown)
    : QObject(dropDown)
{
}

void MainPushDrowdownButtons::SetData(int i, const QString& n)
{
    id = i;
    buttonName = n;
    setObjectName(n);
    shown = true;
}

void MainPushDrowdownButtons::SendData()
{
    Q_EMIT chosen(*id, *buttonName);
}
