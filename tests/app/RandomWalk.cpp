#include "RandomWalk.h"

#include "core/download/PictureDownload.h"
#include "core/profile/ProfileManager.h"
#include "core/sections/SceneLoader.h"
#include "core/sections/SectionBase.h"
#include "core/ui/GenericLoading.h"
#include "device/TestDevice.h"
#include "engine/Scenes.h"
#include "server/Fault.h"
#include "server/Server.h"
#include "shell/home/MainScreen.h"
#include "shell/home/ModuleTable.h"
#include "support/HomeArrival.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <unistd.h>

using namespace StandIn;

namespace {

/// What a crash prints: the seed and the step, written before the step is taken.
char lastWords[512] = "";

extern "C" void SayWhereAndDie(int signal)
{
    const ssize_t written = write(STDERR_FILENO, lastWords, std::strlen(lastWords));
    static_cast<void>(written);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

namespace {

/// What a user might type, and what a careless or hostile one might.
const QStringList Typed{
    u"Turno de noche en la planta concentradora"_qs,
    u"Ñandú, camión, pingüino: áéíóú ÁÉÍÓÚ ¿¡"_qs,
    u"👷‍♀️⛏️👍"_qs,
    u"12.345.678-5"_qs,
    u"' OR 1=1 --"_qs,
    u"<b>negrita</b> & <script>x</script>"_qs,
    u"a=1&b=%20&c=\"d\""_qs,
    u"0"_qs,
    u"-1"_qs,
    u"99999999999999999999"_qs,
    u"   "_qs,
    u"31/02/2024"_qs,
    QString(600, u'x'),
    u"línea uno\nlínea dos"_qs,
};

/// The ways in which the web services fail.
const QList<std::pair<const char*, Fault>> Faults{
    {"error del servidor", Fault::ServerError()},
    {"conexión cortada", Fault::Drop()},
    {"respuesta vacía", Fault::Empty()},
    {"JSON cortado", Fault::Garbage()},
    {"página HTML", Fault::HtmlError()},
    {"objeto vacío", Fault::Says("{}")},
    {"nulo", Fault::Says("null")},
    {"falso", Fault::Says("false")},
    {"tipos errados", Fault::Says(R"({"id":"x","data":7,"lista":"y","status":"dos","usuarios":null})")},
    {"tardía", Fault::Late(6s)},
    {"sin respuesta", Fault::Never()},
};

const QStringList PushTitles{u"Turno de noche"_qs, u"Nuevo mensaje"_qs, u"Alerta de seguridad"_qs,
                             u"Compra en el bazar"_qs};

/// The captions of the controls that close what is open, for when the back key alone does not, the most
/// decisive first: a question whether to leave is answered yes before anything is cancelled. A step that the user
/// must finish before leaving (the lodging's pending rating) is left by its own button.
const QStringList Closers{u"Sí, salir"_qs,    u"Salir"_qs,    u"Sí"_qs,     u"Aceptar"_qs,  u"Entendido"_qs,
                          u"Continuar"_qs,    u"Cerrar"_qs,   u"Volver"_qs, u"Atrás"_qs,    u"arrow_back"_qs,
                          u"chevron_left"_qs, u"close"_qs,    u"×"_qs,      u"Cancelar"_qs, u"Enviar evaluación"_qs,
                          u"Finalizar"_qs,    u"Siguiente"_qs};

double EffectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

bool TakesTaps(const QQuickItem* item)
{
    return item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton);
}

bool IsTextField(const QObject* object)
{
    return object && (object->inherits("QQuickTextInput") || object->inherits("QQuickTextEdit"));
}

/// Where an item can be seen and touched: its box, cut by every ancestor that clips, which also keeps touches
/// outside it from the item.
QRectF VisibleBox(const QQuickItem* item)
{
    QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem())
        if (at->clip())
            box = box.intersected(at->mapRectToScene(QRectF(0, 0, at->width(), at->height())));
    return box;
}

/// Whether a touch at a point of the scene reaches the item.
bool Reaches(const QQuickItem* item, QPointF point)
{
    if (!item->contains(item->mapFromScene(point)))
        return false;
    for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem())
        if (at->clip() && !at->contains(at->mapFromScene(point)))
            return false;
    return true;
}

