/*
 * Runs the survey section: it loads the user's list, opens a row either as questions in the app or
 * as a web page, and posts the answers. Questions alternate between two containers, one entering
 * while the other leaves, and `isChangingQuestion` refuses further steps during the change.
 * `answers` runs parallel to the questions and is posted one by one after the last of them;
 * `failedPost` remembers where a sending stopped. `currentListaID` ties the open survey to its row
 * in `listData`, so it must stay valid until the end panel has marked that row as done.
 */
#include "people/surveys/EncuestaManager.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "people/common/PeopleLog.h"

#include <algorithm>
#include <cmath>

using namespace EncuestaObject;

namespace {

const QString Problem = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");
const QString Completed = QStringLiteral("Esta encuesta ya ha\nsido completada");
const QString Unavailable = QStringLiteral("Esta encuesta no se puede abrir.\nInténtelo más tarde.");
const QString NeedsText = QStringLiteral("Debe escribir algo\nantes de continuar");
const QString NeedsChoice = QStringLiteral("Debe seleccionar una\nalternativa antes de continuar");
const QString Leave = QStringLiteral("¿Desea salir\nde la encuesta?<line-height=60%>\n\n<size=60%>(Se perderá todo el "
                                     "progreso actual)</size></line-height>");

// The row states run opposite to the service's `visto`: a `visto` of 1 becomes Seen, which is 0.
// Done does not come from the list reply; it is set here once the answers are sent.
enum Estado { Seen = 0, NotSeen = 1, Done = 2 };

/// A survey that runs in the app can be opened only with questions of the three known kinds.
bool CanRun(const EncuestaItemListData& encuesta)
{
    // Kinds above 2 are opened by their address and need no questions.
    if (encuesta.tipo > 2)
        return true;
    // OpenEncuesta takes the first question without checking, so an empty list must be stopped
    // here.
    if (encuesta.pregunta.isEmpty())
        return false;
    // `tipo` 1 to 3 becomes view 0 to 2 by subtracting 1. A `tipo` of 4 would give 3, which
    // matches no view, and the container would show nothing.
    return std::all_of(encuesta.pregunta.begin(), encuesta.pregunta.end(),
                       [](const EncuestaStepData& q) { return q.tipo >= 1 && q.tipo <= 3; });
}

} // namespace

EncuestaManager::EncuestaManager(QQuickItem* parent)
    : SectionBase(parent)
{
    for (EncuestaContainer* container : {&container0, &container1})
        connect(container, &EncuestaContainer::Exited, this, [this] { DisableChangeLock(); });
}

EncuestaManager::~EncuestaManager() = default;

void EncuestaManager::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void EncuestaManager::OnActivated()
{
    SectionBase::OnActivated();
    // The connection is kept so that OnDeactivated can cut it. Without that, each new activation
    // would add another one and a single signal would load the list several times.
    m_profileCheck = connect(this, &SectionBase::OnCheckProfileExistence, this, &EncuestaManager::LoadList);
}

void EncuestaManager::OnDeactivated()
{
    SectionBase::OnDeactivated();
    disconnect(m_profileCheck);
}

void EncuestaManager::OnStarted()
{
    SectionBase::OnStarted();
    for (GenericPanel* panel : {&encuestaPanel, &endPanel, &webPanel}) {
        panel->Init(baseOffsetX);
        panel->EnableCanvasProperties(false);
    }
    container0.Init(baseOffsetX);
    container1.Init(baseOffsetX);
    endAnimation = false;
    CheckIfProfilesExists();
}

void EncuestaManager::SetPanelWarning(PanelWarning* warning)
{
    if (m_warning == warning)
        return;
    m_warning = warning;
    Q_EMIT panelWarningChanged();
}

PanelWarning* EncuestaManager::Warning()
{
    // Without a warning panel of its own the section falls back to the shared instance, which may
    // be null, so callers check the result.
    if (!m_warning)
        m_warning = GenericPanelWarning::instance.data();
    return m_warning;
}

void EncuestaManager::Warn(const QString& text)
{
    // Clears the flag that EnableWarning sets for the leave question, so that a plain message does
    // not inherit its buttons.
    warningButtons = false;
    if (PanelWarning* warning = Warning())
        warning->SetWarning(text, true, false, false);
}

void EncuestaManager::LoadList()
{
    userID = ProfileManager::GetID();
    const Form form{{"is_test", PhpManager::TestFlag()}, {"id_usuario", userID}};
    LoadJSON(PhpManager::GetEncuestaWebService(0), form, 0);
}

