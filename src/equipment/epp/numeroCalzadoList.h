#pragma once

#include "equipment/epp/EPPObject.h"

#include <QString>

class EPPCalzado;

/// One footwear size on the footwear panel: how many pairs of that size are asked, stepped between 0 and the
/// most the panel allows; every step makes the panel add up its rows again.
struct numeroCalzadoList {
    /// The panel that adds the rows up; a row without one only steps.
    EPPCalzado* boss1 = nullptr;
    int _currentIndex = 0;
    EPPObject::TallasDisponibles tallas;
    /// The round mark shown while this size is the current one.
    bool CircleSelected = false;
    QString titulo;
    int maxCantidad = 0;
    int cantidadActual = 0;
    QString cantidadTxt = QStringLiteral("0");
    bool increaseEnabled = false;
    bool decreaseEnabled = false;

    /// Shows size `index` of the footwear offered, with `maximo` pairs at most.
    void SetearInfo(const EPPObject::TallasDisponibles& source, int index, int maximo);
    void increase();
    void decrease();
    /// Makes this size the panel's current one.
    void seleccionado();
    /// A stepper button's state; the view tints it enabled or disabled from it.
    static void TriggerButtonNumber(bool& target, bool activar) { target = activar; }
};
