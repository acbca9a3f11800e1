#pragma once

#include "engine/State.h"
#include "equipment/clothing/RopaCorpPopupDropButton.h"
#include "equipment/clothing/RopaObject.h"
#include "equipment/clothing/RopaReglas.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A line of the user's order: its garment, size and quantity, and in edit mode a size and a quantity drop
/// offered from the garment list.
class RopaCorporativaResumenEditItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the section")
    STATE(QString, titleText)
    STATE(QString, tallaText)
    STATE(QString, cantidadText)
    STATE(bool, line, true)
    OWNED(RopaCorpPopupDropButton, tallaDrop, QStringLiteral("Selecciona tu talla"))
    OWNED(RopaCorpPopupDropButton, cantidadDrop, QStringLiteral("Número de prendas"))

public:
    explicit RopaCorporativaResumenEditItem(QObject* parent = nullptr);

    QString id;
    QString pluralString;
    QString talla;
    int currentCantidad = 0;

    void SetData(const QString& idP, const QString& p, const QString& pP, const QString& t, int cC);
    /// The edit drops: the sizes and limit of `prenda` when the garment list has it, else the line's own.
    void SetEditOptions(const RopaObject::Prenda* prenda);
    /// The edit drops back to the line's values.
    void Restore();
    /// The line as the edit would post it.
    RopaReglas::Eleccion Eleccion() const;
    /// Keeps what the edit posted as the line's values.
    void Commit();
    QString GetID() const { return id; }
    QString GetTalla() const { return talla; }
    int GetCantidad() const { return currentCantidad; }
    void EnableLine(bool tog) { line = tog; }
    Q_INVOKABLE void OpenTalla();
    Q_INVOKABLE void OpenCantidad();
    bool IsReady();

private:
    void Show();
};