// Mode 0 is the list. Mode 1 is dropped silently, any other mode is logged, and nothing is taken
// in while the section closes.
void EncuestaManager::SetJSON(const QString& json, int mode)
{
    if (IsClosing())
        return;
    if (mode == 1)
        return;
    if (mode != 0) {
        qCDebug(lcPeople) << "Wrong Mode ERROR";
        return;
    }
    Log::Reply(lcPeople, u"JSON: ", json);
    std::optional<EncuestaListData> data = Json::Read<EncuestaListData>(json);
    if (!data) {
        ErrorJSONid(mode);
        return;
    }
    listData = std::move(*data);
    // `m_done` holds row indexes, not survey ids, so its entries mean nothing once a new list has
    // replaced the old one.
    m_done.clear();
    QList<QVariantMap> list;
    // The rows keep the order of `listData.encuesta`; OpenRow uses one index for both.
    for (const EncuestaItemListData& encuesta : listData.encuesta)
        list.append({{u"titulo"_qs, encuesta.titulo},
                     {u"info"_qs, encuesta.info},
                     {u"estado"_qs, encuesta.visto == 1 ? Seen : NotSeen},
                     {u"trivia"_qs, encuesta.tipo == 2},
                     {u"web"_qs, encuesta.tipo > 2}});
    rows.Set(list);
    noEncuestaWarning = list.isEmpty();
    if (!*hasInit)
        MoveMainRectAtStart();
}

const EncuestaItemListData* EncuestaManager::Current() const
{
    if (currentListaID < 0 || currentListaID >= listData.encuesta.size())
        return nullptr;
    return &listData.encuesta[currentListaID];
}

void EncuestaManager::SetRowState(int row, int estado)
{
    rows.Update(row, u"estado"_qs, estado);
}

void EncuestaManager::OpenRow(int row)
{
    if (row < 0 || row >= listData.encuesta.size() || isEncuesta || isIFrame || isEnd || *isStarting)
        return;
    if (m_done.contains(row)) {
        OpenCompleteWarning();
        return;
    }
    EncuestaItemListData& encuesta = listData.encuesta[row];
    if (!CanRun(encuesta)) {
        qCDebug(lcPeople) << "Survey" << encuesta.id << "has no questions or one of an unknown kind";
        Warn(Unavailable);
        return;
    }
    const bool seen = encuesta.visto == 1;
    if (encuesta.tipo > 2)
        OpenURL(encuesta.url, encuesta.id, seen);
    else
        OpenEncuesta(row, encuesta.id, seen, encuesta.tipo == 2);
    // Marked at once, without waiting for the service, so that opening the row again does not post
    // the visit a second time. `seen` was read before this change, because the open calls above
    // need the old value.
    if (!seen) {
        encuesta.visto = 1;
        SetRowState(row, Seen);
    }
}

void EncuestaManager::OpenCompleteWarning()
{
    Warn(Completed);
}

// Callers do not wait for this routine, so the survey opens while the post is under way. Only
// surveys run in the app send `is_test`. The main section is told to reload after a failed reply
// too.
Routine EncuestaManager::PostVisto(int idEncuesta, bool web)
{
    Form form;
    if (!web)
        form.add(u"is_test"_qs, PhpManager::TestFlag());
    form.add(u"id_usuario"_qs, userID);
    form.add(u"id_encuesta"_qs, idEncuesta);
    const Reply reply = co_await Http::Post(PhpManager::GetEncuestaWebService(2), form.encoded());
    Log::Reply(lcPeople, u"Visto encuesta: ", reply.ok() ? reply.text() : reply.errorText);
    if (mainInstance)
        mainInstance->ReloadModuloVisto();
}

