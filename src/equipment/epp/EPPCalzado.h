#pragma once

#include "engine/State.h"
#include "equipment/epp/DropManagerEPP.h"
#include "equipment/epp/numeroCalzadoList.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The footwear panel: one row per footwear size, with the pairs asked of each, the sum against the most that may
/// be asked, and an accept that is usable only while the sum lies between 1 and that most.
class EPPCalzado : public QObject, public numeroCalzadoList::Host {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the equipment section")
    STATE(bool, abierto, false)
    /// Rows {titulo, cantidad, sube, baja, elegida}.
    STATE(QVariantList, rows)
    /// "Cantidad seleccionada" and "Cantidad máxima" with their figures, as rich text.
    STATE(QString, cantidadActualTxt)
    STATE(QString, maxCantidadTxt)
    STATE(QString, cantidadActualHtml)
    STATE(QString, maxCantidadHtml)
    STATE(int, maxCantidad, 0)
    STATE(bool, aceptartallaBtn, false)
    /// The current size: its name and its position among the rows.
    STATE(QString, _currentNumeroCalzado)
    STATE(int, _currentNumeroCalzadoId, 0)
    OWNED(DropManagerEPP, tallaDrop)

public:
    explicit EPPCalzado(QObject* parent = nullptr);

    /// The rows of the open wizard.
    QList<numeroCalzadoList> calzadosDisponibles;
    /// The supervisor's wizard: a sum at the most also locks every row's plus.
    bool jefe = true;
    /// What the accept hands on: the rows as they stand.
    std::function<void(const QList<numeroCalzadoList>&)> onAceptar;

    /// Opens the panel with one row per size, each allowing up to `maximo` pairs, and the sum against `maximo`.
    void Abrir(const QList<EPPObject::TallasDisponibles>& sizes, int maximo);
    void SetearMaxCantidad(int cant);
    /// Adds up the rows, shows the sum and decides the rows' plus buttons and the accept.
    void MarkCalzado1() override;
    void SetCurrent(const QString& name, int index) override;

    Q_INVOKABLE void Increase(int row);
    Q_INVOKABLE void Decrease(int row);
    Q_INVOKABLE void Seleccionar(int row);
    Q_INVOKABLE void Aceptar();
    Q_INVOKABLE void Cerrar();

private:
    void Show();
    void SetActual(int sum);
};