/// Every visible item in the order in which it is drawn.
void Painted(QQuickItem* item, QList<QQuickItem*>& items)
{
    if (!item->isVisible() || EffectiveOpacity(item) < 0.05)
        return;
    items.append(item);
    auto children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children)
        Painted(child, items);
}

/// The first text in an item or at most `depth` levels below it.
QString TextIn(const QQuickItem* item, int depth)
{
    QList<std::pair<const QQuickItem*, int>> queue{{item, 0}};
    for (qsizetype i = 0; i < queue.size(); ++i) {
        const auto [at, level] = queue[i];
        const QVariant text = at->property("text");
        if (text.metaType().id() == QMetaType::QString && !text.toString().trimmed().isEmpty() && at->isVisible())
            return text.toString().left(40).replace(u'\n', u' ');
        if (level < depth)
            for (const QQuickItem* child : at->childItems())
                queue.append({child, level + 1});
    }
    return {};
}

/// What an item says: its own text, else the first text inside it, else that of the control it is the touch
/// surface of.
QString Label(const QQuickItem* item)
{
    if (QString text = TextIn(item, 3); !text.isEmpty())
        return text;
    if (item->parentItem())
        if (QString text = TextIn(item->parentItem(), 1); !text.isEmpty())
            return text;
    return QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0);
}

SectionBase* SectionOf(const QString& scene)
{
    return qobject_cast<SectionBase*>(Scenes::Instance()->Root(scene));
}

} // namespace

RandomWalk::RandomWalk(Settings settings)
    : m_settings(settings)
    , m_random(settings.seed)
{
}

RandomWalk::~RandomWalk()
{
    if (m_app) {
        m_app->server().faultServices(std::nullopt);
        m_app->server().clearFaults();
        m_app.reset();
    }
    ProfileManager::Clear();
    std::snprintf(lastWords, sizeof lastWords, "%s", "");
}

int RandomWalk::Pick(int n)
{
    // Not std::uniform_int_distribution, whose sequence may differ from one standard library to the next.
    return n <= 0 ? 0 : static_cast<int>(m_random() % static_cast<quint64>(n));
}

double RandomWalk::Between(double low, double high)
{
    return low + (high - low) * (static_cast<double>(m_random() >> 11) / static_cast<double>(1ULL << 53));
}

void RandomWalk::Mark(int step, const QString& what)
{
    const QString where = u"walk seed %1 step %2 in %3: %4"_qs.arg(m_settings.seed)
                              .arg(step)
                              .arg(CurrentSection().isEmpty() ? u"home"_qs : CurrentSection(), what);
    std::snprintf(lastWords, sizeof lastWords, "\n%s died here\n", qPrintable(where));
}

