#pragma once

#include "engine/State.h"
#include "recognition/client/ReconScreens.h"

#include <QAbstractListModel>
#include <QDate>
#include <QtQml/qqmlregistration.h>

namespace Reco {

class ReconScWebservices;

/// The wall as the home shows it: the held recognitions of the lit tab as rows, one role per field, and the
/// tabs' look. It stands in for the full wall screen until that one registers.
class MuroInicio : public QAbstractListModel, public WallScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The section makes its wall")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    /// A wall page is loading.
    STATE(bool, cargando, false)
    /// The external tab is shown.
    STATE(bool, puedeVerExternos, false)
    /// The external tab is the lit one.
    STATE(bool, externos, false)
    /// The first page has arrived.
    STATE(bool, cargado, false)

public:
    enum Role {
        Id = Qt::UserRole + 1,
        Reconocedor,
        Reconocido,
        Foto,
        Valor,
        Comportamiento,
        Comentario,
        Fecha,
        Likes,
        Grupo
    };

    MuroInicio(ReconScWebservices* client, QObject* parent);
    ~MuroInicio() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int Count() const { return rowCount(); }

    /// A row's date: day and month, with the year once it is a year old; empty when unreadable.
    static QString FechaCorta(const QString& fecha, QDate today);

    void ShowLoading(bool on) override { cargando = on; }
    void CanExternos(bool can) override { puedeVerExternos = can; }
    void CambiarEstadoBotones(bool ext) override { externos = ext; }
    void Init() override;
    void Appended() override;

Q_SIGNALS:
    void countChanged();

private:
    ReconScWebservices* m_client;
    int m_count = 0;
};

} // namespace Reco
