#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/HoteleriaObject.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// The list panel of good practices: the coexistence tips (index 0) or the worker's warnings (index 1).
class ListaBuenasPracticasManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by good practices")
    STATE(bool, shown, false)
    /// The list shown: 0 tips, 1 warnings.
    STATE(int, index, 0)
    STATE(QString, tituloLista)
    STATE(QString, iconoView)
    /// The rows (see ElementoServicio).
    STATE(QVariantList, instancedPlantillas)

public:
    /// Good practices, which opens what a row names.
    class Hub {
    public:
        virtual ~Hub() = default;
        virtual void VerIframe(const QString& link) = 0;
        virtual void VerAdvertenciaDetalle(const QN::Hoteleria::Advertencia& adv) = 0;
        virtual void MarcarVisto(const QN::Hoteleria::MarcarVistoAdvertencia& visto) = 0;
    };

    ListaBuenasPracticasManager(HoteleriaHost* host, Hub* hub, QObject* parent = nullptr);

    QN::Hoteleria::Tips tips;
    QN::Hoteleria::Advertencias advertencias;

    /// Shows a list from the data held.
    Q_INVOKABLE void ActivarLista(int i);
    /// Shows a list after reloading its data.
    Q_INVOKABLE void RefrescarLista(int i);
    Q_INVOKABLE void Cerrar();
    /// A row's tap.
    Q_INVOKABLE void Tocar(int row);
    int GetAdvertenciasCount() const { return int(advertencias.advertencias.size()); }

    Routine ObtenerConvivencias();
    Routine ObtenerAdvertencias();

private:
    Routine RecargarAdvertencias();
    void LimpiarInstanciados();
    void Encabezado(int i);
    void InstanciarElementos(int i);
    HoteleriaHost* m_host;
    Hub* m_hub;
};
