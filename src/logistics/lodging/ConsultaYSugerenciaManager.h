#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/HoteleriaObject.h"
#include "logistics/lodging/ModalChat.h"
#include "logistics/lodging/NuevaConsultaSugerencia.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// Queries and suggestions to the camp staff: the worker's conversations in two lists with marks for unseen
/// replies, the thread of one in a modal, and the form of a new one.
class ConsultaYSugerenciaManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the lodging section")
    /// First, so that the panels below are given it.
    HoteleriaHost* m_host;

    STATE(bool, iconoPendientes, false)
    STATE(bool, iconoConsultasPendientes, false)
    STATE(bool, iconoSugerenciasPendientes, false)
    /// Rows of each list (see ElementoServicio), each with the conversation's `id`.
    STATE(QVariantList, consultasInstanced)
    STATE(QVariantList, sugerenciasInstanced)
    OWNED(ModalChat, modalChat, m_host)
    OWNED(NuevaConsultaSugerencia, nueva, m_host)

public:
    explicit ConsultaYSugerenciaManager(HoteleriaHost* host = nullptr, QObject* parent = nullptr);

    QN::Hoteleria::ContadorMensajes mensajesPendientes;
    QN::Hoteleria::ContadorMensajes mensajesPendientesConsultas;
    QN::Hoteleria::ContadorMensajes mensajesPendientesSugerencias;
    QN::Hoteleria::ListaConsultaYSugerencias listaConsultasSugerencias;
    QN::Hoteleria::ConsultaYSugerenciaChat actualChat;

    /// The three counters of unseen replies, one after the other.
    Routine CargarCantidadMensajesPendientes();
    /// Loads the conversations and rebuilds both lists.
    Q_INVOKABLE void CargarListaConSug();
    /// A row's tap: opens the conversation and clears its mark.
    Q_INVOKABLE void AbrirFila(bool esConsulta, int idList);
    void CargarChat(int id, const QString& titulo);
    void MarcarVistoChatLocal(int id, int idList, bool esConsulta);

private:
    Routine VerificarConsultasYSugerenciasPendientes();
    Routine VerificarConsultasPendientes();
    Routine VerificarSugerenciasPendientes();
    Routine Contador(int tipo, QN::Hoteleria::ContadorMensajes* into);
    void LimpiarListas();
    Routine ObtenerConsultasYSugerencias();
    Routine ObtenerDetalleConsultasYSugerencias(int id, QString titulo);
    Routine MarcarVistoConsultaYSugerencia(int id);
    void PegarConsultasYSugerencias();
};
