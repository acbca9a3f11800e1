#pragma once

#include "equipment/epp/EPPObject.h"

#include <QList>

/// An older detail list of a request: one blank row per line, in the form for a line with a size or without.
struct EPPModuloDetalleSolicitud {
    /// Whether each row is of the form with a size, in the order of the lines.
    QList<bool> conTalla;

    void SetearDetalle(const QList<EPPObject::EPPLectura>& epp)
    {
        conTalla.clear();
        for (const EPPObject::EPPLectura& line : epp)
            conTalla.append(line.nombre_talla != u"0");
    }
};
