#pragma once

#include "engine/Routine.h"
#include "engine/State.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// The form of a new query or suggestion to the camp staff: a subject and a message.
class NuevaConsultaSugerencia : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by queries and suggestions")
    STATE(bool, shown, false)
    STATE(QString, titulo)
    INPUT(QString, inputAsunto)
    INPUT(QString, inputMensaje)
    DERIVED(bool, enviarBtn, !inputAsunto->isEmpty() && !inputMensaje->isEmpty())
    /// 1 a query, 2 a suggestion.
    STATE(int, tipo, 1)

public:
    explicit NuevaConsultaSugerencia(HoteleriaHost* host = nullptr, QObject* parent = nullptr);

    Q_INVOKABLE void Iniciar(bool consulta);
    Q_INVOKABLE void Cerrar();
    Q_INVOKABLE void Enviar();

private:
    Routine ComentarChat();
    bool m_sending = false;
    HoteleriaHost* m_host;
};
