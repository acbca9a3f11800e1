/*
 * Keeps the loaded news as rows and serves them to the view one role at a time. Each setter checks
 * or looks up its row, changes it in place and names the roles that depend on the change. Several
 * roles are not stored but derived in data() at each read, so a setter has to name the derived
 * role and not the field it wrote.
 */
#include "news/common/NoticiasLista.h"

#include "core/data/DateValues.h"

void NoticiasLista::Clear()
{
    ResetRows({});
}

void NoticiasLista::AddNoticias(const QList<NoticiaObject::NoticiaItem>& items)
{
    // Inserting at Count() appends: with 20 rows loaded, the new page starts at index 20 and the
    // indexes of earlier rows stay valid.
    InsertRows(Count(), items);
}

int NoticiasLista::IndexOf(int id) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[i].data.id == id)
            return i;
    return -1;
}

void NoticiasLista::SetTextura(int index, const QImage& picture)
{
    if (!Has(index))
        return;
    m_rows[index].textura = picture;
    // HasPicture is computed from the same image, so both roles change together; a null picture
    // turns it false.
    RowChanged(index, {Picture, HasPicture});
}

void NoticiasLista::SetInterval(int index, int slot)
{
    if (!Has(index))
        return;
    m_rows[index].interval = slot;
    RowChanged(index, {Slot});
}

void NoticiasLista::SetVistoOnList(int id)
{
    const int index = IndexOf(id);
    if (index < 0)
        return;
    m_rows[index].data.visto = true;
    // IsNew is the negation of `visto`, which has no role of its own.
    RowChanged(index, {IsNew});
}

QVariant NoticiasLista::data(const QModelIndex& index, int role) const
{
    if (!Has(index.row()))
        return {};
    const NoticiaObject::NoticiaItem& item = m_rows.at(index.row());
    switch (role) {
    case Id:
        return item.data.id;
    case Titulo:
        return item.tituloHtml;
    case TituloPlano:
        return item.data.titulo;
    case Dia:
        // An invalid date gives an empty text here and for the month, not a day 0.
        return item.fechaConvert.isValid() ? QString::number(item.fechaConvert.day()) : QString();
    case Mes:
        return item.fechaConvert.isValid() ? DateValues::GetMonthShort(item.fechaConvert.month()) : QString();
    case Picture:
        return item.textura;
    case HasPicture:
        return !item.textura.isNull();
    case IsNew:
        return !item.data.visto;
    case IsReportero:
        return item.data.formato_app == 2;
    case Slot:
        return item.interval;
    default:
        return {};
    }
}

QHash<int, QByteArray> NoticiasLista::roleNames() const
{
    return {{Id, "itemId"},
            {Titulo, "titulo"},
            {TituloPlano, "tituloPlano"},
            {Dia, "dia"},
            {Mes, "mes"},
            {Picture, "picture"},
            {HasPicture, "hasPicture"},
            {IsNew, "isNew"},
            {IsReportero, "isReportero"},
            {Slot, "slot"}};
}
