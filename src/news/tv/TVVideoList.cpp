#include "news/tv/TVVideoList.h"

void TVVideoList::Set(const QList<TVObject::VideoData>& videos)
{
    beginResetModel();
    m_videos = videos;
    endResetModel();
    Q_EMIT countChanged();
}

const TVObject::VideoData* TVVideoList::At(int row) const
{
    return row >= 0 && row < m_videos.size() ? &m_videos[row] : nullptr;
}

int TVVideoList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant TVVideoList::data(const QModelIndex& index, int role) const
{
    const TVObject::VideoData* video = At(index.row());
    if (!index.isValid() || !video)
        return {};
    switch (role) {
    case Id:
        return video->id_video;
    case Nombre:
        return video->nombre;
    case Url:
        return video->url_video;
    case Thumb:
        return video->img_url_video;
    case Des:
        return video->des;
    default:
        return {};
    }
}

QHash<int, QByteArray> TVVideoList::roleNames() const
{
    return {{Id, "idVideo"}, {Nombre, "nombre"}, {Url, "urlVideo"}, {Thumb, "thumb"}, {Des, "des"}};
}
