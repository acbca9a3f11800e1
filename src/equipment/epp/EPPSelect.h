#pragma once

#include "equipment/epp/EPPObject.h"

#include <QList>
#include <QString>

/// One item of a request wizard's catalogue: the entry it shows and whether it is chosen.
struct EPPSelect {
    int limit = 0;
    bool elegido = false;
    int indexValue = 0;
    /// The EPP id as decimal text: the key of every selection.
    QString idEpp;
    int sizeEpp = 0;
    QList<EPPObject::TallasDisponibles> tallas;
    bool isJefe = false;
    QList<EPPObject::Stock> stock;
    int id = 0;
    QString nombre;

    /// Fills the item from entry `index` of the catalogue.
    void SetearInfo(const EPPObject::ListaEPPDisponibles& epp, int index, bool isBoss)
    {
        const EPPObject::NewEPPFRomServer& entry = epp.epp[index];
        indexValue = index;
        limit = entry.limit;
        idEpp = QString::number(entry.id_epp);
        id = entry.id_epp;
        nombre = entry.name_epp;
        sizeEpp = entry.size_epp;
        isJefe = isBoss;
        tallas = entry.sizes;
        stock = entry.stock;
    }
    void Colorear(bool t) { elegido = t; }
    /// Flips the item's own mark without telling the wizard.
    void Select() { Colorear(!elegido); }
};
