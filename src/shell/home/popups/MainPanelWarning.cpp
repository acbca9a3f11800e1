#include "shell/home/popups/MainPanelWarning.h"

QPointer<MainPanelWarning> MainPanelWarning::instance;

MainPanelWarning::MainPanelWarning(QQuickItem* parent)
    : PanelWarning(parent)
{
}

MainPanelWarning::~MainPanelWarning() = default;

void MainPanelWarning::OnCreated()
{
    PanelWarning::OnCreated();
    instance = this;
}

PanelWarning* MainPanelWarning::Current()
{
    if (instance)
        return instance;
    return GenericPanelWarning::instance;
}