// Resets everything the previous survey left behind before the panel slides in. A leftover
// `failedPost` would make the first step forward resend answers instead of changing the question.
void EncuestaManager::OpenEncuesta(int index, int idEncuesta, bool seen, bool trivia)
{
    if (!seen)
        PostVisto(idEncuesta, false);
    currentListaID = index;
    const EncuestaItemListData* encuesta = Current();
    if (!encuesta)
        return;
    titulo = encuesta->titulo;
    info = encuesta->info;
    currentEncuestaItem = index;
    currentEncuesta = idEncuesta;
    triviaMode = trivia;
    nextLabel = u"Siguiente"_qs;
    currentQuestion = 0;
    currentContainer = 0;
    solvedQuestions = 0;
    answers.clear();
    failedPost = -1;
    m_counted = 0;
    // Set directly, since a stretch left from an earlier survey must not be added; the clock
    // starts when the panel has arrived.
    canCountTime = false;
    questionCount = static_cast<int>(encuesta->pregunta.size());
    questionNumber = 1;
    UpdateProgressBar(0, *questionCount);
    encuestaPanel.EnableCanvas(true);
    // A survey opened while the last one still slides away starts from two empty containers too.
    container0.Init();
    container1.Init();
    isChangingQuestion = false;
    const EncuestaStepData& question = encuesta->pregunta.first();
    // The first question is placed without a slide of its own because the whole panel is already
    // moving in.
    container0.SetEnter(1, question.tipo - 1, question, true, true);
    EnableEncuesta(true);
}

// Each panel has its own entry in `m_slides`, so different panels can move at once while a new
// slide on the same panel replaces the old one. It starts from the present position, so turning
// back halfway does not jump.
void EncuestaManager::SlidePanel(GenericPanel& panel, bool in, std::function<void()> arrived)
{
    QPointer<Tween>& slide = m_slides[&panel];
    if (slide)
        slide->Stop();
    const double target = in ? 0 : baseOffsetX;
    slide = Tween::Run(
        this, panel.Position(), target, 0.5s, in ? Curve::OutSine : Curve::InSine,
        [&panel](double x) { panel.SetPosition(x); }, std::move(arrived));
}

void EncuestaManager::EnableEncuesta(bool show)
{
    isEncuesta = show;
    if (show) {
        endAnimation = false;
        encuestaPanel.EnableCanvas(true);
        encuestaPanel.EnableCanvasProperties(true);
        // The list is hidden, and a trivia's clock started, only when the panel has fully arrived.
        SlidePanel(encuestaPanel, true, [this] {
            if (*triviaMode)
                SetCountTime(true);
            listAlpha = 0;
        });
        return;
    }
    // Also invalidates a RestartClock that is still waiting. The list returns before the slide,
    // since the leaving panel uncovers it, and the containers are reset afterwards so that the
    // question stays visible on its way out.
    SetCountTime(false);
    listAlpha = 1;
    encuestaPanel.EnableCanvasProperties(false);
    SlidePanel(encuestaPanel, false, [this] {
        encuestaPanel.EnableCanvas(false);
        container0.Init();
        container1.Init();
    });
}

// Moves by `add`, 1 forward or -1 back. With three questions, going forward from index 2 gives 3
// and sends the answers; going back from index 0 gives -1 and asks whether to leave.
void EncuestaManager::Next(int add)
{
    if (isChangingQuestion || isSendingData || !isEncuesta)
        return;
    const EncuestaItemListData* encuesta = Current();
    if (!encuesta)
        return;
    const int count = static_cast<int>(encuesta->pregunta.size());
    if (add > 0 && failedPost >= 0) {
        // The answers are fixed: sending goes on at the post that failed.
        SendAnswers();
        return;
    }
    EncuestaContainer& shown = Container(currentContainer);
    if (add > 0) {
        if (!shown.ReturnEncuestaState()) {
            Warn(shown.GetCurrentType() == 0 ? NeedsText : NeedsChoice);
            return;
        }
        // Must run before the indexes change and before a trivia's clock is reset, because it
        // reads the shown container and the time counted so far.
        AddAnswer(currentQuestion);
    } else if (shown.ReturnEncuestaState()) {
        // Going back keeps what the user gave on this question.
        AddAnswer(currentQuestion);
    }

    if (currentQuestion + add >= count) {
        if (*triviaMode) {
            SetCountTime(false);
            m_counted = 0;
        }
        ++solvedQuestions;
        UpdateProgressBar(solvedQuestions, count);
        shown.EnableLockEnd(true);
        SendAnswers();
        return;
    }
    if (currentQuestion + add < 0) {
        EnableWarning(true, false);
        return;
    }

    isChangingQuestion = true;
    // Both containers get the same `add`, so the old question leaves on the side opposite to the
    // one where the new question enters.
    shown.SetExit(add);
    currentContainer += add;
    // Wraps between the two containers: 1 + 1 gives 2 and becomes 0, and 0 - 1 gives -1 and
    // becomes 1.
    if (currentContainer > 1)
        currentContainer = 0;
    else if (currentContainer < 0)
        currentContainer = 1;
    currentQuestion += add;
    questionNumber = currentQuestion + 1;
    // Progress grows only when a question is reached for the first time. With three questions,
    // reaching index 1 shows 33 %, index 2 shows 67 % and sending shows 100 %; going back and
    // forward again changes nothing.
    const bool fresh = currentQuestion > solvedQuestions;
    if (fresh) {
        ++solvedQuestions;
        UpdateProgressBar(solvedQuestions, count);
    }
    nextLabel = currentQuestion < count - 1 ? u"Siguiente"_qs : u"Finalizar"_qs;

    const EncuestaStepData& question = encuesta->pregunta[currentQuestion];
    EncuestaContainer& entering = Container(currentContainer);
    // Every question starts from an empty view and shows only its own stored answer, whichever question the
    // container showed last.
    entering.SetEnter(add, question.tipo - 1, question, true, false);
    // Each trivia question is timed from zero, and its clock restarts once the slide is over.
    if (*triviaMode) {
        SetCountTime(false);
        m_counted = 0;
        RestartClock();
    }
    // Has to follow SetEnter, which empties the view. A question without a stored answer has no
    // entry and stays empty.
    if (currentQuestion < answers.size())
        entering.ReloadAnswers(answers[currentQuestion].answer);
}

