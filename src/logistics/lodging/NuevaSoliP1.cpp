/*
 * Loads the choices for the first step of a lodging request, fills the selectors and turns the
 * chosen texts back into ids for the wizard's record. Each choice has two selectors, one in the
 * step and one in its editor, and both are filled from the same held list. Picking a pavilion
 * reloads floors and rooms, and picking a floor reloads rooms. The ids are found by matching names
 * in the held lists, so a selector's text has to come from the list currently held. Phone and mail
 * are posted separately, and their labels change only after the server accepts them.
 */
#include "logistics/lodging/NuevaSoliP1.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "logistics/lodging/HoteleriaHost.h"

#include <QLoggingCategory>

VELUNDA_LOG_CATEGORY(lcNuevaSoli1, "logistics.hoteleria.paso1")

using namespace QN::Hoteleria;

namespace {

/// Posts a form to a lodging route and reads the reply into `list` when it is good; logs either way.
template <class T>
Routine Fetch(QObject* owner, int route, Form form, T* list, const char* good, const char* bad)
{
    // The form is taken by value, so the routine keeps its own copy across the await. The list is
    // only a pointer and must outlive the call; here the callers pass members of the owner.
    Q_UNUSED(owner) // the routine belongs to it, and ends with it
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(route), form.encoded());
    std::optional<T> read;
    if (reply.ok())
        read = Json::Read<T>(reply.body);
    // A failed call or an unreadable body leaves the list as it was, and callers get no sign of
    // it, so they go on with whatever the list holds.
    if (!read) {
        qCDebug(lcNuevaSoli1).noquote() << QString::fromLatin1(bad) + reply.errorText;
        co_return;
    }
    Log::Reply(lcNuevaSoli1, QString::fromLatin1(good), reply.body);
    *list = *read;
}

} // namespace

NuevaSoliP1::NuevaSoliP1(HoteleriaHost* host, Wizard* wizard, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_wizard(wizard)
{
    // The step's selectors and the editor's get the same wiring; the flag only decides which pair
    // the handlers read from.
    Bind(iPabellon, iPiso, false);
    Bind(dPabellon, dPiso, true);
}

void NuevaSoliP1::Bind(Selector& pabellon, Selector& piso, bool popUp)
{
    // The flag is captured by value because the handler runs long after Bind has returned.
    connect(&pabellon, &Selector::picked, this, [this, popUp] {
        if (popUp)
            CargarPisosYHabsPopUp();
        else
            CargarPisosYHabs();
    });
    connect(&piso, &Selector::picked, this, [this, popUp] {
        if (popUp)
            CargaHabitacionPopUp();
        else
            CargaHabitacion();
    });
}

void NuevaSoliP1::IniciarParte1()
{
    CargarTodo();
}

// Loads everything under a single overlay, one call at a time. The pavilions must come before the
// floors and the floors before the rooms, since each request needs an id or number from the
// previous reply. The selectors are filled at the end, once all the lists have been tried.
Routine NuevaSoliP1::CargarTodo()
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    co_await GetDataUsuario();
    co_await GetTurno();
    co_await GetTeam();
    co_await GetPabellon();
    // The floors and rooms shown first are those of the pavilion and floor that the selectors show first.
    const int idPabellon = pabellones.pabellones.isEmpty() ? 1 : pabellones.pabellones.first().id_pabellon;
    co_await GetPisos(idPabellon);
    co_await GetHabitacion(idPabellon, FirstPiso());
    co_await GetCama();
    co_await GetCloset();
    PegarTodo();
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

Routine NuevaSoliP1::GetDataUsuario()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    co_await Fetch(this, 7, form, &datosUser, "hay usuario ", "error usuario ");
}

Routine NuevaSoliP1::GetTurno()
{
    const Form form{{"id_usuario", ProfileManager::GetID()}};
    co_await Fetch(this, 0, form, &turnos, "hay turno ", "error turno ");
}

Routine NuevaSoliP1::GetTeam()
{
    // The teams are those of the profile's shift, whatever shift the selector shows.
    const Form form{{"id_turno", ProfileManager::GetTurno()}};
    co_await Fetch(this, 1, form, &teams, "hay team ", "error team ");
}

Routine NuevaSoliP1::GetPabellon()
{
    co_await Fetch(this, 5, Form(), &pabellones, "hay pabellon ", "error pabellon ");
}

Routine NuevaSoliP1::GetCama()
{
    co_await Fetch(this, 2, Form(), &ubicacionCamas, "hay cama ", "error cama ");
}

Routine NuevaSoliP1::GetCloset()
{
    co_await Fetch(this, 3, Form(), &ubicacionClosets, "hay closet ", "error closet ");
}

Routine NuevaSoliP1::GetPisos(int idPabellon)
{
    const Form form{{"id_pabellon", idPabellon}};
    co_await Fetch(this, 19, form, &pisos, "hay pisos ", "error pisos ");
}

Routine NuevaSoliP1::GetHabitacion(int idPabellon, int piso)
{
    const Form form{{"id_pabellon", idPabellon}, {"piso", piso}};
    co_await Fetch(this, 6, form, &habitaciones, "hay habitacion ", "error habitacion ");
}

