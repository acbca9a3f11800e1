#pragma once

#include "engine/State.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// An animated pop-up of the programme: a panel faded as a whole whose box springs open and shrinks away. A
/// design `PopUp` binds `opacity` to `alpha`, `boxScale` and `visible` to it.
class ReconPopUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, alpha, 0)
    STATE(double, boxScale, 0)
    STATE(bool, active, false)

public:
    explicit ReconPopUp(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace Reco
