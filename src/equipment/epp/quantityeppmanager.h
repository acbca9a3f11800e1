#pragma once

#include "equipment/epp/EPPObject.h"
#include "equipment/epp/numeroCalzadoList.h"

#include <QList>
#include <QString>

#include <functional>

class EPPCalzado;

/// One catalogue item with a quantity for all the chosen workers together: chosen with one unit, stepped up to
/// the item's limit for each worker, and for footwear split into sizes on the footwear panel.
struct quantityeppmanager {
    QString titulo;
    /// The sizes chosen on the footwear panel, or what to tap to choose them.
    QString descCalzado;
    /// The item's code, or the codes of the footwear sizes chosen, joined by ",".
    QString code;
    bool currSelected = false;
    int currentNumber = 0;
    bool _isCalzado = false;
    /// The most units: the item's limit times the workers chosen.
    int limitancia = 0;
    int currentIdWs = 0;
    bool increaseEnabled = false;
    bool decreaseEnabled = false;
    /// The pairs of each footwear size chosen, in the order of `code`.
    QList<int> quantity;
    /// The section's footwear panel; without one the footwear sizes cannot be chosen.
    EPPCalzado* veloCalzado = nullptr;
    /// Told of every choice or release of the item.
    std::function<void(const QString& idEpp)> onSeleccion;

    void SetearInfo(const EPPObject::NewEPPFRomServer& source, int cant);
    void selected();
    void increase();
    void decrease();
    /// Opens the footwear panel for the item's sizes, up to the units chosen.
    void changeNumeroCalzado();
    /// Takes the footwear sizes with pairs into the code and the description.
    void GuardarTallas(const QList<numeroCalzadoList>& rows);

private:
    EPPObject::NewEPPFRomServer m_source;
};
