#pragma once

#include "equipment/epp/EPPObject.h"

#include <QString>

/// One footwear size on the footwear panel: how many pairs of that size are asked, stepped between 0 and the
/// most the panel allows; every step makes the panel add up its rows again.
struct numeroCalzadoList {
    /// The panel that adds the rows up.
    class Host {
    public:
        virtual ~Host() = default;
        /// A row was stepped.
        virtual void MarkCalzado1() = 0;
        /// A row was made the current one.
        virtual void SetCurrent(const QString& name, int index) = 0;
    };

    /// A row without a panel only steps.
    Host* boss1 = nullptr;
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