void EncuestaManager::AddAnswer(int q)
{
    // Refuses an index that would leave a gap. With two answers stored, 1 replaces the second, 2
    // appends a third and 3 is ignored.
    const EncuestaItemListData* encuesta = Current();
    if (!encuesta || q < 0 || q >= encuesta->pregunta.size() || q > answers.size())
        return;
    EncuestaContainer& shown = Container(currentContainer);
    EncuestaAnswer answer;
    answer.id = encuesta->pregunta[q].id_pregunta;
    // Turns the view index back into the service's numbering, undoing the `tipo - 1` used on
    // entering.
    answer.questionType = shown.GetCurrentType() + 1;
    answer.answer = shown.GetAnswer();
    // Whole seconds, cut rather than rounded: 7.9 is stored as 7. Outside a trivia it is 0.
    answer.timeSeg = *triviaMode ? static_cast<int>(std::trunc(TriviaSeconds())) : 0;
    if (q < answers.size())
        answers[q] = answer;
    else
        answers.append(answer);
}

double EncuestaManager::TriviaSeconds() const
{
    if (!*triviaMode)
        return 0;
    // Adds the finished stretches to the one now running, so it can be read without stopping the
    // clock.
    return m_counted + (canCountTime ? (Clock::Elapsed() - m_countStart).count() : 0);
}

void EncuestaManager::SetCountTime(bool on)
{
    // Raised even when the state does not change, so that any call cancels a restart that is still
    // waiting.
    ++m_clockGeneration;
    if (on == canCountTime)
        return;
    if (on)
        m_countStart = Clock::Elapsed();
    else
        m_counted += (Clock::Elapsed() - m_countStart).count();
    canCountTime = on;
}

// Waits 0.5 s, as long as a container's slide. If the generation has changed meanwhile, another
// call has taken over the clock and this restart does nothing.
Routine EncuestaManager::RestartClock()
{
    const int generation = m_clockGeneration;
    co_await Wait(0.5s);
    if (generation == m_clockGeneration && isEncuesta && *triviaMode)
        SetCountTime(true);
}

void EncuestaManager::UpdateProgressBar(int a, int b)
{
    // A total of 0 counts as no progress instead of dividing by zero.
    const double f = b > 0 ? static_cast<double>(a) / b : 0;
    progressInside = f > 0;
    progressText = QStringLiteral("%1 %").arg(std::lround(f * 100));
    progress = std::clamp(f, 0.0, 1.0);
}

void EncuestaManager::PackEncuesta()
{
    SendAnswers();
}

