#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// The template culture page's file: one entry per main button, the last one a document's address.
namespace CulturaObject {

struct CulturaItem {
    RECORD
    FIELD(QString, color)
    FIELD(QString, content)
};

struct CulturaData {
    RECORD
    FIELD(int, status)
    FIELD(QList<CulturaItem>, material)
};

} // namespace CulturaObject