void RandomWalk::Run()
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, SayWhereAndDie);
    Mark(0, u"start"_qs);
    // Pictures kept from an earlier app in this process would show at once where this one waits for them.
    PictureDownload::ClearCache();
    m_app = std::make_unique<Driver>(AdministratorHome());
    ArriveHome(*m_app);
    ASSERT_FALSE(testing::Test::HasFailure()) << "the walk starts on the home, seed " << m_settings.seed;
    // As the real program does, scenes may be built a few milliseconds a frame: a scene then takes frames to come.
    if (m_settings.buildBudget > 0)
        Scenes::SetBuildBudget(m_settings.buildBudget);

    QElapsedTimer took;
    took.start();
    for (int step = 1; step <= m_settings.steps; ++step) {
        const QString where = CurrentSection().isEmpty() ? u"home"_qs : CurrentSection();
        Mark(step, u"choosing"_qs);
        const QString what = [&] {
            SCOPED_TRACE(testing::Message()
                         << "walk seed " << m_settings.seed << " step " << step << " in " << where.toStdString());
            return Step();
        }();
        const QString line = u"%1 %2: %3"_qs.arg(step).arg(where, what);
        m_journal.append(line);
        if (m_settings.trace) {
            std::fprintf(stderr, "%s\n", qPrintable(line));
            const MainScreen* home = MainScreen::GetInstance();
            std::fprintf(stderr, "    scenes: %s; open: %s%s\n", qPrintable(Scenes::Instance()->Loaded().join(u", ")),
                         home ? qPrintable(*home->currentSceneName) : "-",
                         home && home->IsInsideSection() ? " (inside)" : "");
        }
        if (m_settings.snapFrom > 0 && step >= m_settings.snapFrom)
            m_app->Snap(u"paso-%1"_qs.arg(step, 6, 10, QChar(u'0')), u"recorrido"_qs);
        if (const QString section = CurrentSection(); !section.isEmpty() && !m_sections.contains(section))
            m_sections.append(section);

        // Every setting that chose the steps, the budget and the spacing of the checks too: a walk replayed at
        // another budget or check spacing takes other steps.
        const QString replay =
            u"replay with VELUNDA_WALK_SEED=%1 VELUNDA_WALK_STEPS=%2 VELUNDA_WALK_BUDGET=%3 "
            u"VELUNDA_WALK_CHECK_EVERY=%4 VELUNDA_WALK_TRACE=1%5; last steps:\n"_qs.arg(m_settings.seed)
                .arg(step)
                .arg(m_settings.buildBudget)
                .arg(m_settings.checkEvery)
                .arg(m_settings.buildBudget > 0 ? u" (scenes built against the wall clock: the replay may part ways)"_qs
                                                : QString())
            + m_journal.mid(std::max<qsizetype>(0, m_journal.size() - 12)).join(u'\n');
        if (!m_app->Warnings().isEmpty()) {
            ADD_FAILURE() << "QML warnings at step " << step << ":\n"
                          << m_app->Warnings().join(u'\n').toStdString() << '\n'
                          << replay.toStdString();
            m_app->ExpectNoWarnings();
        }
        if (!testing::Test::HasFailure() && step % m_settings.checkEvery == 0) {
            Mark(step, u"looking for the way home"_qs);
            SCOPED_TRACE(testing::Message() << "walk seed " << m_settings.seed << " step " << step);
            if (!ReachHome())
                ADD_FAILURE() << "no way back to the home from " << where.toStdString() << '\n'
                              << "shown: " << m_app->Texts().join(u" | ").toStdString() << '\n'
                              << "scenes: " << Scenes::Instance()->Loaded().join(u", ").toStdString()
                              << (SceneLoader::isLoading ? " (spinner up)" : "")
                              << " loads underway: " << SceneLoader::loadsUnderway << '\n'
                              << "tapped to close: " << m_closings.join(u", ").toStdString() << '\n'
                              << "within reach: " << Reachable().toStdString() << '\n'
                              << replay.toStdString();
        }
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << replay.toStdString();
            return;
        }
    }
    Mark(m_settings.steps, u"last way home"_qs);
    EXPECT_TRUE(ReachHome()) << "the walk ends on the home, seed " << m_settings.seed;
    std::fprintf(stderr, "walk seed %llu: %d steps in %.1f s, %d sections\n",
                 static_cast<unsigned long long>(m_settings.seed), m_settings.steps, took.elapsed() / 1000.0,
                 sectionsVisited());
}

