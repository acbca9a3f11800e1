/*
 * Keeps the state of one catalogue item: whether it is chosen, its units and, for footwear, the
 * split into sizes. SetearInfo starts an item unchosen, selected() switches between 0 and 1 unit,
 * and the steppers move from there up to the limit. For footwear, changeNumeroCalzado opens the
 * panel, whose answer comes back through GuardarTallas.
 */
#include "equipment/epp/quantityeppmanager.h"

#include "equipment/epp/EPPCalzado.h"

void quantityeppmanager::SetearInfo(const EPPObject::NewEPPFRomServer& source, int cant)
{
    m_source = source;
    currentIdWs = source.id_epp;
    titulo = source.name_epp;
    code = source.code_epp;
    // A limit of 2 for each of 3 workers allows 6 units.
    limitancia = source.limit * cant;
    _isCalzado = !source.sizes.isEmpty();
    descCalzado = _isCalzado ? QStringLiteral("Elegir tallas") : QString();
    currSelected = false;
    currentNumber = 0;
    quantity.clear();
    increaseEnabled = false;
    decreaseEnabled = false;
}

void quantityeppmanager::selected()
{
    currSelected = !currSelected;
    currentNumber = currSelected ? 1 : 0;
    increaseEnabled = currSelected && currentNumber < limitancia;
    decreaseEnabled = false;
    if (onSeleccion)
        onSeleccion(QString::number(currentIdWs));
}

void quantityeppmanager::increase()
{
    if (!currSelected || currentNumber >= limitancia)
        return;
    ++currentNumber;
    decreaseEnabled = true;
    increaseEnabled = currentNumber < limitancia;
}

void quantityeppmanager::decrease()
{
    // The floor is 1 because a chosen item has at least one unit; going back to 0 is left to
    // selected().
    if (!currSelected || currentNumber <= 1)
        return;
    --currentNumber;
    increaseEnabled = true;
    decreaseEnabled = currentNumber > 1;
}

void quantityeppmanager::changeNumeroCalzado()
{
    if (!_isCalzado || !currSelected || !veloCalzado)
        return;
    veloCalzado->onAceptar = [this](const QList<numeroCalzadoList>& rows) { GuardarTallas(rows); };
    veloCalzado->Abrir(m_source.sizes, currentNumber);
}

void quantityeppmanager::GuardarTallas(const QList<numeroCalzadoList>& rows)
{
    QStringList codes;
    QStringList names;
    quantity.clear();
    for (const numeroCalzadoList& row : rows) {
        // Skipping sizes without pairs keeps codes, names and quantity in step, one entry for each
        // size taken.
        if (row.cantidadActual <= 0)
            continue;
        codes.append(row.tallas.code_qn_size);
        names.append(row.tallas.name_size);
        quantity.append(row.cantidadActual);
    }
    code = codes.join(u',');
    descCalzado = names.join(QStringLiteral(", ")) + QStringLiteral(" - Editar");
}
