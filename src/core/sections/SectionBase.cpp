#include "core/sections/SectionBase.h"

#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scenes.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QWheelEvent>

Q_LOGGING_CATEGORY(lcSection, "velunda.section", QtInfoMsg)

SectionBase::SectionBase(QQuickItem* parent)
    : Component(parent)
{
    // Created off-screen to the right, so that not even its first frame covers the home screen.
    setX(baseOffsetX);
    connect(this, &SectionBase::baseXChanged, this, [this] {
        setX(*baseX);
        UpdateCover();
    });
    setAcceptedMouseButtons(Qt::AllButtons);
}

void SectionBase::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void SectionBase::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

SectionBase::~SectionBase() = default;

QString SectionBase::DataPath()
{
    return QStringLiteral(":/data");
}

void SectionBase::OnStarted()
{
    mainInstance = MainManager::instance;
    loading = GenericLoading::instance;
    baseX = baseOffsetX;
}

void SectionBase::OnActivated()
{
    if (!mainInstance)
        mainInstance = MainManager::instance;
    BindHome(true);
    UpdateCover();
}

void SectionBase::OnDeactivated()
{
    if (!mainInstance)
        mainInstance = MainManager::instance;
    BindHome(false);
    UpdateCover();
}

void SectionBase::UpdateCover()
{
    // In place and not leaving, the section's sheet hides all that is beneath it, which need not be drawn then.
    if (Scenes* scenes = Scenes::Instance())
        scenes->SetCovering(this, IsActive() && !m_closing && *baseX == 0);
}

void SectionBase::BindHome(bool bind)
{
    for (const auto& connection : std::as_const(m_bindings))
        disconnect(connection);
    m_bindings.clear();
    if (!bind)
        return;
    m_bindings.append(connect(this, &SectionBase::OnLoadDataError, this, [this] { ErrorJSON(); }));
    m_bindings.append(connect(this, &SectionBase::OnLoadDataErrorID, this, [this](int mode) { ErrorJSONid(mode); }));
    m_bindings.append(connect(Input::Instance(), &Input::backPressed, this, [this] {
        // Still behind the loader's spinner, waiting for what it shows first, the section has nothing on screen:
        // the back key gives up the wait and the home comes back, as it would after a failed first load.
        if (!*hasInit && !m_closing && SceneLoader::isLoading) {
            ExitSection(true, true);
            return;
        }
        // Requests have no time-out: under a busy indicator whose reply never comes the section would keep the
        // user for good, whatever its own back key does. Once it has been up for longer than any wait with a
        // time-out lasts, the back key leaves.
        if (!m_closing && GenericLoading::instance
            && GenericLoading::instance->ShownFor() >= GenericLoading::LongestWait) {
            qCDebug(lcSection) << "Back under the busy indicator: leaving";
            ExitSection(true, true);
            return;
        }
        BackButton();
    }));
    if (mainInstance) {
        m_bindings.append(connect(mainInstance, &MainManager::OnConfirmExitScene, this, [this] { CloseSection(); }));
        m_bindings.append(
            connect(mainInstance, &MainManager::OnClickPush, this, [this](bool popUp) { PushExit(popUp); }));
    }
}

void SectionBase::MoveMainRectAtStart()
{
    if (m_closing)
        return;
    hasInit = true;
    m_slide = Tween::Run(
        this, *baseX, 0, 0.5s, Curve::OutSine, [this](double x) { baseX = x; },
        [this] {
            isStarting = false;
            KillMain();
        });
}

void SectionBase::KillMain()
{
    if (!mainInstance)
        mainInstance = MainManager::instance;
    SceneLoader::isRotating = false;
    Q_EMIT OnStartScene();
    if (mainInstance)
        mainInstance->EnableMainCanvas(false);
}

void SectionBase::ExitSection(bool skip, bool popUp)
{
    if (skip) {
        ForceCloseAllPanels();
        CloseSection();
        return;
    }
    if (!mainInstance)
        mainInstance = MainManager::instance;
    if (!mainInstance)
        return;
    if (*mainInstance->isConfirm) {
        mainInstance->EnableConfirmPanel(false);
        return;
    }
    if (!popUp) {
        mainInstance->SetConfirmStatus(true);
        return;
    }
    mainInstance->SetConfirmMessage(QStringLiteral("Se cambiará la sección actual.\n¿Desea salir de la actual?"));
    mainInstance->EnableConfirmPanel(true);
}

void SectionBase::PushExit(bool popUp)
{
    ExitSection(false, popUp);
}

void SectionBase::CloseSection()
{
    if (!MainManager::instance) {
        qCDebug(lcSection) << "Can't exit";
        return;
    }
    // A section closes once: a second failure or a late reply must not start it again.
    if (m_closing)
        return;
    m_closing = true;
    UpdateCover(); // the home is drawn again before the slide-out's first frame
    if (!mainInstance)
        mainInstance = MainManager::instance;
    isStarting = true;
    // The scene to unload is the one open now; a module opened during the slide-out has a name of its own.
    m_closingScene = *mainInstance->currentSceneName;
    if (SceneLoader::instance)
        SceneLoader::instance->EnableLoading(false);
    // The section's own busy indicator goes with it: over the home, a request that never came back would keep
    // it, and every touch, for good.
    if (GenericLoading::instance && *GenericLoading::instance->isEnabled)
        GenericLoading::instance->EnableLoading(false);
    mainInstance->EnableMainCanvas(true);
    mainInstance->CloseScene();
    if (m_slide)
        m_slide->Stop();
    m_slide = Tween::Run(
        this, *baseX, baseOffsetX, 0.5s, Curve::InSine, [this](double x) { baseX = x; }, [this] { KillScene(); });
}

