#pragma once

#include "engine/Routine.h"
#include "engine/State.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// A picture from an address for a view to show, decoded at the size it is shown; a new address or size ends
/// the download under way, and so does the picture's going with its row.
///
///     RemotePicture { id: portrait; url: modelData.foto; size: "144x144" }
///     RoundImage { image: portrait.image }
class RemotePicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    INPUT(QString, url)
    /// The size shown, in pixels; the picture's own when empty.
    INPUT(QSize, size)
    /// Fills the size and cuts the overhang, instead of fitting inside it.
    INPUT(bool, cover, false)
    INPUT(bool, round, false)
    STATE(QImage, image)
    STATE(bool, loading, false)
    STATE(bool, failed, false)

public:
    explicit RemotePicture(QObject* parent = nullptr);
    ~RemotePicture() override;

private:
    void Restart();
    static Routine Fetch(QObject* owner, QPointer<RemotePicture> picture, QString url, QSize size, bool cover,
                         bool round);

    QPointer<QObject> m_fetch;
    bool m_pending = false;
};