QString RandomWalk::Step()
{
    const bool home = AtHome();
    const int roll = Pick(100);
    if (home && roll < 25)
        return OpenSection();
    if (roll < 55)
        return TapSomething();
    if (roll < 68)
        return SwipeSomewhere();
    if (roll < 78)
        return TypeSomething();
    if (roll < 86) {
        m_app->Back();
        m_app->Advance(Between(0.1, 1.0) * 1s);
        return u"back"_qs;
    }
    if (roll < 89)
        return DeliverPush();
    if (roll < 93)
        return ToggleFaults();
    return LetTimePass();
}

QList<RandomWalk::Target> RandomWalk::Targets() const
{
    // A frame, so that what the walk looks at stands where the user would see it.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_app->window(), &request);

    QList<QQuickItem*> painted;
    Painted(m_app->window()->contentItem(), painted);
    QList<QQuickItem*> tappable;
    for (QQuickItem* item : std::as_const(painted))
        if (TakesTaps(item))
            tappable.append(item);

    const QRectF screen(QPointF(0, 0), m_app->window()->size());
    QList<Target> targets;
    for (QQuickItem* item : std::as_const(tappable)) {
        const QRectF box = VisibleBox(item).intersected(screen);
        if (box.width() < 4 || box.height() < 4)
            continue;
        // Only what the finger would reach: the item drawn last under the point takes the tap.
        const QPointF point = box.center();
        QQuickItem* top = nullptr;
        for (QQuickItem* other : std::as_const(tappable))
            if (Reaches(other, point))
                top = other;
        if (top == item)
            targets.append({item, point, Label(item)});
    }
    // In reading order: the order of an item among its siblings follows when it was made, which the order of
    // replies that came together may change.
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        return std::tuple(qRound(a.point.y()), qRound(a.point.x()), a.label)
            < std::tuple(qRound(b.point.y()), qRound(b.point.x()), b.label);
    });
    return targets;
}

QString RandomWalk::Reachable() const
{
    QStringList shown;
    for (const Target& target : Targets())
        shown << u"%1 at (%2,%3)"_qs.arg(target.label).arg(qRound(target.point.x())).arg(qRound(target.point.y()));
    return shown.join(u" | ");
}

QString RandomWalk::TapSomething()
{
    const QList<Target> targets = Targets();
    if (targets.isEmpty())
        return LetTimePass();
    const Target& target = targets[Pick(static_cast<int>(targets.size()))];
    const QString label = target.label;
    m_app->TapAt(target.point);
    m_app->Advance(Between(0.1, 1.2) * 1s);
    return u"tap %1 at (%2,%3)"_qs.arg(label).arg(qRound(target.point.x())).arg(qRound(target.point.y()));
}

QString RandomWalk::SwipeSomewhere()
{
    const QSizeF size = m_app->window()->size();
    const QPointF from(Between(60, size.width() - 60), Between(200, size.height() - 200));
    QPointF to = from;
    if (Chance(0.65))
        to.ry() += (Chance(0.5) ? 1 : -1) * Between(200, 1100);
    else
        to.rx() += (Chance(0.5) ? 1 : -1) * Between(200, 900);
    to = QPointF(std::clamp(to.x(), 1.0, size.width() - 1), std::clamp(to.y(), 1.0, size.height() - 1));
    const Seconds duration = Between(0.08, 0.6) * 1s;
    m_app->Swipe(from, to, duration);
    m_app->Advance(Between(0.1, 1.0) * 1s);
    return u"swipe (%1,%2) to (%3,%4)"_qs.arg(qRound(from.x()))
        .arg(qRound(from.y()))
        .arg(qRound(to.x()))
        .arg(qRound(to.y()));
}

