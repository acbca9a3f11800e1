/*
 * Runs the health self-assessment: a start form of six questions, a paged form that slides over
 * it, and the request that sends the answers. The section appears once LoadInformativo has its
 * data. PrepareFormData checks the start questions, takes a snapshot of their answers and hands it
 * to SendForm; stepping on from the last page ends there too. In the paged form, pageID is the
 * page on show, pageIDDone the furthest one reached and lastPageID the page last moved to. The
 * animation flags refuse new moves while a slide is running.
 */
#include "people/health/AutoevaluacionManager.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "device/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "people/common/PeopleLog.h"

#include <algorithm>

using namespace AutoevaluacionObject;

namespace {

const QString Missing = QStringLiteral("Debes ingresar los\ndatos faltantes.");
const QString Sent = QStringLiteral("¡La información se ha enviado exitosamente!");
const QString NoConnection =
    QStringLiteral("No se pudo enviar tu informacion.\nRevisa tu conexión e inténtalo nuevamente.");
const QString Later = QStringLiteral("No se pudo enviar tu informacion.\nInténtalo mas tarde.");
const QString Leave = QStringLiteral("¿Estás seguro que deseas salir?");

using Setup = AutoevaluacionInfoArea::Setup;

/// The six questions of the form, in the order of the posted fields.
QList<Setup> StartQuestions()
{
    Setup turno;
    turno.title = QStringLiteral("¿En qué turno se encuentra hoy?");
    turno.buttons = {QStringLiteral("Turno de día"), QStringLiteral("Turno de noche"), QStringLiteral("Administrativo"),
                     QStringLiteral("Otro")};
    // Places count from 0, so this is "Otro"; ToggleResult reports the same button as 4.
    turno.inputButton = 3;
    turno.inputPlaceholder = QStringLiteral("Indique su turno");

    Setup viaje;
    viaje.title = QStringLiteral("¿Cuándo fue su último viaje fuera de la región?");
    viaje.buttons = {QStringLiteral("Hace menos de 14 días"), QStringLiteral("Hace más de 14 días"),
                     QStringLiteral("No he viajado")};

    Setup sintomas;
    sintomas.title = QStringLiteral("¿Ha tenido alguno de estos síntomas? Marque todos los que correspondan.");
    sintomas.buttons = {QStringLiteral("Fiebre sobre 37,8 °C"), QStringLiteral("Tos"),
                        QStringLiteral("Dolor de garganta"), QStringLiteral("Dificultad para respirar"),
                        QStringLiteral("Pérdida del olfato o del gusto")};
    sintomas.isToggle = true;
    // Having no symptom is a valid answer; the field is then posted empty.
    sintomas.canBeEmpty = true;

    Setup condicion;
    condicion.title = QStringLiteral("¿Tiene alguna enfermedad crónica? Marque las que correspondan.");
    condicion.buttons = {QStringLiteral("Hipertensión"), QStringLiteral("Diabetes"),
                         QStringLiteral("Enfermedad respiratoria"), QStringLiteral("Otra enfermedad crónica")};
    condicion.isToggle = true;
    condicion.canBeEmpty = true;
    // Ticking one or more conditions opens the input, and its text is then required. With none
    // ticked, canBeEmpty lets the question pass.
    condicion.forceInput = true;
    condicion.inputPlaceholder = QStringLiteral("Indique su tratamiento actual");

    Setup contacto;
    contacto.title = QStringLiteral("¿Ha estado en contacto estrecho con un caso confirmado en los últimos 14 días?");
    contacto.buttons = {QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("No lo sé")};

    Setup acepto;
    acepto.title = QStringLiteral("Declaración");
    // A single button without canBeEmpty: the form stays invalid until the declaration is
    // accepted.
    acepto.buttons = {QStringLiteral("Acepto la declaración")};

    // FormData picks the questions by index, from 0 for turno to 5 for acepto, so a change of
    // order here needs the same change there.
    return {turno, viaje, sintomas, condicion, contacto, acepto};
}

/// The pages of the paged form, one question each.
QList<Setup> PageQuestions()
{
    Setup proximo;
    proximo.title = QStringLiteral("¿Tiene un viaje programado en los próximos 14 días?");
    proximo.buttons = {QStringLiteral("Sí"), QStringLiteral("No")};
    proximo.inputButton = 0;
    proximo.inputPlaceholder = QStringLiteral("Destino y fecha del viaje");

    Setup animo;
    animo.title = QStringLiteral("¿Cómo se ha sentido durante este turno?");
    animo.buttons = {QStringLiteral("Bien"), QStringLiteral("Cansado"), QStringLiteral("Con malestar")};

    Setup policlinico;
    policlinico.title = QStringLiteral("¿Quiere que el policlínico lo contacte?");
    policlinico.buttons = {QStringLiteral("Sí, que me llamen"), QStringLiteral("No, gracias")};

    // ChangeCounter moves the bar by 0.5 a page, which fits exactly three pages: 0, 0.5 and 1.
    return {proximo, animo, policlinico};
}

} // namespace

