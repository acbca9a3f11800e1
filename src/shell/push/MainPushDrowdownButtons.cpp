#include "shell/push/MainPushDrowdownButtons.h"

#include "shell/push/MainPushDrowdown.h"

MainPushDrowdownButtons::MainPushDrowdownButtons(MainPushDrowdown* dropDown)
    : QObject(dropDown)
    , m_dropDown(dropDown)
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
    if (m_dropDown)
        m_dropDown->SendCategory(*id, *buttonName);
}
