/*
 * Joins the name parts of a person's record with single spaces, in a full and a short form.
 */
#include "social/common/ChatObject.h"

#include <QStringList>

QString ChatObject::FullName(const ListUser& u)
{
    // The first given name and first surname go in untested; skipping the empty others avoids
    // double spaces.
    QStringList parts{u.primer_nombre_usuario};
    for (const QString& part : {u.segundo_nombre_usuario, u.tercer_nombre_usuario})
        if (!part.isEmpty())
            parts << part;
    parts << u.apellido_pat_usuario;
    if (!u.apellido_mat_usuario.isEmpty())
        parts << u.apellido_mat_usuario;
    return parts.join(u' ');
}

QString ChatObject::ShortName(const ListUser& u)
{
    return u.primer_nombre_usuario + u' ' + u.apellido_pat_usuario;
}
