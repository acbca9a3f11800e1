#pragma once

#include "recognition/home/Pantalla.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// The moves of one screen: forward to another screen or back to it, from the right or from the left.
class ChangeVentana : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The screen that a move starts from.
    Q_PROPERTY(Reco::Pantalla* pantalla MEMBER pantalla)
    /// The candidates of the special moves: the first interactable one is the screen moved from.
    Q_PROPERTY(QQmlListProperty<Reco::Pantalla> canvasGroup READ canvasGroupList)

public:
    explicit ChangeVentana(QObject* parent = nullptr);

    Pantalla* pantalla = nullptr;
    QList<Pantalla*> canvasGroup;

    /// Forward: `pantalla2` slides in from the right.
    Q_INVOKABLE void Moveon(Reco::Pantalla* pantalla2);
    /// Back: this screen slides out to the right over `pantalla2`.
    Q_INVOKABLE void MoveOff(Reco::Pantalla* pantalla2);
    Q_INVOKABLE void LeftMoveon(Reco::Pantalla* pantalla2);
    Q_INVOKABLE void LeftMoveOff(Reco::Pantalla* pantalla2);
    /// Forward from the left, from whichever candidate screen is interactable.
    Q_INVOKABLE void SpecialMoveOn(Reco::Pantalla* pantalla2);
    /// Back to the right, from whichever candidate screen is interactable.
    Q_INVOKABLE void SpecialMoveOff(Reco::Pantalla* pantalla2);

private:
    QQmlListProperty<Pantalla> canvasGroupList() { return {this, &canvasGroup}; }
    void Back(Pantalla* from, Pantalla* pantalla2, int pos);
    Pantalla* FirstInteractable() const;
};

} // namespace Reco
