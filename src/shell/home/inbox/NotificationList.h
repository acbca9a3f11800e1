#pragma once

#include "shell/home/inbox/InboxRecords.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

/// The inbox's rows as a list view shows them, the first on top; rows come and go by insertion and removal
/// only, so that the view keeps its place.
class NotificationList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The inbox owns its rows")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role { ModelData = Qt::UserRole + 1 };

    explicit NotificationList(QObject* parent = nullptr);

    void Append(const InboxObject::NotificationItem& row);
    void Prepend(const InboxObject::NotificationItem& row);
    void RemoveAt(int index);
    void Clear();

    int Count() const { return static_cast<int>(m_rows.size()); }
    const InboxObject::NotificationItem& At(int index) const { return m_rows[index]; }
    /// The index of the row with notification `id`, or -1.
    int IndexOf(int id) const;
    const QList<InboxObject::NotificationItem>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<InboxObject::NotificationItem> m_rows;
};
