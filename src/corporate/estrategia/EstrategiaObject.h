#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>
#include <QStringList>

/// The corporate strategy's one reply, read by position: mission and vision, the focuses, the values and the
/// growing-power lines.
namespace EstrategiaObject {

struct Item {
    RECORD
    FIELD(QString, id)
    FIELD(QString, title)
    FIELD(QString, description)
    FIELD(QString, url_img)
    FIELD(QString, color)
    FIELD(QStringList, items_inside)
};

struct Element {
    RECORD
    FIELD(QString, id)
    FIELD(QString, title)
    FIELD(QString, img)
    FIELD(QString, description)
    FIELD(QList<Item>, items)
};

struct InfoEstrategia {
    RECORD
    FIELD(QString, err)
    FIELD(QString, descripcion)
    FIELD(QList<Element>, elements)
    FIELD(QString, texto)
};

/// A growing-power entry as the screen shows it; `open` runs from 0 (collapsed) to 1 (expanded).
struct VovevEntry {
    RECORD
    FIELD(int, currentId)
    FIELD(QString, title)
    FIELD(QString, description)
    FIELD(QStringList, lines)
    FIELD(bool, isGrande)
    FIELD(double, open)
};

} // namespace EstrategiaObject
