/*
 * Copies the address to the shown page and fades it in from zero, stopping any earlier fade first.
 */
#include "core/web/IframeViewer.h"

using namespace std::chrono_literals;

IframeViewer::IframeViewer(QQuickItem* parent)
    : Component(parent)
{
}

void IframeViewer::Activar()
{
    page = *url;
    pageOpacity = 0;
    if (m_fade)
        m_fade->Stop();
    m_fade = Tween::Run(this, 0, 1, 0.4s, Curve::Linear, [this](double a) { pageOpacity = a; });
}
