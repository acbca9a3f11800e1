#pragma once

#include "core/ui/RecordRows.h"
#include "social/gallery/GaleriaObject.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One gallery row of a month's list.
struct ListGaleriaBoton {
    int id = 0;
    /// What a tap opens: 0 is the photo grid, the only kind that the services send.
    int mode = 0;
    QString title;
    QString videoUrl;
    int cuenta = 0;
    bool hasVisto = false;
};

/// The galleries of the month on show, in reply order, as the model of the gallery list.
class GaleriaListas : public RECORD_ROWS(ListGaleriaBoton) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery has one")

public:
    enum Role { Id = Qt::UserRole + 1, Title, Cuenta, Counter, IsNew };

    using RecordRows::RecordRows;

    /// Replaces the rows with one for each gallery.
    void Fill(const QList<GaleriaObject::ListObj>& galerias);
    /// Sets a row's seen mark.
    void SetVisto(int row, bool seen);

    /// "1 foto", "12 fotos".
    Q_INVOKABLE static QString CounterText(int cuenta);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
