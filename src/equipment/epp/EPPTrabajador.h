#pragma once

#include "equipment/epp/EPPJefeObject.h"
#include "equipment/epp/EPPObject.h"

#include <QString>

/// One worker's card: picture, full name and position, and whether the supervisor has chosen him. The view
/// downloads the picture from `urlpicture` while the card is shown; an empty address keeps the default picture.
struct EPPTrabajador {
    /// What a card shows under the name until a view fills the position.
    static inline const QString CargoDefault = QStringLiteral("Colaborador de tu área");

    QString urlpicture;
    bool elegido = false;
    int id_user = 0;
    QString nombre;
    QString cargo = CargoDefault;
    EPPObject::NuevoTrabajadorInfo datos;

    /// The wizard's fill; the position keeps the card's own text.
    void SetearInfo(const EPPObject::NuevoTrabajadorInfo& usuario, int index)
    {
        Q_UNUSED(index)
        datos = usuario;
        id_user = usuario.id_user;
        urlpicture = usuario.image_profile;
        nombre = usuario.first_name + u' ' + usuario.last_name + u' ' + usuario.second_last_name;
    }
    /// A read-only fill from a stored team request.
    void SetearInfo3(const EPPObject::SoliUser& trabajador, int index)
    {
        Q_UNUSED(index)
        nombre = trabajador.name_user + u' ' + trabajador.last_name + u' ' + trabajador.second_last_name;
        cargo = trabajador.name_job;
    }
    void Colorear(bool t) { elegido = t; }
};
