#pragma once

#include "engine/Routine.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

namespace Reco {

/// The wall's pictures by row index: the round pictures and the recognitions' photos, each downloaded once and
/// kept until the next first page of a tab empties the cache.
class ReconImageCache : public QObject {
    Q_OBJECT

public:
    /// `changed(index)` tells that a picture of the row arrived.
    explicit ReconImageCache(std::function<void(int)> changed, QObject* parent = nullptr);

    /// A picture slot: filled once its download ended; a failed download leaves no picture in it.
    struct Slot {
        bool filled = false;
        QImage image;
    };

    const Slot& Avatar(int index) const;
    const Slot& Descripcion(int index) const;
    /// Starts the row's round picture, unless it is held or on its way.
    void GetImagen2(int index, const QString& url);
    /// Starts the row's photo, unless it is held or on its way.
    void GetImagenDesc(int index, const QString& url);
    /// Forgets every picture; downloads under way deliver nothing.
    void Clear();

    static constexpr int avatarSize = 126;
    static constexpr int photoWidth = 984;

private:
    enum class Kind { Avatar, Descripcion };
    Routine Fetch(Kind kind, int index, QString url, int generation);
    static void Put(QList<Slot>& list, int index, Slot slot);

    std::function<void(int)> m_changed;
    QList<Slot> spriteObjArray2;
    QList<Slot> spriteObjArrayDesc;
    QSet<int> m_avatarLoading;
    QSet<int> m_descLoading;
    int m_generation = 0;
};

} // namespace Reco
