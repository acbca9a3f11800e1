#pragma once

#include "engine/Component.h"
#include "engine/State.h"
#include "engine/Tween.h"

#include <QPointer>
#include <QSizeF>

/// An accordion header with its panel: a tap opens its own height from the title's (`startSize`) to
/// `finalSize` in 0.5 s with an ease-out sine, or closes it again; taps during the movement are ignored.
class ResizablePanelButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The title: its height is the closed height.
    Q_PROPERTY(QQuickItem* rectTitulo READ rectTitulo WRITE setRectTitulo NOTIFY rectTituloChanged)
    INPUT(double, startSize, 0)
    INPUT(double, finalSize, 0)
    STATE(bool, isActive, false)
    STATE(bool, isAnimating, false)
    /// The arrow's picture: 0 closed, 1 open.
    STATE(int, arrowIndex, 0)
    STATE(QSizeF, newSize)

public:
    explicit ResizablePanelButton(QQuickItem* parent = nullptr);

    QQuickItem* rectTitulo() const { return m_title; }
    void setRectTitulo(QQuickItem* item);

    /// The header's button: opens or closes the panel.
    Q_INVOKABLE void Toggle();

Q_SIGNALS:
    void rectTituloChanged();

protected:
    void OnStarted() override;

private:
    QPointer<QQuickItem> m_title;
    QPointer<Tween> m_tween;
};
