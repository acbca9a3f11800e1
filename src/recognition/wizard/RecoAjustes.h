#pragma once

#include "recognition/wizard/ReconocerManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// The programme's settings that the scene reads.
class RecoAjustes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool primeraVersion READ PrimeraVersion CONSTANT)

public:
    explicit RecoAjustes(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    static bool PrimeraVersion() { return *ReconocerManager::primeraVersion; }
};

} // namespace Reco
