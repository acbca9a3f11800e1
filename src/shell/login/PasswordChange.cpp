#include "shell/login/PasswordChange.h"

#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "shell/login/LoginCommon.h"

#include <chrono>
#include <cmath>

PasswordChange::PasswordChange(Host* host, View view, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_view(view)
{
}

void PasswordChange::Park()
{
    m_view.panel.alpha = 0;
    m_view.panel.SetOffset(m_view.offsetX, 1);
}

void PasswordChange::EnablePanel(bool tog)
{
    delete m_tweens;
    m_tweens = new QObject(this);
    GenericPanel& panel = m_view.panel;
    if (tog) {
        m_view.waitForUpdatePass = true;
        m_view.waiting = false;
        m_view.areaScale = 0;
        panel.SetOffset(QPointF(0, 0));
        panel.EnableCanvasProperties(true);
        Tween::Run(m_tweens, *panel.alpha, 1, 0.25s, Curve::OutSine, [this](double a) { m_view.panel.alpha = a; });
        Tween::Run(
            m_tweens, 0, 1, 0.3s, Curve::Spring, [this](double s) { m_view.areaScale = s; }, nullptr, 0.25s);
    } else {
        Tween::Run(m_tweens, *m_view.areaScale, 0, 0.3s, Curve::InSine, [this](double s) { m_view.areaScale = s; });
        Tween::Run(
            m_tweens, *panel.alpha, 0, 0.25s, Curve::OutSine, [this](double a) { m_view.panel.alpha = a; },
            [this] { KillPanel(); }, 0.3s);
    }
}

void PasswordChange::Send()
{
    Take(0);
    Take(1);
    if (newPass != repeatNewPass) {
        m_host->Warn(u"Las contraseñas no coinciden"_qs);
        return;
    }
    if (newPass.isEmpty()) {
        m_host->Warn(LoginText::MissingFields);
        return;
    }
    m_view.waiting = true;
    RotateLoading();
    UpdatePass(ProfileManager::GetID(), newPass, 1);
}

Routine PasswordChange::RotateLoading()
{
    while (*m_view.waitForUpdatePass && *m_view.waiting) {
        m_view.angle = std::fmod(*m_view.angle + 500 * std::chrono::duration<double>(Clock::FrameTime).count(), 360.0);
        co_await NextFrame();
    }
}

Routine PasswordChange::UpdatePass(int id, QString p, int state)
{
    const Form form{{u"is_test"_qs, PhpManager::TestFlag()},
                    {u"id_usuario"_qs, QString::number(id)},
                    {u"estado"_qs, QString::number(state)},
                    {u"password"_qs, DataConverters::EncodeBase64(p, 3)}};
    const Reply reply = co_await Http::Post(PhpManager::GetLoginWebService(2), form.encoded());
    Log::Reply(lcLogin, u"Update pass: ", reply.body);
    if (!reply.ok() || !reply.text().contains(u"true")) {
        // The old password still holds: the form comes back for another try.
        m_view.waiting = false;
        m_host->Warn(LoginText::ProblemLater);
        co_return;
    }
    m_host->PasswordChanged(p);
    if (*m_view.waitForUpdatePass)
        EnablePanel(false);
}

void PasswordChange::KillPanel()
{
    m_view.panel.SetOffset(QPointF(m_view.offsetX, 0));
    m_view.panel.EnableCanvasProperties(false);
    m_view.waiting = false;
    m_view.waitForUpdatePass = false;
}

void PasswordChange::Reset(int mode)
{
    if (mode == 0)
        m_view.newPassText = QString();
    else
        m_view.repeatNewPassText = QString();
}

void PasswordChange::Take(int mode)
{
    if (mode == 0)
        newPass = *m_view.newPassText;
    else
        repeatNewPass = *m_view.repeatNewPassText;
}
