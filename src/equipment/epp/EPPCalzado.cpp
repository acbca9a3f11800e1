/*
 * Keeps the footwear panel's rows, their sum and the accept button in step. Abrir builds one
 * numeroCalzadoList per size and points its boss1 back at the panel; presses are passed on to the
 * row, and MarkCalzado1 and SetCurrent are the Host calls through which the panel's totals and
 * selection are brought up to date. The view reads rows, a copy made by Show, so a change to
 * calzadosDisponibles becomes visible only after Show has run.
 */
#include "equipment/epp/EPPCalzado.h"

#include "engine/RichText.h"

#include <QVariantMap>

namespace {

QString Figure(const QString& caption, int value)
{
    return caption + QStringLiteral(" \n<b>") + QString::number(value);
}

} // namespace

EPPCalzado::EPPCalzado(QObject* parent)
    : QObject(parent)
{
    tallaDrop.titulo1 = QStringLiteral("Talla de referencia");
}

void EPPCalzado::SetActual(int sum)
{
    cantidadActualTxt = Figure(QStringLiteral("Cantidad seleccionada"), sum);
    cantidadActualHtml = RichText::ToStyled(*cantidadActualTxt).html;
}

void EPPCalzado::Abrir(const QList<EPPObject::TallasDisponibles>& sizes, int maximo)
{
    calzadosDisponibles.clear();
    QStringList names;
    for (int i = 0; i < sizes.size(); ++i) {
        numeroCalzadoList row;
        row.boss1 = this;
        row.SetearInfo(sizes[i], i, maximo);
        calzadosDisponibles.append(row);
        names.append(sizes[i].name_size);
    }
    tallaDrop.SetOpciones(names);
    // Also sets the shown sum back to 0, which fits the freshly built rows.
    SetearMaxCantidad(maximo);
    aceptartallaBtn = false;
    _currentNumeroCalzado = QString();
    _currentNumeroCalzadoId = 0;
    abierto = true;
    Show();
}

void EPPCalzado::SetearMaxCantidad(int cant)
{
    maxCantidad = cant;
    SetActual(0);
    maxCantidadTxt = Figure(QStringLiteral("Cantidad máxima"), cant);
    maxCantidadHtml = RichText::ToStyled(*maxCantidadTxt).html;
}

void EPPCalzado::MarkCalzado1()
{
    int sum = 0;
    for (const numeroCalzadoList& row : std::as_const(calzadosDisponibles))
        sum += row.cantidadActual;
    // With a maximum of 3, rows of 2 and 1 add up to 3 and every plus is locked; taking one pair
    // away gives 2 and passes true to all of them again.
    if (jefe)
        for (numeroCalzadoList& row : calzadosDisponibles)
            numeroCalzadoList::TriggerButtonNumber(row.increaseEnabled, sum < *maxCantidad);
    SetActual(sum);
    aceptartallaBtn = sum > 0 && sum <= *maxCantidad;
    Show();
}

void EPPCalzado::SetCurrent(const QString& name, int index)
{
    _currentNumeroCalzado = name;
    _currentNumeroCalzadoId = index;
    for (numeroCalzadoList& row : calzadosDisponibles)
        row.CircleSelected = row._currentIndex == index;
    Show();
}

void EPPCalzado::Increase(int row)
{
    // The flag is tested here as well as shown in the view, so a press on a locked plus changes
    // nothing.
    if (row >= 0 && row < calzadosDisponibles.size() && calzadosDisponibles[row].increaseEnabled)
        calzadosDisponibles[row].increase();
}

void EPPCalzado::Decrease(int row)
{
    if (row >= 0 && row < calzadosDisponibles.size() && calzadosDisponibles[row].decreaseEnabled)
        calzadosDisponibles[row].decrease();
}

void EPPCalzado::Seleccionar(int row)
{
    if (row >= 0 && row < calzadosDisponibles.size())
        calzadosDisponibles[row].seleccionado();
}

void EPPCalzado::Aceptar()
{
    if (!*aceptartallaBtn)
        return;
    // The rows are handed on as they stand; Cerrar does not clear them, and they last until the
    // next Abrir.
    if (onAceptar)
        onAceptar(calzadosDisponibles);
    Cerrar();
}

void EPPCalzado::Cerrar()
{
    abierto = false;
    tallaDrop.MoveOff();
}

void EPPCalzado::Show()
{
    QVariantList list;
    for (const numeroCalzadoList& row : std::as_const(calzadosDisponibles))
        list.append(QVariantMap{{"titulo", row.titulo},
                                {"cantidad", row.cantidadTxt},
                                {"sube", row.increaseEnabled},
                                {"baja", row.decreaseEnabled},
                                {"elegida", row.CircleSelected}});
    rows = list;
}
