/*
 * Presents the client's held recognitions as a list model and registers itself as the wall while
 * no other is registered. The rows are not copied: data() reads the client's list, while m_count
 * holds how many of them the views have been told about. After the client changes its list, Init()
 * must follow a first page and Appended() a further one, so that the count and the views agree.
 */
#include "recognition/home/MuroInicio.h"

#include "core/data/DateValues.h"
#include "engine/Clock.h"
#include "recognition/client/ReconScWebservices.h"

namespace Reco {

MuroInicio::MuroInicio(ReconScWebservices* client, QObject* parent)
    : QAbstractListModel(parent)
    , m_client(client)
{
    // A wall that is already registered keeps its place.
    if (!ReconScreens::wall)
        ReconScreens::wall = this;
}

MuroInicio::~MuroInicio()
{
    // Another wall may have taken the pointer since, and its registration must survive this
    // destructor.
    if (ReconScreens::wall == this)
        ReconScreens::wall = nullptr;
}

int MuroInicio::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant MuroInicio::data(const QModelIndex& index, int role) const
{
    const QList<UsuariosReconocidosInternosExternos>& list =
        m_client->reconocimientos_Nuevos_Internal_External.reconocimientos;
    // The bound is the client's list and not m_count, because that list can shrink before Init()
    // resets the rows.
    if (!index.isValid() || index.row() >= list.size())
        return {};
    const UsuariosReconocidosInternosExternos& r = list[index.row()];
    const bool grupo = r.tipo_rec == 2;
    switch (role) {
    case Id:
        return r.id;
    case Reconocedor:
        return (r.reconocedor.primer_nombre + u' ' + r.reconocedor.apellido_paterno).trimmed();
    case Reconocido: {
        if (r.reconocido.isEmpty())
            return QString();
        const ReconocidoInternalExternal& first = r.reconocido.first();
        // A group is titled by its first recipient: the management's name when interno_externo is
        // 1, otherwise the acronym.
        if (grupo)
            return r.interno_externo == 1 ? first.nombre_gerencia : first.acronimo;
        return RecipientName(first);
    }
    case Foto: {
        // A group shows its photo; a person, the first recipient's portrait.
        if (grupo && !r.img_grupo.isEmpty())
            return r.img_grupo;
        return r.reconocido.isEmpty() ? QString() : r.reconocido.first().img_perfil_usuario;
    }
    case Valor:
        return r.nombre_valor;
    case Comportamiento:
        return r.nombre_comportamiento;
    case Comentario:
        return r.comentario;
    case Fecha:
        return FechaCorta(r.fecha, Clock::Today());
    case Likes:
        return r.cantidad_likes;
    case Grupo:
        return grupo;
    default:
        return {};
    }
}

QHash<int, QByteArray> MuroInicio::roleNames() const
{
    return {{Id, "idReco"},
            {Reconocedor, "reconocedor"},
            {Reconocido, "reconocido"},
            {Foto, "foto"},
            {Valor, "valor"},
            {Comportamiento, "comportamiento"},
            {Comentario, "comentario"},
            {Fecha, "fecha"},
            {Likes, "likes"},
            {Grupo, "grupo"}};
}

QString MuroInicio::FechaCorta(const QString& fecha, QDate today)
{
    QDateTime when = QDateTime::fromString(fecha, Qt::ISODate);
    // ISO text is tried first, then the JSON date form; if neither can be read, the row shows no
    // date.
    if (!when.isValid()) {
        const std::optional<QDateTime> stamp = DateValues::ConvertFechaJSON(fecha);
        if (!stamp)
            return {};
        when = *stamp;
    }
    const QDate day = when.date();
    QString text = QString::number(day.day()) + u' ' + DateValues::GetMonthShort(day.month()).toLower();
    // From 10 March 2024 to 10 March 2025 is 365 days, so the year is added; a day earlier it is
    // not.
    if (day.daysTo(today) >= 365)
        text += u' ' + QString::number(day.year());
    return text;
}

void MuroInicio::Init()
{
    beginResetModel();
    m_count = int(m_client->reconocimientos_Nuevos_Internal_External.reconocimientos.size());
    endResetModel();
    cargado = true;
    Q_EMIT countChanged();
}

void MuroInicio::Appended()
{
    const int held = int(m_client->reconocimientos_Nuevos_Internal_External.reconocimientos.size());
    if (held > m_count) {
        // The last index is inclusive: growing from 20 to 30 inserts rows 20 to 29. The count
        // changes between the begin and end calls, as the model contract asks.
        beginInsertRows({}, m_count, held - 1);
        m_count = held;
        endInsertRows();
        Q_EMIT countChanged();
    }
}

} // namespace Reco
