#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/HoteleriaObject.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// The rating of finished lodging requests: one request at a time, its code, its services and one question per
/// criterion answered with helmets; the answers of a request are posted together.
class EvalueSolicitud : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the lodging section")
    /// The heading, in the app's markup.
    STATE(QString, titular)
    /// The code of the request shown, as the heading draws it.
    STATE(QString, codigo)
    /// The service lines.
    STATE(QStringList, detalles)
    /// The questions: {titulo, subtitulo, valor}.
    STATE(QVariantList, preguntas)
    STATE(bool, evaluacionExito, false)
    STATE(bool, evaluacionFallo, false)
    /// Bumped each time the content goes back to its top.
    STATE(int, scrollTop, 0)

public:
    static constexpr int Cascos = 5;

    explicit EvalueSolicitud(HoteleriaHost* host = nullptr, QObject* parent = nullptr);

    QList<QN::Hoteleria::Solicitud> queue;
    const int evaluacionActual = 0;
    QN::Hoteleria::GuardarSolicitudData encuestaDataRespondida;

    void Iniciar(const QN::Hoteleria::Solicitudes& soli);
    /// A helmet's tap: question `pregunta` gets the rating `valor` (the helmet's position from 1).
    Q_INVOKABLE void CascoClickeado(int pregunta, int valor);
    Q_INVOKABLE void PrepararRespuesta();
    Q_INVOKABLE void VerificarSiQuedanEvaluaciones();
    Q_INVOKABLE void CerrarFallo();

    /// The heading for a request code.
    static QString SetearNSolicitud(const QString& solistring);

private:
    void LimpiarTodo();
    void LimpiarQueue();
    void LimpiarDetalles();
    void LimpiarPreguntas();
    void CrearEvaluacion(const QN::Hoteleria::Solicitudes& soli);
    void InstanciarEvaluacion(int index);
    void InstanciarDetalles(const QN::Hoteleria::CategoriaServicio& catServicio);
    void InstanciarPreguntas(const QN::Hoteleria::Solicitud& solicitud);
    Routine ResponderEncuesta();
    bool m_sending = false;
    HoteleriaHost* m_host;
};
