/*
 * Holds the strips as maps and tells the view of each change, one inserted row per Append, so rows
 * already built can stay.
 */
#include "people/roster/MesesLista.h"

void MesesLista::Clear()
{
    // An empty list causes no needless reset.
    if (m_meses.isEmpty())
        return;
    beginResetModel();
    m_meses.clear();
    endResetModel();
}

void MesesLista::Append(const QVariantMap& mes)
{
    const int row = static_cast<int>(m_meses.size());
    beginInsertRows({}, row, row);
    m_meses.append(mes);
    endInsertRows();
}

int MesesLista::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_meses.size());
}

QVariant MesesLista::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1 and gets an empty value.
    if (index.row() < 0 || index.row() >= m_meses.size())
        return {};
    const QVariantMap& mes = m_meses[index.row()];
    switch (role) {
    case Fecha:
        return mes.value(QStringLiteral("fecha"));
    case Ancho:
        return mes.value(QStringLiteral("ancho"));
    case Dias:
        return mes.value(QStringLiteral("dias"));
    default:
        return {};
    }
}

QHash<int, QByteArray> MesesLista::roleNames() const
{
    return {{Fecha, "fecha"}, {Ancho, "ancho"}, {Dias, "dias"}};
}
