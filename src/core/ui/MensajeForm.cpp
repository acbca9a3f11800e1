/*
 * Runs a message form from its opening to the server's reply. Place parks the closed panel
 * off-screen, and EnableMSGPanel brings it in or takes it away with a fade. The text being typed
 * and the text to send are held apart: OnMsgChanged updates the first and its count, SetMsg the
 * second and the send button. SetSendMsg starts the post, and a confirmed one closes the form
 * through the same fade.
 */
#include "core/ui/MensajeForm.h"

#include "core/analytics/AnalyticsSettings.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "core/ui/GenericLoading.h"
#include "core/ui/PanelWarning.h"
#include "engine/Characters.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Tween.h"

VELUNDA_LOG_CATEGORY(lcMessageForm, "views")

MensajeForm::MensajeForm(QObject* parent)
    : QObject(parent)
{
}

MensajeForm::~MensajeForm() = default;

void MensajeForm::Place(double baseOffsetX)
{
    offset = baseOffsetX;
    msgPanel.Init(offset);
    msgPanel.EnableCanvasProperties(false);
}

void MensajeForm::InitMSG()
{
    msgText = QString();
    inputText = QString();
    msgCounter = 0;
    sendEnabled = false;
}

void MensajeForm::EnableMSGPanel(bool tog)
{
    // A call during a fade, or for the state already held, is dropped and not queued, so a running
    // fade cannot be reversed.
    if (*isMSGAnimating || *isMSG == tog)
        return;
    isMSG = tog;
    isMSGAnimating = true;
    if (m_fade)
        m_fade->Stop();
    if (m_scale)
        m_scale->Stop();
    if (tog) {
        InitMSG();
        boxScale = 0;
        // Made transparent before it moves into view, so the panel does not flash up before the
        // fade begins.
        msgPanel.alpha = 0;
        msgPanel.SetOffset(0, 1);
        msgPanel.EnableCanvasProperties(true);
        m_fade = Tween::Run(
            this, 0, 1, 0.5s, Curve::OutSine, [this](double a) { msgPanel.alpha = a; },
            [this] { isMSGAnimating = false; });
        m_scale = Tween::Run(
            this, 0, 1, 0.4s, Curve::OutSine, [this](double s) { boxScale = s; }, {}, 0.1s);
    } else {
        m_fade = Tween::Run(
            this, *msgPanel.alpha, 0, 0.5s, Curve::OutSine, [this](double a) { msgPanel.alpha = a; },
            [this] {
                // The panel leaves the screen only once it has faded out; moved earlier, the fade
                // would not be seen.
                msgPanel.SetOffset(offset, 1);
                msgPanel.EnableCanvasProperties(false);
                isMSGAnimating = false;
            });
    }
}

void MensajeForm::OnMsgChanged(const QString& text)
{
    inputText = text;
    msgCounter = Characters::Count(text);
}

void MensajeForm::SetMsg(const QString& text)
{
    msgText = text;
    sendEnabled = !text.isEmpty();
}

void MensajeForm::SetSendMsg()
{
    // The flag stops a second tap from posting the same text again while the first post waits for
    // its reply.
    if (*isSending || (*msgText).isEmpty())
        return;
    SendMsg();
}

Routine MensajeForm::SendMsg()
{
    isSending = true;
    if (GenericLoading::instance)
        GenericLoading::instance->EnableLoading(true);
    const Form form{{"id_usuario", ProfileManager::GetID()}, {"mensaje", *msgText}};
    const QByteArray body = form.encoded();
    const Reply reply = co_await Http::Post(PhpManager::GetCulturaWebService(1), body);
    const QString text = reply.text();
    Log::Reply(lcMessageForm, u"JSON: ", text);
    if (reply.failed())
        qCDebug(lcMessageForm) << "Message not sent:" << reply.errorText;
    // A failed request, an empty reply and a reply without "true" all count as not sent and lead
    // to the problem text.
    const bool sent = !reply.failed() && !text.isEmpty() && text.contains(u"true"_qs);
    if (sent && !sentEvent.isEmpty())
        AnalyticsSettings::Send(sentEvent);
    if (GenericPanelWarning::instance)
        GenericPanelWarning::instance->SetWarning(sent ? sentText : problemText, true, false, false);
    // Tested again after the wait, because the pointer becomes null if the indicator is destroyed
    // meanwhile. Both outcomes pass through here, so a failure does not leave the cover up.
    if (GenericLoading::instance)
        GenericLoading::instance->EnableLoading(false);
    isSending = false;
    if (sent)
        EnableMSGPanel(false);
}
