#pragma once

#include <QImage>
#include <QtQml/qqmlregistration.h>

/// Qt's own value types that properties of the app carry into QML but that Qt Quick does not declare: declared
/// here so that QML's tools know them (a picture passed from a section to the item that draws it).
struct ImageValueType {
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};

/// A list of objects, as a section hands QML the rows it made (a model of buttons, toggles or pages).
struct ObjectListSequence {
    Q_GADGET
    QML_FOREIGN(QList<QObject*>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(QObject*)
};
