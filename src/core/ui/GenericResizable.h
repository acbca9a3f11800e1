#pragma once

#include "core/ui/ResizablePanelButton.h"
#include "engine/Routine.h"

/// An accordion entry with a title and a content text: `GetFinalSize` measures its open height once the texts
/// are set, as the title's height plus the content's; it runs by itself whenever the texts or the content's
/// height change.
class GenericResizable : public ResizablePanelButton {
    Q_OBJECT
    QML_ELEMENT
    /// The content's box, measured by `GetFinalSize`.
    Q_PROPERTY(QQuickItem* contenidoRect READ contenidoRect WRITE setContenidoRect NOTIFY contenidoRectChanged)
    INPUT(QString, tituloText)
    INPUT(QString, contenidoText)
    /// The content is being measured.
    STATE(bool, contenidoFitter, false)

public:
    explicit GenericResizable(QQuickItem* parent = nullptr);

    QQuickItem* contenidoRect() const { return m_content; }
    void setContenidoRect(QQuickItem* item);

    /// Measures the open height over the next two frames; run after setting the texts.
    Q_INVOKABLE void StartFinalSize() { GetFinalSize(); }
    Routine GetFinalSize();

Q_SIGNALS:
    void contenidoRectChanged();

private:
    QPointer<QQuickItem> m_content;
};
