#pragma once

#include "engine/State.h"
#include "equipment/clothing/RopaCorpPopupDropButton.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// A garment row of the order form: a size drop and a quantity drop that unlocks once a size is chosen.
class RopaCorporativaTallaSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the section")
    STATE(QString, titleText)
    OWNED(RopaCorpPopupDropButton, tallaDrop, QStringLiteral("Selecciona tu talla"))
    OWNED(RopaCorpPopupDropButton, cantidadDrop, QStringLiteral("Número de prendas"))

public:
    explicit RopaCorporativaTallaSelector(QObject* parent = nullptr);

    QString id;
    QString titleString;
    QString pluralString;
    int limitePrenda = 0;

    void SetData(const QString& i, const QString& t, const QString& tP, const QStringList& tallas, int limit);
    int GetTallaIndex() const { return tallaDrop.GetIndex(); }
    /// The chosen size's caption ("Talla M"), "ERROR" without one.
    QString GetTallaText() const;
    int GetCantidad() const { return cantidadDrop.GetIndex(); }
    QString GetID() const { return id; }
    QString GetTitle() const { return titleString; }
    /// Ready to go on; a row with a size and no quantity outlines its quantity in red.
    bool IsReady();
    void ResetValues();
    void Lock(bool tog);
    Q_INVOKABLE void OpenTalla();
    Q_INVOKABLE void OpenCantidad();
    void EnableCantidadInteract();
    void CancelCantidad() { cantidadDrop.SetDefault(false); }
};
