/*
 * Shows the contacts of the challenge and runs a form of eight steps whose answers are posted
 * together. Typed text enters through Edit, while drop-downs and ratings enter through their
 * signals; both end in SetDato, which copies the value into answerData and has CheckStepState
 * decide whether the next button works. A step opens only once it has been reached, and SetPanel
 * without an argument is what reaches a new one. Send posts the answers and, on success, clears
 * answers, widgets and steps together.
 */
#include "people/challenge/DesafioAusQnManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/download/PictureDownload.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/ui/PanelWarning.h"
#include "device/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "people/common/PeopleLog.h"

using namespace DesafioObject;

namespace {

const QString Problem = QStringLiteral("Ha ocurrido un problema.\nInténtelo nuevamente");
const QString Sent = QStringLiteral("El formulario ha sido enviado con éxito");

} // namespace

DesafioAusQnManager::DesafioAusQnManager(QQuickItem* parent)
    : SectionBase(parent)
{
    areaDrop.options = {QStringLiteral("Mina"),
                        QStringLiteral("Planta concentradora"),
                        QStringLiteral("Mantención"),
                        QStringLiteral("Logística y transporte"),
                        QStringLiteral("Campamento y servicios"),
                        QStringLiteral("Administración")};
    valorDrop.options = {QStringLiteral("Seguridad ante todo"), QStringLiteral("Excelencia"),
                         QStringLiteral("Colaboración"), QStringLiteral("Innovación"),
                         QStringLiteral("Respeto por el entorno")};
}

DesafioAusQnManager::~DesafioAusQnManager() = default;

void DesafioAusQnManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void DesafioAusQnManager::OnActivated()
{
    SectionBase::OnActivated();
    m_profileCheck = connect(this, &SectionBase::OnCheckProfileExistence, this, &DesafioAusQnManager::LoadData);
    // The numbers are the field numbers of SetDato. Fields 2, 3, 6 and 7 are choices and report by
    // signal; the typed fields come through Edit.
    m_widgets = {connect(&areaDrop, &DropdownEvent::OnSetValue, this, [this] { SetDato(2); }),
                 connect(&valorDrop, &DropdownEvent::OnSetValue, this, [this] { SetDato(3); }),
                 connect(&impactoToggle, &DesafioAusToggleGroup::OnSetToggle, this, [this] { SetDato(6); }),
                 connect(&dificultadToggle, &DesafioAusToggleGroup::OnSetToggle, this, [this] { SetDato(7); })};
}

void DesafioAusQnManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profileCheck);
    for (const QMetaObject::Connection& connection : m_widgets)
        disconnect(connection);
    m_widgets.clear();
}

void DesafioAusQnManager::OnStarted()
{
    SectionBase::OnStarted();
    // Both panels start without input, and this is done before the profile check that leads to the
    // first load.
    for (GenericPanel* panel : {&desafioPanel, &mesaPanel}) {
        panel->Init(baseOffsetX);
        panel->EnableCanvasProperties(false);
    }
    ResetWidgets();
    CheckIfProfilesExists();
}

void DesafioAusQnManager::ResetWidgets()
{
    // The whole list is built first and assigned once: true for step 0 and false for the other
    // seven.
    QList<bool> reached(steps, false);
    reached[0] = true;
    stepReached = reached;
    // With -1 no step counts as shown, so the SetPanel(0) of the next opening is not dropped as a
    // repeat.
    idPanel = -1;
    areaDrop.ResetValues();
    valorDrop.ResetValues();
    impactoToggle.ResetToggles();
    dificultadToggle.ResetToggles();
    iniciativaTitulo = QString();
    iniciativaDesc = QString();
    valorDesc = QString();
    impactoDesc = QString();
    auxDesc = QString();
}

void DesafioAusQnManager::LoadData()
{
    // The id is stored before any answer is given, and ResetData keeps it, so a second form sent
    // in the same visit still has its user.
    answerData.id_usuario = ProfileManager::GetID();
    LoadJSON(PhpManager::GetDesafioAusteridadService(0));
}

void DesafioAusQnManager::SetJSON(const QString& json)
{
    if (IsClosing())
        return;
    Log::Reply(lcPeople, u"JSON: ", json);
    std::optional<DesafioAusData> reply = Json::Read<DesafioAusData>(json);
    if (!reply) {
        ErrorJSON();
        return;
    }
    data = std::move(*reply);
    QList<QVariantMap> rows;
    // Rows are built in the order of data.contactos, so one row number serves the cards, the
    // photos, OpenPhone and OpenMail.
    for (const DesafioContacto& contacto : data.contactos)
        rows.append(
            {{u"nombre"_qs, QStringLiteral("%1 %2").arg(contacto.primer_nombre_usuario, contacto.apellido_pat_usuario)},
             {u"cargo"_qs, contacto.cargo},
             {u"email"_qs, contacto.email},
             {u"phone"_qs, contacto.phone},
             {u"foto"_qs, QImage()},
             {u"hasFoto"_qs, !contacto.img.isEmpty()}});
    contactos.Set(rows);
    // Photos are requested only after the rows are in place, since each download writes its result
    // back by row number.
    for (int p = 0; p < data.contactos.size(); ++p) {
        if (!data.contactos[p].img.isEmpty())
            LoadPhoto(p, data.contactos[p].img);
    }
    ShowAfterLayout();
}