AutoevaluacionManager::AutoevaluacionManager(QQuickItem* parent)
    : SectionBase(parent)
{
    // Each question gets a QObject parent that deletes it: the manager for the start form, its
    // page for the paged one.
    for (const Setup& setup : StartQuestions())
        startInfoArea.append(new AutoevaluacionInfoArea(setup, this));
    for (const Setup& setup : PageQuestions()) {
        auto* page = new AutoevaluacionPage(this);
        page->pageInfoArea.append(new AutoevaluacionInfoArea(setup, page));
        autoevaluacionPages.append(page);
    }
}

AutoevaluacionManager::~AutoevaluacionManager() = default;

QList<QObject*> AutoevaluacionManager::Areas() const
{
    QList<QObject*> list;
    for (AutoevaluacionInfoArea* area : startInfoArea)
        list.append(area);
    return list;
}

QList<QObject*> AutoevaluacionManager::Pages() const
{
    QList<QObject*> list;
    for (AutoevaluacionPage* page : autoevaluacionPages)
        list.append(page);
    return list;
}

void AutoevaluacionManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void AutoevaluacionManager::OnActivated()
{
    SectionBase::OnActivated();
    // The connection is kept so that OnDeactivated can cut just this one; Init answers the signal
    // only while the section is active.
    m_profileCheck = connect(this, &SectionBase::OnCheckProfileExistence, this, &AutoevaluacionManager::Init);
}

void AutoevaluacionManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profileCheck);
}

void AutoevaluacionManager::OnStarted()
{
    SectionBase::OnStarted();
    formsPanel.Init(baseOffsetX);
    formsPanel.EnableCanvasProperties(false);
    for (int i = 0; i < autoevaluacionPages.size(); ++i) {
        GenericPanel& panel = autoevaluacionPages[i]->panel;
        // The first page rests at 0 inside the forms panel, the others wait at baseOffsetX until
        // they slide in.
        panel.Init(i == 0 ? 0 : baseOffsetX);
        panel.EnableCanvasProperties(false);
    }
    // The panels report their own closing, so the flags BackButton reads stay right even when the
    // panel was not closed through EnableInformativo or EnableConfirm.
    if (m_informativo)
        connect(m_informativo, &PanelWarning::OnDisableWarning, this, [this] { isInformativoActive = false; });
    if (m_confirm)
        connect(m_confirm, &PanelWarning::OnDisableWarning, this, [this] { isConfirmActive = false; });
    ChangeCounter();
    // Comes last, when the panels are placed and the warning signals are connected.
    CheckIfProfilesExists();
}

void AutoevaluacionManager::Init()
{
    // The name goes into marked-up text, so it is escaped: a "<" in it would otherwise be read as
    // the start of a tag.
    declaracionText = QStringLiteral("Yo, <b>%1</b>, declaro que las respuestas anteriores son verdaderas y confiables "
                                     "de acuerdo con mi conocimiento.")
                          .arg(ProfileManager::GetShortName().toHtmlEscaped());
    LoadInformativo();
}

Routine AutoevaluacionManager::LoadInformativo()
{
    const Reply reply = co_await Http::Get(PhpManager::GetAutoevaluacionWebService(0));
    Log::Reply(lcPeople, u"Informativo: ", reply.ok() ? reply.text() : reply.errorText);
    std::optional<InformativoData> data;
    if (!reply.failed())
        data = Json::Read<InformativoData>(reply.body);
    if (!data) {
        // Without its information the section cannot be shown: it closes with the home's error.
        ErrorJSON();
        co_return;
    }
    informativoData = std::move(*data);
    // Refers to the member, not to data, whose contents were just moved away.
    const Informativo& info = informativoData.info;
    introSubText = QStringLiteral("Si tiene dudas o consultas, por favor enviarlas a <b>%1</b>")
                       .arg(info.mail_contacto.toHtmlEscaped());
    informativoText = info.info_text;
    // One label for each contact, in the same order, so a label's index is the one CallInformativo
    // expects.
    QStringList labels;
    for (const InfoContacto& contacto : info.salud_contacto)
        labels.append(contacto.contacto_info);
    informativoContactoText = labels;
    // The information panel is measured before the section is shown.
    co_await NextFrame();
    co_await NextFrame();
    co_await NextFrame();
    MoveMainRectAtStart();
}

