#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the who-we-are services send: the managements, a management's superintendencies and a team's contacts.
namespace QuienesSomosObject {

struct GerenciaObj {
    RECORD
    FIELD(int, id)
    FIELD(QString, gerenciaName)
};

struct ListaData {
    RECORD
    FIELD(int, status)
    FIELD(QList<GerenciaObj>, gerencias)
};

struct SuperintendenciaObj {
    RECORD
    FIELD(int, id)
    FIELD(QString, superintendenciaNombre)
    FIELD(QString, descripcion)
};

struct GerenciaData {
    RECORD
    FIELD(int, status)
    FIELD(int, id)
    FIELD(QString, gerenciaName)
    FIELD(QList<SuperintendenciaObj>, supIntendencia)
};

struct ContactoInfo {
    RECORD
    FIELD(QString, contactoName)
    FIELD(QString, cargo)
    FIELD(int, isLeader)
    FIELD(QString, eMail)
    FIELD(QString, phone)
    FIELD(QString, url)
};

struct EquipoData {
    RECORD
    FIELD(int, status)
    FIELD(int, id)
    FIELD(QString, nombre)
    FIELD(QString, objetivo)
    FIELD(QList<ContactoInfo>, contactos)
};

/// A contact card as the screen shows it: the contact, its colour set, whether it is open and its info height.
struct Contacto {
    RECORD
    FIELD(QString, contactoName)
    FIELD(QString, cargo)
    FIELD(QString, phone)
    FIELD(QString, eMail)
    FIELD(QString, url)
    FIELD(int, colorSet)
    FIELD(bool, isActive)
    FIELD(double, infoHeight)
    FIELD(bool, picLoading)
};

} // namespace QuienesSomosObject
