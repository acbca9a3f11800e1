#pragma once

#include "engine/State.h"
#include "equipment/clothing/RopaCorpPopupDropButton.h"
#include "equipment/clothing/RopaObject.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The delivery place of an order: a pavilion drop and a drop of that pavilion's rooms.
class RopaCorporativaInfoEntrega : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the section")
    OWNED(RopaCorpPopupDropButton, pabellonDrop, QStringLiteral("Selecciona tu pabellón"))
    OWNED(RopaCorpPopupDropButton, habitacionDrop, QStringLiteral("Selecciona tu habitación"))

public:
    explicit RopaCorporativaInfoEntrega(QObject* parent = nullptr);
    ~RopaCorporativaInfoEntrega() override;

    static inline QPointer<RopaCorporativaInfoEntrega> instance;
    static RopaCorporativaInfoEntrega* GetInstance() { return instance; }

    RopaObject::PabellonData pabellonData;

    /// Takes the rooms reply; false when it is unreadable.
    bool SetJson(const QString& j);
    bool IsReady() const;
    QString GetPabellonName() const;
    QString GetPabellonID() const;
    QString GetHabitacionName() const;
    QString GetHabitacionID() const;
    void ResetValues();
    Q_INVOKABLE void OpenPabellon();
    Q_INVOKABLE void OpenHabitacion();

private:
    void GeneratePabellon();
    void GenerateHabitacion();
    const RopaObject::Habitacion* Habitacion() const;
};
