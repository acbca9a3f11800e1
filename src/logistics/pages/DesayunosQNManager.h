#pragma once

#include "logistics/pages/PaginaConToken.h"

/// The breakfast sign-up page of the camp, for the signed-in user.
class DesayunosQNManager : public PaginaConToken {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DesayunosQNManager(QQuickItem* parent = nullptr);

    static inline QPointer<DesayunosQNManager> instance;
    /// The token of the breakfast page.
    QString urlDesayunoFinal;

    /// 0 the breakfast title, 1 the complaints book's.
    Q_INVOKABLE void SetNameIframe(int id);
    Q_INVOKABLE void EnviarDesayuno();
    Q_INVOKABLE void EnviaSugerencia();
    void Kill() override;

protected:
    void OnCreated() override;
    Routine GetDesayunos(QString data, std::function<void()> OnEnd);
    void CargarDatos() override;
};
