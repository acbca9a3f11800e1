#pragma once

#include "social/market/BazarObject.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The user's own articles as expanding rows, each with the orders that buyers placed on it.
class BazarStatusList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The marketplace has one")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    /// One buyer's order as its row shows it.
    struct Comprador {
        BazarObject::BazarStatusOrder data;
        /// 1 pending, 2 accepted, 3 rejected; set at the tap, before the server confirms.
        int estadoCompra = 1;
        bool fading = false;
        bool hidden = false;
    };
    enum Tipo { Normal = 0, Vendido = 1 };
    /// One article.
    struct Row {
        BazarObject::BazarStatus data;
        QString finalValue;
        QString fecha;
        bool isEnabled = false;
        bool moveOn = true;
        bool hidden = false;
        bool confirmDelete = false;
        int tipo = Normal;
        QList<Comprador> compradores;

        /// An order still waits for the seller.
        bool Pending() const;
        /// A rejected order locks the article's edit buttons.
        bool EditLocked() const;
        int IndexOfOrder(int idCompra) const;
    };

    enum Role {
        Id = Qt::UserRole + 1,
        Nombre,
        FinalValue,
        Fecha,
        Cantidad,
        IsOpen,
        Hidden,
        ConfirmDelete,
        Pending,
        EditLocked,
        TipoRole,
        Compradores,
        Vendidos
    };

    using QAbstractListModel::QAbstractListModel;

    void Set(const QList<Row>& rows);
    void Clear() { Set({}); }
    int Count() const { return static_cast<int>(m_rows.size()); }
    bool Has(int i) const { return i >= 0 && i < m_rows.size(); }
    const Row& At(int i) const { return m_rows.at(i); }
    /// The row of the article, or -1.
    int IndexOf(int id) const;
    /// Changes the row of article `id`, if it is still listed, and tells the views.
    template <class Change>
    bool Edit(int id, Change&& change)
    {
        const int i = IndexOf(id);
        if (i < 0)
            return false;
        change(m_rows[i]);
        Changed(i);
        return true;
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void Changed(int i);

    QList<Row> m_rows;
};
