#include "core/ui/GenericResizable.h"

GenericResizable::GenericResizable(QQuickItem* parent)
    : ResizablePanelButton(parent)
{
    // New texts are measured anew, as an owner would after setting them.
    connect(this, &GenericResizable::tituloTextChanged, this, &GenericResizable::StartFinalSize);
    connect(this, &GenericResizable::contenidoTextChanged, this, &GenericResizable::StartFinalSize);
}

void GenericResizable::setContenidoRect(QQuickItem* item)
{
    if (m_content)
        disconnect(m_content, &QQuickItem::implicitHeightChanged, this, &GenericResizable::StartFinalSize);
    m_content = item;
    // Content that grows or shrinks later (rows that arrive with a reply) is measured again too.
    if (m_content)
        connect(m_content, &QQuickItem::implicitHeightChanged, this, &GenericResizable::StartFinalSize);
    Q_EMIT contenidoRectChanged();
}

Routine GenericResizable::GetFinalSize()
{
    co_await NextFrame();
    contenidoFitter = true;
    co_await NextFrame();
    contenidoFitter = false;
    if (m_content) {
        // A column or a text lays itself out on its next polish; take its size as that will be.
        m_content->ensurePolished();
        finalSize = *startSize + m_content->implicitHeight();
    }
}