void AutoevaluacionManager::OpenContactoMail()
{
    Device::links()->open(QStringLiteral("mailto:%1").arg(informativoData.info.mail_contacto));
}

void AutoevaluacionManager::CallInformativo(int index)
{
    const auto& contactos = informativoData.info.salud_contacto;
    // The index comes from QML and may not match a contact; it is then ignored.
    if (index < 0 || index >= contactos.size())
        return;
    Device::links()->open(QStringLiteral("tel:%1").arg(contactos[index].contacto_fono));
}

void AutoevaluacionManager::Warn(const QString& text)
{
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(text, true, false, false);
}

void AutoevaluacionManager::ShowLoading(bool on)
{
    if (loading)
        loading->EnableLoading(on);
}

bool AutoevaluacionManager::CanStartForm()
{
    bool valid = true;
    // IsValid stands to the left of &&, so it runs for each question and marks all the missing
    // answers at once. The other way round, checking would stop at the first failure.
    for (AutoevaluacionInfoArea* area : startInfoArea)
        valid = area->IsValid() && valid;
    return valid;
}

Form AutoevaluacionManager::FormData() const
{
    // Choosing "Otro" and typing "Tarde" posts turno=4 and turno_otro=Tarde. With another choice
    // turno_otro is empty, even if text was typed before.
    return Form{{"id_usuario", ProfileManager::GetID()},
                {"turno", startInfoArea[0]->ToggleResult()},
                {"turno_otro", startInfoArea[0]->GetInput()},
                {"viaje_ultimo", startInfoArea[1]->ToggleResult()},
                {"sintomas", startInfoArea[2]->ToggleResult()},
                {"condicion", startInfoArea[3]->ToggleResult()},
                {"enfermedad_cronica", startInfoArea[3]->GetInput()},
                {"contacto_covid", startInfoArea[4]->ToggleResult()},
                {"acepto", startInfoArea[5]->ToggleResult()}};
}

void AutoevaluacionManager::PrepareFormData()
{
    // Once sent, the form cannot be sent again in this visit, from the paged form either; nor twice at once.
    if (!*sendEnabled || (loading && *loading->isEnabled))
        return;
    // Checked here as well as in EnableForm, because a send can come from the start form or from
    // the last page.
    if (!CanStartForm()) {
        Warn(Missing);
        return;
    }
    ShowLoading(true);
    // The answers are read now and passed by value, so later edits do not change what this request
    // carries.
    SendForm(FormData());
}

Routine AutoevaluacionManager::SendForm(Form form)
{
    const Reply reply = co_await Http::Post(PhpManager::GetAutoevaluacionWebService(1), form.encoded(), 10s);
    Log::Reply(lcPeople, u"Autoevaluacion: ", reply.ok() ? reply.text() : reply.errorText);
    // Switched off before the outcome is looked at, so that success and failure both release the
    // form for use.
    ShowLoading(false);
    if (!reply.failed()) {
        Warn(Sent);
        // Answers are cleared after a success only. After a failure they stay, and so does
        // sendEnabled, so the user can try again without filling in the form anew.
        for (AutoevaluacionInfoArea* area : startInfoArea)
            area->ResetValues();
        sendEnabled = false;
        // The send came from the paged form: it closes, and forceEnd takes it back to its first
        // page with its answers cleared.
        if (*isFormEnabled)
            EnableForm(false, true);
        co_return;
    }
    // Failing to connect and running out of time ask the user to check the connection; other
    // failures ask to try later.
    const bool connection = reply.error == Reply::Error::CannotConnect || reply.error == Reply::Error::Timeout;
    Warn(connection ? NoConnection : Later);
}

void AutoevaluacionManager::EnableInformativo(bool show)
{
    // A request during the panel's animation is dropped before the flag changes, so flag and panel
    // keep saying the same. EnableConfirm follows the same rule.
    if (!m_informativo || m_informativo->GetAnimatingState())
        return;
    isInformativoActive = show;
    if (show)
        m_informativo->SetWarning(QString(), false, true, false);
    else
        m_informativo->ClosePanel();
}

