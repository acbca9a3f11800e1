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
