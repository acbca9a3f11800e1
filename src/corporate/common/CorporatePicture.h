#pragma once

#include "engine/Routine.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

/// Downloads a picture that a packaged content file names. `done` gets the decoded picture, or a null image when
/// the address is empty, the download fails or the bytes are no picture; it is not called once `owner` is gone.
Routine LoadCorporatePicture(QObject* owner, QString path, std::function<void(QImage)> done);