// Posts one answer at a time and stops at the first failure. If the third of five fails,
// `failedPost` becomes 2 and the next call starts there, so the first two are not posted again.
// Only `reply.ok()` decides; the reply's text is just logged.
Routine EncuestaManager::SendAnswers()
{
    isSendingData = true;
    // Read before it is reset on the next line, otherwise a retry would start from the first
    // answer.
    const int first = failedPost < 0 ? 0 : failedPost;
    failedPost = -1;
    const QString url = PhpManager::GetEncuestaWebService(1);
    for (int i = first; i < answers.size(); ++i) {
        // A copy, because a reference into the list might not outlive the suspension below if the
        // list changed.
        const EncuestaAnswer answer = answers[i];
        const Form form{{"is_test", PhpManager::TestFlag()},
                        {"id_usuario", userID},
                        {"id_pregunta", answer.id},
                        {"texto", answer.answer},
                        {"tiempo", answer.timeSeg}};
        const Reply reply = co_await Http::Post(url, form.encoded());
        Log::Reply(lcPeople, QStringLiteral("Answer %1: ").arg(i), reply.ok() ? reply.text() : reply.errorText);
        if (!reply.ok()) {
            failedPost = i;
            isSendingData = false;
            Warn(Problem);
            co_return;
        }
    }
    co_await Wait(1s);
    // Sets `isEnd` before `isSendingData` is released, so Next and BackButton stay blocked through
    // the pause and then find the end panel active.
    EndEncuesta(true);
    isSendingData = false;
    const QString name = Current() ? Current()->titulo : QString();
    AnalyticsSettings::Send(u"Encuestas - Encuesta enviada: "_qs, name, 0);
}

void EncuestaManager::EndEncuesta(bool show)
{
    isEnd = show;
    if (show) {
        if (!m_done.contains(currentListaID))
            m_done.append(currentListaID);
        SetRowState(currentListaID, Done);
        // Cleared directly instead of through EnableEncuesta(false), which would slide the
        // questions away; they stay until the end panel covers them.
        isEncuesta = false;
        endPanel.EnableCanvas(true);
        endPanel.EnableCanvasProperties(true);
        SlidePanel(endPanel, true, [this] {
            encuestaPanel.EnableCanvas(false);
            endAnimation = true;
        });
        return;
    }
    endPanel.EnableCanvasProperties(false);
    SlidePanel(endPanel, false, [this] { endPanel.EnableCanvas(false); });
    // Leaving the end panel also slides out the question panel behind it, which brings back the
    // list and resets the containers.
    EnableEncuesta(false);
}

// `closeEncuesta` counts only when hiding: it drops the answers and leaves the survey, while false
// just returns to the question.
void EncuestaManager::EnableWarning(bool show, bool closeEncuesta)
{
    PanelWarning* warning = Warning();
    isWarningActive = show;
    if (show) {
        warningButtons = true;
        if (warning)
            warning->SetWarning(Leave, false, false, false);
        return;
    }
    if (warning)
        warning->ClosePanel();
    if (closeEncuesta) {
        answers.clear();
        failedPost = -1;
        EnableEncuesta(false);
    }
}

void EncuestaManager::OpenURL(const QString& url, int idEncuesta, bool seen)
{
    if (!seen)
        PostVisto(idEncuesta, true);
    currentURL = url;
    EnableWebEncuesta(true);
}

void EncuestaManager::EnableWebEncuesta(bool show)
{
    // Repeating the present state is ignored, so neither the slide nor the page load starts twice.
    if (isIFrame == show)
        return;
    isIFrame = show;
    if (show) {
        webPanel.EnableCanvas(true);
        webPanel.EnableCanvasProperties(true);
        SlidePanel(webPanel, true, [this] { ShowWebPage(); });
        return;
    }
    // The address is emptied before the slide out, while opening sets it only after the slide in,
    // so no page is set while the panel moves.
    webAlpha = 0;
    webUrl = QString();
    webPanel.EnableCanvasProperties(false);
    SlidePanel(webPanel, false, [this] { webPanel.EnableCanvas(false); });
}

Routine EncuestaManager::ShowWebPage()
{
    webUrl = currentURL;
    const Tween::Apply fade = [this](double a) { webAlpha = a; };
    co_await Tween::Move(this, 0, 1, 0.4s, Curve::Linear, fade);
}

// Handles the topmost thing first: end panel, web page, list, leave question, then the survey
// itself. Nothing reacts while answers are being sent.
void EncuestaManager::BackButton()
{
    if (*isStarting || isSendingData)
        return;
    if (isEnd) {
        EndEncuesta(false);
        return;
    }
    if (isIFrame) {
        EnableWebEncuesta(false);
        return;
    }
    if (!isEncuesta) {
        ExitSection(true, true);
        return;
    }
    if (isWarningActive) {
        EnableWarning(false, false);
        return;
    }
    if (failedPost >= 0) {
        // A failed sending can be left, also in a trivia.
        EnableWarning(true, false);
        return;
    }
    // A trivia offers no way back to an earlier question, so its running clock is not disturbed.
    if (*triviaMode)
        return;
    // On the first question this step raises the leave question instead of moving.
    Next(-1);
}

void EncuestaManager::Kill()
{
    SceneLoader::CloseScene(sceneName);
}
