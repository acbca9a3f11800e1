#pragma once

#include "engine/State.h"
#include "equipment/clothing/RopaObject.h"
#include "equipment/clothing/RopaPopupPanel.h"

#include <QPointer>
#include <QVariantList>

/// The distributor's pop-up of one order: the requester's room, name and shift, the lines, and for a pending
/// order the button that records the delivery.
class RopaCorporativaSolicitudInfo : public RopaPopupPanel {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, habitacionText)
    STATE(QString, nameText)
    STATE(QString, turnoText)
    /// The lines: {prenda, talla, cantidad, line}.
    STATE(QVariantList, detalles)
    STATE(bool, entregaVisible, false)

public:
    explicit RopaCorporativaSolicitudInfo(QQuickItem* parent = nullptr);
    ~RopaCorporativaSolicitudInfo() override;

    static inline QPointer<RopaCorporativaSolicitudInfo> instance;

    QString currentID;

    void SetData(const QString& id, const QString& h, const QString& n, const QString& t, int s,
                 const QList<RopaObject::RepartoSolicitudesDetalle>& d);
    /// The delivery button: asks the section to mark the request delivered.
    Q_INVOKABLE void SetEntrega();

Q_SIGNALS:
    void entregaPedida(const QString& id);

protected:
    void OnCreated() override;
};