// The url is taken by value because the routine goes on after its caller has returned, when a
// reference might no longer be valid.
Routine DesafioAusQnManager::LoadPhoto(int row, QString url)
{
    const PictureDownload::PictureReply picture =
        co_await PictureDownload::Get(url, QSize(240, 240), Picture::Fit::Cover, true);
    // A failed download clears hasFoto, so the card stops announcing a picture that will not come.
    if (picture.ok())
        contactos.Update(row, u"foto"_qs, picture.image);
    else
        contactos.Update(row, u"hasFoto"_qs, false);
}

Routine DesafioAusQnManager::ShowAfterLayout()
{
    // Three frames pass before the section is moved, which gives the new cards time to be laid
    // out.
    co_await NextFrame();
    co_await NextFrame();
    co_await NextFrame();
    if (!*hasInit)
        MoveMainRectAtStart();
}

void DesafioAusQnManager::OpenPhone(int row)
{
    // The row comes from the interface, so it is checked against the contacts before it is used as
    // an index.
    if (row >= 0 && row < data.contactos.size())
        Device::links()->open(u"tel://"_qs + data.contactos[row].phone);
}

void DesafioAusQnManager::OpenMail(int row)
{
    if (row >= 0 && row < data.contactos.size())
        Device::links()->open(u"mailto:"_qs + data.contactos[row].email);
}

void DesafioAusQnManager::EnableDesafio(bool show)
{
    if (*isDesafio == show)
        return;
    isDesafio = show;
    // A slide still running is stopped so that two do not move the panel at once. The new one
    // starts from the current position, so a quick change of direction does not jump.
    if (m_slide)
        m_slide->Stop();
    const Tween::Apply move = [this](double x) { desafioPanel.SetPosition(x); };
    if (show) {
        // Each opening starts at the first step, but the answers and the reached steps stay if the
        // form was closed without sending.
        SetPanel(0);
        desafioPanel.EnableCanvas(true);
        desafioPanel.EnableCanvasProperties(true);
        // The list behind is hidden only when the slide ends, because it remains partly visible
        // until the panel covers it.
        m_slide =
            Tween::Run(this, desafioPanel.Position(), 0, 0.5s, Curve::OutSine, move, [this] { mainListAlpha = 0; });
        return;
    }
    // The list returns before the panel starts to leave, so it is already there as it is
    // uncovered. The panel's canvas is switched off only at the end, or the slide would not be
    // seen.
    mainListAlpha = 1;
    desafioPanel.EnableCanvasProperties(false);
    m_slide = Tween::Run(this, desafioPanel.Position(), baseOffsetX, 0.5s, Curve::InSine, move,
                         [this] { desafioPanel.EnableCanvas(false); });
}

void DesafioAusQnManager::SetPanel(int step)
{
    // Ignores the step already shown, a number outside 0 to 7 and a step not reached yet.
    if (step == *idPanel || step < 0 || step >= steps || !stepReached->value(step))
        return;
    idPanel = step;
    formScrollReset = *formScrollReset + 1;
    // Must follow the change of idPanel, which selects the answers to check. Going back to a
    // completed step therefore enables the next button at once.
    CheckStepState();
}

void DesafioAusQnManager::SetPanel()
{
    // Step 7 is the last, so step 6 is the last one that can be left this way.
    if (*idPanel < 0 || *idPanel >= steps - 1 || !*nextEnabled)
        return;
    const int next = *idPanel + 1;
    // The step is marked as reached first, because the other SetPanel refuses one that is not.
    stepReached.Edit([next](QList<bool>& reached) { reached[next] = true; });
    SetPanel(next);
}

void DesafioAusQnManager::Edit(int field, const QString& text)
{
    switch (field) {
    case 0:
        iniciativaTitulo = text;
        break;
    case 1:
        iniciativaDesc = text;
        break;
    case 4:
        valorDesc = text;
        break;
    case 5:
        impactoDesc = text;
        break;
    case 8:
        auxDesc = text;
        break;
    default:
        break;
    }
    // Also called for an unknown field, where it stores nothing and only checks the step again.
    SetDato(field);
}

// Copies one field from its widget or state into answerData. The field numbers follow the form,
// not the steps: step 0 holds fields 0 and 1, and step 2 holds fields 3 and 4.
void DesafioAusQnManager::SetDato(int field)
{
    switch (field) {
    case 0:
        answerData.titulo = *iniciativaTitulo;
        break;
    case 1:
        answerData.descripcion = *iniciativaDesc;
        break;
    case 2:
        answerData.area = areaDrop.GetDropValue();
        break;
    case 3:
        answerData.valor = valorDrop.GetDropValue();
        break;
    case 4:
        answerData.justificacion_valor = *valorDesc;
        break;
    case 5:
        answerData.descripcion_impacto = *impactoDesc;
        break;
    case 6:
        answerData.impacto = impactoToggle.currentValue;
        break;
    case 7:
        answerData.dificultad = dificultadToggle.currentValue;
        break;
    case 8:
        answerData.texto_ad = *auxDesc;
        break;
    default:
        break;
    }
    CheckStepState();
}

