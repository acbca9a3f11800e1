/*
 * Serves the stored videos to a view by role, reading each row through At.
 */
#include "news/tv/TVVideoList.h"

QVariant TVVideoList::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1; it and rows past the end give an empty value.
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
    // These are the names by which a QML delegate reads the roles.
    return {{Id, "idVideo"}, {Nombre, "nombre"}, {Url, "urlVideo"}, {Thumb, "thumb"}, {Des, "des"}};
}
