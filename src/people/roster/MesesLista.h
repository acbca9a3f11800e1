#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The month strips that the roster draws, one row each: `fecha`, `ancho` and `dias`. Rows are added one at a
/// time, so a view builds each strip as it comes instead of all of them at once.
class MesesLista : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The roster has one")

public:
    enum Role { Fecha = Qt::UserRole + 1, Ancho, Dias };

    using QAbstractListModel::QAbstractListModel;

    void Clear();
    void Append(const QVariantMap& mes);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<QVariantMap> m_meses;
};
