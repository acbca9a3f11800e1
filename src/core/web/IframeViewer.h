#pragma once

#include "engine/Component.h"
#include "engine/State.h"
#include "engine/Tween.h"

#include <QPointer>
#include <QUrl>

/// Holds a web page at a fixed address, shown with a fade when `Activar` is called. A scene puts a
/// `WebPage` inside it bound to `page` and `pageOpacity`, on white.
class IframeViewer : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The address, set by the scene.
    INPUT(QUrl, url)
    /// What the web view shows; empty until `Activar`.
    STATE(QUrl, page)
    STATE(double, pageOpacity, 0)

public:
    explicit IframeViewer(QQuickItem* parent = nullptr);

    Q_INVOKABLE void Activar();

private:
    QPointer<Tween> m_fade;
};
