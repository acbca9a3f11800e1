#pragma once

#include <QMetaProperty>
#include <QVariant>
#include <QVariantMap>

/// Rows that QML shows are plain maps of their record's properties: QML reads them as JavaScript objects and
/// keeps no copies of the record type itself.
template <class T>
QVariant RowOf(const T& record)
{
    QVariantMap map;
    const QMetaObject& meta = T::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        map.insert(QString::fromLatin1(property.name()), property.readOnGadget(&record));
    }
    return map;
}

/// The record that `RowOf` made a row of; a field missing from the row keeps its default.
template <class T>
T RowAs(const QVariant& row)
{
    T record;
    const QVariantMap map = row.toMap();
    const QMetaObject& meta = T::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const auto found = map.constFind(QString::fromLatin1(property.name()));
        if (found != map.constEnd())
            property.writeOnGadget(&record, *found);
    }
    return record;
}
