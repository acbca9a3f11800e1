#pragma once

#include <QString>

class EPPSeleccionJefe;
class EPPs;

/// One chosen worker in the list of quantities: his mark shows once he has lines, tinted complete when every
/// chosen EPP has at least one unit for him.
struct EPPUSER {
    int id = 0;
    QString nombre;
    QString foto;
    bool check = false;
    bool completo = false;
    /// His position among the chosen workers.
    int indexed = 0;

    /// Fills the row for the chosen worker at `index` and sets its mark.
    void SetData(EPPSeleccionJefe& wizard, int index);
    /// Opens the worker's panel once his sizes have come.
    void OpenNewData(EPPs& panel) const;
    /// Shows the mark, complete or incomplete.
    void SetState(const EPPSeleccionJefe& wizard);
};
