#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the austerity challenge's service sends: the people in charge of the challenge.
namespace DesafioObject {

struct DesafioContacto {
    RECORD
    FIELD(QString, primer_nombre_usuario)
    FIELD(QString, apellido_pat_usuario)
    FIELD(QString, cargo)
    FIELD(QString, email)
    FIELD(QString, phone)
    FIELD(QString, img)
};

struct DesafioAusData {
    RECORD
    FIELD(int, status)
    FIELD(QList<DesafioContacto>, contactos)
};

/// The answers of the form, in the order in which they are posted; the choices are -1 until made.
struct DesafioAnswersData {
    int id_usuario = 0;
    QString titulo;
    QString descripcion;
    int area = -1;
    int valor = -1;
    QString justificacion_valor;
    QString descripcion_impacto;
    int impacto = -1;
    int dificultad = -1;
    QString texto_ad;

    void ResetData()
    {
        const int user = id_usuario;
        *this = DesafioAnswersData();
        id_usuario = user;
    }
};

} // namespace DesafioObject
