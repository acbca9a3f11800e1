#pragma once

#include "engine/Record.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

/// The signed-in user's record, as the sign-in builds it from its reply and the development profile file holds it.
struct ProfileData {
    RECORD
    FIELD(int, id)
    FIELD(QString, player_id)
    FIELD(QString, token)
    FIELD(QList<QString>, nombres)
    FIELD(QList<QString>, apellidos)
    FIELD(QString, rut)
    FIELD(QString, fono)
    FIELD(QString, mail)
    FIELD(QString, cargo)
    FIELD(QString, sociedad)
    FIELD(QString, lugar)
    FIELD(QString, anexo)
    FIELD(int, privilegio)
    FIELD(int, estado)
    FIELD(int, modalidad)
    FIELD(int, nivel)
    FIELD(int, lider)
    FIELD(int, turno)
    FIELD(QString, turnoName)
    FIELD(QString, genero)
    FIELD(int, id_cargo_epp)
    FIELD(QString, nombre_cargo_epp)
    FIELD(int, id_area_epp)
    FIELD(QString, nombre_area_epp)
    FIELD(QList<int>, secciones_desactivadas, QList<int>{0, 0})
};

namespace ModuloObject {

/// The ids of the home-screen modules that the user may open.
struct UserSectionsData {
    RECORD
    FIELD(QList<int>, modulos)
};

} // namespace ModuloObject
