/*
 * Steps the pair count of one size row, keeps its text and button flags in line with it, and tells
 * the panel, when there is one, of steps and selection.
 */
#include "equipment/epp/numeroCalzadoList.h"

void numeroCalzadoList::SetearInfo(const EPPObject::TallasDisponibles& source, int index, int maximo)
{
    tallas = source;
    _currentIndex = index;
    maxCantidad = maximo;
    titulo = source.name_size;
    TriggerButtonNumber(increaseEnabled, true);
    TriggerButtonNumber(decreaseEnabled, false);
}

void numeroCalzadoList::increase()
{
    ++cantidadActual;
    cantidadTxt = QString::number(cantidadActual);
    if (cantidadActual > 0)
        TriggerButtonNumber(decreaseEnabled, true);
    if (cantidadActual >= maxCantidad)
        TriggerButtonNumber(increaseEnabled, false);
    // The panel is told last, so it adds up a row whose count, text and flags are already the new
    // ones.
    if (boss1)
        boss1->MarkCalzado1();
}

void numeroCalzadoList::decrease()
{
    --cantidadActual;
    cantidadTxt = QString::number(cantidadActual);
    TriggerButtonNumber(increaseEnabled, true);
    if (cantidadActual <= 0)
        TriggerButtonNumber(decreaseEnabled, false);
    if (boss1)
        boss1->MarkCalzado1();
}

void numeroCalzadoList::seleccionado()
{
    if (boss1)
        boss1->SetCurrent(titulo, _currentIndex);
}