// Gives the floor number of the first entry, not its position: for floors 2, 3 and 4 the result is
// 2. Without floors it falls back to 1.
int NuevaSoliP1::FirstPiso() const
{
    return pisos.piso.isEmpty() ? 1 : pisos.piso.first().piso;
}

// Finds the id behind the selector's text. No match gives 0, and if two pavilions share a name the
// later one wins.
int NuevaSoliP1::PabellonId(const Selector& selector) const
{
    const QString name = selector.Text();
    int id = 0;
    for (const Pabellon& p : pabellones.pabellones)
        if (p.nombre_pabellon == name)
            id = p.id_pabellon;
    return id;
}

Routine NuevaSoliP1::CargarPisosYHabs()
{
    co_await CargarPisosYHabsDe(PabellonId(iPabellon));
}

Routine NuevaSoliP1::CargaHabitacion()
{
    // The floor selector holds numbers written as text by PegarPisos, so they are read back here:
    // "3" gives 3, and text that is not a number gives 0.
    co_await CargaHabitacionDe(PabellonId(iPabellon), iPiso.Text().trimmed().toInt());
}

Routine NuevaSoliP1::CargarPisosYHabsPopUp()
{
    co_await CargarPisosYHabsDe(PabellonId(dPabellon));
}

Routine NuevaSoliP1::CargaHabitacionPopUp()
{
    co_await CargaHabitacionDe(PabellonId(dPabellon), dPiso.Text().trimmed().toInt());
}

// Shared by the step and the editor. A new pavilion makes the old floors and rooms meaningless, so
// both are reloaded, the rooms for the first floor of the new list. Both sets of selectors are
// refilled, whichever one was picked.
Routine NuevaSoliP1::CargarPisosYHabsDe(int idPabellon)
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    co_await GetPisos(idPabellon);
    co_await GetHabitacion(idPabellon, FirstPiso());
    PegarPisos();
    PegarHabitaciones();
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
}

// The floors stay as they are, since only the rooms depend on the floor picked.
Routine NuevaSoliP1::CargaHabitacionDe(int idPabellon, int piso)
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    co_await GetHabitacion(idPabellon, piso);
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
    PegarHabitaciones();
}

// Filling.

void NuevaSoliP1::InsertarDatosEnDropDown(Selector& step, Selector& editor, const QStringList& list)
{
    step.Fill(list);
    editor.Fill(list);
}

// Copies the held lists and the profile's contact data into the selectors and labels. It makes no
// calls, so it has to run after the loads.
void NuevaSoliP1::PegarTodo()
{
    PegarNombre();
    PegarTelefono();
    PegarCorreo();
    PegarTurnos();
    PegarTeams();
    PegarPabellon();
    PegarPisos();
    PegarHabitaciones();
    PegarCamas();
    PegarClosets();
    PegarTelefono();
    PegarCorreo();
}

void NuevaSoliP1::PegarTurnos()
{
    QStringList names;
    for (const Turno& t : turnos.turnos)
        names << t.nombre_turno;
    InsertarDatosEnDropDown(iTurno, dTurno, names);
}

void NuevaSoliP1::PegarTeams()
{
    QStringList names;
    for (const Team& t : teams.teams)
        names << t.nombre_team;
    InsertarDatosEnDropDown(iTeam, dTeam, names);
}

void NuevaSoliP1::PegarPabellon()
{
    QStringList names;
    for (const Pabellon& p : pabellones.pabellones)
        names << p.nombre_pabellon;
    InsertarDatosEnDropDown(iPabellon, dPabellon, names);
}

void NuevaSoliP1::PegarCamas()
{
    QStringList names;
    for (const Cama& c : ubicacionCamas.ubicacion)
        names << c.ubicacion;
    InsertarDatosEnDropDown(iUbicacionCama, dUbicacionCama, names);
}

void NuevaSoliP1::PegarClosets()
{
    QStringList names;
    for (const Closet& c : ubicacionClosets.ubicacion)
        names << c.ubicacion;
    InsertarDatosEnDropDown(iUbicacionCloset, dUbicacionCloset, names);
}

void NuevaSoliP1::PegarPisos()
{
    QStringList names;
    for (const Piso& p : pisos.piso)
        names << QString::number(p.piso);
    // Written as plain numbers because CargaHabitacion and CargaHabitacionPopUp parse this text
    // back into the floor they request.
    InsertarDatosEnDropDown(iPiso, dPiso, names);
}

void NuevaSoliP1::PegarHabitaciones()
{
    QStringList names;
    for (const Habitacion& h : habitaciones.habitaciones)
        names << h.nombre_habitacion;
    InsertarDatosEnDropDown(iHabitacion, dHabitacion, names);
}

void NuevaSoliP1::PegarNombre()
{
    // Without a profile a fixed placeholder is shown, as for the phone and the mail below.
    nombreUsuario = ProfileManager::CheckIfProfileExist() ? ProfileManager::GetFullName() : u"MiNombre"_qs;
}

