#pragma once

#include "engine/State.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Tween;
class DropManagerEPP;

/// One option of the size drop-down: its toggle hands its id and title to the drop-down.
struct DropItemTalla {
    DropManagerEPP* tallaManager = nullptr;
    int id = 0;
    QString titulo;

    /// The toggle's handler: only a toggle turned on chooses.
    void Activar(bool on) const;
};

/// A drop-down of sizes that unfolds under its title: the title turns bold while it is open with nothing chosen,
/// and shows the chosen option once there is one.
class DropManagerEPP : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the equipment section")
    /// The title as markup and as the html that a label shows.
    STATE(QString, tituloText)
    STATE(QString, tituloHtml)
    /// The drop-down's height: `defaultSize` closed, `defaultSize` + `opcionesHeight` open.
    STATE(double, altura, 0)
    STATE(bool, isOn, false)
    STATE(bool, opcionOn, false)
    STATE(int, id, 0)
    STATE(QStringList, opciones)
    /// The closed height and the height of the option list, as the view lays them out.
    INPUT(double, defaultSize, 0)
    INPUT(double, opcionesHeight, 0)
    INPUT(QString, titulo1)

public:
    explicit DropManagerEPP(QObject* parent = nullptr);

    /// Takes the closed height and shows the title in the medium weight.
    Q_INVOKABLE void OnStarted();
    /// The header's handler: opens or closes.
    Q_INVOKABLE void Seleccionar();
    Q_INVOKABLE void MoveOff();
    /// Closes without touching the title.
    void MoveOff2();
    void Opcion(int idItem, const QString& tituloItem);
    /// The option at `index`, as its toggle turned on or off.
    Q_INVOKABLE void Activar(int index, bool on);
    /// The animation step.
    void updateNewValue(float valor) { altura = valor; }

    void SetOpciones(const QStringList& names);
    DropItemTalla Item(int index);

private:
    void SetTitulo(const QString& markup);
    void Animar(double to);

    QPointer<Tween> m_tween;
};