void SectionBase::KillScene()
{
    SceneLoader::CloseScene(m_closingScene);
}

void SectionBase::ErrorJSON()
{
    FirstLoadFailed();
}

void SectionBase::ErrorJSONid(int mode)
{
    Q_UNUSED(mode)
    // Not through ErrorJSON: a section's own handler for the loads without a mode must not run for these.
    FirstLoadFailed();
}

void SectionBase::FirstLoadFailed()
{
    qCDebug(lcSection) << "JSON has problems";
    if (*hasInit || m_closing)
        return;
    if (!mainInstance)
        mainInstance = MainManager::instance;
    if (mainInstance)
        mainInstance->SetErrorToSceneEnter();
    ExitSection(true, true);
}

Routine SectionBase::LoadJSON(QString url)
{
    return Load(Source::Get, std::move(url), {}, {}, std::nullopt);
}

Routine SectionBase::LoadJSON(QString url, int mode)
{
    return Load(Source::Get, std::move(url), {}, {}, mode);
}

Routine SectionBase::LoadJSON(QString url, Form form)
{
    return Load(Source::Post, std::move(url), std::move(form), {}, std::nullopt);
}

Routine SectionBase::LoadJSON(QString url, Form form, int mode)
{
    return Load(Source::Post, std::move(url), std::move(form), {}, mode);
}

Routine SectionBase::LoadJSON(QString path, QString file)
{
    return Load(Source::File, std::move(path), {}, std::move(file), std::nullopt);
}

Routine SectionBase::LoadJSON(QString path, QString file, int mode)
{
    return Load(Source::File, std::move(path), {}, std::move(file), mode);
}

void SectionBase::Fail(std::optional<int> mode)
{
    if (mode) {
        modeErrorID = *mode;
        Q_EMIT OnLoadDataErrorID(*mode);
    } else {
        Q_EMIT OnLoadDataError();
    }
}

void SectionBase::Deliver(const QString& text, std::optional<int> mode)
{
    if (mode)
        SetJSON(text, *mode);
    else
        SetJSON(text);
}

/// The text of a packaged data file: its bytes after the three of the UTF-8 byte-order mark that every such
/// file begins with. A file shorter than that has no text.
static QString DataFileText(const QByteArray& bytes)
{
    return bytes.size() < 3 ? QString() : QString::fromUtf8(bytes.mid(3));
}

Routine SectionBase::Load(Source source, QString url, Form form, QString file, std::optional<int> mode)
{
    if (source == Source::File) {
        const QString location = url + file;
        qCDebug(lcSection).noquote() << location;
        if (url.isEmpty() || file.isEmpty()) {
            co_await NextFrame();
            Log::Reply(lcSection(), u"JSON: ", QString());
            Deliver(QString(), mode);
            co_return;
        }
        const Reply reply = co_await Http::Read(location);
        co_await NextFrame();
        if (!reply.ok()) {
            qCDebug(lcSection) << "Cannot load JSON";
            Fail(mode);
            co_return;
        }
        const QString text = DataFileText(reply.body);
        Log::Reply(lcSection(), u"JSON: ", text);
        Deliver(text, mode);
        co_return;
    }

    // GCC 12 miscompiles a co_await inside a conditional expression: keep each in a statement of its own.
    Reply reply;
    if (source == Source::Get)
        reply = co_await Http::Get(url);
    else
        reply = co_await Http::Post(url, form.encoded());
    co_await NextFrame();
    Log::Reply(lcSection(), u"JSON: ", reply.text());
    if (reply.failed()) {
        if (!reply.ok())
            qCDebug(lcSection).noquote() << reply.errorText;
        Fail(mode);
        co_return;
    }
    Deliver(reply.text(), mode);
}

Routine SectionBase::CheckIfProfilesExists()
{
    if (!ProfileManager::CheckIfProfileExist()) {
        const Reply reply = co_await Http::Read(DataPath() + u"/Testing/Profile/ProfileTest.json"_qs);
        co_await NextFrame();
        QString text;
        if (!reply.ok())
            qCDebug(lcSection) << "Cannot load JSON";
        else
            text = DataFileText(reply.body);
        if (auto profile = Json::Read<ProfileData>(text))
            ProfileManager::SetProfileData(*profile);
    }
    qCDebug(lcSection).noquote() << u"Does Profile exists? "_qs
            + (ProfileManager::CheckIfProfileExist() ? u"True"_qs : u"False"_qs);
    Q_EMIT OnCheckProfileExistence();
}

Routine SectionBase::PushMsg(QString t, QString n, QString m, int idM)
{
    Form form;
    form.add(u"is_test"_qs, *PhpManager::isTestMode ? 1 : 0);
    form.add(u"token"_qs, t);
    form.add(u"titulo"_qs, n);
    form.add(u"mensaje"_qs, m);
    form.add(u"id_modulo"_qs, idM);
    const Reply reply = co_await Http::Post(PhpManager::GetPushGenericWebservice(), form.encoded());
    qCDebug(lcSection).noquote() << u"PUSH Status: "_qs + reply.text();
}

Routine SectionBase::PushMsg(QStringList listTokens, QString n, QString m, int idM)
{
    listTokens.removeIf([](const QString& token) { return token.isEmpty(); });
    // The joined tokens are not logged: they address other people's phones.
    qCDebug(lcSection) << "Token Array:" << listTokens.size() << "tokens";
    return PushMsg(listTokens.join(u','), std::move(n), std::move(m), idM);
}
