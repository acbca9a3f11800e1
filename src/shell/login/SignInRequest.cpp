/*
 * Posts the credentials, sorts the reply into refused, unusable or accepted, and for an accepted
 * one fills the user's profile and loads what depends on it. Send runs the sequence and tells the
 * host how it ended, through SignInFailed or SignedIn. The stored profile is the shared state: it
 * must be set before the later steps, which read the user's state, privilege and id from it. Once
 * the reply is accepted, a failed request for modules or picture does not undo the sign-in.
 */
#include "shell/login/SignInRequest.h"

#include "core/analytics/PushServiceManager.h"
#include "core/data/DataConverters.h"
#include "core/net/PhpManager.h"
#include "core/profile/ProfileManager.h"
#include "engine/Form.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "shell/login/LoginCommon.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

// Copies the server's record into the app's own profile. The RUT arrives in two parts and is
// joined with a dash, so "12345678" and "5" give "12345678-5".
ProfileData ProfileFrom(const LoginObject::LoginData& d)
{
    ProfileData p;
    p.id = d.id_usuario;
    p.player_id = QString(u""_qs);
    p.token = d.token;
    p.nombres = {d.primer_nombre_usuario, d.segundo_nombre_usuario};
    // The third name is added only when there is one, so the list has two or three entries and no
    // empty third.
    if (!d.tercer_nombre_usuario.isEmpty())
        p.nombres.append(d.tercer_nombre_usuario);
    p.apellidos = {d.apellido_pat_usuario, d.apellido_mat_usuario};
    p.rut = d.rut_usuario + u'-' + d.dv_usuario;
    p.fono = d.telefono_usuario;
    p.mail = d.correo_usuario;
    p.cargo = d.nombre_cargo;
    p.sociedad = d.nombre_sociedad;
    p.lugar = d.nombre_lugar_trabajo;
    p.anexo = d.nombre_anexo;
    p.privilegio = d.id_priv;
    p.estado = d.id_estado_usuario_fk;
    p.modalidad = d.modalidad;
    p.nivel = d.nivel;
    p.lider = d.lider;
    p.turno = d.turno;
    p.turnoName = d.nombre_turno;
    p.genero = d.genero;
    p.id_cargo_epp = d.id_cargo_epp;
    p.nombre_cargo_epp = d.nombre_cargo_epp;
    p.id_area_epp = d.id_area_epp;
    p.nombre_area_epp = d.nombre_area_epp;
    p.secciones_desactivadas = {0, 0};
    return p;
}

} // namespace

SignInRequest::SignInRequest(Host* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

Routine SignInRequest::Send(QString rut, QString password)
{
    // Locals stay at the top of a routine: GCC 12 mishandles those of inner blocks across a wait.
    const std::function<bool()> passwordSet = [this] { return !m_host->PasswordPending(); };
    qCDebug(lcLogin) << "signing in" << rut;
    const Form form{{u"is_test"_qs, PhpManager::TestFlag()},
                    {u"rut_usuario"_qs, rut},
                    {u"pass_usuario"_qs, DataConverters::EncodeBase64(password, 3)}};
    const Reply reply = co_await Http::Post(PhpManager::GetLoginWebService(0), form.encoded());
    Log::Reply(lcLogin, u"Login: ", reply.body);
    if (!reply.ok() || reply.body.isEmpty()) {
        m_host->SignInFailed(LoginText::ProblemLater);
        co_return;
    }
    // A refusal is recognised by this word in the reply's text. The test comes before the parsing,
    // which would otherwise turn wrong credentials into the general "try later" warning.
    if (reply.text().contains(u"incorrectos")) {
        m_host->SignInFailed(u"El rut o la contraseña ingresada es incorrecta"_qs);
        co_return;
    }
    // A reply without the user's record is no sign-in.
    const QJsonObject user = QJsonDocument::fromJson(reply.body).object().value(u"userauth"_qs).toObject();
    const std::optional<LoginObject::MainLoginData> data = Json::Read<LoginObject::MainLoginData>(reply.text());
    if (user.isEmpty() || !data) {
        m_host->SignInFailed(LoginText::ProblemLater);
        co_return;
    }
    loginData = *data;
    // The steps below work on a copy, so they keep the same user across their waits even if
    // `loginData` is replaced meanwhile.
    const LoginObject::LoginData d = loginData.userauth;
    UpdateToken(d.id_usuario, d.token);
    ProfileManager::SetProfileData(ProfileFrom(d));
    // State 2 is the server's demand for a new password. The routine stays here until the host no
    // longer reports it as pending, and only then loads the modules and picture.
    if (ProfileManager::GetEstado() == 2) {
        m_host->AskNewPassword();
        co_await Until(passwordSet);
    }
    co_await GetSeccionesUser();
    if (!d.img_perfil_usuario.isEmpty())
        co_await LoadProfilePic(d.img_perfil_usuario);
    // The device's own push id goes up after the reply's token, for the user now signed in.
    if (PushServiceManager* push = PushServiceManager::get)
        co_await push->SendUserToken(ProfileManager::GetID());
    m_host->SignedIn();
}

// Failure is only logged; the host is not told and the sign-in does not depend on it.
Routine SignInRequest::UpdateToken(int id, QString token)
{
    const Form form{{u"id_usuario"_qs, QString::number(id)}, {u"token"_qs, token}};
    const Reply reply = co_await Http::Post(PhpManager::GetUsuarioWebService(-1), form.encoded());
    if (reply.ok())
        Log::Reply(lcLogin, u"Token: ", reply.body);
    else
        qCDebug(lcLogin) << "token update failed:" << reply.errorText;
}

Routine SignInRequest::GetSeccionesUser()
{
    const QString url =
        PhpManager::GetLoginWebService(3) + u"?id_priv="_qs + PhpManager::QueryValue(ProfileManager::GetPrivilegio());
    const Reply reply = co_await Http::Get(url);
    Log::Reply(lcLogin, u"Secciones: ", reply.body);
    // A failed reply leaves the user with no modules.
    ProfileManager::SetModulos(reply.ok() ? reply.text() : QString());
}

Routine SignInRequest::LoadProfilePic(QString url)
{
    // The address may still hold slashes escaped as in JSON: "img\/a.jpg" becomes "img/a.jpg"
    // before it is requested.
    url.replace(u"\\/"_qs, u"/"_qs);
    const Reply reply = co_await Http::Get(url, {}, Http::Body::Media);
    if (reply.failed()) {
        qCDebug(lcLogin) << "profile picture:" << reply.errorText;
        co_return;
    }
    // A reply can succeed and still hold something other than a picture, such as an error page.
    // QImage is null then, and the stored picture is left as it was.
    const QImage picture = QImage::fromData(reply.body);
    if (picture.isNull()) {
        qCDebug(lcLogin) << "profile picture: not an image";
        co_return;
    }
    ProfileManager::SetUserPic(picture);
}