QString RandomWalk::TypeSomething()
{
    if (!IsTextField(QGuiApplication::focusObject())) {
        QList<Target> fields;
        for (const Target& target : Targets())
            if (IsTextField(target.item))
                fields.append(target);
        if (fields.isEmpty())
            return TapSomething();
        m_app->TapAt(fields[Pick(static_cast<int>(fields.size()))].point);
        if (!IsTextField(QGuiApplication::focusObject()))
            return u"tap a field that took no focus"_qs;
    }
    const QString text = Typed[Pick(static_cast<int>(Typed.size()))];
    m_app->Type(text);
    QString done = u"type %1"_qs.arg(text.left(30).replace(u'\n', u' '));
    if (Chance(0.3)) {
        m_app->PressKey(Qt::Key_Return);
        done += u" and enter"_qs;
    }
    m_app->Advance(Between(0.1, 0.8) * 1s);
    return done;
}

QString RandomWalk::OpenSection()
{
    QList<ModuleInfo> modules;
    for (const ModuleInfo& module : ModuleTable::All())
        if (!module.sceneName.isEmpty() && !module.blocked)
            modules.append(module);
    const ModuleInfo module = modules[Pick(static_cast<int>(modules.size()))];
    // As the user would, by its button when it is in sight.
    if (QQuickItem* button = m_app->Find(module.label); button && TakesTaps(button))
        m_app->TapItem(button);
    else
        MainScreen::GetInstance()->EnterSection(module.id, module.isGenericIFrame, module.sceneName);
    m_app->Advance(Between(0.5, 2.5) * 1s);
    return u"open %1"_qs.arg(module.sceneName);
}

QString RandomWalk::DeliverPush()
{
    const QList<ModuleInfo> modules = ModuleTable::All();
    const ModuleInfo& module = modules[Pick(static_cast<int>(modules.size()))];
    const QString title = PushTitles[Pick(static_cast<int>(PushTitles.size()))];
    const QString item = Chance(0.5) ? u"-1"_qs : QString::number(Pick(40) + 1);
    TestDevice::push()->deliver(title, u"Aviso para el turno de la tarde"_qs,
                                QJsonObject{{u"id_modulo"_qs, module.id}, {u"id_item"_qs, item}});
    m_app->Advance(Between(0.2, 1.0) * 1s);
    return u"push %1 for module %2 item %3"_qs.arg(title).arg(module.id).arg(item);
}

QString RandomWalk::ToggleFaults()
{
    Server& server = m_app->server();
    if (m_faulty && Chance(0.6)) {
        server.faultServices(std::nullopt);
        server.clearFaults();
        m_faulty = false;
        return u"services mended"_qs;
    }
    const auto& [name, fault] = Faults[Pick(static_cast<int>(Faults.size()))];
    m_faulty = true;
    // Either one route that the app has used, failing once or for good, or every route.
    // By name: requests made at the same time reach the server in an order that the threads decide.
    QStringList paths;
    for (const RecordedRequest& request : server.requests())
        paths.append(request.path);
    paths.removeDuplicates();
    paths.sort();
    if (!paths.isEmpty() && Chance(0.6)) {
        const QString path = paths[Pick(static_cast<int>(paths.size()))];
        const bool once = Chance(0.5);
        server.fault(path, once ? fault.once() : fault);
        return u"%1 fails: %2%3"_qs.arg(path, QString::fromUtf8(name), once ? u" once"_qs : QString());
    }
    server.faultServices(fault);
    return u"every service fails: %1"_qs.arg(QString::fromUtf8(name));
}

QString RandomWalk::LetTimePass()
{
    const Seconds span = Chance(0.1) ? Between(8, 14) * 1s : Between(0.2, 3) * 1s;
    m_app->Advance(span);
    return u"wait %1 s"_qs.arg(span.count(), 0, 'f', 1);
}

QString RandomWalk::CurrentSection() const
{
    if (!Scenes::Instance())
        return {};
    const QStringList loaded = Scenes::Instance()->Loaded();
    for (auto it = loaded.crbegin(); it != loaded.crend(); ++it)
        if (SectionOf(*it))
            return *it;
    return {};
}

bool RandomWalk::AtHome() const
{
    return MainScreen::GetInstance() && *MainScreen::GetInstance()->isLaidOut && CurrentSection().isEmpty()
        && !SceneLoader::isLoading;
}

