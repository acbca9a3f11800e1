/*
 * Recomputes a box's height whenever a reference's height or `difference` changes. The
 * constructor's `count` fixes the number of reference slots, and each slot keeps its own
 * connection.
 */
#include "core/ui/heightfixer.h"

heightfixer::heightfixer(QQuickItem* parent)
    : heightfixer(1, parent)
{
}

heightfixer::heightfixer(int count, QQuickItem* parent)
    : Component(parent)
    , m_references(count)
    , m_follows(count)
{
    connect(this, &heightfixer::differenceChanged, this, &heightfixer::Fix);
}

QList<QQuickItem*> heightfixer::References() const
{
    QList<QQuickItem*> items;
    for (const QPointer<QQuickItem>& item : m_references)
        items.append(item.data());
    return items;
}

void heightfixer::SetReference(int index, QQuickItem* item)
{
    // The replaced item must no longer trigger `Fix`. `index` has to be below the `count` given at
    // construction.
    disconnect(m_follows[index]);
    m_references[index] = item;
    if (item)
        m_follows[index] = connect(item, &QQuickItem::heightChanged, this, &heightfixer::Fix);
    Q_EMIT referencesChanged();
    Fix();
}

void heightfixer::Fix()
{
    // Five heights of 20 and a difference of 10 give 110; with a reference missing, the old height
    // stays.
    double sum = *difference;
    for (const QPointer<QQuickItem>& item : m_references) {
        if (!item)
            return; // every reference is needed
        sum += item->height();
    }
    setHeight(sum);
}

heightfixermultiple::heightfixermultiple(QQuickItem* parent)
    : heightfixer(5, parent)
{
}
