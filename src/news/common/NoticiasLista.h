#pragma once

#include "core/ui/RecordRows.h"
#include "news/common/NoticiaObject.h"

#include <QtQml/qqmlregistration.h>

/// The loaded news items in list order, as the model of a recycling list view: only the rows on screen exist,
/// and a page appended at the end is an insertion, so the view keeps its place.
class NoticiasLista : public RECORD_ROWS(NoticiaObject::NoticiaItem) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each news list has one")

public:
    enum Role { Id = Qt::UserRole + 1, Titulo, TituloPlano, Dia, Mes, Picture, HasPicture, IsNew, IsReportero, Slot };

    using RecordRows::RecordRows;

    void Clear();
    void AddNoticias(const QList<NoticiaObject::NoticiaItem>& items);
    /// The index of the item with this id, or -1.
    int IndexOf(int id) const;
    int LastId() const { return m_rows.isEmpty() ? 0 : m_rows.constLast().data.id; }

    void SetTextura(int index, const QImage& picture);
    void SetInterval(int index, int slot);
    /// Sets `visto` of the first item with that id.
    void SetVistoOnList(int id);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