void DesafioAusQnManager::CheckStepState()
{
    const DesafioAnswersData& a = answerData;
    bool ready = false;
    // Choices count as made from 0 upwards, as the first option of a drop-down has index 0. Step 7
    // has no case and falls to the default, which keeps the next button off on the last step.
    switch (*idPanel) {
    case 0:
        ready = !a.titulo.isEmpty() && !a.descripcion.isEmpty();
        break;
    case 1:
        ready = a.area >= 0;
        break;
    case 2:
        ready = a.valor >= 0 && !a.justificacion_valor.isEmpty();
        break;
    case 3:
        ready = !a.descripcion_impacto.isEmpty();
        break;
    case 4:
        ready = a.impacto >= 0;
        break;
    case 5:
        ready = a.dificultad >= 0;
        break;
    case 6:
        ready = !a.texto_ad.isEmpty();
        break;
    default:
        ready = false;
        break;
    }
    nextEnabled = ready;
}

Form DesafioAusQnManager::FormData() const
{
    const DesafioAnswersData& a = answerData;
    // Drop-down indexes start at 0 and are posted from 1: "Mina", index 0, goes out as 1, and no
    // choice, -1, as 0. The ratings already run from 1 to 5 and are posted unchanged.
    return Form{{"id_usuario", a.id_usuario},
                {"titulo", a.titulo},
                {"descripcion", a.descripcion},
                {"area", a.area + 1},
                {"valor", a.valor + 1},
                {"justificacion_valor", a.justificacion_valor},
                {"descripcion_impacto", a.descripcion_impacto},
                {"impacto", a.impacto},
                {"dificultad", a.dificultad},
                {"texto_ad", a.texto_ad}};
}

void DesafioAusQnManager::SetFormulario()
{
    // A second tap during a send is ignored, so the same form is not posted twice.
    if (isSending)
        return;
    isSending = true;
    if (loading)
        loading->EnableLoading(true);
    // The form is a copy made now, so edits made while the request runs do not change what is
    // posted.
    Send(FormData());
}

Routine DesafioAusQnManager::Send(Form form)
{
    const Reply reply = co_await Http::Post(PhpManager::GetDesafioAusteridadService(1), form.encoded());
    Log::Reply(lcPeople, u"Desafio: ", reply.ok() ? reply.text() : reply.errorText);
    // Cleared before the result is examined, so a failed send can be tried again.
    isSending = false;
    if (loading)
        loading->EnableLoading(false);
    PanelWarning* warning = GenericPanelWarning::instance;
    // Success needs both a good request and the text "true" somewhere in the reply. Otherwise the
    // answers stay as they are for another try.
    if (!reply.ok() || !reply.text().contains(u"true"_qs)) {
        if (warning)
            warning->SetWarning(Problem, true, false, false);
        co_return;
    }
    if (warning)
        warning->SetWarning(Sent, true, false, false);
    answerData.ResetData();
    // The widgets and the step buttons start again too, so that nothing emptied can be sent.
    EnableDesafio(false);
    ResetWidgets();
    // ResetWidgets sets idPanel without calling CheckStepState, so the button is switched off
    // here.
    nextEnabled = false;
    AnalyticsSettings::Send(u"Desafio Austeridad - "_qs, u"Envío de formulario"_qs, 0);
}

void DesafioAusQnManager::EnablePanelMesaAyuda(bool show)
{
    // Calls during a fade are dropped, not queued; the flag is released when the fade ends.
    if (isMesaPanelFading)
        return;
    isMesaPanelFading = true;
    const Tween::Apply fade = [this](double a) { mesaPanel.alpha = a; };
    if (show) {
        // The panel is put in place before it fades in. On the way out it moves aside only after
        // the fade, or it would vanish at once.
        mesaPanel.SetPosition(0);
        mesaPanel.EnableCanvasProperties(true);
        m_fade =
            Tween::Run(this, *mesaPanel.alpha, 1, 0.25s, Curve::OutSine, fade, [this] { isMesaPanelFading = false; });
        return;
    }
    mesaPanel.EnableCanvasProperties(false);
    m_fade = Tween::Run(this, *mesaPanel.alpha, 0, 0.25s, Curve::OutSine, fade, [this] {
        mesaPanel.SetPosition(baseOffsetX);
        isMesaPanelFading = false;
    });
}

void DesafioAusQnManager::BackButton()
{
    if (*isStarting)
        return;
    // With the form open, going back returns to the contacts; otherwise it leaves the section.
    if (*isDesafio) {
        EnableDesafio(false);
        return;
    }
    ExitSection(true, true);
}

void DesafioAusQnManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}
