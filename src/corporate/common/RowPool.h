#pragma once

#include "core/ui/Pooler.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QVariantMap>

/// A pool of rows whose records are maps (see RowMap.h): a delegate reads each field as a role of its own
/// (`required property string titulo`), and `picture`, a downloaded picture that the row may carry.
class RowPool : public Pooler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list belongs to its screen")
public:
    enum { PictureRole = Active + 1, FirstField };

    RowPool(QStringList fields, QObject* parent)
        : Pooler(parent)
        , m_fields(std::move(fields))
    {
    }

    /// Replaces a row's record and tells the view of every field.
    void UpdateRow(int row, const QVariant& data)
    {
        Update(row, data);
        if (row >= 0 && row < Size())
            Q_EMIT dataChanged(index(row), index(row));
    }
    /// Replaces one field of a row's record.
    void SetField(int row, const QString& field, const QVariant& value)
    {
        if (row < 0 || row >= Size())
            return;
        QVariantMap map = At(row).toMap();
        map.insert(field, value);
        UpdateRow(row, map);
    }
    void SetPicture(int row, const QImage& picture)
    {
        if (row < 0 || row >= Size())
            return;
        if (m_pictures.size() <= row)
            m_pictures.resize(row + 1);
        m_pictures[row] = picture;
        Q_EMIT dataChanged(index(row), index(row), {PictureRole});
    }
    QImage Picture(int row) const { return m_pictures.value(row); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == PictureRole)
            return m_pictures.value(index.row());
        if (role >= FirstField && role < FirstField + m_fields.size())
            return At(index.row()).toMap().value(m_fields[role - FirstField]);
        return Pooler::data(index, role);
    }
    QHash<int, QByteArray> roleNames() const override
    {
        auto names = Pooler::roleNames();
        names.remove(ModelData);
        names.insert(PictureRole, "picture");
        for (int i = 0; i < m_fields.size(); ++i)
            names.insert(FirstField + i, m_fields[i].toUtf8());
        return names;
    }

private:
    QStringList m_fields;
    QList<QImage> m_pictures;
};
