#pragma once

#include "news/tv/TVObject.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// A list of video tiles for a view: the most viewed or the search results.
class TVVideoList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the TV section")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role { Id = Qt::UserRole + 1, Nombre, Url, Thumb, Des };
    using QAbstractListModel::QAbstractListModel;

    void Set(const QList<TVObject::VideoData>& videos);
    const TVObject::VideoData* At(int row) const;
    int Count() const { return static_cast<int>(m_videos.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<TVObject::VideoData> m_videos;
};