void NuevaSoliP1::PegarTelefono()
{
    const QString phone = ProfileManager::CheckIfProfileExist() ? ProfileManager::GetPhone() : u"1111111"_qs;
    // The label and the input start from the same text, so editing begins with the value on
    // display.
    telefonoUsuario = phone;
    textoTelefono = phone;
}

void NuevaSoliP1::PegarCorreo()
{
    const QString mail = ProfileManager::CheckIfProfileExist() ? ProfileManager::GetMail() : u"MiCorreo"_qs;
    correoUsuario = mail;
    textoCorreo = mail;
}

void NuevaSoliP1::PegarDesdeEditores()
{
    PegarTelefono();
    PegarCorreo();
}

// Texts to ids.

void NuevaSoliP1::IdsFrom(GuardarNuevaSolicitud& record, const Selector& turno, const Selector& team,
                          const Selector& habitacion, const Selector& cama, const Selector& closet) const
{
    // Each id is set to 0 before its search, because the record may be the wizard's own with ids
    // from an earlier choice; a text without a match then ends as 0 instead of keeping the old id.
    // For example, with teams A (4) and B (7), the text "B" gives 7 and an empty selector gives 0,
    // unless a team has an empty name.
    record.id_usuario = ProfileManager::GetID();
    record.id_turno = 0;
    for (const Turno& t : turnos.turnos)
        if (t.nombre_turno == turno.Text())
            record.id_turno = t.id_turno;
    record.id_team = 0;
    for (const Team& t : teams.teams)
        if (t.nombre_team == team.Text())
            record.id_team = t.id_team;
    // Only the rooms last loaded are searched, which are those of one pavilion and floor.
    record.id_habitacion = 0;
    for (const Habitacion& h : habitaciones.habitaciones)
        if (h.nombre_habitacion == habitacion.Text())
            record.id_habitacion = h.id_habitacion;
    record.id_cama = 0;
    for (const Cama& c : ubicacionCamas.ubicacion)
        if (c.ubicacion == cama.Text())
            record.id_cama = c.id_cama;
    record.id_closet = 0;
    for (const Closet& c : ubicacionClosets.ubicacion)
        if (c.ubicacion == closet.Text())
            record.id_closet = c.id_closet;
}

void NuevaSoliP1::GuardarDatos()
{
    if (!m_wizard)
        return;
    GuardarNuevaSolicitud record;
    IdsFrom(record, iTurno, iTeam, iHabitacion, iUbicacionCama, iUbicacionCloset);
    // The whole record is replaced, so anything the wizard had in it is reset. It must be stored
    // before PasteData, which is called for the wizard to use it.
    m_wizard->Solicitud() = record;
    m_wizard->PasteData();
}

void NuevaSoliP1::GuardarDatosPopUp()
{
    if (!m_wizard)
        return;
    // Writes into the wizard's existing record: the user and the five chosen ids change, and its
    // other fields stay as they are.
    IdsFrom(m_wizard->Solicitud(), dTurno, dTeam, dHabitacion, dUbicacionCama, dUbicacionCloset);
}

// Contact editors.

void NuevaSoliP1::EnviarTelefono()
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    PostNewMailPhone(false);
}

void NuevaSoliP1::EnviarCorreo()
{
    if (HoteleriaHost* root = m_host)
        root->CargandoModulo();
    PostNewMailPhone(true);
}

// Posts mail and phone together, whichever of them is being edited. The flag matters only after
// success, when it picks the label to update and the wizard call to make.
Routine NuevaSoliP1::PostNewMailPhone(bool correo)
{
    // Both texts are copied before the await, so the labels later show what was sent even if the
    // inputs change meanwhile.
    const QString newMail = *textoCorreo;
    const QString newPhone = *textoTelefono;
    GuardarCorreoTelefono body;
    body.id_usuario = ProfileManager::GetID();
    body.correo = newMail;
    body.telefono = newPhone;
    const Form form{{"datos", QString::fromUtf8(Json::Write(body))}};
    const Reply reply = co_await Http::Post(PhpManager::GetHoteleriaWebService(20), form.encoded());
    // The overlay was raised by EnviarTelefono or EnviarCorreo and comes down before the outcome
    // is checked, so a failure cannot leave it up.
    if (HoteleriaHost* root = m_host)
        root->CargaModuloFinalizada();
    if (!reply.ok()) {
        // Nothing was saved: the labels keep the value that is on the server, and the input keeps what was typed.
        qCDebug(lcNuevaSoli1).noquote() << "error mail " + reply.errorText;
        HoteleriaHost::Warn(HoteleriaHost::ErrorText);
        co_return;
    }
    Log::Reply(lcNuevaSoli1, u"hay mail ", reply.body);
    if (correo) {
        correoUsuario = newMail;
        correoEdicion = newMail;
        // The wizard is optional; without one, only this step's own texts are updated.
        if (m_wizard)
            m_wizard->PasteCorreo();
    } else {
        telefonoUsuario = newPhone;
        telefonoEdicion = newPhone;
        if (m_wizard)
            m_wizard->PasteTelefono();
    }
}
