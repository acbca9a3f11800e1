#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the TV services send: lists of videos, one video, and the categories.
namespace TVObject {

struct VideoData {
    RECORD
    FIELD(QString, id_video)
    FIELD(QString, nombre)
    FIELD(QString, url_video)
    FIELD(QString, img_url_video)
    FIELD(QString, des)
    FIELD(int, id_categoria_fk)
};

/// The featured, most-viewed and search replies.
struct Videos {
    RECORD
    FIELD(QList<VideoData>, lista_videos)
};

/// The reply for one video by id; `video_id` holds the whole record.
struct VideoOnly {
    RECORD
    FIELD(VideoData, video_id)
};

struct Categoria {
    RECORD
    FIELD(QString, nombre)
    FIELD(int, id_categoria)
};

struct CategoriasData {
    RECORD
    FIELD(QList<Categoria>, lista_categorias)
};

} // namespace TVObject
