/*
 * Declares the section that shows only the complaints book, leaving the token request and the web
 * view to its base class.
 */
#pragma once

#include "logistics/pages/PaginaConToken.h"

/// The camp's complaints book, for the signed-in user.
class LibrodeQuejasQNManager : public PaginaConToken {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LibrodeQuejasQNManager(QQuickItem* parent = nullptr);

    // A QPointer turns null when the section is destroyed, so test it before use.
    static inline QPointer<LibrodeQuejasQNManager> instance;

    Q_INVOKABLE void SetNameIframe(int id);
    Q_INVOKABLE void EnviaSugerencia();
    void Kill() override;

protected:
    void OnCreated() override;
    void CargarDatos() override;
};
