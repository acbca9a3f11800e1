#pragma once

#include "engine/Record.h"
#include "equipment/epp/EPPObject.h"

#include <QList>
#include <QString>

/// What the supervisor's team request exchanges: the workers of his area, a worker's sizes, the request body,
/// and the review totals that stay in the app.
namespace EPPObject {

// The workers of the supervisor's area.

struct NuevoTrabajadorInfo {
    RECORD
    FIELD(int, id_user)
    FIELD(QString, rut_user)
    FIELD(QString, dv_user)
    FIELD(QString, first_name)
    FIELD(QString, last_name)
    FIELD(QString, second_last_name)
    FIELD(QString, email)
    FIELD(QString, image_profile)
    FIELD(QString, birthdate)
    FIELD(int, id_turn)
    FIELD(QString, name_turn)
    FIELD(int, id_job_epp)
    FIELD(QString, name_job_epp)
    FIELD(int, id_area_epp)
    FIELD(QString, name_area_epp)
    FIELD(bool, sizes_complete)
    FIELD(QString, originator_number)
    FIELD(QList<EPPsByUser>, sizes)
};

struct ListaTrabajadoresDisponibles {
    RECORD
    FIELD(QList<NuevoTrabajadorInfo>, users)
};

// A worker's size list.

struct SizeUser {
    RECORD
    FIELD(int, id_size)
    FIELD(QString, name_size)
};

struct HaveEPP {
    RECORD
    FIELD(int, id_epp)
    FIELD(QString, name_epp)
    FIELD(QString, code_epp)
    FIELD(int, limit)
    FIELD(int, size_epp)
    FIELD(SizeUser, sizes_user)
};

struct ListadoHaveEPP {
    RECORD
    FIELD(QList<HaveEPP>, epp)
};

// The team request body. Ids go as decimal texts, counts as numbers.

struct ListEPPEnvioNew {
    RECORD
    FIELD(QString, id_epp)
    FIELD(int, size_epp)
    FIELD(QString, id_size)
    FIELD(int, quantity)
};

struct ListadoEPP {
    RECORD
    FIELD(QString, id_usuario)
    FIELD(QList<ListEPPEnvioNew>, listado_epp)
};

struct EnviarEPPyTrabajadoresNew {
    RECORD
    FIELD(QString, id_applicant)
    FIELD(QList<ListadoEPP>, listado_usuarios_epp)
};

/// One review line: the total of one EPP over all workers, with the size fields of the first line met.
struct ListEPP {
    QString name_epp;
    QString id_epp;
    int size_epp = 0;
    QString id_size;
    int quantity = 0;
};

} // namespace EPPObject
