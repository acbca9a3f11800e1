/*
 * Shows messages in a pop-up that opens and closes with two tweens, one for the panel's opacity
 * and one for the box's scale. SetWarning stores the text and the lock flags and hands over to
 * EnablePanel, which may start a timed wait in SelfClose; that wait and the close control both end
 * in EnablePanel again. A generation number, raised at each closing, tells an old wait that its
 * message is gone. The derived pop-up publishes itself through a static pointer and turns refused
 * links into messages.
 */
#include "core/ui/PanelWarning.h"

#include "device/Device.h"
#include "engine/RichText.h"

PanelWarning::PanelWarning(QQuickItem* parent)
    : Component(parent)
{
}

PanelWarning::~PanelWarning() = default;

void PanelWarning::OnCreated()
{
    panel.SetCanvas();
}

void PanelWarning::OnStarted()
{
    panel.EnableCanvas(false);
    panel.EnableCanvasProperties(false);
    panel.SetOffset(2000, 1);
}

void PanelWarning::SetWarning(const QString& mensaje, bool delayClose, bool canLockClose, bool canForceLock)
{
    forceLock = canForceLock;
    if (!*forceAvoidWarningText) {
        warningText = mensaje;
        // A "<" anywhere marks the message as styled; a plain one empties `warningHtml`, so no
        // styled text of an earlier message stays behind.
        richText = mensaje.contains(u'<');
        RichText::Options options;
        options.baseSize = *textSize;
        warningHtml = *richText ? RichText::ToStyled(mensaje, options).html : QString();
        isGoodNews = IsGoodNews(mensaje);
    }
    closeLocked = canLockClose;
    // A pop-up that is already open swaps its text in place, without springing open again.
    if (!*isEnabled)
        EnablePanel(true, delayClose);
    else if (delayClose)
        SelfClose(3);
}

bool PanelWarning::IsGoodNews(const QString& mensaje)
{
    const QString text = mensaje.toLower();
    // Signs of a problem are tested first because they can stand beside a word of success: "No se
    // ha guardado" contains "guardad", yet "no se " makes it false.
    if (text.contains(u"problema") || text.contains(u"error") || text.contains(u"no se ") || text.contains(u"no ha"))
        return false;
    static const QStringList done = {u"éxito"_qs,       u"exitos"_qs,  u"ha sido enviad"_qs, u"ha sido registrad"_qs,
                                     u"gracias"_qs,     u"guardad"_qs, u"recibirás"_qs,      u"recibirá un"_qs,
                                     u"quedó regist"_qs};
    return std::ranges::any_of(done, [&](const QString& word) { return text.contains(word); });
}

void PanelWarning::ForceClose()
{
    if (*forceLock || *isAnimating)
        return;
    // A running SelfClose wait sees the cleared flag at its next frame and closes the pop-up. With
    // `closeLocked` set the closing starts right here instead, so it also works when no wait is
    // running.
    isPopUp = false;
    if (*closeLocked)
        EnablePanel(false, true);
}

void PanelWarning::ClosePanel()
{
    isPopUp = false;
    EnablePanel(false, true);
}

void PanelWarning::StopAnimations()
{
    if (m_fade)
        m_fade->Stop();
    if (m_scale)
        m_scale->Stop();
}

void PanelWarning::EnablePanel(bool tog, bool delayClose)
{
    // Opening takes over from a closing that is still running, and closing ends every self-closing wait, so
    // that an old wait cannot close a later message.
    StopAnimations();
    if (tog) {
        isEnabled = true;
        isAnimating = true;
        panel.EnableCanvasProperties(true);
        boxScale = 0;
        panel.SetOffset(QPointF(0, 0));
        m_fade = Tween::Run(this, *panel.alpha, 1, 0.25s, Curve::OutSine, [this](double a) { panel.alpha = a; });
        m_scale = Tween::Run(
            this, 0, 1, 0.3s, Curve::Spring, [this](double s) { boxScale = s; }, [this] { isAnimating = false; },
            0.25s);
        if (delayClose)
            SelfClose(3);
        return;
    }
    ++m_generation;
    if (m_waits)
        m_waits->deleteLater();
    m_waits = nullptr;
    isEnabled = false;
    isAnimating = true;
    m_scale = Tween::Run(this, *boxScale, 0, 0.3s, Curve::InSine, [this](double s) { boxScale = s; });
    m_fade = Tween::Run(
        this, *panel.alpha, 0, 0.25s, Curve::OutSine, [this](double a) { panel.alpha = a; },
        [this] {
            panel.EnableCanvasProperties(false);
            panel.alpha = 0;
            panel.SetOffset(QPointF(2000, 0));
            isAnimating = false;
        },
        0.3s);
    // Emitted last: a listener that shows a new message at once finds `isEnabled` already false,
    // and the closing tweens are already in `m_fade` and `m_scale`, where StopAnimations can reach
    // them.
    Q_EMIT OnDisableWarning();
}

Routine PanelWarning::SelfClose(double timer)
{
    if (!m_waits)
        m_waits = new QObject(this);
    // The lambda captures nothing and takes all it needs as parameters: these are copied into the
    // coroutine's frame, while the lambda object itself is gone after this statement.
    return [](QObject*, PanelWarning* self, double timer, int generation) -> Routine {
        // The 0.55 s match the opening box tween's 0.25 s and 0.3 s, so `timer` counts from when
        // the box stands open. The generation is compared again after each wait, since a closing
        // may have come in between.
        co_await Wait(0.55s);
        if (generation != self->m_generation)
            co_return;
        self->isPopUp = true;
        self->isAnimating = false;
        double elapsed = 0;
        for (;;) {
            if (elapsed >= timer) {
                self->isPopUp = false;
                self->EnablePanel(false, true);
                co_return;
            }
            if (!*self->isPopUp) {
                self->EnablePanel(false, true);
                co_return;
            }
            co_await NextFrame();
            if (generation != self->m_generation)
                co_return;
            elapsed += Clock::FrameTime.count();
        }
    }(m_waits, this, timer, m_generation);
}

QPointer<GenericPanelWarning> GenericPanelWarning::instance;

GenericPanelWarning::GenericPanelWarning(QQuickItem* parent)
    : PanelWarning(parent)
{
}

GenericPanelWarning::~GenericPanelWarning() = default;

void GenericPanelWarning::OnCreated()
{
    instance = this;
    PanelWarning::OnCreated();
    FollowLinks();
    connect(Device::instance(), &Device::formsChanged, this, &GenericPanelWarning::FollowLinks);
}

void GenericPanelWarning::FollowLinks()
{
    // The old connection goes first: otherwise each change of forms would add one more, and a
    // single refused link would call SetWarning several times.
    disconnect(m_refusals);
    if (LinkOpener* links = Device::links())
        m_refusals = connect(links, &LinkOpener::refused, this,
                             [this](const QUrl& link) { SetWarning(LinkRefused(link), true, false, false); });
}

QString GenericPanelWarning::LinkRefused(const QUrl& link)
{
    if (link.scheme() == u"mailto")
        return u"No se pudo abrir el correo.\nEste dispositivo no tiene una aplicación de correo"_qs;
    if (link.scheme() == u"tel")
        return u"No se pudo llamar.\nEste dispositivo no puede hacer llamadas"_qs;
    return u"No se pudo abrir el enlace.\nEste dispositivo no tiene un navegador que lo abra"_qs;
}
