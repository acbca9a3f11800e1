#include "core/ui/GenericResizable.h"

GenericResizable::GenericResizable(QQuickItem* parent)
    : ResizablePanelButton(parent)
{
}

void GenericResizable::setContenidoRect(QQuickItem* item)
{
    m_content = item;
    Q_EMIT contenidoRectChanged();
}

Routine GenericResizable::GetFinalSize()
{
    co_await NextFrame();
    contenidoFitter = true;
    co_await NextFrame();
    contenidoFitter = false;
    if (m_content)
        finalSize = *startSize + m_content->implicitHeight();
}
