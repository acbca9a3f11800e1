/*
 * Runs the roster screen as a chain of routines: GetTurnos fetches the shifts,
 * ObtenerCalendarioFromServer fetches their months one shift after another, and LoadElements turns
 * the chosen shift into strips that MostrarMeses hands to the view. LosTurnos keeps what came, so
 * choosing another shift later needs no request. OnStarted switches to landscape and the black
 * background, and Restore undoes both when the section goes.
 */
#include "people/roster/CalendarioTurnosManager.h"

#include "core/net/PhpManager.h"
#include "core/sections/MarginsManager.h"
#include "core/sections/SceneLoader.h"
#include "device/Device.h"
#include "engine/Clock.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "people/common/PeopleLog.h"
#include "people/roster/MesViewer.h"

using namespace CalendarioTurnos;

CalendarioTurnosManager::CalendarioTurnosManager(QQuickItem* parent)
    : SectionBase(parent)
{
}

CalendarioTurnosManager::~CalendarioTurnosManager()
{
    Restore();
}

void CalendarioTurnosManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void CalendarioTurnosManager::OnStarted()
{
    // Not the base start: the roster is shown where it is, at once.
    loading = GenericLoading::instance;
    baseX = 0;
    if (SceneLoader::instance)
        SceneLoader::instance->EnableLoading(false);
    titleYear = QString::number(Clock::Now().date().year());
    CargandoModulo();
    Device::orientation()->lockLandscape(true);
    blackbackground = true;
    MarginsManager::ActivateBlackBars(false);
    GetTurnos();
}

void CalendarioTurnosManager::OnDeactivated()
{
    Restore();
    SectionBase::OnDeactivated();
}

void CalendarioTurnosManager::ForceCloseAllPanels()
{
    Restore();
}

void CalendarioTurnosManager::Restore()
{
    // Several ways out can follow each other, such as backToMain and then the destructor. The
    // first call acts and the rest do nothing, so a late one cannot undo the orientation or bars
    // that another section has set since.
    if (m_restored)
        return;
    m_restored = true;
    MarginsManager::ActivateBlackBars(true);
    Device::orientation()->lockLandscape(false);
    blackbackground = false;
    if (loading)
        loading->EnableLoading(false);
}

void CalendarioTurnosManager::backToMain()
{
    Restore();
    ExitSection(true, true);
}

void CalendarioTurnosManager::CargandoModulo()
{
    qCDebug(lcPeople) << "cargando modulo";
    if (loading)
        loading->EnableLoading(true);
    coverShown = true;
}

void CalendarioTurnosManager::CargaModuloFinalizada()
{
    qCDebug(lcPeople) << "carga finalizada";
    if (loading)
        loading->EnableLoading(false);
    coverShown = false;
}

Routine CalendarioTurnosManager::GetTurnos()
{
    const Reply reply = co_await Http::Post(PhpManager::GetCalendarioTurnos(0), QByteArrayLiteral("cualquiercosa"));
    Log::Reply(lcPeople, u"turnos: ", reply.body);
    const auto turnos = reply.failed() ? std::nullopt : Json::Read<ReceptorDeTurnos>(reply.text());
    if (!turnos || turnos->turnos.isEmpty()) {
        // Nothing to draw: the cover goes, the back button stays usable.
        CargaModuloFinalizada();
        co_return;
    }
    LosTurnos = *turnos;
    SetButtonsAvailables();
    ObtenerCalendarioFromServer();
}

void CalendarioTurnosManager::SetButtonsAvailables()
{
    QVariantList botones;
    // A name "AB" gives "A" and "B"; a name of one letter leaves `segunda` empty.
    for (const CalendarioTurno& turno : LosTurnos.turnos)
        botones << QVariantMap{{u"primera"_qs, turno.nombre.left(1)}, {u"segunda"_qs, turno.nombre.mid(1, 1)}};
    botonesTurno = botones;
}

Routine CalendarioTurnosManager::ObtenerCalendarioFromServer()
{
    const int count = static_cast<int>(LosTurnos.turnos.size());
    for (int i = 0; i < count; ++i) {
        // The shift is asked for by its place in the list, counted from 1: the first entry posts
        // id_turno 1.
        const Form form{{"id_turno", i + 1}};
        const Reply reply = co_await Http::Post(PhpManager::GetCalendarioTurnos(1), form.encoded());
        Log::Reply(lcPeople, u"calendario: ", reply.body);
        const auto calendario = reply.failed() ? std::nullopt : Json::Read<CalendarioTurno>(reply.text());
        // Written through the index once the reply is here; a failed reply leaves this shift's
        // months as they were and the loop goes on.
        if (calendario)
            LosTurnos.turnos[i].calendario = calendario->calendario;
    }
    // Also after a failed last shift: what arrived is shown and the cover goes.
    DesplegarCalendarioTurnos(0);
}

void CalendarioTurnosManager::DesplegarCalendarioTurnos(int turno)
{
    if (turno < 0 || turno >= LosTurnos.turnos.size())
        return;
    LoadElements(turno);
}

Routine CalendarioTurnosManager::LoadElements(int turno)
{
    CargandoModulo();
    // The strips change half a second after the cover is up, and it stays half a second more while
    // MostrarMeses adds them: twelve months need twelve frames, about 0.2 s at 60 frames a second.
    co_await Wait(0.5s);
    selectedTurno = turno;
    InstanciarCalendario(turno);
    scrollReset = *scrollReset + 1;
    co_await Wait(0.5s);
    CargaModuloFinalizada();
}

void CalendarioTurnosManager::InstanciarCalendario(int turno)
{
    QVariantList meses;
    for (const MesTurno& mes : LosTurnos.turnos[turno].calendario) {
        MesViewer viewer;
        viewer.InstanciarDias(mes);
        meses << viewer.ToMap();
    }
    mesesInstanced = meses;
    delete m_mostrando; // a shift chosen while the last one was still coming in
    // Stands for this one reveal. Deleting the previous object nulls the pointer its routine
    // holds, which stops that routine from adding its strips among the new ones.
    m_mostrando = new QObject(this);
    MostrarMeses();
}

Routine CalendarioTurnosManager::MostrarMeses()
{
    // A copy of its own, because m_mostrando already points to the next reveal when this one is
    // overtaken.
    QPointer<QObject> owner = m_mostrando;
    meses.Clear();
    // Also a copy: mesesInstanced may be replaced while the loop waits for a frame.
    const QVariantList strips = *mesesInstanced;
    for (const QVariant& mes : strips) {
        meses.Append(mes.toMap());
        co_await NextFrame();
        // Tested right after the wait, before any member is touched: the owner is a child of the
        // section and goes with it too.
        if (!owner)
            co_return;
    }
}
