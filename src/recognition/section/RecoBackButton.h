#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// What the back key does at one navigation level: the scene handles `backButtonEvent`, typically with the
/// slide back to the screen before.
class RecoBackButton : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RecoBackButton(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

Q_SIGNALS:
    void backButtonEvent();
};

} // namespace Reco
