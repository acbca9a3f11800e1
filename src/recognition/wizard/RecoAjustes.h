#pragma once

#include "engine/Settings.h"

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
    /// The scene shows the first version of the wizard in place of the current one.
    static inline const Setting<bool> primeraVersion{u"recognition.primeraVersion"_qs, false,
                                                     u"Whether the programme gives through its first wizard"_qs};
    static bool PrimeraVersion() { return *primeraVersion; }
};

} // namespace Reco
