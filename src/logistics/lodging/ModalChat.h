#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/ChatViewer.h"
#include "logistics/lodging/HoteleriaObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// The thread of one query or suggestion, in a modal where the worker can reply.
class ModalChat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by queries and suggestions")
    STATE(bool, shown, false)
    OWNED(ChatViewer, elChats)
    INPUT(QString, input)
    STATE(bool, enviarBtn, true)
    /// The thread of the conversation shown was read: replies may be written to it.
    STATE(bool, canWrite, false)
    STATE(QString, titulo)

public:
    explicit ModalChat(HoteleriaHost* host = nullptr, QObject* parent = nullptr);

    QN::Hoteleria::ConsultaYSugerenciaChat chat;
    int id = 0;

    void Activar(const QN::Hoteleria::ConsultaYSugerenciaChat& ch, int idConversacion, bool leido);
    Q_INVOKABLE void Cerrar();
    Q_INVOKABLE void EnviarComentario();

private:
    Routine ComentarChat(int idsolicitud, QString mensaje);
    HoteleriaHost* m_host;
};
