#include "core/ui/ResizablePanelButton.h"

using namespace std::chrono_literals;

ResizablePanelButton::ResizablePanelButton(QQuickItem* parent)
    : Component(parent)
{
    // An open panel at rest follows a new measure of its content, so that nothing is cut off or left blank.
    connect(this, &ResizablePanelButton::finalSizeChanged, this, [this] {
        if (*isActive && !*isAnimating)
            setHeight(*finalSize);
    });
}

void ResizablePanelButton::setRectTitulo(QQuickItem* item)
{
    m_title = item;
    Q_EMIT rectTituloChanged();
}

void ResizablePanelButton::OnStarted()
{
    if (m_title)
        startSize = m_title->height();
    if (!*isActive && !*isAnimating)
        setHeight(*startSize);
}

void ResizablePanelButton::Toggle()
{
    if (*isAnimating)
        return;
    newSize = size();
    isAnimating = true;
    isActive = !*isActive;
    arrowIndex = *isActive ? 1 : 0;
    const double from = *isActive ? *startSize : *finalSize;
    const double to = *isActive ? *finalSize : *startSize;
    m_tween = Tween::Run(
        this, from, to, 0.5s, Curve::OutSine, [this](double h) { setSize(QSizeF(newSize->width(), h)); },
        [this] {
            isAnimating = false;
            // A measure that arrived during the movement is taken now.
            if (*isActive)
                setHeight(*finalSize);
        });
}
