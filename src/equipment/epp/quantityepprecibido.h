#pragma once

#include "equipment/epp/EPPObject.h"

#include <QString>

#include <algorithm>

/// One line of a pick-up receipt: ticked when received, with a received quantity from 1 to the quantity asked.
struct quantityepprecibido {
    QString titulo;
    /// The size and the quantity asked, as the row shows them.
    QString descCalzado;
    bool currSelected = false;
    int currentNumber = 0;
    bool _isCalzado = false;
    /// The quantity asked: the most that can be received.
    int limitancia = 0;
    int currentIdWs = 0;
    bool increaseEnabled = false;
    bool decreaseEnabled = false;

    void SetearInfo(const EPPObject::EPPLectura& source)
    {
        currentIdWs = source.id_epp;
        titulo = source.nombre_epp;
        limitancia = source.cantidad_solicitada;
        _isCalzado = source.id_talla != u"0" && !source.id_talla.isEmpty();
        descCalzado = _isCalzado
            ? source.nombre_talla + QStringLiteral("\nCantidad solicitada: ") + QString::number(limitancia)
            : QStringLiteral("Cantidad solicitada: ") + QString::number(limitancia);
    }

    /// The tick: on, the quantity starts at 1; off, it is 0 and the stepper is off.
    void selected()
    {
        currSelected = !currSelected;
        if (currSelected) {
            // A line asked at 0 has nothing to receive: it is ticked at 0 and cannot go up.
            currentNumber = std::clamp(limitancia, 0, 1);
            increaseEnabled = currentNumber < limitancia;
            decreaseEnabled = false;
        } else {
            currentNumber = 0;
            increaseEnabled = false;
            decreaseEnabled = false;
        }
    }

    void increase()
    {
        if (!increaseEnabled)
            return;
        ++currentNumber;
        if (currentNumber > 0)
            decreaseEnabled = true;
        if (currentNumber >= limitancia)
            increaseEnabled = false;
    }

    void decrease()
    {
        if (!decreaseEnabled)
            return;
        --currentNumber;
        increaseEnabled = true;
        if (currentNumber <= 1)
            decreaseEnabled = false;
    }
};