bool RandomWalk::ReachHome()
{
    // The network comes back, as it would for a user who waits: a step that only a send can end must be able to.
    if (m_faulty) {
        m_app->server().faultServices(std::nullopt);
        m_app->server().clearFaults();
        m_faulty = false;
    }
    // A push notice over the header is put away, as the user would swipe it off.
    if (*TestDevice::push()->noticeShown) {
        TestDevice::push()->dismissNotice();
        m_app->Advance(0.5s);
    }
    m_closings.clear();
    // A busy indicator is waited out, as a user would before giving up on it: the back key leaves from under it
    // only once it has been up longer than any request with a time-out waits.
    for (int second = 0; second <= 21 && GenericLoading::instance && *GenericLoading::instance->isEnabled; ++second)
        m_app->Advance(1s);
    // The back key, with time for each slide and each reply on its way.
    for (int press = 0; press < 12 && !AtHome(); ++press) {
        m_app->Back();
        m_app->Advance(1s);
    }
    // Then what is shown to close it, the most decisive control first. No back key follows a tap: it would put
    // away the question that the tap may have asked.
    // A control whose tap changed nothing on screen is not tried again: a timed quiz's arrow, say, which leaves
    // only its own "Finalizar" as the way on.
    // Nor is one tapped again and again: a step that asks for a choice first answers its own button with a warning,
    // and the way out is elsewhere.
    QStringList useless;
    QStringList exhausted;
    QHash<QString, int> tapped;
    for (int tap = 0; tap < 30 && !AtHome(); ++tap) {
        const Target* closer = nullptr;
        qsizetype rank = Closers.size();
        const QList<Target> targets = Targets();
        for (const Target& target : targets) {
            if (useless.contains(target.label))
                continue;
            // Of two that say the same, the one drawn later: a backdrop may borrow the caption of the button on it.
            if (const qsizetype at = Closers.indexOf(target.label); at >= 0 && at <= rank) {
                closer = &target;
                rank = at;
            }
        }
        // A question that must be answered before going on: an alternative first, when none is chosen yet.
        const QStringList shown = m_app->Texts();
        if (closer && (closer->label == u"Siguiente"_qs || closer->label == u"Finalizar"_qs)
            && !shown.contains(u"radio_button_checked"_qs) && !shown.contains(u"check_box"_qs)) {
            for (const Target& target : targets)
                if (target.label == u"radio_button_unchecked"_qs || target.label == u"check_box_outline_blank"_qs) {
                    closer = &target;
                    break;
                }
        }
        // Else the dimmed backdrop of a list or a menu that is open, which a tap outside it puts away.
        if (!closer) {
            const QSizeF screen = m_app->window()->size();
            for (const Target& target : targets)
                if (!useless.contains(target.label)
                    && VisibleBox(target.item)
                           .contains(QRectF(QPointF(0, screen.height() * 0.1),
                                            QSizeF(screen.width(), screen.height() * 0.8))))
                    closer = &target;
        }
        // Else an entry of a list that is open with nothing around it to tap: choosing one closes it.
        if (!closer && !targets.isEmpty() && m_app->Shows(u"expand_less"_qs))
            for (const Target& target : targets)
                if (!useless.contains(target.label)) {
                    closer = &target;
                    break;
                }
        if (!closer)
            break;
        m_closings.append(closer->label);
        const QStringList before = m_app->Texts();
        m_app->TapAt(closer->point);
        m_app->Advance(2s);
        // What changed nothing here may well do something on the screen that a tap brought.
        const QString label = closer->label;
        if (m_app->Texts() == before) {
            useless.append(label);
        } else {
            useless = exhausted;
            if (++tapped[label] >= 4) {
                exhausted.append(label);
                useless.append(label);
            }
        }
    }
    return AtHome();
}
