#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/HoteleriaObject.h"
#include "logistics/lodging/Selector.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HoteleriaHost;

/// Step 1 of a lodging request: the worker's name, phone and e-mail (with editors that save a new phone or
/// e-mail on the lodging server) and the shift, team, pavilion, floor, room, bed and closet, chosen in the
/// step's own selectors or in the location editor of the summary.
class NuevaSoliP1 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the wizard")
    STATE(QString, nombreUsuario)
    STATE(QString, telefonoUsuario)
    STATE(QString, correoUsuario)
    /// The editors: what is typed, and the label of the value saved.
    INPUT(QString, textoTelefono)
    INPUT(QString, textoCorreo)
    STATE(QString, telefonoEdicion)
    STATE(QString, correoEdicion)
    DERIVED(bool, botonEnviarTelefono, !textoTelefono->isEmpty())
    DERIVED(bool, botonEnviarCorreo, !textoCorreo->isEmpty())

    // The step's selectors.
    OWNED(Selector, iTurno)
    OWNED(Selector, iTeam)
    OWNED(Selector, iPabellon)
    OWNED(Selector, iPiso)
    OWNED(Selector, iHabitacion)
    OWNED(Selector, iUbicacionCama)
    OWNED(Selector, iUbicacionCloset)
    // The location editor's selectors, which are also the summary's own.
    OWNED(Selector, dTurno)
    OWNED(Selector, dTeam)
    OWNED(Selector, dPabellon)
    OWNED(Selector, dPiso)
    OWNED(Selector, dHabitacion)
    OWNED(Selector, dUbicacionCama)
    OWNED(Selector, dUbicacionCloset)

public:
    /// The request that step 1 fills in.
    class Wizard {
    public:
        virtual ~Wizard() = default;
        virtual QN::Hoteleria::GuardarNuevaSolicitud& Solicitud() = 0;
        /// The summary takes the request's place, or the e-mail or phone just saved.
        virtual void PasteData() = 0;
        virtual void PasteCorreo() = 0;
        virtual void PasteTelefono() = 0;
    };

    NuevaSoliP1(HoteleriaHost* host, Wizard* wizard, QObject* parent = nullptr);

    QN::Hoteleria::DatosUser datosUser;
    QN::Hoteleria::Turnos turnos;
    QN::Hoteleria::Teams teams;
    QN::Hoteleria::Pabellones pabellones;
    QN::Hoteleria::Pisos pisos;
    QN::Hoteleria::Habitaciones habitaciones;
    QN::Hoteleria::UbicacionCamas ubicacionCamas;
    QN::Hoteleria::UbicacionClosets ubicacionClosets;

    void IniciarParte1();
    /// The load chain of eight requests, one after the other.
    Routine CargarTodo();
    /// A new pavilion or floor in the step's selectors, or in the editor's.
    Routine CargarPisosYHabs();
    Routine CargaHabitacion();
    Routine CargarPisosYHabsPopUp();
    Routine CargaHabitacionPopUp();

    /// Step 1's continue control: a new request from the step's selectors, and the summary.
    Q_INVOKABLE void GuardarDatos();
    /// The location editor's save control: its choices go into the request being built.
    void GuardarDatosPopUp();
    Q_INVOKABLE void PegarDesdeEditores();
    Q_INVOKABLE void EnviarTelefono();
    Q_INVOKABLE void EnviarCorreo();

    void PegarTodo();

    /// The five ids of a choice: the last entry of the selected name wins; 0 when none matches.
    void IdsFrom(QN::Hoteleria::GuardarNuevaSolicitud& record, const Selector& turno, const Selector& team,
                 const Selector& habitacion, const Selector& cama, const Selector& closet) const;

private:
    Routine GetDataUsuario();
    Routine GetTurno();
    Routine GetTeam();
    Routine GetPabellon();
    Routine GetCama();
    Routine GetCloset();
    Routine GetPisos(int idPabellon);
    Routine GetHabitacion(int idPabellon, int piso);
    /// The floors and rooms of a pavilion, or the rooms of one floor, for the selectors of either place.
    Routine CargarPisosYHabsDe(int idPabellon);
    Routine CargaHabitacionDe(int idPabellon, int piso);
    Routine PostNewMailPhone(bool correo);
    int PabellonId(const Selector& selector) const;
    int FirstPiso() const;
    void PegarNombre();
    void PegarTelefono();
    void PegarCorreo();
    void PegarTurnos();
    void PegarTeams();
    void PegarPabellon();
    void PegarCamas();
    void PegarClosets();
    void PegarPisos();
    void PegarHabitaciones();
    static void InsertarDatosEnDropDown(Selector& step, Selector& editor, const QStringList& list);
    void Bind(Selector& pabellon, Selector& piso, bool popUp);
    HoteleriaHost* m_host;
    Wizard* m_wizard;
};
