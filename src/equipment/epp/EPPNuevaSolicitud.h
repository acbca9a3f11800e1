#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPSelect.h"
#include "equipment/epp/eppCantidadSeleccionadaNuevaSolicitud.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class EPPHost;

/// The worker's request for himself in three steps: the EPPs of his area's catalogue (one by one, all at once or
/// by template), size and quantity per EPP within its limit and the stock, and the review; it sends the request
/// for the section. It also carries the worker's size profile and its panel, which comes before the catalogue
/// while a size is missing.
class EPPNuevaSolicitud : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the equipment section")
    /// The step shown: 1 the catalogue, 2 sizes and quantities, 3 the review.
    STATE(int, paso, 1)
    /// Step 1: rows {idEpp, nombre, detalle, elegido}.
    STATE(QVariantList, eppRows)
    STATE(bool, todosEppSeleccionados, false)
    /// Next of step 1 and of step 2.
    STATE(bool, siguientePaso, false)
    STATE(bool, eppsSelected, false)
    /// The catalogue has been received (an empty one shows its own notice).
    STATE(bool, catalogoListo, false)
    /// Step 2: rows {nombre, conTalla, talla, cantidad, sube, baja, tallaSiguiente, tallaAnterior, resto}.
    STATE(QVariantList, cantidadRows)
    /// Step 3: rows {nombre, talla, cantidad, ultima}.
    STATE(QVariantList, reviewRows)
    /// The template picker and the name of the template applied ("" for none).
    STATE(bool, panelTemplates, false)
    STATE(QString, plantillaAplicada)
    /// The size panel: rows {titulo, talla, sube, baja}, and its accept button.
    STATE(QVariantList, tallaRows)
    STATE(bool, tallasSelected, true)

public:
    explicit EPPNuevaSolicitud(EPPHost* host = nullptr, QObject* parent = nullptr);
    ~EPPNuevaSolicitud() override;

    // The size profile.
    EPPObject::ListaEPPByUser listaTallas;
    EPPObject::ListaEPPBasicSizes tallasBasicas;
    QList<EPPObject::EPPsByUserSelect> selectTallas;
    EPPObject::EPPSizes sizesEPP;
    /// The request for the sizes each EPP comes in has ended, answered or not.
    bool tallasBasicasLeidas = false;

    // The request.
    EPPObject::ListaEPPDisponibles eppDisponibles;
    EPPObject::SolicitudEPPIndividual newEPPEnviar;
    QList<EPPSelect> eppList;
    QStringList idsEPP;
    QList<eppCantidadSeleccionadaNuevaSolicitud> eppListSelect;
    QList<EPPObject::EPPStock> stock;
    bool plantillaSelected = false;

    /// Loads the worker's sizes and then the sizes each EPP comes in.
    Routine Buscar();
    /// Whether opening the request must show the size panel first.
    bool FaltanTallas() const;
    /// The catalogue of the worker's area; `callBack` runs when the request ends, with whether it was shown.
    Routine RecibirListaEppFromServer(std::function<void(bool)> callBack);
    void LimpiarTodo();
    Q_INVOKABLE void SeleccionarNewEPPS(const QString& idEpp);
    Q_INVOKABLE void SeleccionarTodosLosEPPS();
    Q_INVOKABLE void OpenPanelTemplates(bool open) { panelTemplates = open; }
    Q_INVOKABLE void OpenPanel(bool open) { OpenPanelTemplates(open); }
    Routine GetTemplatesEPP(int idTemp);
    void TemplateSelected(bool open);
    Q_INVOKABLE void SiguientePaso(int paso);

    // Step 2 by row.
    Q_INVOKABLE void Increase(int row);
    Q_INVOKABLE void Decrease(int row);
    Q_INVOKABLE void IncreaseTalla(int row);
    Q_INVOKABLE void DecreaseTalla(int row);
    void RevisarEPPS(int idEPP, int cantidad, int talla, const QString& nameEpp, const QString& nameTalla,
                     const QList<EPPObject::StockEPPSTmp>& st);

    // The size panel by row.
    Q_INVOKABLE void TallaSiguiente(int row);
    Q_INVOKABLE void TallaAnterior(int row);
    Q_INVOKABLE void Send();
    void SetDataTallasForSend(const EPPObject::SizesUser& talla, int idEpp);
    void SetTallasOpen();

    /// Sends the request; `callBack` gets whether it was accepted and the reply.
    using Outcome = std::function<void(bool, std::optional<EPPObject::ServerReader>)>;
    void ConfirmarYEnviarSolicitud(Outcome callBack) { EnviarSolicitud(std::move(callBack)); }

private:
    struct SizeRow {
        EPPObject::EPPsByUserSelect model;
        int cantidadActual = 0;
    };

    void SetTallas();
    void VisualizarEppDisponiblesEnQuant();
    void SetEPPS();
    void VerEPPSeleccionados();
    void ShowCatalogue();
    void ShowCantidades();
    void ShowTallaRows();
    void StepTalla(int row, int by);
    void Row(int row, void (eppCantidadSeleccionadaNuevaSolicitud::*step)());
    eppCantidadSeleccionadaNuevaSolicitud MakeRow();
    Routine EnviarSolicitud(Outcome callBack);
    Routine SendTallas();

    QList<SizeRow> m_tallaRows;
    EPPHost* m_host;
};
