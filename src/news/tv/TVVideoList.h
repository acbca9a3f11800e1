#pragma once

#include "core/ui/RecordRows.h"
#include "news/tv/TVObject.h"

#include <QtQml/qqmlregistration.h>

/// A list of video tiles for a view: the most viewed or the search results.
class TVVideoList : public RECORD_ROWS(TVObject::VideoData) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the TV section")

public:
    enum Role { Id = Qt::UserRole + 1, Nombre, Url, Thumb, Des };
    using RecordRows::RecordRows;

    void Set(const QList<TVObject::VideoData>& videos) { ResetRows(videos); }
    /// The video of a row, or none.
    const TVObject::VideoData* At(int row) const { return Has(row) ? &m_rows[row] : nullptr; }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
