#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/AdvertenciaViewer.h"
#include "logistics/lodging/CargadorIframeEnlace.h"
#include "logistics/lodging/HoteleriaObject.h"
#include "logistics/lodging/ListaBuenasPracticasManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// Good practices: the camp's coexistence tips and rules, opened in the browser, and the worker's warnings from
/// the camp staff, with their count, a mark while one has not been opened, and a detail.
class BuenasPracticas : public QObject, private ListaBuenasPracticasManager::Hub {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the lodging section")
    /// First, so that the panels below are given it.
    HoteleriaHost* m_host;

    STATE(QString, cantidadAdvertencias, QStringLiteral("0"))
    STATE(bool, iconoNuevaAdvertencia, false)
    OWNED(CargadorIframeEnlace, visorInformacion)
    OWNED(ListaBuenasPracticasManager, listaBuenasPracticas, m_host, this)
    OWNED(AdvertenciaViewer, advertenciaViewer)

public:
    explicit BuenasPracticas(HoteleriaHost* host = nullptr, QObject* parent = nullptr);

    QN::Hoteleria::Reglamento reglamento;
    QN::Hoteleria::VistosAdvertencias vistosAdvertencias;

    /// Opens the hub: the unopened-warnings check, the tips and the warnings, side by side.
    Q_INVOKABLE void Iniciar();
    Q_INVOKABLE void VerListaConvivencia();
    Q_INVOKABLE void VerListaAdvertencias();
    Q_INVOKABLE void VerReglamento();
    /// Opens a page in the device's browser.
    void VerIframe(const QString& link) override;
    void VerAdvertenciaDetalle(const QN::Hoteleria::Advertencia& adv) override;
    void MarcarVisto(const QN::Hoteleria::MarcarVistoAdvertencia& visto) override;

private:
    Routine CargarTipsYAdvertencias();
    Routine ObtenerVistos();
    Routine ObtenerReglamento();
    Routine MarcarVistoAdv(QN::Hoteleria::MarcarVistoAdvertencia marcarVisto);
};
