#include "shell/login/PasswordRecovery.h"

#include "core/net/PhpManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "shell/login/LoginCommon.h"

#include <QJsonDocument>
#include <QJsonObject>

PasswordRecovery::PasswordRecovery(Host* host, View view, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_view(view)
{
}

void PasswordRecovery::StopTweens()
{
    for (const QPointer<Tween>& tween : std::as_const(m_tweens)) {
        if (tween)
            tween->Stop();
    }
    m_tweens.clear();
}

void PasswordRecovery::Open(bool tog, double grown)
{
    StopTweens();
    const double from = *m_view.extraHeight;
    const auto height = [this](double h) { m_view.extraHeight = h; };
    const auto logo = [this](double a) { m_view.logoAlpha = a; };
    if (tog) {
        m_view.isOpen = true;
        m_view.loginInteractable = false;
        m_tweens << Tween::Run(this, from, grown, 0.5s, Curve::OutSine, height);
        m_tweens << Tween::Run(this, *m_view.logoAlpha, 0, 0.5s, Curve::OutSine, logo);
        m_tweens << Tween::Run(
            this, *m_view.loginAlpha, 0, 0.5s, Curve::OutSine, [this](double a) { m_view.loginAlpha = a; },
            [this] { FadeFormIn(true); });
    } else {
        m_view.isOpen = false;
        m_view.recoInteractable = false;
        m_tweens << Tween::Run(this, from, 0, 0.5s, Curve::OutSine, height);
        m_tweens << Tween::Run(this, *m_view.logoAlpha, 1, 0.5s, Curve::OutSine, logo);
        m_view.exitRecoInteractable = false;
        m_tweens << Tween::Run(this, *m_view.exitRecoAlpha, 0, 0.5s, Curve::OutSine,
                               [this](double a) { m_view.exitRecoAlpha = a; });
        m_tweens << Tween::Run(
            this, *m_view.recoAlpha, 0, 0.5s, Curve::OutSine, [this](double a) { m_view.recoAlpha = a; },
            [this] { FadeFormIn(false); });
    }
}

void PasswordRecovery::FadeFormIn(bool recovery)
{
    if (recovery) {
        m_view.recoInteractable = true;
        m_view.exitRecoInteractable = true;
        m_tweens << Tween::Run(this, *m_view.recoAlpha, 1, 0.5s, Curve::OutSine,
                               [this](double a) { m_view.recoAlpha = a; });
        m_tweens << Tween::Run(this, *m_view.exitRecoAlpha, 1, 0.5s, Curve::OutSine,
                               [this](double a) { m_view.exitRecoAlpha = a; });
    } else {
        m_view.loginInteractable = true;
        m_tweens << Tween::Run(this, *m_view.loginAlpha, 1, 0.5s, Curve::OutSine,
                               [this](double a) { m_view.loginAlpha = a; });
    }
}

void PasswordRecovery::Send()
{
    TakeMail();
    if (recoMail.isEmpty()) {
        m_host->Warn(u"Debes ingresar tu email para recuperar tu contraseña"_qs);
    } else if (!recoMail.contains(u'@')) {
        m_host->Warn(u"Debes ingresar un email válido"_qs);
    } else {
        SendPassOlvidado();
        m_host->ShowSending(true, false);
    }
}

Routine PasswordRecovery::SendPassOlvidado()
{
    m_view.success = false;
    const Form form{{u"email"_qs, recoMail}};
    const Reply reply = co_await Http::Post(PhpManager::GetLoginWebService(1), form.encoded());
    Log::Reply(lcLogin, u"Recuperar: ", reply.body);
    const QJsonValue flag = QJsonDocument::fromJson(reply.body)
                                .object()
                                .value(u"password"_qs)
                                .toObject()
                                .value(u"usuario"_qs)
                                .toObject()
                                .value(u"usuario"_qs);
    const bool unknown = reply.ok() && reply.text().contains(u"no usuario");
    QString failure;
    if (unknown) {
        failure = u"El email ingresado no existe"_qs;
    } else if (!reply.ok() || !flag.isBool()) {
        failure = LoginText::ProblemLater;
    } else if (!flag.toBool()) {
        failure = u"El correo ingresado no está en nuestros registros. Por favor ingresa un correo válido."_qs;
    }
    if (!failure.isEmpty()) {
        m_host->Warn(failure);
        ResetMail();
        m_host->ShowSending(false, false);
        co_return;
    }
    m_view.success = true;
    m_host->Sent();
    m_host->Warn(u"En los próximos minutos<br>recibirás un correo de recuperación"_qs);
}

void PasswordRecovery::ResetMail()
{
    m_view.mailText = QString();
    recoMail.clear();
}

void PasswordRecovery::TakeMail()
{
    recoMail = *m_view.mailText;
}