void AutoevaluacionManager::EnableConfirm(bool show)
{
    if (!m_confirm || m_confirm->GetAnimatingState())
        return;
    isConfirmActive = show;
    if (show)
        m_confirm->SetWarning(Leave, false, false, false);
    else
        m_confirm->ClosePanel();
}

void AutoevaluacionManager::ConfirmExit()
{
    if (m_confirm)
        m_confirm->ClosePanel();
    isConfirmActive = false;
    ExitSection(true, true);
}

void AutoevaluacionManager::ChangeCounter()
{
    QList<int> counters;
    // The page on show is 1, pages before pageIDDone are 2 and the rest 0. Back on page 1 after
    // reaching page 2, the counters are 2, 1, 0 while the bar stays at 1.
    for (int i = 0; i < autoevaluacionPages.size(); ++i)
        counters.append(i == *pageID ? 1 : i < pageIDDone ? 2 : 0);
    pageCounters = counters;
    pageBarProgress = pageIDDone * 0.5;
}

void AutoevaluacionManager::EnableForm(bool show, bool forceEnd)
{
    if (isAnimatingForm || *isFormEnabled == show)
        return;
    if (m_formSlide)
        m_formSlide->Stop();
    const Tween::Apply move = [this](double x) { formsPanel.SetPosition(x); };
    if (show) {
        // Runs before any state changes, so a refused opening leaves the form closed as it was.
        if (!CanStartForm()) {
            Warn(Missing);
            return;
        }
        isFormEnabled = true;
        pageID = 0;
        pageIDDone = 0;
        formsPanel.EnableCanvas(true);
        formsPanel.EnableCanvasProperties(true);
        GenericPanel& first = autoevaluacionPages.first()->panel;
        first.EnableCanvas(true);
        first.EnableCanvasProperties(true);
        ChangeCounter();
        isAnimatingForm = true;
        // Starts from the panel's present position rather than a fixed one, so there is no jump if
        // an earlier slide was stopped midway.
        m_formSlide =
            Tween::Run(this, formsPanel.Position(), 0, 0.5s, Curve::OutSine, move, [this] { isAnimatingForm = false; });
        return;
    }
    isFormEnabled = false;
    isAnimatingForm = true;
    // The properties go off at once, but the canvas stays on until the slide has ended, so the
    // panel can be seen leaving.
    formsPanel.EnableCanvasProperties(false);
    m_formSlide = Tween::Run(this, formsPanel.Position(), baseOffsetX, 0.5s, Curve::OutSine, move, [this, forceEnd] {
        isAnimatingForm = false;
        formsPanel.EnableCanvas(false);
        // Without forceEnd the pages keep their answers, and opening the form again finds them.
        if (!forceEnd)
            return;
        // Starts at 1 because the first page has its resting place at 0 and is enabled again on
        // opening.
        for (int i = 1; i < autoevaluacionPages.size(); ++i) {
            GenericPanel& panel = autoevaluacionPages[i]->panel;
            panel.EnableCanvas(false);
            panel.EnableCanvasProperties(false);
            panel.SetPosition(baseOffsetX);
        }
        pageID = 0;
        pageIDDone = 0;
        for (AutoevaluacionPage* page : autoevaluacionPages) {
            for (AutoevaluacionInfoArea* area : page->pageInfoArea)
                area->ResetValues();
        }
        ChangeCounter();
    });
}

void AutoevaluacionManager::SetNext(int page)
{
    // A call for a page other than the one on show is ignored, such as a second tap that arrives
    // after the form has moved on.
    if (page != *pageID || page < 0 || page >= autoevaluacionPages.size())
        return;
    if (autoevaluacionPages[page]->IsValid()) {
        AddPage(1);
        return;
    }
    Warn(Missing);
    FailCounter();
}

void AutoevaluacionManager::FailCounter()
{
    // Pulls progress back to the page that failed. Having reached page 2, a failure on page 0 sets
    // this to 0, and SkipPage(2) is refused until the user gets there again with Next.
    pageIDDone = *pageID;
    ChangeCounter();
}

void AutoevaluacionManager::SlidePage(int page, double to, std::function<void()> arrived)
{
    GenericPanel& panel = autoevaluacionPages[page]->panel;
    isAnimatingPage = true;
    Tween::Run(
        this, panel.Position(), to, 0.5s, Curve::OutSine, [&panel](double x) { panel.SetPosition(x); },
        [this, arrived = std::move(arrived)] {
            // Lowered before arrived runs, so the callback finds the pages free to move.
            isAnimatingPage = false;
            if (arrived)
                arrived();
        });
}

