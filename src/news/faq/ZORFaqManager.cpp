/*
 * Turns FAQ entries into accordion rows and animates the height of their answers. Fill replaces
 * the rows, announces the new fill and starts a download for each row that has a picture. Toggle
 * flips a row and runs a tween that writes its height through SetPanelScale, while SetMeasured
 * feeds in the laid-out text height on which OpenHeight depends. Tweens and downloads refer to
 * rows by index, so tweens are deleted with their rows and downloads compare their fill number
 * before they write.
 */
#include "news/faq/ZORFaqManager.h"

#include "core/download/PictureDownload.h"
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
    // The opening tag is cut after `href=`, so the address keeps its quotes: `<a href="x">`
    // becomes `<link="x">`.
    return text.replace(u"<a href="_qs, u"<link="_qs).replace(u"</a>"_qs, u"</link>"_qs);
}

double ZORFaqManager::Row::ConvertedHeight() const
{
    if (picture.isEmpty())
        return 0;
    // The size sent with the entry wins, so the row has its final height before the download: 1940
    // by 1000 gives 970 / 1940 * 1000 = 500.
    if (imgWidth > 0)
        return imgBaseWidth / imgWidth * imgHeight;
    // A picture that comes without its size takes its own once it is in, and a 16:9 box until then.
    if (!image.isNull())
        return imgBaseWidth / image.width() * image.height();
    // 970 * 9 / 16 is 545.625.
    return imgBaseWidth * 9 / 16;
}

void ZORFaqManager::SetJSON(const QString& json)
{
    const auto data = Json::Read<FaqObject::ZORFaqContenidoData>(json);
    // Without headers, an entry that has no answer remains a question that can be opened.
    Fill(data ? data->faqs : QList<FaqObject::FaqItem>(), false);
}

void ZORFaqManager::SetContenido(const FaqObject::ZORFaqContenidoData& data)
{
    Fill(data.faqs, true);
}

void ZORFaqManager::ClearList()
{
    beginResetModel();
    // A tween's callback holds only the row index, so one left running would write its height into
    // whichever row takes that place next.
    for (Row& row : m_rows)
        delete row.tween;
    m_rows.clear();
    endResetModel();
    count = 0;
}

void ZORFaqManager::Fill(const QList<FaqObject::FaqItem>& faqs, bool headers)
{
    // ClearList ends its own model reset before the next one begins; the two must not nest.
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
    // Raised before the downloads start, so each of them carries the number of this fill.
    fills = *fills + 1;
    // A separate pass after the reset has ended, so that a finished download reports a row the
    // view already knows.
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].picture.isEmpty())
            SetLoadTexture(i, m_rows[i].picture, *fills);
}

Routine ZORFaqManager::SetLoadTexture(int index, QString url, int fill)
{
    // The list can be refilled during this wait, so no row reference is held across it; the row is
    // looked up again by index afterwards.
    const PictureDownload::PictureReply reply = co_await PictureDownload::Get(url);
    // A later fill has other rows.
    if (fill != *fills || index >= m_rows.size())
        co_return;
    if (!reply.ok())
        qCDebug(lcNews).noquote() << "Picture" << url << "failed:" << reply.errorText;
    Row& row = m_rows[index];
    row.image = reply.image;
    // Set after a failed download too, otherwise the Loading role would stay true.
    row.hasLoadedTex = true;
    Changed(index);
    // An open answer grows to make room for the picture's own height.
    if (row.activo) {
        // The new tween starts at the present height, so a half-open answer does not jump; the
        // image is already stored, so OpenHeight counts its real size.
        delete row.tween;
        row.tween = Tween::Run(this, row.height, OpenHeight(index), 0.5s, Curve::OutSine,
                               [this, index](double h) { SetPanelScale(index, h); });
    }
}

double ZORFaqManager::OpenHeight(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return 0;
    const Row& row = m_rows[index];
    const bool picture = !row.picture.isEmpty();
    // A text of 200 without picture opens to 202; with a picture still in its 16:9 box it opens to
    // 200 + 545.625 + 34 = 779.625.
    return row.measured + row.ConvertedHeight() + (picture ? 34 : 2);
}

void ZORFaqManager::Toggle(int index)
{
    // Headers have no answer to open, so a tap on one does nothing.
    if (index < 0 || index >= m_rows.size() || m_rows[index].header)
        return;
    Row& row = m_rows[index];
    row.activo = !row.activo;
    Changed(index);
    SetAnimation(index, row.activo);
}

void ZORFaqManager::SetAnimation(int index, bool open)
{
    if (index < 0 || index >= m_rows.size())
        return;
    Row& row = m_rows[index];
    // Removes the previous tween first, since two of them would write the same height in turn.
    delete row.tween;
    // Always from one end to the other, not from where the answer stands.
    const double full = OpenHeight(index);
    row.tween = Tween::Run(this, open ? 0 : full, open ? full : 0, 0.5s, Curve::OutSine,
                           [this, index](double h) { SetPanelScale(index, h); });
}

void ZORFaqManager::SetPanelScale(int index, double height)
{
    if (index < m_rows.size()) {
        m_rows[index].height = height;
        Changed(index);
    }
}

void ZORFaqManager::SetMeasured(int index, double textHeight)
{
    // An unchanged measure stops here; reporting it could make the view lay out and measure again
    // without end.
    if (index < 0 || index >= m_rows.size() || m_rows[index].measured == textHeight)
        return;
    m_rows[index].measured = textHeight;
    // A closed row just stores the measure, and OpenHeight uses it when the row opens.
    if (m_rows[index].activo && !m_rows[index].tween)
        m_rows[index].height = OpenHeight(index);
    Changed(index);
}

void ZORFaqManager::OpenLink(int index, const QString& href)
{
    // The href carries a position in the row's `links`, not the address itself; a position outside
    // that list is ignored.
    const int link = RichText::LinkIndex(href);
    if (index < 0 || index >= m_rows.size() || link < 0 || link >= m_rows[index].links.size())
        return;
    QString target = m_rows[index].links[link];
    if (target.startsWith(u'"') && target.endsWith(u'"'))
        target = target.mid(1, target.size() - 2);
    qCDebug(lcNews).noquote() << "Link" << target;
    // A target naming `id_modulo` is a shortcut inside the app, written with asterisks for quotes:
    // {*id_modulo*:5} becomes {"id_modulo":5}. Other targets go to the device's link opener.
    if (target.contains(u"id_modulo"_qs))
        MainManager::SetSectionShortcut(QString(target).replace(u'*', u'"'), false);
    else
        Device::links()->open(target);
}

void ZORFaqManager::Changed(int index)
{
    const QModelIndex at = createIndex(index, 0);
    // No roles are named, which tells the view that all of the row's data may have changed.
    Q_EMIT dataChanged(at, at);
}

int ZORFaqManager::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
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
    case PictureImage:
        return GetFaqTexture(index.row());
    case PictureHeight:
        return row.ConvertedHeight();
    case Loading:
        // True only for a row that has a picture whose download has not ended.
        return !row.picture.isEmpty() && !GetLoadImageState(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> ZORFaqManager::roleNames() const
{
    return {{Titulo, "titulo"},
            {Html, "html"},
            {Header, "header"},
            {First, "first"},
            {Activo, "activo"},
            {Height, "answerHeight"},
            {Picture, "picture"},
            {PictureImage, "pictureImage"},
            {PictureHeight, "pictureHeight"},
            {Loading, "loading"}};
}
