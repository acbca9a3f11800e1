#pragma once

#include "engine/Routine.h"
#include "engine/State.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// One row of step 2's expanding options panel: a value, or one of a value's behaviours.
struct ItemOpcion {
    enum class Tipo { valor, comportamieto };
    Tipo tipo = Tipo::valor;
    /// A value row: the index of its behaviour group.
    int idValor = 0;
    int id = 0;
    QString nombre;
    /// The row's height on screen.
    double alto = 156;
};

/// The behaviour rows of one value.
struct ComportamientoStruct {
    QList<ItemOpcion> itemsComportamiento;
};

/// What step 2 gives its options panels: the value rows, each value's behaviours, and the group in view.
struct OpcionesPaso {
    QList<ItemOpcion> itemsValor;
    QList<ComportamientoStruct> comportamientoStruct;
    /// The behaviour group in view.
    int valorid = 0;
};

/// An expanding options panel of step 2: a header that grows to show its rows and shrinks back. `type` says
/// which rows it holds: 0 the values, 1 the behaviours of the value group in view.
class DropdownAnim : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An options panel belongs to step 2")
    STATE(bool, openOn, false)
    /// The height of the panel's layout; 0 until it first moves.
    STATE(double, altura, 0)
    /// The header's natural height, as the view measures it.
    INPUT(double, medida, 0)
    /// The rows in view, for the view: `nombre`, `index`.
    STATE(QVariantList, filas)
    STATE(QColor, iconBtn)
    STATE(QColor, xIcon)

public:
    DropdownAnim(int type, OpcionesPaso* recon, QObject* parent);

    const int type;
    QColor colorAct = QColor(13, 15, 94);
    QColor colorDesc = QColor(220, 240, 242);
    /// The closed and the open height of the last move.
    double oldSize = 0;
    double size = 0;

    /// Shows the behaviour group `id` (in a behaviour panel) and opens the panel.
    void SeleccionarValor(int id);
    /// 0 toggles, 1 closes, any other value opens.
    Q_INVOKABLE void OpenComportamiento(int tipo);
    void updateNewValue(float valor) { altura = valor; }
    /// The rows changed: the view lists them again.
    void Refrescar();
    /// Closed, at once.
    void Cerrar();
    /// The open and the closed colour of the header's button.
    void SetColores(const QColor& act, const QColor& desc);

private:
    QList<ItemOpcion> Filas() const;
    Routine Mover(int tipo);

    OpcionesPaso* recon;
};

} // namespace Reco
