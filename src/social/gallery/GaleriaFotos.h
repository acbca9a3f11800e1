#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "social/gallery/GaleriaObject.h"

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One thumbnail cell of a gallery's grid. Its download belongs to `loader`, and ends when the cell is released.
struct GaleriaContentObj {
    int id = 0;
    int gID = 0;
    QString url;
    QString thumbUrl;
    QString title;
    QImage thumbnail;
    bool isloading = false;
    QPointer<QObject> loader;
};

/// The thumbnail cells of the open gallery, as the model of its grid. Each cell downloads its thumbnail, decoded
/// off the main thread at the cell's size, and starts again at once after a failure until it has it or is
/// released.
class GaleriaFotos : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery has one")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    /// The turn of the loading icons, in degrees.
    STATE(double, spin, 0)

public:
    enum Role { Id = Qt::UserRole + 1, ImageId, Title, Thumbnail, IsLoading };
    /// The side of a thumbnail as decoded, in pixels.
    static constexpr int CellSize = 312;

    explicit GaleriaFotos(QObject* parent = nullptr);
    ~GaleriaFotos() override;

    /// One cell for each photo, in order, each starting its thumbnail.
    void Fill(const QList<GaleriaObject::GalleryItem>& items);
    /// Releases every cell, also those whose thumbnails are still loading.
    void ClearCurrentGaleria();
    bool Has(int row) const { return row >= 0 && row < Count(); }
    const GaleriaContentObj& At(int row) const { return m_cells.at(row); }
    int Count() const { return static_cast<int>(m_cells.size()); }
    /// Downloads under way.
    int Loading() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    /// Routines owned by a helper object, so that deleting it ends them: a cell's loader, the spinner.
    static Routine LoadThumbnail(QObject* loader, QPointer<GaleriaFotos> model, int row, QString url);
    static Routine Spin(QObject* spinner, QPointer<GaleriaFotos> model);
    void Changed(int row, const QList<int>& roles);

    QList<GaleriaContentObj> m_cells;
    QPointer<QObject> m_spinner;
};