void AutoevaluacionManager::AddPage(int add)
{
    if (isAnimatingPage)
        return;
    // Kept aside because pageID changes below, before the slide ends and the old page is hidden.
    const int shown = *pageID;
    const auto show = [this](int page) {
        GenericPanel& panel = autoevaluacionPages[page]->panel;
        panel.EnableCanvas(true);
        panel.EnableCanvasProperties(true);
    };
    const auto hide = [this](int page, bool back) {
        GenericPanel& panel = autoevaluacionPages[page]->panel;
        panel.EnableCanvas(false);
        panel.EnableCanvasProperties(false);
        // Sends a page back to its waiting place on the right; page 0 is left at its resting
        // place.
        if (back && page != 0)
            panel.SetPosition(baseOffsetX);
    };
    if (add > 0) {
        // Next on the last page sends the form instead of moving: with three pages, that is a step
        // on from page 2.
        if (shown + 1 >= autoevaluacionPages.size()) {
            PrepareFormData();
            return;
        }
        pageID = shown + 1;
        // Going back does not lower the furthest page, so stepping from 0 to 1 after having
        // reached 2 keeps 2.
        pageIDDone = std::max(pageIDDone, *pageID);
        lastPageID = *pageID;
        show(*pageID);
        // The old page stays visible until the new one has arrived; hiding it sooner would leave
        // an empty panel during the slide.
        SlidePage(*pageID, 0, [hide, shown] { hide(shown, true); });
    } else {
        if (shown <= 0)
            return;
        pageID = shown - 1;
        lastPageID = *pageID;
        show(*pageID);
        // Moving forward parked this page at baseOffsetX, so it is put at 0 first and is already
        // in place while the current page slides out.
        autoevaluacionPages[*pageID]->panel.SetPosition(0);
        // The page ends the slide at baseOffsetX, so hide need not move it.
        SlidePage(shown, baseOffsetX, [hide, shown] { hide(shown, false); });
    }
    ChangeCounter();
}

void AutoevaluacionManager::SkipPage(int id)
{
    // Jumps reach only pages up to pageIDDone: with 1 as the furthest, a jump to 2 does nothing.
    if (isAnimatingPage || id == *pageID || id < 0 || id > pageIDDone || id >= autoevaluacionPages.size())
        return;
    qCDebug(lcPeople).noquote() << QStringLiteral("id: %1\ntempLastPageID: %2").arg(id).arg(lastPageID);
    const int shown = *pageID;
    const auto hide = [this](int page, bool back) {
        GenericPanel& panel = autoevaluacionPages[page]->panel;
        panel.EnableCanvas(false);
        panel.EnableCanvasProperties(false);
        if (back && page != 0)
            panel.SetPosition(baseOffsetX);
    };
    // Towards an earlier page the current one slides out and uncovers the target, as in AddPage.
    if (lastPageID > 0 && id < lastPageID) {
        qCDebug(lcPeople) << "Disable current page";
        SlidePage(shown, baseOffsetX, [hide, shown] { hide(shown, false); });
    }
    pageID = id;
    GenericPanel& panel = autoevaluacionPages[id]->panel;
    panel.EnableCanvas(true);
    panel.EnableCanvasProperties(true);
    // Page 0 needs no move. A later page slides in from the right, and the old page is hidden on
    // arrival; an earlier one is set to 0 at once, as the page leaving does the moving.
    if (id > 0) {
        if (id > shown)
            SlidePage(id, 0, [hide, shown] { hide(shown, true); });
        else
            panel.SetPosition(0);
    }
    lastPageID = *pageID;
    ChangeCounter();
}

void AutoevaluacionManager::BackButton()
{
    if (*isStarting)
        return;
    // The order goes from the topmost layer down, one for each press: the general warning, the
    // information panel, the exit question, then the paged form.
    if (GenericPanelWarning::instance && GenericPanelWarning::instance->IsActive()) {
        GenericPanelWarning::instance->ForceClose();
        return;
    }
    if (*isInformativoActive) {
        EnableInformativo(false);
        return;
    }
    if (!*isFormEnabled) {
        // On the start form, Back opens the exit question and a second press closes it again;
        // leaving goes through ConfirmExit.
        EnableConfirm(!*isConfirmActive);
        return;
    }
    if (*pageID == 0) {
        // Closed without forceEnd, so the answers on the pages are kept for the next opening.
        EnableForm(false, false);
        return;
    }
    AddPage(-1);
}

void AutoevaluacionManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}
