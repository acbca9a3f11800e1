#pragma once

#include "engine/Routine.h"
#include "shell/home/HomeRecords.h"
#include "shell/home/ModuleTable.h"

#include <QObject>

class MainManager;

/// One module button of the home grid: its module, whether it takes part in the grid, and what a tap does
/// (open the section, a web page inside or outside the app, or a token page).
class MainScrollButtons : public QObject {
    Q_OBJECT
public:
    MainScrollButtons(ModuleInfo info, MainManager* home);

    ModuleInfo info;
    bool canBeUsed = true;
    bool isHighlight = false;
    HomeObject::TokenSolicitud solicitud;
    HomeObject::AcademyUrl urlAcademy;

    int GetID() const { return info.id; }
    void SetID(int id) { info.id = id; }
    QString GetName() const { return info.label; }

    /// The tap.
    void SelectButton();
    /// A web-page module hands over its page first; then as a tap. Deep links and the inbox use it.
    void ForceSelectButton();
    void SetIFrame();
    void LockButton() { canBeUsed = false; }
    void HighlightIcon(bool tog) { isHighlight = tog; }

private:
    void OpenSection();
    Routine OpenTokenPage(QString page, bool logSugerencia);
    Routine OpenAcademy();

    MainManager* m_home;
};
