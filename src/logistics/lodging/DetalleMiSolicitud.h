#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/ChatViewer.h"
#include "logistics/lodging/HoteleriaObject.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// The detail of one of the worker's lodging requests: its information tab (code, state, category, services,
/// detail, date and photos) and its messages tab, the thread with the camp staff in which he can write.
class DetalleMiSolicitud : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by my requests")
    STATE(bool, shown, false)
    /// 0 the information tab, 1 the messages tab.
    STATE(int, tab, 0)
    STATE(bool, iconoMensajeNuevo, false)
    STATE(QString, titulo)
    STATE(QString, estado)
    STATE(QString, servicioNombre)
    STATE(QString, servicioPuntos)
    /// The same services as plain names, for the list drawn.
    STATE(QStringList, puntosLista)
    STATE(QString, servicioDetalle)
    STATE(QString, servicioFecha)
    /// The photo frames shown, and the pictures that have arrived (a null image while one is on its way).
    STATE(int, fotosShown, 0)
    STATE(QVariantList, imagenes)
    OWNED(ChatViewer, elChats)
    INPUT(QString, input)
    STATE(bool, enviarBtn, true)
    /// The request shown was read: messages may be written to it.
    STATE(bool, canWrite, false)

public:
    static constexpr int PhotoSlots = 3;

    explicit DetalleMiSolicitud(HoteleriaHost* host = nullptr, QObject* parent = nullptr);

    QN::Hoteleria::Solicitud solicitud;

    /// Opens the panel for one request, active or finished.
    void AbrirSolicitud(int id_solicitud, bool activa);
    Q_INVOKABLE void Cerrar();
    /// The messages tab: showing it marks the thread seen.
    Q_INVOKABLE void MostrarTab(int index);
    Q_INVOKABLE void EnviarComentario();
    Q_INVOKABLE void MarcarMensajeVisto();

private:
    Routine ObtenerSolicitudDetalleActiva(int idsoli);
    Routine ObtenerSolicitudDetalleFinalizada(int idsoli);
    Routine Obtener(int idsoli, bool activa);
    Routine CargarImagen(int index, QString url);
    Routine ComentarChat(int idsolicitud, QString mensaje);
    Routine PostVisto(QN::Hoteleria::MarcarVistoMSJ visto);
    void PegarTodo();
    void SetearTitulo();
    void PegarServicioDetalles();
    void PegarServicioFecha();
    void PegarServicioNombre();
    void PegarServicioPuntos();
    void PegarImagenes();
    void PegarChat();

    /// Bumped by every opening: photos of an earlier opening arrive into nothing.
    int m_generation = 0;
    HoteleriaHost* m_host;
};
