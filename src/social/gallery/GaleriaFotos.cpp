/*
 * Holds a gallery's thumbnail cells and fills them in as downloads arrive. Fill inserts the cells
 * first and then starts one LoadThumbnail per cell and one Spin for the shared angle of the
 * loading icons. Each routine belongs to a helper object, so ClearCurrentGaleria stops them by
 * deleting those objects.
 */
#include "social/gallery/GaleriaFotos.h"

#include "core/download/PictureDownload.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGallery)

GaleriaFotos::GaleriaFotos(QObject* parent)
    : QAbstractListModel(parent)
{
}

GaleriaFotos::~GaleriaFotos() = default;

void GaleriaFotos::Fill(const QList<GaleriaObject::GalleryItem>& items)
{
    // The insertion below counts from row 0, so the old cells have to be gone.
    ClearCurrentGaleria();
    if (items.isEmpty())
        return;
    beginInsertRows({}, 0, static_cast<int>(items.size()) - 1);
    for (int i = 0; i < items.size(); ++i) {
        const GaleriaObject::GalleryItem& item = items[i];
        m_cells.append({i, item.id_imagen, item.urloriginal, item.urlminiatura, item.title, {}, true, {}});
    }
    endInsertRows();
    Q_EMIT countChanged();
    // A second pass, after the insertion is complete, so that a loader finds its row in the model
    // however soon its picture comes.
    for (int i = 0; i < m_cells.size(); ++i) {
        auto* loader = new QObject(this);
        m_cells[i].loader = loader;
        LoadThumbnail(loader, this, i, m_cells[i].thumbUrl);
    }
    // Started after the cells are marked as loading, because Spin ends as soon as it finds none.
    if (!m_spinner) {
        m_spinner = new QObject(this);
        Spin(m_spinner, this);
    }
}

void GaleriaFotos::ClearCurrentGaleria()
{
    for (GaleriaContentObj& cell : m_cells) {
        cell.isloading = false;
        // Ends the cell's download, which could otherwise put its picture in the same row of the
        // next gallery.
        delete cell.loader;
    }
    delete m_spinner;
    if (m_cells.isEmpty())
        return;
    beginResetModel();
    m_cells.clear();
    endResetModel();
    Q_EMIT countChanged();
}

int GaleriaFotos::Loading() const
{
    return static_cast<int>(
        std::count_if(m_cells.begin(), m_cells.end(), [](const GaleriaContentObj& cell) { return cell.isloading; }));
}

Routine GaleriaFotos::LoadThumbnail(QObject* loader, QPointer<GaleriaFotos> model, int row, QString url)
{
    Q_UNUSED(loader)
    for (;;) {
        const PictureDownload::PictureReply picture =
            co_await PictureDownload::Get(url, QSize(CellSize, CellSize), Picture::Fit::Cover);
        // Checked after the wait, during which the model or the row may have gone.
        if (!model || !model->Has(row))
            co_return;
        if (picture.ok()) {
            model->m_cells[row].thumbnail = picture.image;
            model->m_cells[row].isloading = false;
            model->Changed(row, {Thumbnail, IsLoading});
            co_return;
        }
        // A thumbnail that fails is asked for again until it comes or its cell goes.
        qCDebug(lcGallery).noquote() << u"Tex error: "_qs
                + (picture.errorText.isEmpty() ? u"not a picture"_qs : picture.errorText);
        // Lets a frame pass between attempts, so that repeated failures do not keep the main
        // thread busy.
        co_await NextFrame();
    }
}

Routine GaleriaFotos::Spin(QObject* spinner, QPointer<GaleriaFotos> model)
{
    Q_UNUSED(spinner)
    while (model && model->Loading() > 0) {
        // Ten degrees back per frame, a full turn in 36; fmod keeps the angle from growing without
        // end.
        model->spin = std::fmod(*model->spin - 10, 360.0);
        co_await NextFrame();
    }
}

void GaleriaFotos::Changed(int row, const QList<int>& roles)
{
    const QModelIndex at = createIndex(row, 0);
    Q_EMIT dataChanged(at, at, roles);
}

int GaleriaFotos::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant GaleriaFotos::data(const QModelIndex& index, int role) const
{
    if (!Has(index.row()))
        return {};
    const GaleriaContentObj& cell = m_cells.at(index.row());
    switch (role) {
    case Id:
        return cell.id;
    case ImageId:
        return cell.gID;
    case Title:
        return cell.title;
    case Thumbnail:
        return cell.thumbnail;
    case IsLoading:
        return cell.isloading;
    default:
        return {};
    }
}

QHash<int, QByteArray> GaleriaFotos::roleNames() const
{
    return {{Id, "cellId"}, {ImageId, "imageId"}, {Title, "title"}, {Thumbnail, "thumbnail"}, {IsLoading, "isloading"}};
}
