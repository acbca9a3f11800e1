#pragma once

#include "engine/State.h"
#include "engine/Tween.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// An in-app page viewer of good practices: a web view over the hub that fades in with the page it is given.
class CargadorIframeEnlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by good practices")
    STATE(bool, shown, false)
    /// The address shown; empty while the viewer holds no page.
    STATE(QUrl, url)
    STATE(double, alpha, 0)

public:
    explicit CargadorIframeEnlace(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    /// Shows `address` in the viewer, fading in over 0.4 s.
    Q_INVOKABLE void Activar(const QString& address)
    {
        shown = true;
        url = QUrl(address);
        alpha = 0;
        if (m_fade)
            m_fade->Stop();
        m_fade = Tween::Run(this, 0, 1, 0.4s, Curve::Linear, [this](double a) { alpha = a; });
    }
    Q_INVOKABLE void Cerrar()
    {
        if (m_fade)
            m_fade->Stop();
        shown = false;
        alpha = 0;
        url = QUrl();
    }

private:
    QPointer<Tween> m_fade;
};
