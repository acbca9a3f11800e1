#include "news/faq/ZORFaqManager.h"

#include "core/sections/MainManager.h"
#include "device/Device.h"
#include "device/LinkOpener.h"
#include "engine/RichText.h"
#include "engine/Tween.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNews)

ZORFaqManager::ZORFaqManager(QObject* parent)
    : QAbstractListModel(parent)
{
    instance = this;
}

ZORFaqManager::~ZORFaqManager() = default;

QString ZORFaqManager::ConvertLinks(QString text)
{
    return text.replace(u"<a href="_qs, u"<link="_qs).replace(u"</a>"_qs, u"</link>"_qs);
}

double ZORFaqManager::Row::ConvertedHeight() const
{
    if (picture.isEmpty())
        return 0;
    // A picture that comes without its size gets a 16:9 box.
    if (imgWidth <= 0)
        return imgBaseWidth * 9 / 16;
    return imgBaseWidth / imgWidth * imgHeight;
}

void ZORFaqManager::SetJSON(const QString& json)
{
    const auto data = Json::Read<FaqObject::ZORFaqContenidoData>(json);
    Fill(data ? data->faqs : QList<FaqObject::FaqItem>(), false);
}

void ZORFaqManager::SetContenido(const FaqObject::ZORFaqContenidoData& data)
{
    Fill(data.faqs, true);
}

void ZORFaqManager::ClearList()
{
    beginResetModel();
    for (Row& row : m_rows)
        delete row.tween;
    m_rows.clear();
    endResetModel();
    count = 0;
}

void ZORFaqManager::Fill(const QList<FaqObject::FaqItem>& faqs, bool headers)
{
    ClearList();
    beginResetModel();
    for (const FaqObject::FaqItem& item : faqs) {
        Row row;
        row.titulo = item.titulo;
        row.header = headers && item.respuesta.isEmpty();
        if (!row.header) {
            const RichText::Result styled = RichText::ToStyled(ConvertLinks(item.respuesta));
            row.html = styled.html;
            row.links = styled.links;
            row.picture = item.img;
            row.imgWidth = item.resol_ancho;
            row.imgHeight = item.resol_alto;
        }
        m_rows << row;
    }
    endResetModel();
    count = static_cast<int>(m_rows.size());
    fills = *fills + 1;
}

double ZORFaqManager::OpenHeight(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return 0;
    const Row& row = m_rows[index];
    const bool picture = !row.picture.isEmpty();
    return row.measured + row.ConvertedHeight() + (picture ? 34 : 2);
}

void ZORFaqManager::Toggle(int index)
{
    if (index < 0 || index >= m_rows.size() || m_rows[index].header)
        return;
    Row& row = m_rows[index];
    row.activo = !row.activo;
    delete row.tween;
    const double open = OpenHeight(index);
    const double from = row.activo ? 0 : open;
    const double to = row.activo ? open : 0;
    row.tween = Tween::Run(this, from, to, 0.5s, Curve::OutSine, [this, index](double h) {
        if (index < m_rows.size()) {
            m_rows[index].height = h;
            Changed(index);
        }
    });
    Changed(index);
}

void ZORFaqManager::SetMeasured(int index, double textHeight)
{
    if (index < 0 || index >= m_rows.size() || m_rows[index].measured == textHeight)
        return;
    m_rows[index].measured = textHeight;
    if (m_rows[index].activo && !m_rows[index].tween)
        m_rows[index].height = OpenHeight(index);
    Changed(index);
}

void ZORFaqManager::OpenLink(int index, const QString& href)
{
    const int link = RichText::LinkIndex(href);
    if (index < 0 || index >= m_rows.size() || link < 0 || link >= m_rows[index].links.size())
        return;
    QString target = m_rows[index].links[link];
    if (target.startsWith(u'"') && target.endsWith(u'"'))
        target = target.mid(1, target.size() - 2);
    qCDebug(lcNews).noquote() << "Link" << target;
    if (target.contains(u"id_modulo"_qs))
        MainManager::SetSectionShortcut(QString(target).replace(u'*', u'"'), false);
    else
        Device::links()->open(target);
}

void ZORFaqManager::Changed(int index)
{
    const QModelIndex at = createIndex(index, 0);
    Q_EMIT dataChanged(at, at);
}

int ZORFaqManager::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ZORFaqManager::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case Titulo:
        return row.titulo;
    case Html:
        return row.html;
    case Header:
        return row.header;
    case First:
        return index.row() == 0;
    case Activo:
        return row.activo;
    case Height:
        return row.height;
    case Picture:
        return row.picture;
    case PictureHeight:
        return row.ConvertedHeight();
    default:
        return {};
    }
}

QHash<int, QByteArray> ZORFaqManager::roleNames() const
{
    return {{Titulo, "titulo"}, {Html, "html"},           {Header, "header"},   {First, "first"},
            {Activo, "activo"}, {Height, "answerHeight"}, {Picture, "picture"}, {PictureHeight, "pictureHeight"}};
}
