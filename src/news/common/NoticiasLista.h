#pragma once

#include "news/common/NoticiaObject.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The loaded news items in list order, as the model of a recycling list view: only the rows on screen exist,
/// and a page appended at the end is an insertion, so the view keeps its place.
class NoticiasLista : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each news list has one")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role { Id = Qt::UserRole + 1, Titulo, TituloPlano, Dia, Mes, Picture, HasPicture, IsNew, IsReportero, Slot };

    using QAbstractListModel::QAbstractListModel;

    void Clear();
    void AddNoticias(const QList<NoticiaObject::NoticiaItem>& items);
    const NoticiaObject::NoticiaItem& At(int index) const { return m_items.at(index); }
    bool Has(int index) const { return index >= 0 && index < m_items.size(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    /// The index of the item with this id, or -1.
    int IndexOf(int id) const;
    int LastId() const { return m_items.isEmpty() ? 0 : m_items.constLast().data.id; }

    void SetTextura(int index, const QImage& picture);
    void SetInterval(int index, int slot);
    /// Sets `visto` of the first item with that id.
    void SetVistoOnList(int id);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void Changed(int index, const QList<int>& roles);

    QList<NoticiaObject::NoticiaItem> m_items;
};
