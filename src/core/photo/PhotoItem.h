#pragma once

#include "engine/State.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One photo slot of a section: the picture it holds, and whether that picture still has to be uploaded.
class PhotoItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The picture held, null when the slot is empty.
    STATE(QImage, tex)
    /// The image that shows `tex` is enabled.
    STATE(bool, rawEnabled, false)
    /// The picture is new and must be uploaded (or the slot is empty); false for a picture from the server.
    STATE(bool, canUpload, false)

public:
    explicit PhotoItem(QObject* parent = nullptr);

    /// Shows `t`; with `up` it counts as new and `OnSetTexture` fires.
    Q_INVOKABLE void SetData(const QImage& t, bool up);
    /// Empties the slot; an empty slot counts as uploadable.
    Q_INVOKABLE void ClearData();

Q_SIGNALS:
    /// A new picture arrived from the picker.
    void OnSetTexture();
};
