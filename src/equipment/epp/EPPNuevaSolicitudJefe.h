#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/epp/EPPCalzado.h"
#include "equipment/epp/EPPJefeObject.h"
#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPSeleccionJefe.h"
#include "equipment/epp/EPPUSER.h"
#include "equipment/epp/EPPs.h"
#include "equipment/epp/EPPsSelect.h"
#include "equipment/epp/eppCantidadSeleciconada.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class EPPHost;
class EPPManager;

/// The supervisor's request for several workers of his area, in four stages with a step back from each: the
/// workers, the EPPs of the area's catalogue (one by one, all, or by template), sizes and quantities worker by
/// worker over one shared stock (or for all at once), and the totals to send. It also repeats his last request.
class EPPNuevaSolicitudJefe : public QObject, public EPPSeleccionJefe {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the equipment section")
    /// The stage being worked on, 1 to 4, and the stage panel shown (they differ only after the notice that
    /// going back to the workers loses the data).
    STATE(int, paso, 1)
    STATE(int, etapa, 1)
    /// 1 a new request, 2 a repeat of the last one.
    STATE(int, typeSolicitud, 1)

    // Stage 1: rows {id, nombre, cargo, foto, elegido}.
    STATE(QVariantList, trabajadorRows)
    STATE(bool, trabajadoresListos, false)
    STATE(bool, btnTodos, false)
    STATE(int, contadorTrabajadoresSeleccionados, 0)
    /// Next of stage 1 in its active colours; it can be pressed either way.
    STATE(bool, siguienteTrabajadorActivo, false)

    // Stage 2: rows {idEpp, nombre, detalle, elegido}.
    STATE(QVariantList, eppRows)
    STATE(bool, catalogoListo, false)
    STATE(bool, btnEPPTodos, false)
    STATE(int, contadorEPPsSeleccionados, 0)
    STATE(bool, siguienteEppActivo, false)
    /// The template button, the template picker and the mark of an applied template.
    STATE(bool, plantillaS, false)
    STATE(bool, panelTemplates, false)
    STATE(bool, plantillaSelect, false)
    STATE(QString, plantillaNombre)

    // Stage 3: rows {id, nombre, foto, check, completo}.
    STATE(QVariantList, userRows)
    STATE(bool, btnSeleccionados, false)

    // Stage 4: rows {nombre, talla, cantidad, ultima}.
    STATE(QVariantList, reviewRows)
    STATE(int, totalUnidades, 0)

    // Notices.
    STATE(bool, panelAviso, false)
    STATE(bool, openAlertaDataAnterior, false)
    STATE(bool, openAlertaFaltanEPPS, false)

    OWNED(EPPs, panelEpps, this)
    OWNED(EPPsSelect, refAutorelleno, this)
    /// The older footwear panel, which no stage of the wizard opens.
    OWNED(EPPCalzado, veloCalzado)

public:
    explicit EPPNuevaSolicitudJefe(EPPHost* host = nullptr, QObject* parent = nullptr);
    ~EPPNuevaSolicitudJefe() override;

    /// Where the last request and the templates are held; the section's, unless a test gives its own.
    QPointer<EPPManager> eppsRef;

    bool firstON = false;
    bool init = false;
    bool firstOnPlantilla = false;
    bool guardaCache = false;
    bool todosSeleccionados = false;
    bool todosEppSeleccionados = false;

    QStringList idsTemporalesUser;
    QList<EPPObject::ListEPP> listaEPPCantidad;
    QStringList idsTemporalesEPP;
    QList<EPPUSER> usersEPPs;
    EPPObject::EnviarEPPyTrabajadoresNew envioTyEppNew;
    /// Rows of the older quantity widget; the wizard only empties them.
    QList<eppCantidadSeleciconada> listado_epp2;

    // Stages 1 and 2.
    Q_INVOKABLE void OpenSolicitud();
    /// The last-request notice's choice: 1 a new request, 2 its repeat.
    Q_INVOKABLE void ContinuarAlerta(int type);
    Q_INVOKABLE void CerrarAlertaDataAnterior() { openAlertaDataAnterior = false; }
    Q_INVOKABLE void NuevoBuscarTrabajador(int type);
    Q_INVOKABLE void SeleccionarTrabajadores(int trabajadorID, bool add);
    Q_INVOKABLE void SeleccionarTodosLosTrabajadores();
    Q_INVOKABLE void Paso2();
    Q_INVOKABLE void SeleccionarNewEPPS(const QString& eppId) override;
    Q_INVOKABLE void SeleccionarTodosLosEPPS();
    Q_INVOKABLE void SiguientePaso(int index);
    Q_INVOKABLE void AbrirMenu(int i);
    bool VerificarPaso();
    void LimpiarTodo();
    Q_INVOKABLE void OpenPanelAviso(bool open) { panelAviso = open; }
    /// The notice's accept: stage 1 again, with its cards.
    Q_INVOKABLE void AceptarAviso();
    void AceptarPerderDatos();
    Q_INVOKABLE void SetearCache(bool param) { guardaCache = param; }
    void ColorearBotonSiguiente(bool t) { siguienteTrabajadorActivo = t; }
    void ColorearBotonEPP(bool t) { siguienteEppActivo = t; }

    // Stage 3.
    void VisualizarUSERSEPP();
    Q_INVOKABLE void TallaEPP(const QString& id);
    void SetEppForSend(const EPPs& epps) override;
    void AddEPPS(const EPPsSelect& epps) override;
    void UsuarioConfirmado(int idUser) override;
    int TipoSolicitud() const override { return *typeSolicitud; }
    bool BotonSeleccionados() const override { return *btnSeleccionados; }
    void ActivarBotonSeleccionados() override { btnSeleccionados = true; }
    void CantidadCambiada() override;
    Q_INVOKABLE void CerrarAlertaFaltanEPPS() { openAlertaFaltanEPPS = false; }

    // Templates.
    Q_INVOKABLE void OpenPanelTemplates(bool open);
    void TemplateSelected(bool open);
    Routine GetTemplatesEPP(int idTemp);
    void TransformarTemplatesEnEPPS(const EPPObject::EppsTemplates& eppsTemplates);

    // Stage 4 and the send.
    void VerEPPSeleccionadosNew();
    void VerEPPSeleccionados();
    void SetFullInfoForSend();
    using Outcome = std::function<void(bool, std::optional<EPPObject::ServerReader>)>;
    void ConfirmarYEnviarSolicitud(Outcome callBack);

    void ShowUsers();

private:
    Routine RecibirNuevaShortListaTrabajadoresFromServer();
    Routine RecibirNuevaListaEppFromServer();
    Routine CheckHaveTallaEPP(QString id);
    Routine EnviarSolicitud2(Outcome callBack);
    void VisualizarNuevosTrabajadores();
    void VisualizarEppDisponiblesEnQuant();
    void BuscarFrecuenciaEPP();
    void BuscarFrecuencia(const QList<int>& idsUser, const QStringList& idsEpps);
    void Totales();
    void ShowCards();
    void ShowCatalogue();
    void ShowReview();
    void DestruirTarjetas();
    const EPPObject::Solicitudes& LastSolicitud() const;
    bool HayPlantillas() const;
    void Loading(bool on);
    void Warn(const QString& text);
    EPPHost* m_host;
};
