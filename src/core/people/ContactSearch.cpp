#include "core/people/ContactSearch.h"

#include "core/net/PhpManager.h"
#include "core/people/ContactObject.h"

#include <QStringList>

QString ContactSearch::Url()
{
    return PhpManager::GetContactosWebService(0);
}

Form ContactSearch::MakeForm(const QString& text, std::optional<int> paramU, const Filters& filters)
{
    Form form;
    form.add(QStringLiteral("nombre"), text);
    if (paramU)
        form.add(QStringLiteral("param_u"), QString::number(*paramU));
    const auto chosen = [&form](const char* name, int id) {
        if (id > 0)
            form.add(QString::fromLatin1(name), QString::number(id));
    };
    chosen("filtro_c", filters.cargo);
    chosen("filtro_v", filters.vice);
    chosen("filtro_s", filters.superintendencia);
    chosen("filtro_g", filters.gerencia);
    return form;
}

QString ContactObject::FullName(const UsuarioData& u)
{
    QStringList parts{u.primer_nombre};
    for (const QString& part : {u.segundo_nombre, u.tercero_nombre})
        if (!part.isEmpty())
            parts << part;
    parts << u.apellido_paterno;
    if (!u.apellido_materno.isEmpty())
        parts << u.apellido_materno;
    return parts.join(u' ');
}
