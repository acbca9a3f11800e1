#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

namespace LoginObject {

/// The app versions that the web service accepts as current.
struct AppVersion {
    RECORD
    FIELD(QList<QString>, version)
};

/// The version check's reply.
struct Version {
    RECORD
    FIELD(LoginObject::AppVersion, app)
};

/// The signed-in user as the sign-in reply describes them.
struct LoginData {
    RECORD
    FIELD(int, id_usuario)
    FIELD(QString, rut_usuario)
    FIELD(QString, dv_usuario)
    FIELD(QString, primer_nombre_usuario)
    FIELD(QString, segundo_nombre_usuario)
    FIELD(QString, tercer_nombre_usuario)
    FIELD(QString, apellido_pat_usuario)
    FIELD(QString, apellido_mat_usuario)
    FIELD(QString, correo_usuario)
    FIELD(QString, telefono_usuario)
    FIELD(QString, img_perfil_usuario)
    FIELD(QString, nombre_cargo)
    FIELD(QString, nombre_sociedad)
    FIELD(QString, nombre_lugar_trabajo)
    FIELD(QString, nombre_anexo)
    FIELD(int, id_priv)
    FIELD(int, id_estado_usuario_fk)
    FIELD(int, modalidad)
    FIELD(int, nivel)
    FIELD(int, lider)
    FIELD(QString, token)
    FIELD(int, turno)
    FIELD(QString, nombre_turno)
    FIELD(QString, genero)
    FIELD(int, id_cargo_epp)
    FIELD(QString, nombre_cargo_epp)
    FIELD(int, id_area_epp)
    FIELD(QString, nombre_area_epp)
};

/// The sign-in reply.
struct MainLoginData {
    RECORD
    FIELD(LoginObject::LoginData, userauth)
};

struct SubUserRec {
    RECORD
    FIELD(bool, usuario)
};

struct UsuarioRecup {
    RECORD
    FIELD(LoginObject::SubUserRec, usuario)
};

/// The password-recovery reply: `password.usuario.usuario` is true when a recovery mail went out.
struct Recup {
    RECORD
    FIELD(LoginObject::UsuarioRecup, password)
};

} // namespace LoginObject
